// lexivale-bench: times each user action against its floor in the same run and ends with the
// table "<name> ratio=<measured/floor> target=<target> met|missed". Never part of the test suite;
// a missed target is reported, never failed on. Google Benchmark's own flags apply
// (--benchmark_filter=..., --benchmark_repetitions=...).
#include "BenchEnv.h"
#include "BenchTable.h"
#include "Benchmarks.h"

#include "Application.h"
#include "Startup.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    LxApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexivale"));

    // Every benchmark runs kRepetitions times, and the repetitions of all benchmarks are
    // interleaved at random, so a measurement and its floor meet the same spells of load on a
    // shared machine. Both can be overridden on the command line.
    std::vector<char*> args(argv, argv + argc);
    static std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    const auto given = [&](const char* flag) {
        for (char* a : args)
            if (std::strncmp(a, flag, std::strlen(flag)) == 0)
                return true;
        return false;
    };
    if (!given("--benchmark_repetitions"))
        args.insert(args.begin() + 1, repetitions.data());
    if (!given("--benchmark_enable_random_interleaving"))
        args.insert(args.begin() + 1, interleave);
    int benchArgc = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&benchArgc, args.data());
    if (benchmark::ReportUnrecognizedArguments(benchArgc, args.data()))
        return 1;

    try {
        BenchEnv::SetUp();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "set-up failed: %s\n", e.what());
        return 1;
    }
    RegisterDatabaseBenchmarks();
    RegisterWindowBenchmarks();
    RegisterProcessBenchmarks();

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter.Results());
    benchmark::Shutdown();
    DestroyAllWindows();
    return 0;
}
