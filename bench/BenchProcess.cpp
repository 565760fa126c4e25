// Items 5 and 6, as whole processes started from a run directory that holds copies of the
// programs and of the delivered bank, offscreen: start-up until the main window is shown (the
// benchmark build quits there), and the peak memory of a full mock exam. The floor of both is an
// empty Qt window program built the same way.
#include "BenchEnv.h"
#include "Benchmarks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProcessRun {
    double seconds = 0;
    double peakMegabytes = 0; ///< as the program reports it ("peak_kB=" on its output), else 0
    QString output;
};

QString RunDir() {
    return BenchEnv::Dir() + QStringLiteral("/run");
}

QString Installed(const char* built) {
    return RunDir() + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(built)).fileName();
}

// The programs run from a directory of their own (their Config.ini sits beside them), with a copy
// of the delivered bank, as the program is installed.
void MakeRunDir() {
    static bool made = false;
    if (made)
        return;
    QDir().mkpath(RunDir());
    for (const char* program : {LEXIVALE_PROGRAM, LEXIVALE_BENCH_EMPTY, LEXIVALE_BENCH_EXAM}) {
        QFile::remove(Installed(program));
        if (!QFile::copy(QString::fromLocal8Bit(program), Installed(program)))
            throw std::runtime_error(std::string("cannot copy ") + program);
    }
    made = true;
}

void FreshBank() {
    const QString bank = RunDir() + QLatin1Char('/') + BenchEnv::kDelivered;
    QFile::remove(bank);
    if (!QFile::copy(BenchEnv::Dir() + QLatin1Char('/') + BenchEnv::kDelivered, bank))
        throw std::runtime_error("cannot copy the bank");
}

// Starts the program in the run directory and waits for it; its output goes to output.txt there.
ProcessRun Run(const QString& program) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "LEXIVALE_QUIT_WHEN_SHOWN=", 25) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("LEXIVALE_QUIT_WHEN_SHOWN=1");
    std::vector<std::string> argv{program.toStdString()};
    std::vector<char*> argvp, envp;
    for (std::string& a : argv)
        argvp.push_back(a.data());
    argvp.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string dir = RunDir().toStdString();
    const std::string output = dir + "/output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        throw std::runtime_error("lost " + argv[0]);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(argv[0] + " failed");
    ProcessRun run;
    run.seconds = std::chrono::duration<double>(end - start).count();
    QFile out(QString::fromStdString(output));
    if (out.open(QIODevice::ReadOnly))
        run.output = QString::fromUtf8(out.readAll()).trimmed();
    // wait4's ru_maxrss would count this process's memory too (the child shares it until its
    // exec), so the programs report their own high-water mark.
    for (const QString& line : run.output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("peak_kB=")))
            run.peakMegabytes = line.mid(8).toDouble() / 1024.0;
    return run;
}

// The first start reads the files from disk; every program starts once untimed.
void WarmUp() {
    static bool warm = false;
    if (warm)
        return;
    MakeRunDir();
    FreshBank();
    Run(Installed(LEXIVALE_PROGRAM));
    Run(Installed(LEXIVALE_BENCH_EMPTY));
    Run(Installed(LEXIVALE_BENCH_EXAM));
    warm = true;
}

void TimeProcess(benchmark::State& state, const char* built, bool exam) {
    try {
        WarmUp();
        for (auto _ : state) {
            if (exam)
                FreshBank(); // a mock exam stores its results
            const ProcessRun run = Run(Installed(built));
            state.SetIterationTime(run.seconds);
            if (run.peakMegabytes > 0)
                state.counters["peak_MB"] = run.peakMegabytes;
            if (exam)
                state.SetLabel(run.output.split(QLatin1Char('\n')).value(0).toStdString());
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void Register(const char* name, const char* built, bool exam) {
    benchmark::RegisterBenchmark(name, [built, exam](benchmark::State& s) { TimeProcess(s, built, exam); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

} // namespace

void RegisterProcessBenchmarks() {
    Register("5/startup/lexivale", LEXIVALE_PROGRAM, false);
    Register("5/startup/empty_window", LEXIVALE_BENCH_EMPTY, false);
    Register("6/peak_memory/mock_exam", LEXIVALE_BENCH_EXAM, true);
}
