/*
 * Turns the repetitions that Google Benchmark reports into the closing table.
 * MedianReporter::ReportRuns receives each batch of runs, passes it on to the console, and files
 * every plain iteration run under its function name as one time in milliseconds plus one value per
 * counter, or else its error. When the runs are done, PrintTable walks kLines and asks MedianOf
 * for the median of the measured benchmark and of its floor. It prints the two values side by side
 * and builds one verdict line per entry. It then prints the passphrase comparison and the mock
 * exam's label, and last all verdict lines together.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// Brings a run's time into milliseconds from its reported unit; for example 2,500,000 in
// kNanosecond gives 2.5. A unit outside the four cases passes through unchanged.
double ToMilliseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return value / 1e6;
    case benchmark::kMicrosecond:
        return value / 1e3;
    case benchmark::kMillisecond:
        return value;
    case benchmark::kSecond:
        return value * 1e3;
    }
    return value;
}

// Takes the vector by value, so sorting leaves the caller's samples untouched. An odd count gives
// the middle value, and {1, 2, 3, 9} gives (2 + 3) / 2 = 2.5. MedianOf never passes an empty
// vector, so the -1 is not reached from there.
double Median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// How an entry is judged: Ratio compares measured/floor with the target, while Milliseconds and
// Megabytes compare only the measured median.
enum class Target { Ratio, Milliseconds, Megabytes };

struct Line {
    const char* name;
    // Both are keys of the results map, so they must match the registered names exactly; a
    // misspelt one shows as "did not run".
    const char* measured; // benchmark names
    const char* floor;
    Target kind;
    double target;
};

// One line per measurement of the six items.
const Line kLines[] = {
    {"round_trip_derived_key", "1/round_trip/derived_key", "1/round_trip/unkeyed", Target::Ratio, 3},
    {"build_question_set", "2/build_question_set", "2/build_question_set/floor", Target::Milliseconds, 16},
    {"show_question_dialogue", "2/show_question/dialogue", "2/show_question/dialogue/floor", Target::Milliseconds, 16},
    {"show_question_reading", "2/show_question/reading", "2/show_question/reading/floor", Target::Milliseconds, 16},
    {"show_question_vocabulary", "2/show_question/vocabulary", "2/show_question/vocabulary/floor", Target::Milliseconds,
     16},
    {"show_question_cloze", "2/show_question/cloze", "2/show_question/cloze/floor", Target::Milliseconds, 16},
    {"show_question_writing", "2/show_question/writing", "2/show_question/writing/floor", Target::Milliseconds, 16},
    {"fill_question_list_delivered", "3/fill_question_list/delivered", "3/fill_question_list/delivered/floor",
     Target::Milliseconds, 16},
    {"fill_question_list_synthetic", "3/fill_question_list/synthetic", "3/fill_question_list/synthetic/floor",
     Target::Milliseconds, 100},
    {"add_cloze_passage", "4/add_cloze_passage", "4/add_cloze_passage/floor", Target::Milliseconds, 16},
    {"startup", "5/startup/lexivale", "5/startup/empty_window", Target::Ratio, 3},
    {"peak_memory_mock_exam", "6/peak_memory/mock_exam", "5/startup/empty_window", Target::Megabytes, 100},
};

// When ok is false, value is meaningless and why holds the reason printed as "not measured".
struct Value {
    bool ok = false;
    double value = 0;
    std::string why;
};

// For Megabytes the median comes from the peak_MB counter, so the floor of the memory entry must
// report that counter too; every other kind uses the times. A missing benchmark, a recorded error
// or an empty sample list each yield ok == false with a reason.
Value MedianOf(const std::map<std::string, MedianReporter::Samples>& results, const char* name, Target kind) {
    Value v;
    auto it = results.find(name);
    if (it == results.end()) {
        v.why = std::string(name) + " did not run";
        return v;
    }
    const MedianReporter::Samples& s = it->second;
    if (!s.error.empty()) {
        v.why = std::string(name) + ": " + s.error;
        return v;
    }
    if (kind == Target::Megabytes) {
        auto c = s.counters.find("peak_MB");
        if (c == s.counters.end() || c->second.empty()) {
            v.why = std::string(name) + " has no peak memory";
            return v;
        }
        v.value = Median(c->second);
    } else {
        if (s.ms.empty()) {
            v.why = std::string(name) + " has no time";
            return v;
        }
        v.value = Median(s.ms);
    }
    v.ok = true;
    return v;
}

// Fewer decimals as the value grows: 250.4 prints "250", 12.34 prints "12.3", 3.456 prints "3.46"
// and 0.1234 prints "0.123".
std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text,
                  value >= 100  ? "%.0f"
                  : value >= 10 ? "%.1f"
                  : value >= 1  ? "%.2f"
                                : "%.3f",
                  value);
    return text;
}

std::string TargetText(const Line& line) {
    char number[32];
    // %g drops trailing zeros, so a target of 16 reads "16ms" and 3 reads "3x".
    std::snprintf(number, sizeof number, "%g", line.target);
    switch (line.kind) {
    case Target::Ratio:
        return std::string(number) + "x";
    case Target::Milliseconds:
        return std::string(number) + "ms";
    case Target::Megabytes:
        return std::string(number) + "MB";
    }
    return std::string();
}

const char* Unit(Target kind) {
    return kind == Target::Megabytes ? "MB" : "ms";
}

} // namespace

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // function_name carries no repetition suffix, so all repetitions of one benchmark add to
        // the same Samples.
        Samples& s = m_results[run.run_name.function_name];
        // An error on any repetition is kept even when other repetitions gave times, and MedianOf
        // then reports that benchmark as not measured.
        if (run.error_occurred) {
            s.error = run.error_message;
            continue;
        }
        // Aggregate runs such as mean and median are skipped, so only the raw repetitions are
        // kept.
        if (run.run_type != Run::RT_Iteration)
            continue; // the table takes its own median over the repetitions
        // With manual time this is the per-iteration mean of the values passed to
        // SetIterationTime, expressed in the run's unit.
        s.ms.push_back(ToMilliseconds(run.GetAdjustedRealTime(), run.time_unit));
        for (const auto& counter : run.counters)
            s.counters[counter.first].push_back(counter.second.value);
        if (!run.report_label.empty())
            s.label = run.report_label;
    }
}

void PrintTable(const std::map<std::string, MedianReporter::Samples>& results) {
    std::printf("\nMedians over the repetitions (measured | floor):\n");
    std::vector<std::string> table;
    for (const Line& line : kLines) {
        const Value measured = MedianOf(results, line.measured, line.kind);
        const Value floor = MedianOf(results, line.floor, line.kind);
        std::string ratio = "n/a";
        bool met = false;
        // The ratio is printed for every kind, but only Ratio entries are judged on it. The floor
        // > 0 test avoids dividing by zero when a floor's median is zero.
        if (measured.ok && floor.ok && floor.value > 0) {
            const double r = measured.value / floor.value;
            ratio = Format(r);
            switch (line.kind) {
            case Target::Ratio:
                met = r <= line.target;
                break;
            case Target::Milliseconds:
                met = measured.value <= line.target;
                break;
            case Target::Megabytes:
                // The memory target is strict, while the time and ratio targets allow equality.
                met = measured.value < line.target;
                break;
            }
            std::printf("  %-30s %10s %s | %10s %s  (%s | %s)\n", line.name, Format(measured.value).c_str(),
                        Unit(line.kind), Format(floor.value).c_str(), Unit(line.kind), line.measured, line.floor);
        } else {
            // If the measured side is fine, the reason shown is the floor's.
            std::printf("  %-30s not measured: %s\n", line.name, (measured.ok ? floor.why : measured.why).c_str());
        }
        // Entries that could not be measured still get a line, as "ratio=n/a ... missed".
        table.push_back(std::string(line.name) + " ratio=" + ratio + " target=" + TargetText(line) +
                        (met ? " met" : " missed"));
    }
    // The passphrase has no target: it shows what the derived key saves.
    const Value passphrase = MedianOf(results, "1/round_trip/passphrase", Target::Ratio);
    const Value unkeyed = MedianOf(results, "1/round_trip/unkeyed", Target::Ratio);
    // Printed only when both round trips produced times.
    if (passphrase.ok && unkeyed.ok)
        std::printf("  %-30s %10s ms | %10s ms  (ratio %s, no target)\n", "round_trip_passphrase",
                    Format(passphrase.value).c_str(), Format(unkeyed.value).c_str(),
                    Format(passphrase.value / unkeyed.value).c_str());
    // The label is the first line of the mock exam program's output, set by TimeProcess.
    auto exam = results.find("6/peak_memory/mock_exam");
    if (exam != results.end() && !exam->second.label.empty())
        std::printf("  mock exam child: %s\n", exam->second.label.c_str());

    std::printf("\n");
    for (const std::string& line : table)
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
