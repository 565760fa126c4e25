// Items 2 to 4, through the program's real windows offscreen. Each timed action includes the frame
// it causes (pending layouts and painting). Each floor is the action's statements on one open,
// unkeyed connection to the same pages: what reading or writing the data costs at the least.
#include "BenchEnv.h"
#include "Benchmarks.h"

#include "BankSql.h"
#include "ClozeTestFrm.h"
#include "ClozeTestModifyFrm.h"
#include "ExamFrm.h"
#include "ExamHelper.h"
#include "ExamListHelper.h"
#include "ExamReport.h"
#include "SqliteHelper.h"
#include "StringGrid.h"
#include "VocabularyAndStructureFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <stdexcept>
#include <vector>

namespace {

// Every paper of the delivered bank must build to this many questions; both the window benchmark
// and its floor check the count.
constexpr int kFullPaper = 86;
// The table whose list the item 3 benchmarks fill and count.
const QString kListTable = QStringLiteral("tb_VocabularyAndStructure"); // the longest list

// ---- item 2: the exam window ------------------------------------------------------------------

TFrmExam* ExamOnScreen() {
    // Only the first call starts the mock exam and lets it draw; later calls reuse the window
    // already shown. If RunMode is not 1 afterwards, the benchmark is skipped with the message
    // below.
    if (!FrmExam->isVisible()) {
        StartExam(1, QStringLiteral("8"), QStringLiteral("08.2012年真题"));
        FinishFrame();
    }
    if (!FrmExam->isVisible() || FrmExam->RunMode != 1)
        throw std::runtime_error("the mock exam did not start");
    return FrmExam;
}

// Cycles through papers 1 to 8 by iteration index, so iteration 9 builds paper 2 again.
void BuildQuestionSet(benchmark::State& state) {
    TFrmExam* exam = ExamOnScreen();
    TimeEach(state, [&](int i) {
        exam->BuildQuestionSet(QString(), QString::number(1 + i % 8));
        FinishFrame();
        if (exam->QuestionCount != kFullPaper)
            throw std::runtime_error("a paper without 86 questions");
    });
}

// Runs the same paper sequence as SQL on the unkeyed copy; Query's row count must also be 86.
void BuildQuestionSetFloor(benchmark::State& state) {
    BenchEnv::PlainDb db(BenchEnv::PlainPath(BenchEnv::kDelivered));
    TimeEach(state, [&](int i) {
        if (db.Query(QuestionSetSql(1, QString(), QString::number(1 + i % 8), 0)) != kFullPaper)
            throw std::runtime_error("a paper without 86 questions");
    });
}

// One question, identified the way the exam window's Cur fields expect it.
struct Question {
    QString table;
    QString id;
    QString topicId;
    QString no;
};

// Every question of one type over all eight papers, with its number in its paper's run.
const std::vector<Question>& QuestionsOfType(int type) {
    // Built once per type and kept for the process, indexed directly by type 1 to 5, so slot 0
    // stays unused. Rows are read through OpenTable, which uses the bank the access layer
    // currently opens. The counter no starts again at 1 for each paper.
    static std::vector<Question> byType[6];
    if (byType[type].empty()) {
        for (int paper = 1; paper <= 8; ++paper) {
            auto rows = OpenTable(QuestionSetSql(1, QString(), QString::number(paper), 0));
            for (int no = 1; !rows->Eof(); rows->Next(), ++no)
                if (rows->FieldValByNameAsString(QStringLiteral("T")).toInt() == type)
                    byType[type].push_back({rows->FieldValByNameAsString(QStringLiteral("tbName")),
                                            rows->FieldValByNameAsString(QStringLiteral("ID")),
                                            rows->FieldValByNameAsString(QStringLiteral("TopicID")),
                                            QString::number(no)});
        }
        // A type with no questions throws, and Guarded turns that into a skipped benchmark.
        if (byType[type].empty())
            throw std::runtime_error("no question of the type");
    }
    return byType[type];
}

// The user's click on a cell of the answer sheet decodes its key record into these fields; the
// benchmark sets them directly, walking through the questions of one type.
void ShowQuestion(benchmark::State& state, int type) {
    TFrmExam* exam = ExamOnScreen();
    const std::vector<Question>& questions = QuestionsOfType(type);
    TimeEach(state, [&](int i) {
        // Wraps around the list: with 12 questions, iteration 13 shows questions[1] again.
        const Question& q = questions[i % questions.size()];
        exam->CurTable = q.table;
        exam->CurID = q.id;
        exam->CurTopicID = q.topicId;
        exam->CurNo = q.no;
        // Clears any earlier choice so every showing starts from an unanswered question.
        exam->CurChoice.clear();
        exam->ShowCurrentQuestion();
        FinishFrame();
    });
}

// The floor reads the question's row and, for types 2 and 4 (reading and cloze), also the passage
// found through its topicId.
void ShowQuestionFloor(benchmark::State& state, int type) {
    const std::vector<Question>& questions = QuestionsOfType(type);
    BenchEnv::PlainDb db(BenchEnv::PlainPath(BenchEnv::kDelivered));
    TimeEach(state, [&](int i) {
        const Question& q = questions[i % questions.size()];
        db.Query(QuestionRowSql(q.table, q.id));
        if (type == 2 || type == 4)
            db.Query(PassageSql(q.table, q.topicId));
    });
}

// ---- item 3: the question list ----------------------------------------------------------------

int ListedRows(const QString& bankFile) {
    // Counted once per bank on the unkeyed copy and cached. The fill and its floor both check
    // their row counts against this value.
    static QHash<QString, int> rows;
    if (!rows.contains(bankFile)) {
        BenchEnv::PlainDb db(BenchEnv::PlainPath(bankFile));
        rows.insert(bankFile, db.Query(QuestionListSql(kListTable, true, QString())));
    }
    return rows.value(bankFile);
}

// The grid of a list window that has listed nothing yet: its header and one empty row.
void EmptyList(StringGrid* grid) {
    // Two rows, the header and one blank row, with every cell of row 1 cleared.
    grid->SetRowCount(2);
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCells(c, 1, QString());
    FinishFrame();
}

// Every fill meets an empty grid, as at the window's first showing: all of its cells are new.
void FillList(benchmark::State& state, const QString& bankFile) {
    TQuestionListForm* list = FrmVocabularyAndStructure;
    if (!list->isVisible()) {
        list->ShowForm();
        FinishFrame();
    }
    // "全部" is the last item.
    list->cbExamTime->setCurrentIndex(list->cbExamTime->count() - 1);
    const int expected = ListedRows(bankFile);
    // The count above is taken before the switch. Restore switches back to the delivered bank
    // whenever the function exits, including through an exception, so later benchmarks read the
    // delivered bank.
    BenchEnv::UseBank(bankFile);
    struct Restore {
        ~Restore() { BenchEnv::UseBank(BenchEnv::kDelivered); }
    } restore;
    // Emptied once before the first iteration and then, untimed, after each one, so every timed
    // fill starts from the same empty grid.
    EmptyList(list->sg);
    TimeEach(
        state,
        [&](int) {
            const int rows = FillQuestionList(list->sg, list->cbExamTime, kListTable);
            FinishFrame();
            if (rows != expected)
                throw std::runtime_error("the list is not complete");
        },
        [&](int) { EmptyList(list->sg); });
}

void FillListFloor(benchmark::State& state, const QString& bankFile) {
    BenchEnv::PlainDb db(BenchEnv::PlainPath(bankFile));
    const int expected = ListedRows(bankFile);
    TimeEach(state, [&](int) {
        if (db.Query(QuestionListSql(kListTable, true, QString())) != expected)
            throw std::runtime_error("the list is not complete");
    });
}

// ---- item 4: adding a Cloze Test passage --------------------------------------------------------

PassageValues ClozeValues() {
    // One passage with ten items, each with Answer "C" and ItemID "0". The topic text is the
    // sentence repeated 30 times.
    PassageValues p;
    p.ExamTimeID = QStringLiteral("8");
    p.Score = QStringLiteral("1");
    p.Topic = QStringLiteral("A cloze passage written by the benchmark. ").repeated(30);
    p.MainIdea = QStringLiteral("What the passage is about.");
    for (int n = 1; n <= 10; ++n) {
        PassageItemValues item;
        item.ItemID = QStringLiteral("0");
        item.A = QStringLiteral("option a ") + QString::number(n);
        item.B = QStringLiteral("option b ") + QString::number(n);
        item.C = QStringLiteral("option c ") + QString::number(n);
        item.D = QStringLiteral("option d ") + QString::number(n);
        item.Answer = QStringLiteral("C");
        item.Analysis = QStringLiteral("Why C fits blank ") + QString::number(n) + QLatin1Char('.');
        p.Items << item;
    }
    return p;
}

// Requires ItemCount() to be at most p.Items.size(), which is 10, because items are fetched with
// at(). Radios[2] is the third option, which matches Answer "C".
void FillEditor(TPassageModifyForm* editor, const PassageValues& p) {
    editor->memTopic->setPlainText(p.Topic);
    editor->memAnalysis->setPlainText(p.MainIdea);
    for (int n = 1; n <= editor->ItemCount(); ++n) {
        const auto& tab = editor->Tab(n);
        const PassageItemValues& item = p.Items.at(n - 1);
        const QString options[] = {item.A, item.B, item.C, item.D};
        for (int k = 0; k < 4; ++k)
            tab.Options.Edits[k]->setText(options[k]);
        tab.Options.Radios[2]->setChecked(true);
        tab.memAnalysis->setPlainText(item.Analysis);
    }
}

// Removes what the timed adds wrote, so every add meets the same bank.
QString RemoveAddedSql(qint64 topicMax, qint64 itemMax) {
    // Deletes every row above the maxima taken before the first add, items before topics. For
    // example, with topicMax 40 every topic whose ID is 41 or higher is removed.
    return QStringLiteral("delete from tb_ClozeTestItem where ID > ") + QString::number(itemMax) +
           QStringLiteral("; delete from tb_ClozeTestTopic where ID > ") + QString::number(topicMax) + QLatin1Char(';');
}

void AddClozePassage(benchmark::State& state) {
    if (!FrmClozeTest->isVisible()) {
        FrmClozeTest->ShowForm(); // the editor is opened from the list, which it refreshes
        FinishFrame();
    }
    TFrmClozeTestModify* editor = FrmClozeTestModify;
    editor->OpenEditor(0, QString());
    editor->cbAutoClear->setChecked(false);
    FillEditor(editor, ClozeValues());
    FinishFrame();
    // Taken through the access layer before any timed add, as the bound for the untimed clean-up.
    const qint64 topicMax = GetMaxValue(QStringLiteral("ID"), QStringLiteral("tb_ClozeTestTopic"));
    const qint64 itemMax = GetMaxValue(QStringLiteral("ID"), QStringLiteral("tb_ClozeTestItem"));
    // The keyed delivered bank in the run directory; the clean-up opens its own connection to it
    // with DatabasePassword.
    const QString path = BenchEnv::Dir() + QLatin1Char('/') + BenchEnv::kDelivered;
    TimeEach(
        state,
        [&](int) {
            // Cleared first, so a success message left over from the previous click cannot pass
            // the check.
            editor->lblMsg->clear();
            editor->sbtnAdd->click();
            FinishFrame();
            if (editor->lblMsg->text() != QStringLiteral("增加成功！"))
                throw std::runtime_error("the passage was not added: " + editor->lblMsg->text().toStdString());
        },
        [&](int) {
            TSQLiteDatabase db(path, DatabasePassword);
            db.ExecScript(RemoveAddedSql(topicMax, itemMax));
        });
}

// The same passage is written to the unkeyed copy. Its maxima are read through this connection, so
// the clean-up removes exactly the rows these adds wrote.
void AddClozePassageFloor(benchmark::State& state) {
    BenchEnv::PlainDb db(BenchEnv::PlainPath(BenchEnv::kDelivered));
    PassageValues p = ClozeValues();
    const qint64 topicMax = db.Scalar(MaxIdSql(QStringLiteral("tb_ClozeTestTopic"))).toLongLong();
    const qint64 itemMax = db.Scalar(MaxIdSql(QStringLiteral("tb_ClozeTestItem"))).toLongLong();
    TimeEach(
        state,
        [&](int) {
            // BEGIN IMMEDIATE takes SQLite's write lock at the start, so the topic insert, the ID
            // read and the item inserts form one transaction.
            db.Exec(QStringLiteral("BEGIN IMMEDIATE"));
            db.Exec(PassageInsertSql(QStringLiteral("tb_ClozeTestTopic"), p));
            // Read inside the transaction, as the editor does.
            p.TopicLink = db.Scalar(MaxIdSql(QStringLiteral("tb_ClozeTestTopic")));
            // Every item insert carries the TopicLink just read, with ClozePaperID choosing a
            // value from the item's position.
            for (int n = 1; n <= p.Items.size(); ++n)
                db.Exec(ClozeItemInsertSql(QStringLiteral("tb_ClozeTestItem"), p, p.Items.at(n - 1), ClozePaperID(n)));
            db.Exec(QStringLiteral("COMMIT"));
        },
        [&](int) { db.Exec(RemoveAddedSql(topicMax, itemMax)); });
}

// Every window benchmark reports the times that TimeEach sets by hand, in milliseconds, for a
// fixed number of iterations per repetition. Guarded also covers set-up failures.
template <typename F> void Register(const char* name, F fn, int iterations) {
    benchmark::RegisterBenchmark(name, Guarded(fn))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

} // namespace

void RegisterWindowBenchmarks() {
    Register("2/build_question_set", BuildQuestionSet, 16);
    Register("2/build_question_set/floor", BuildQuestionSetFloor, 16);
    // Indexed by type - 1, so type 1 is the dialogue and type 5 the writing. The resulting names
    // must match the entries of kLines in BenchTable.cpp.
    const char* const names[] = {"dialogue", "reading", "vocabulary", "cloze", "writing"};
    for (int type = 1; type <= 5; ++type) {
        const std::string name = std::string("2/show_question/") + names[type - 1];
        Register(
            name.c_str(), [type](benchmark::State& s) { ShowQuestion(s, type); }, 40);
        Register((name + "/floor").c_str(), [type](benchmark::State& s) { ShowQuestionFloor(s, type); }, 40);
    }
    Register(
        "3/fill_question_list/delivered", [](benchmark::State& s) { FillList(s, BenchEnv::kDelivered); }, 20);
    Register(
        "3/fill_question_list/delivered/floor", [](benchmark::State& s) { FillListFloor(s, BenchEnv::kDelivered); },
        20);
    // The synthetic bank is 100 times larger, so it runs only three iterations per repetition.
    Register(
        "3/fill_question_list/synthetic", [](benchmark::State& s) { FillList(s, BenchEnv::kSynthetic); }, 3);
    Register(
        "3/fill_question_list/synthetic/floor", [](benchmark::State& s) { FillListFloor(s, BenchEnv::kSynthetic); }, 3);
    Register("4/add_cloze_passage", AddClozePassage, 8);
    Register("4/add_cloze_passage/floor", AddClozePassageFloor, 8);
}
