#include "AppSettings.h"
#include "BankFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

namespace {

int Usage(QTextStream& err) {
    err << "usage:\n"
           "  lexivale-bank build [DB_DIR] [OUT]   build a new keyed bank (default: db/ and English.dll)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return Usage(err);
    const QString command = args.takeFirst();
    const QString password = AppSettings::DatabasePassword();
    if (command == QLatin1String("build")) {
        QString dbDir = args.value(0, QStringLiteral("db"));
        QString outFile = args.value(1, QStringLiteral("English.dll"));
        QString error;
        if (!BankFile::Build(dbDir, outFile, password, &error)) {
            err << "lexivale-bank: " << error << "\n";
            return 1;
        }
        out << "built " << QDir(outFile).absolutePath() << "\n";
        return 0;
    }
    return Usage(err);
}
