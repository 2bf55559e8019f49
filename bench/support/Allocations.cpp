/*
 * Replaces the program's global new and delete with malloc and free, and counts each thread's
 * requests separately, including those that then fail.
 */
#include "support/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

long ghast::bench::allocationCount() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
