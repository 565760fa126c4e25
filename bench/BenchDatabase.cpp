// Item 1: one statement's round trip (open, key, prepare, step, close) for a one-row SELECT, on
// the delivered bank: with the raw key the access layer derives once per process, with the
// passphrase (a key derivation on every open), and unkeyed on the same pages.
#include "BenchEnv.h"
#include "Benchmarks.h"

#include "ExamReport.h"
#include "SqliteDatabase.h"
#include "SqliteHelper.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace {

// One-row SELECTs as the exam window issues them, over every question of the largest table.
const std::vector<QString>& Statements() {
    static const std::vector<QString> statements = [] {
        std::vector<QString> list;
        auto ids = OpenTable(QStringLiteral("select ID from tb_VocabularyAndStructure order by ID"));
        for (; !ids->Eof(); ids->Next())
            list.push_back(QuestionRowSql(QStringLiteral("tb_VocabularyAndStructure"), ids->Fields(0)));
        return list;
    }();
    return statements;
}

void ExpectOneRow(int rows) {
    if (rows != 1)
        throw std::runtime_error("the SELECT did not return one row");
}

// The program's round trip: the access layer's connection, keyed as the layer keys it.
void RoundTripDerivedKey(benchmark::State& state) {
    const std::vector<QString>& sql = Statements();
    const QString path = BenchEnv::Dir() + QLatin1Char('/') + BenchEnv::kDelivered;
    TimeEach(state, [&](int i) {
        TSQLiteDatabase db(path, DatabasePassword);
        ExpectOneRow(db.GetTable(sql[i % sql.size()])->RowCount());
    });
}

// SQLite's own calls and nothing else: open, key (when a key is given), prepare, step through the
// row reading every cell as stored, finalize, close.
int RawRoundTrip(const QByteArray& path, const QByteArray& key, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (!key.isEmpty())
        sqlite3_key(db, key.constData(), key.size());
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)), &stmt, nullptr);
    int rows = 0;
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        ++rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

void RoundTripPassphrase(benchmark::State& state) {
    const std::vector<QString>& sql = Statements();
    const QByteArray path = (BenchEnv::Dir() + QLatin1Char('/') + BenchEnv::kDelivered).toUtf8();
    const QByteArray passphrase = DatabasePassword.toLocal8Bit();
    TimeEach(state, [&](int i) { ExpectOneRow(RawRoundTrip(path, passphrase, sql[i % sql.size()])); });
}

// The floor: plain SQLite on the unkeyed copy.
void RoundTripUnkeyed(benchmark::State& state) {
    const std::vector<QString>& sql = Statements();
    const QByteArray path = BenchEnv::PlainPath(BenchEnv::kDelivered).toUtf8();
    TimeEach(state, [&](int i) { ExpectOneRow(RawRoundTrip(path, QByteArray(), sql[i % sql.size()])); });
}

} // namespace

void RegisterDatabaseBenchmarks() {
    benchmark::RegisterBenchmark("1/round_trip/derived_key", Guarded(RoundTripDerivedKey))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(400);
    benchmark::RegisterBenchmark("1/round_trip/passphrase", Guarded(RoundTripPassphrase))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("1/round_trip/unkeyed", Guarded(RoundTripUnkeyed))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(400);
}
