/*
 * Runs the benchmarks that the command line selects, and returns 1 at an argument that the
 * benchmark library does not know.
 */
#include <benchmark/benchmark.h>

#include "engine/Heap.h"

int main(int argc, char** argv) {
    engine::shareOneHeapBetweenThreads();  // As the desktop host does.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
