#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

/// A fresh working directory with its own English.dll and Config.ini, made for one test.
/// It becomes the current directory (the bank is resolved against it), Config.ini is pointed at
/// it, and message boxes are answered by the test seam. Destroying it restores all three.
class TestBank {
public:
    /// schemaAndBase: create the tables and the papers/types rows; otherwise the file is not made.
    explicit TestBank(bool schemaAndBase = true);
    ~TestBank();

    QString Dir() const { return m_dir.path(); }
    QString DbPath() const;
    /// Runs statements (separated by ';') on the bank; fails the test on error.
    void Exec(const QString& sql);
    /// First column of the first row of a query, as text.
    QString Scalar(const QString& sql);
    /// Writes Config.ini with the given text.
    void WriteIni(const QString& text);
    QString ReadIni() const;

    static QString SourceDbDir();
    static QString Password();

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
};

/// A bank built from the bundled db/ folder (all papers and articles), in its own directory.
std::unique_ptr<TestBank> MakeFullBank();
