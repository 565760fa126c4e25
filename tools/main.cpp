/*
 * Command-line entry point that runs RunBankTool and returns its exit code to the shell.
 */
#include "AppSettings.h"
#include "BankTool.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    // mid(1) drops the program path, so the tool sees only its own arguments.
    return RunBankTool(app.arguments().mid(1), out, err, AppSettings::DatabasePassword());
}
