#pragma once

// Collects the median of every benchmark's repetitions and turns them into the final table.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

/// Passes every run to the console and keeps each repetition's time and counters.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    struct Samples {
        std::vector<double> ms;                              ///< time per iteration, one per repetition
        std::map<std::string, std::vector<double>> counters; ///< one value per repetition
        std::string error;
        std::string label;
    };

    void ReportRuns(const std::vector<Run>& runs) override;
    const std::map<std::string, Samples>& Results() const { return m_results; }

private:
    std::map<std::string, Samples> m_results; // by benchmark name without its suffixes
};

/// Prints the measured values and their floors, then the table of the six items, one line per
/// measurement: "<name> ratio=<measured/floor> target=<target> met|missed".
void PrintTable(const std::map<std::string, MedianReporter::Samples>& results);
