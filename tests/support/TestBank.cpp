/*
 * Gives each test its own temporary working directory with a bank file in it. The constructor
 * switches the current directory and the ini directory, turns on message-box test mode, and sets
 * the global database name and password. The destructor puts back the directory, the ini directory
 * and the test mode. The bank is either built from schema.sql and base.json or left absent for
 * tests that build it themselves, as MakeFullBank does.
 */
#include "TestBank.h"

#include "AppSettings.h"
#include "BankFile.h"
#include "IniHelper.h"
#include "MessageBoxes.h"
#include "SqliteHelper.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QtTest>

namespace {
QString ReadText(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty string.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

// LEXIVALE_DB_DIR must be a string literal defined by the build; it names the folder holding
// schema.sql and base.json.
QString TestBank::SourceDbDir() { return QStringLiteral(LEXIVALE_DB_DIR); }

// The same password the main window sets, so windows created in a test open this bank.
QString TestBank::Password() { return AppSettings::DatabasePassword(); }

TestBank::TestBank(bool schemaAndBase) {
    m_oldCwd = QDir::currentPath();
    // From here on, relative paths, including the bank file name, resolve inside the temporary
    // directory.
    QDir::setCurrent(m_dir.path());
    SetIniDirectory(m_dir.path());
    MessageBoxes::SetTestMode(true);
    DatabaseFileName = QStringLiteral("English.dll");
    DatabasePassword = Password();
    // Without schemaAndBase, no database file is opened here.
    if (!schemaAndBase)
        return;
    TSQLiteDatabase db(DbPath(), DatabasePassword);
    BankFile::CreateSchema(db, ReadText(SourceDbDir() + QStringLiteral("/schema.sql")));
    QJsonObject base;
    QString error;
    // A missing or malformed base.json aborts the whole test run through qFatal.
    if (!BankFile::ReadJson(SourceDbDir() + QStringLiteral("/base.json"), &base, &error))
        qFatal("%s", qPrintable(error));
    BankFile::InsertBase(db, base);
}

TestBank::~TestBank() {
    // The old directory is restored before m_dir is destroyed, so the temporary directory is no
    // longer current when it is removed.
    QDir::setCurrent(m_oldCwd);
    SetIniDirectory(QString());
    MessageBoxes::SetTestMode(false);
}

// The same name that the constructor stores in DatabaseFileName.
QString TestBank::DbPath() const { return QDir(m_dir.path()).filePath(QStringLiteral("English.dll")); }

void TestBank::Exec(const QString& sql) {
    // Opens a fresh connection on each call, so every script runs on its own.
    TSQLiteDatabase db(DbPath(), DatabasePassword);
    db.ExecScript(sql);
}

QString TestBank::Scalar(const QString& sql) {
    auto t = OpenTable(sql);
    // A query with no rows gives an empty string.
    return t->RowCount() ? t->Fields(0) : QString();
}

void TestBank::WriteIni(const QString& text) {
    QFile f(QDir(m_dir.path()).filePath(QStringLiteral("Config.ini")));
    // Truncate replaces any earlier Config.ini text.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write Config.ini");
    f.write(text.toUtf8());
}

QString TestBank::ReadIni() const { return ReadText(QDir(m_dir.path()).filePath(QStringLiteral("Config.ini"))); }

std::unique_ptr<TestBank> MakeFullBank() {
    // Made without a schema so that BankFile::Build writes the whole bank into the empty
    // directory.
    auto bank = std::make_unique<TestBank>(false);
    QString error;
    if (!BankFile::Build(TestBank::SourceDbDir(), bank->DbPath(), TestBank::Password(), &error))
        qFatal("%s", qPrintable(error));
    return bank;
}
