/*
 * Command-line front end: RunBankTool takes the first argument as the command and hands the rest
 * to Build, Import, Export or Check. Each strips its options with TakeOption and TakeFlag, rejects
 * any "--" argument still left, and passes the remaining arguments to BankFile, BankImport,
 * BankExport or BankCheck. Exit codes are 0 on success, 1 for a failed operation or check errors,
 * and 2 with the usage text for bad arguments. Every operation that opens a bank gets the same
 * password, and database messages are split at CR by Lines.
 */
#include "BankTool.h"

#include "BankCheck.h"
#include "BankExport.h"
#include "BankFile.h"
#include "BankImport.h"

#include <QDir>
#include <QTextStream>

namespace {

// Default for --threshold, whose user value must be above 0 and at most 1.
constexpr double kOverlapThreshold = 0.8;

const char* const kUsage =
    "usage:\n"
    "  lexivale-bank build [DB_DIR] [OUT]            build a new keyed bank (default: db and English.dll)\n"
    "  lexivale-bank import FILE... [--db BANK] [--replace]\n"
    "                                                add papers or guide articles to a bank (default English.dll)\n"
    "  lexivale-bank export --paper ID OUT.json [--db BANK]\n"
    "  lexivale-bank export --all DIR [--db BANK]    write DIR/papers/*.json and DIR/guide.json\n"
    "  lexivale-bank check [--base BASE.json | --db BANK] PATH...\n"
    "                                                check files or db/ folders\n"
    "  lexivale-bank check --overlap DIR [--threshold 0.8]\n"
    "                                                list near-identical dialogue and vocabulary topics\n";

// Always returns 2, so callers can return its result directly.
int Usage(QTextStream& err, const QString& problem = QString()) {
    if (!problem.isEmpty())
        err << "lexivale-bank: " << problem << "\n";
    err << kUsage;
    return 2;
}

// Database messages separate their parts with CR; a terminal wants them on lines of their own.
QString Lines(QString text) {
    // For example, "a\rb" becomes "a", then a new line with "  b", the continuation indented two
    // spaces.
    return text.replace(QLatin1Char('\r'), QStringLiteral("\n  "));
}

// Takes "--name VALUE" out of args; false when the option is there without a value.
bool TakeOption(QStringList& args, const QString& name, QString* value) {
    // Only the first occurrence is removed, so a repeated option stays in args and is then
    // rejected as an unknown option.
    const int i = args.indexOf(name);
    if (i < 0)
        return true;
    if (i + 1 >= args.size())
        return false;
    *value = args.at(i + 1);
    args.remove(i, 2);
    return true;
}

bool TakeFlag(QStringList& args, const QString& name) {
    // Removes every occurrence and is true if there was at least one.
    return args.removeAll(name) > 0;
}

QString UnknownOption(const QStringList& args) {
    // Runs after the known options are taken out, so any "--" argument left over is one this
    // command does not know.
    for (const QString& a : args)
        if (a.startsWith(QLatin1String("--")))
            return a;
    return QString();
}

// Prints every problem and returns how many are not warnings.
int PrintProblems(const QList<BankCheck::Problem>& problems, QTextStream& out) {
    int errors = 0;
    for (const BankCheck::Problem& p : problems) {
        out << p.ToText() << "\n";
        if (!p.warning)
            ++errors;
    }
    return errors;
}

int Build(QStringList args, QTextStream& out, QTextStream& err, const QString& password) {
    // Accepts at most two positional arguments, the folder and the output file.
    if (!UnknownOption(args).isEmpty() || args.size() > 2)
        return Usage(err);
    const QString dbDir = args.value(0, QStringLiteral("db"));
    const QString outFile = args.value(1, QStringLiteral("English.dll"));
    // Checks with no loaded names, as check does without --db or --base. Any error stops the
    // build, while warnings alone let it go on.
    const QList<BankCheck::Problem> problems = BankCheck::CheckPaths({dbDir}, nullptr);
    if (PrintProblems(problems, err) > 0) {
        err << "lexivale-bank: " << dbDir << " fails the check; nothing built\n";
        return 1;
    }
    QString error;
    if (!BankFile::Build(dbDir, outFile, password, &error)) {
        err << "lexivale-bank: " << Lines(error) << "\n";
        return 1;
    }
    out << "built " << QDir(outFile).absolutePath() << "\n";
    return 0;
}

int Import(QStringList args, QTextStream& out, QTextStream& err, const QString& password) {
    QString bank = QStringLiteral("English.dll");
    if (!TakeOption(args, QStringLiteral("--db"), &bank))
        return Usage(err, QStringLiteral("--db needs a bank file"));
    const bool replace = TakeFlag(args, QStringLiteral("--replace"));
    if (!UnknownOption(args).isEmpty())
        return Usage(err, QStringLiteral("unknown option ") + UnknownOption(args));
    if (args.isEmpty())
        return Usage(err, QStringLiteral("import needs at least one file"));
    QStringList messages;
    const bool ok = BankImport::Import(bank, password, args, replace, &messages);
    for (const QString& m : messages)
        (ok ? out : err) << Lines(m) << "\n";
    return ok ? 0 : 1;
}

int Export(QStringList args, QTextStream& out, QTextStream& err, const QString& password) {
    QString bank = QStringLiteral("English.dll");
    QString paper, all;
    if (!TakeOption(args, QStringLiteral("--db"), &bank) || !TakeOption(args, QStringLiteral("--paper"), &paper) ||
        !TakeOption(args, QStringLiteral("--all"), &all))
        return Usage(err, QStringLiteral("an option lacks its value"));
    if (!UnknownOption(args).isEmpty())
        return Usage(err, QStringLiteral("unknown option ") + UnknownOption(args));
    QString error;
    // The --paper form needs exactly one positional output file, for example "export --paper 12
    // out.json"; a non-integer ID such as "12a" gives the usage text.
    if (!paper.isEmpty() && all.isEmpty() && args.size() == 1) {
        bool ok = false;
        const qint64 id = paper.toLongLong(&ok);
        if (!ok)
            return Usage(err, QStringLiteral("--paper needs a paper ID"));
        if (!BankExport::ExportPaper(bank, password, id, args.first(), &error)) {
            err << "lexivale-bank: " << Lines(error) << "\n";
            return 1;
        }
        out << "wrote " << args.first() << "\n";
        return 0;
    }
    // With --all, files already written are still listed on out before the error, because
    // ExportAll fills written even when it fails.
    if (!all.isEmpty() && paper.isEmpty() && args.isEmpty()) {
        QStringList written;
        const bool ok = BankExport::ExportAll(bank, password, all, &written, &error);
        for (const QString& file : written)
            out << "wrote " << file << "\n";
        if (!ok)
            err << "lexivale-bank: " << Lines(error) << "\n";
        return ok ? 0 : 1;
    }
    return Usage(err, QStringLiteral("export takes --paper ID OUT.json or --all DIR"));
}

int Check(QStringList args, QTextStream& out, QTextStream& err, const QString& password) {
    QString bank, base, overlap, threshold;
    if (!TakeOption(args, QStringLiteral("--db"), &bank) || !TakeOption(args, QStringLiteral("--base"), &base) ||
        !TakeOption(args, QStringLiteral("--overlap"), &overlap) ||
        !TakeOption(args, QStringLiteral("--threshold"), &threshold))
        return Usage(err, QStringLiteral("an option lacks its value"));
    if (!UnknownOption(args).isEmpty())
        return Usage(err, QStringLiteral("unknown option ") + UnknownOption(args));

    // Overlap mode returns before --db and --base are looked at, and it takes no positional
    // arguments.
    if (!overlap.isEmpty()) {
        double bar = kOverlapThreshold;
        if (!threshold.isEmpty()) {
            bool ok = false;
            bar = threshold.toDouble(&ok);
            // For example, "1" is accepted, while "0", "1.5" or "x" are rejected.
            if (!ok || bar <= 0 || bar > 1)
                return Usage(err, QStringLiteral("--threshold takes a number above 0 and up to 1"));
        }
        if (!args.isEmpty())
            return Usage(err, QStringLiteral("--overlap takes one folder"));
        QStringList errors;
        const QList<BankCheck::Overlap> pairs = BankCheck::FindOverlaps(overlap, bar, &errors);
        for (const QString& e : errors)
            err << e << "\n";
        for (const BankCheck::Overlap& o : pairs) {
            out << o.percent << "%  " << o.fileA << " " << o.whereA << "  ~  " << o.fileB << " " << o.whereB << "\n";
            out << "      " << QString(o.topicA).replace(QLatin1Char('\n'), QStringLiteral(" / ")) << "\n";
            // The second topic is printed only when its text differs from the first; newlines in
            // both show as " / ".
            if (o.topicB != o.topicA)
                out << "      " << QString(o.topicB).replace(QLatin1Char('\n'), QStringLiteral(" / ")) << "\n";
        }
        out << pairs.size() << " near-identical pairs\n";
        // Pairs found do not fail the command; only errors reported by FindOverlaps do.
        return errors.isEmpty() ? 0 : 1;
    }

    if (args.isEmpty())
        return Usage(err, QStringLiteral("check needs a file or folder"));
    if (!bank.isEmpty() && !base.isEmpty())
        return Usage(err, QStringLiteral("--db and --base exclude each other"));
    BankCheck::PaperNames names;
    QString error;
    // Names are loaded from whichever source was given. When neither was given, CheckPaths gets no
    // names, as Build's check does.
    if ((!bank.isEmpty() && !BankCheck::LoadBankNames(bank, password, &names, &error)) ||
        (!base.isEmpty() && !BankCheck::LoadBaseNames(base, &names, &error))) {
        err << "lexivale-bank: " << Lines(error) << "\n";
        return 1;
    }
    const QList<BankCheck::Problem> problems =
        BankCheck::CheckPaths(args, bank.isEmpty() && base.isEmpty() ? nullptr : &names);
    const int errors = PrintProblems(problems, out);
    // Warnings are the problems that were not counted as errors.
    out << errors << " errors, " << problems.size() - errors << " warnings\n";
    return errors ? 1 : 0;
}

} // namespace

int RunBankTool(const QStringList& arguments, QTextStream& out, QTextStream& err, const QString& password) {
    // A copy, because takeFirst and the option parsing remove entries.
    QStringList args = arguments;
    if (args.isEmpty())
        return Usage(err);
    const QString command = args.takeFirst();
    if (command == QLatin1String("build"))
        return Build(args, out, err, password);
    if (command == QLatin1String("import"))
        return Import(args, out, err, password);
    if (command == QLatin1String("export"))
        return Export(args, out, err, password);
    if (command == QLatin1String("check"))
        return Check(args, out, err, password);
    return Usage(err, QStringLiteral("unknown command ") + command);
}
