#pragma once

// The benchmark families and the way each of them times one user action.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <exception>
#include <string>

/// Item 1: the statement round trip, keyed three ways.
void RegisterDatabaseBenchmarks();
/// Items 2 to 4: the exam window, the question list and the Cloze Test editor, offscreen.
void RegisterWindowBenchmarks();
/// Items 5 and 6: start-up and peak memory of whole processes.
void RegisterProcessBenchmarks();

/// Repetitions of every benchmark unless --benchmark_repetitions says otherwise; the table takes
/// their median.
constexpr int kRepetitions = 15;

/// The window's frame after an action: layouts and painting that the action asked for.
inline void FinishFrame() {
    QApplication::processEvents();
}

/// Times action(i) alone for each iteration i; after(i) runs untimed. An exception ends the
/// benchmark with its message instead of a time.
template <typename Action, typename After> void TimeEach(benchmark::State& state, Action action, After after) {
    int i = 0;
    for (auto _ : state) {
        try {
            const auto start = std::chrono::steady_clock::now();
            action(i);
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            after(i);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        ++i;
    }
}

template <typename Action> void TimeEach(benchmark::State& state, Action action) {
    TimeEach(state, action, [](int) {});
}

/// The benchmark body with its set-up guarded too: an exception before the timed loop ends the
/// benchmark with its message.
template <typename Body> auto Guarded(Body body) {
    return [body](benchmark::State& state) {
        try {
            body(state);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    };
}
