#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>
#include <vector>

#include "bench/Brief.h"

/// `--brief` plays every benchmark once, with nothing to warm up, so that the tests can see them all run in one process
/// in a few seconds; the other options are Google Benchmark's.
int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--brief") {
            bench::brief = true;
            continue;
        }
        if (argument == "--help") std::puts("kelvoraxe-bench [--brief]: --brief plays each benchmark once, unmeasured");
        arguments.push_back(argv[index]);
    }
    static char briefTime[] = "--benchmark_min_time=0";
    if (bench::brief) arguments.push_back(briefTime);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
