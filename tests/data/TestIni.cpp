/*
 * Tests reading and writing Config.ini through the ini helpers. Each test gets a fresh temporary
 * folder through SetIniDirectory in init. cleanup restores permissions and clears the folder
 * again. Write and Contents put raw bytes into the file and read them back, so the tests can check
 * the exact file text. The cases cover missing files and keys, number parsing, case-insensitive
 * names, errors, in-place replacement and read-only files.
 */
#include "IniHelper.h"
#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestIni : public QObject {
    Q_OBJECT
    QTemporaryDir* m_dir = nullptr;

    // This overwrites the whole file at IniFilePath(). The QVERIFY only returns from this helper,
    // so a failed open is reported but the calling test keeps running.
    void Write(const QByteArray& text) {
        QFile f(IniFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // A missing or unreadable file yields an empty byte array instead of an error.
    QByteArray Contents() {
        QFile f(IniFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() {
        m_dir = new QTemporaryDir;
        SetIniDirectory(m_dir->path());
    }
    // Read-only tests may have removed write permission from the file or folder, so full owner
    // rights are put back first. Without that, the temporary folder could not be deleted.
    void cleanup() {
        QFile(IniFilePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile(m_dir->path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetIniDirectory(QString());
        delete m_dir;
    }

    // With a default of 1, only a whole decimal number or 0x hex value is accepted, such as 0x0A
    // giving 10. Anything with extra characters falls back to the default. Spaces around the value
    // are ignored. A key in another section does not count.
    void readInteger_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        QTest::newRow("no file") << QByteArray() << 1;
        QTest::newRow("no key") << QByteArray("[Main]\nWho=x\n") << 1;
        QTest::newRow("decimal") << QByteArray("[Main]\nSkin=7\n") << 7;
        QTest::newRow("hex") << QByteArray("[Main]\nSkin=0x0A\n") << 10;
        QTest::newRow("not a number") << QByteArray("[Main]\nSkin=abc\n") << 1;
        QTest::newRow("trailing junk") << QByteArray("[Main]\nSkin=3x\n") << 1;
        QTest::newRow("names ignore case") << QByteArray("[MAIN]\nsKiN = 4 \n") << 4;
        QTest::newRow("other section") << QByteArray("[Other]\nSkin=4\n[Main]\n") << 1;
        QTest::newRow("crlf") << QByteArray("[Main]\r\nSkin=5\r\n") << 5;
    }
    void readInteger() {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        if (!file.isNull())
            Write(file);
        QCOMPARE(ReadIniInteger("Main", "Skin", 1), expected);
    }

    // A folder named Config.ini makes every access fail. Reads then return -1 and an empty string
    // rather than their defaults, and the write reports failure.
    void readErrorsGiveMinusOneAndEmpty() {
        QDir(m_dir->path()).mkdir("Config.ini"); // a folder where the file should be
        QCOMPARE(ReadIniInteger("Main", "Skin", 1), -1);
        QCOMPARE(ReadIniString("Main", "Who", "dflt"), QString());
        QVERIFY(!WriteIniString("Main", "Skin", "2"));
    }

    void readStringDefaultsAndLength() {
        QCOMPARE(ReadIniString("Main", "Who", "none"), QStringLiteral("none"));
        // A 3000-character value is cut to 2047 characters when read.
        Write("[Main]\nWho=" + QByteArray(3000, 'x') + "\n");
        QCOMPARE(ReadIniString("Main", "Who", "").size(), 2047);
    }

    void writeCreatesAndReplaces() {
        QVERIFY(WriteIniString("Main", "ShowAnswer", "1"));
        QCOMPARE(ReadIniString("Main", "ShowAnswer", ""), QStringLiteral("1"));
        // The section is written as [main] and the key as skin, so the writes must find them
        // regardless of case. Skin is replaced in place, and AutoNext is added to the same
        // section. The comment, the other sections and the Who line survive, and exactly one
        // "kin=" line remains.
        Write("; comment\n[Other]\nA=1\n\n[main]\nskin=3\nWho=lxqb\n\n[Last]\nB=2\n");
        QVERIFY(WriteIniString("Main", "Skin", "9"));
        QVERIFY(WriteIniString("Main", "AutoNext", "0"));
        QCOMPARE(ReadIniInteger("Main", "Skin", 1), 9);
        QCOMPARE(ReadIniString("Main", "AutoNext", ""), QStringLiteral("0"));
        QCOMPARE(ReadIniString("Main", "Who", ""), QStringLiteral("lxqb"));
        QCOMPARE(ReadIniString("Last", "B", ""), QStringLiteral("2"));
        QCOMPARE(ReadIniString("Other", "A", ""), QStringLiteral("1"));
        QVERIFY(Contents().startsWith("; comment"));
        QCOMPARE(Contents().count("kin="), 1);
    }

    // A failed write must leave the old value readable. The test is skipped when the permission
    // change does not take effect.
    void readOnlyFileKeepsOldValue() {
        Write("[Main]\nSkin=2\n");
        QFile(IniFilePath()).setPermissions(QFile::ReadOwner);
        if (QFileInfo(IniFilePath()).isWritable())
            QSKIP("running as a user that ignores file permissions");
        QVERIFY(!WriteIniString("Main", "Skin", "5"));
        QCOMPARE(ReadIniInteger("Main", "Skin", 1), 2);
    }

    // After five writes the folder must hold only Config.ini, with no leftover temporary files.
    void writeLeavesNoTemporaryFiles() {
        for (int i = 0; i < 5; ++i)
            QVERIFY(WriteIniString("Main", "Skin", QString::number(i)));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{"Config.ini"});
    }
};

// No widgets are involved, so the tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestIni)
#include "TestIni.moc"
