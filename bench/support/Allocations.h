#pragma once

#include <benchmark/benchmark.h>

namespace ghast::bench {

/// How often this thread has called `operator new`.
long allocationCount();

/// Reports, as "allocations", those made between its construction and its destruction.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state) : state_(state) {}
    ~AllocationCounter() {
        const long made = allocationCount() - atStart_;
        state_.counters["allocations"] = static_cast<double>(made);
    }

private:
    benchmark::State& state_;
    long atStart_ = allocationCount();
};

}  // namespace ghast::bench
