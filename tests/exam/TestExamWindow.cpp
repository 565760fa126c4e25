/*
 * Drives the exam window TFrmExam through QtTest against a fresh question bank that ExamFixture
 * fills for each test function. Each test starts a run with StartExam or StartPractice, then acts
 * as a user would: presses on option captions, clicks on answer-sheet cells, key presses, the
 * submit button and closing the window. Results are read back from the key records in the hidden
 * grid, the colours painted on the answer sheet, widget text and visibility, the stored ini text
 * and the tb_ExamResult table. Message boxes are captured by MessageBoxes, and the tests set its
 * next answer before calls that would ask a question, so no run waits for a person.
 */
#include "ExamFixture.h"
#include "ExamFrm.h"
#include "ExamHelper.h"
#include "KeyRecord.h"
#include "MessageBoxes.h"
#include "SqliteDatabase.h"
#include "SqliteHelper.h"
#include "StringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Expected text of the question asked when a run is closed or replaced before it has been
// submitted; closeAsksUntilSubmitted and launchOverAnOpenRun compare the last box against it.
const QString kCloseQuestion = QStringLiteral("未交卷退出将不保存所做试题，确定退出吗？");
// The expected cell colours come from AnswerSheetColours itself, so a palette change does not
// break the comparisons in CellColour checks.
const QColor kTeal = AnswerSheetColours::Unanswered();
const QColor kGreen = AnswerSheetColours::Right();
const QColor kRed = AnswerSheetColours::Wrong();

using ExamFixture::Crlf;

} // namespace

// Every test function gets its own bank and window from init, so runs, ini text and stored results
// never carry over from one test to the next.
class TestExamWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    // Owned by the test object: created in init and deleted in cleanup.
    TFrmExam* m_exam = nullptr;

    // Looks a control up by object name anywhere under the window; a missing name stops the whole
    // test binary through qFatal instead of failing one comparison.
    template <typename T> T* Find(const QString& name) {
        T* w = m_exam->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // Option buttons are named by letter and page number, so Option("C", 3) finds rbtnC3, the C
    // choice on the third tab.
    QRadioButton* Option(const char* letter, int page) {
        return Find<QRadioButton>(QStringLiteral("rbtn") + QLatin1String(letter) + QString::number(page));
    }
    QString Memo(const QString& name) { return Find<QPlainTextEdit>(name)->toPlainText(); }
    // A question's key record is read from the hidden grid at the same row and column its number
    // has on the visible sheet.
    QString Record(int n) { return m_exam->sgHide->Cells(QuestionCol(n), QuestionRow(n)); }
    // Collects the names of every checked radio button in the window, whatever its page; an empty
    // list means no choice is shown as made.
    QStringList CheckedOptions() {
        QStringList checked;
        for (QRadioButton* b : m_exam->findChildren<QRadioButton*>())
            if (b->isChecked())
                checked << b->objectName();
        return checked;
    }
    // Counts the rows that submissions have written, which lets tests check that a result is
    // stored once and never again.
    int ExamResultRows() { return m_bank->Scalar(QStringLiteral("select count(*) from tb_ExamResult")).toInt(); }

    // On the caption's first letters, where the button itself would take the click too.
    void Press(const char* letter, int page, Qt::MouseButton button = Qt::LeftButton) {
        QRadioButton* option = Option(letter, page);
        QTest::mouseClick(option, button, {}, QPoint(30, option->height() / 2));
    }
    // Scrolls the cell into view first, because visualRect of a cell outside the viewport would
    // not give a point the click can land on.
    void ClickCell(int n) {
        StringGrid* sheet = m_exam->sgShow;
        QModelIndex index = sheet->model()->index(QuestionRow(n), QuestionCol(n));
        sheet->scrollTo(index);
        QTest::mouseClick(sheet->viewport(), Qt::LeftButton, {}, sheet->visualRect(index).center());
    }
    // Reads the colour actually painted, from a grab of the viewport, rather than anything held in
    // the model; the sample is taken 4 pixels inside the cell's left edge at its vertical centre.
    QColor CellColour(int n) {
        StringGrid* sheet = m_exam->sgShow;
        QModelIndex index = sheet->model()->index(QuestionRow(n), QuestionCol(n));
        sheet->scrollTo(index);
        QRect rect = sheet->visualRect(index);
        QImage image = sheet->viewport()->grab().toImage();
        return image.pixelColor(rect.left() + 4, rect.center().y());
    }
    // Waits until the window is exposed, because CellColour grabs pixels and the memo heights are
    // only final after a layout on screen.
    void StartPaper3() {
        StartExam(1, QStringLiteral("3"), QStringLiteral("03.2007年真题"));
        QVERIFY(QTest::qWaitForWindowExposed(m_exam));
    }
    // The combo is parented to the window, so deleting the window in cleanup also frees it; index
    // 3 is the entry for every paper, indices 0 to 2 one paper each.
    QComboBox* PaperCombo(int selected) {
        auto* combo = new QComboBox(m_exam);
        combo->addItems({QStringLiteral("3#2007年"), QStringLiteral("5#2009年"), QStringLiteral("6#2010年"),
                         QStringLiteral("全部")});
        combo->setCurrentIndex(selected);
        return combo;
    }
    // Decodes the ID field of each stored record in sheet order, from question 1 up to
    // QuestionCount.
    QStringList RecordIds() {
        QStringList ids;
        for (int n = 1; n <= m_exam->QuestionCount; ++n) {
            KeyFields f;
            DecodeKeyFields(Record(n), &f);
            ids << f.ID;
        }
        return ids;
    }

private slots:
    // QtTest calls init before each test function and each data row.
    void init() {
        m_bank = std::make_unique<TestBank>();
        ExamFixture::Fill(*m_bank);
        m_exam = new TFrmExam;
    }
    // The window is deleted before the bank is released, so it is gone while the bank still
    // exists.
    void cleanup() {
        delete m_exam;
        m_exam = nullptr;
        m_bank.reset();
    }

    // Paper 3 yields 14 questions, one sheet row of 20 cells, with cells 15 to 20 left empty.
    void examBuildsThePaperInTypeAndIdOrder() {
        StartPaper3();
        QCOMPARE(m_exam->windowTitle(), QStringLiteral("【03.2007年真题】考试进行中..."));
        QVERIFY(m_exam->lblTotalTime->isVisible());
        QCOMPARE(m_exam->lblTotalTime->text(), QStringLiteral("考试总时间: 90 分钟"));
        QVERIFY(m_exam->lblDJS->isVisible());
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:30:00"));
        QVERIFY(m_exam->Timer1->isActive());
        QCOMPARE(m_exam->Timer1->interval(), 1000);
        QVERIFY(m_exam->sbtnSubmit->isEnabled());
        QCOMPARE(m_exam->sbtnSubmit->text(), QStringLiteral("交卷"));

        QCOMPARE(m_exam->QuestionCount, 14);
        QCOMPARE(m_exam->sgShow->RowCount(), 1);
        QCOMPARE(m_exam->sgHide->RowCount(), 1);
        for (int col = 0; col < 20; ++col)
            QCOMPARE(m_exam->sgShow->Cells(col, 0), col < 14 ? QString::number(col + 1) : QString());
        // A fresh record has empty braces and <0>; the answer tests later see a chosen letter
        // appear in the braces and the points earned in the angle brackets.
        QCOMPARE(Record(1), QStringLiteral("1.[1](A)【1】{}<0>《tb_DialogueCompletion》〖0〗"));
        QCOMPARE(Record(8), QStringLiteral("8.[2](A)【0.5】{}<0>《tb_ReadingComprehensionItem》〖1〗"));
        QCOMPARE(Record(12), QStringLiteral("12.[1](A)【1】{}<0>《tb_ClozeTestItem》〖1〗"));
        QVERIFY(Record(14).startsWith(QStringLiteral("14.[1](") + ExamFixture::kEssay + QStringLiteral(")【15】")));
        QCOMPARE(Record(15), QString());
        QStringList tables;
        for (int n = 1; n <= 14; ++n) {
            KeyFields f;
            DecodeKeyFields(Record(n), &f);
            // mid(3, 4) skips the "tb_" prefix and keeps four letters, e.g. tb_DialogueCompletion
            // gives Dial; the joined list shows that questions are grouped by type in tab order.
            tables << f.Table.mid(3, 4);
        }
        QCOMPARE(tables.join(' '),
                 QStringLiteral("Dial Dial Dial Dial Dial Dial Read Read Voca Voca Voca Cloz Cloz Writ"));
        // IDs run 1, 2, 3, 5, 6, 7 because record 4 belongs to another paper and is left out.
        QCOMPARE(RecordIds().mid(0, 6), QStringList({"1", "2", "3", "5", "6", "7"})); // ID 4 is paper 4's

        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsDialogueCompletion);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("1. Dialogue 1"));
        QCOMPARE(Option("A", 1)->text(), QStringLiteral("A. Dialogue 1 option A"));
        QCOMPARE(Memo("memAnalysis1"), QStringLiteral("Analysis of Dialogue 1"));
        // The label joins the hidden record and the sheet text with two carriage returns; it is
        // filled even though it stays hidden.
        QCOMPARE(m_exam->lblCellText->text(), "sgHide:" + Record(1) + "\r\r  sgShow:1");
        QVERIFY(!m_exam->lblCellText->isVisible());
        QVERIFY(!m_exam->sgHide->isVisible());
        QVERIFY(CheckedOptions().isEmpty());
        QCOMPARE(m_exam->sPageControl1->tabText(0), QStringLiteral("PartⅠ Dialogue Completion"));
        QCOMPARE(m_exam->sPageControl1->tabText(2), QStringLiteral("Part Ⅲ Vocabulary and Structure "));
        // The question memo keeps its height above the analysis, which takes the rest of the panel.
        QTRY_COMPARE(Find<QPlainTextEdit>("memTopic1")->height(), 250);
        QCOMPARE(Find<QPlainTextEdit>("memAnalysis1")->height(), 45);
    }

    // With automatic advance on by default, each press answers the shown question and moves to the
    // next one.
    void answersColourTheSheet() {
        StartPaper3();
        QCOMPARE(CellColour(1), kTeal);
        Press("A", 1); // right
        QCOMPARE(Record(1), QStringLiteral("1.[1](A)【1】{A}<1>《tb_DialogueCompletion》〖0〗"));
        // Automatic advance: question 2 is shown, and the press on question 1 checks nothing on it.
        QCOMPARE(Memo("memTopic1"), QStringLiteral("2. Dialogue 2"));
        QCOMPARE(m_exam->sgShow->Col(), 1);
        QVERIFY(CheckedOptions().isEmpty());
        Press("C", 1); // wrong (key B)
        QVERIFY(Record(2).contains(QStringLiteral("{C}<0>")));
        // Colours are read after question 2 is answered, so both cells have been repainted once
        // their records changed.
        QCOMPARE(CellColour(1), kGreen);
        QCOMPARE(CellColour(2), kRed);
        QCOMPARE(CellColour(3), kTeal);

        // Back to an answered question: its choice is checked; answering it wrong turns it red.
        ClickCell(1);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("1. Dialogue 1"));
        QCOMPARE(CheckedOptions(), QStringList{"rbtnA1"});
        Press("D", 1);
        QCOMPARE(CellColour(1), kRed);
        QVERIFY(Record(1).contains(QStringLiteral("{D}<0>")));

        // A half-point item answered right is green, like any right answer.
        ClickCell(7);
        // Reading options are on page 2, so the press goes to rbtnD2.
        Press("D", 2);
        QVERIFY(Record(7).contains(QStringLiteral("{D}<0.5>")));
        QCOMPARE(CellColour(7), kGreen);
    }

    // Tests the wrap from question 14 back to question 1 and how a cell past the last question is
    // handled.
    void lastQuestionWrapsToTheFirst() {
        StartExam(1, QStringLiteral("3"), QStringLiteral("03.2007年真题"));
        ClickCell(13);
        // Answering question 13 advances to question 14, the writing task on its own tab.
        Press("B", 4);
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsWriting);
        QCOMPARE(m_exam->CurNo, QStringLiteral("14"));
        m_exam->GoToNextQuestion();
        QCOMPARE(m_exam->CurNo, QStringLiteral("1"));
        QCOMPARE(Memo("memTopic1"), QStringLiteral("1. Dialogue 1"));

        // A cell after the last question keeps the question before; a press there records nothing
        // and moves on to question 1.
        ClickCell(2);
        ClickCell(18);
        QCOMPARE(m_exam->KeyRecord, QString());
        QCOMPARE(Memo("memTopic1"), QStringLiteral("2. Dialogue 2"));
        // With KeyRecord empty, the press neither fills record 18 nor answers question 2, yet the
        // advance still runs and wraps to question 1.
        Press("B", 1);
        QCOMPARE(Record(18), QString());
        QVERIFY(Record(2).contains(QStringLiteral("{}<0>")));
        QCOMPARE(m_exam->CurNo, QStringLiteral("1"));
    }

    // Rows give the ini text written before the run, the states the two boxes should show, and
    // what the ini should hold after start; a null string means no ini is written at all.
    void options_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("autoNext");
        QTest::addColumn<bool>("showAnalysis");
        QTest::addColumn<QString>("autoNextAfter");
        QTest::addColumn<QString>("showAnswerAfter");
        // Without a file both boxes start checked; ShowAnswer=1 is then written but no AutoNext
        // key.
        QTest::newRow("no file") << QString() << true << true << QString() << "1";
        QTest::newRow("both off") << "[Main]\nAutoNext=0\nShowAnswer=0\n"
                                  << false << false << "0"
                                  << "0";
        // AutoNext=yes is not 1, so automatic advance reads as off and AutoNext=0 is written back.
        QTest::newRow("other text") << "[Main]\nAutoNext=yes\nShowAnswer=1\n"
                                    << false << true << "0"
                                    << "1";
    }
    void options() {
        QFETCH(QString, ini);
        QFETCH(bool, autoNext);
        QFETCH(bool, showAnalysis);
        QFETCH(QString, autoNextAfter);
        QFETCH(QString, showAnswerAfter);
        if (!ini.isNull())
            m_bank->WriteIni(ini);
        StartPaper3();
        QCOMPARE(m_exam->cbAutoNext->isChecked(), autoNext);
        QCOMPARE(m_exam->cbShowAnalysis->isChecked(), showAnalysis);
        QCOMPARE(Find<QPlainTextEdit>("memAnalysis1")->isVisible(), showAnalysis);
        // The ini is read right after the start to see which keys the window wrote while loading.
        const QString stored = m_bank->ReadIni();
        if (autoNextAfter.isEmpty())
            QVERIFY(!stored.contains(QStringLiteral("AutoNext")));
        else
            QVERIFY(stored.contains("AutoNext=" + autoNextAfter));
        QVERIFY(stored.contains("ShowAnswer=" + showAnswerAfter));

        // The boxes store their state when clicked.
        QTest::mouseClick(m_exam->cbShowAnalysis, Qt::LeftButton);
        QCOMPARE(Find<QPlainTextEdit>("memAnalysis1")->isVisible(), !showAnalysis);
        QVERIFY(m_bank->ReadIni().contains(QStringLiteral("ShowAnswer=") + (showAnalysis ? "0" : "1")));
        QTest::mouseClick(m_exam->cbAutoNext, Qt::LeftButton);
        QVERIFY(m_bank->ReadIni().contains(QStringLiteral("AutoNext=") + (autoNext ? "0" : "1")));
    }

    // With AutoNext=0 the press keeps question 1 shown with its choice checked, and a second press
    // replaces the first answer.
    void withoutAutoNextTheQuestionStays() {
        m_bank->WriteIni("[Main]\nAutoNext=0\n");
        StartPaper3();
        Press("C", 1);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("1. Dialogue 1"));
        QCOMPARE(CheckedOptions(), QStringList{"rbtnC1"});
        QVERIFY(Record(1).contains(QStringLiteral("{C}<0>")));
        // A press with another mouse button answers as well.
        Press("A", 1, Qt::RightButton);
        QCOMPARE(CheckedOptions(), QStringList{"rbtnA1"});
        QVERIFY(Record(1).contains(QStringLiteral("{A}<1>")));
    }

    // A space key on a focused option answers like a mouse press, including the automatic advance.
    void keyboardChoiceRecords() {
        StartPaper3();
        QRadioButton* c = Option("C", 1);
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Space);
        QVERIFY(Record(1).contains(QStringLiteral("{C}<0>")));
        QCOMPARE(Memo("memTopic1"), QStringLiteral("2. Dialogue 2"));
        QVERIFY(CheckedOptions().isEmpty());

        // The arrow and Tab keys on the answer sheet step through the questions.
        m_exam->sgShow->setFocus();
        QTest::keyClick(m_exam->sgShow, Qt::Key_Right);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("3. Dialogue 3"));
        // Tab moves forward like the right arrow, from question 3 to 4; the left arrow then
        // returns to 3.
        QTest::keyClick(m_exam->sgShow, Qt::Key_Tab);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("4. Dialogue 4"));
        QTest::keyClick(m_exam->sgShow, Qt::Key_Left);
        QCOMPARE(Memo("memTopic1"), QStringLiteral("3. Dialogue 3"));
    }

    // Shows the vocabulary tab by hand while question 1 stays current, then presses options on
    // that tab.
    void pressOnAnotherPageIsIgnored() {
        StartPaper3();
        // Visiting question 9 first checks that it opens the vocabulary tab, the tab shown by hand
        // later.
        ClickCell(9);
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsVocabularyAndStructure);
        ClickCell(1);
        // Snapshot of all 14 records while question 1 is current, compared after the presses on
        // page 3.
        const QStringList before = [&] {
            QStringList r;
            for (int n = 1; n <= 14; ++n)
                r << Record(n);
            return r;
        }();
        m_exam->sPageControl1->setCurrentWidget(m_exam->tsVocabularyAndStructure);
        Press("C", 3);
        QRadioButton* b = Option("B", 3);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        for (int n = 1; n <= 14; ++n)
            QCOMPARE(Record(n), before[n - 1]);
        QVERIFY(CheckedOptions().isEmpty());
        QCOMPARE(m_exam->CurNo, QStringLiteral("1"));
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsVocabularyAndStructure);
    }

    void passagesAndWritingDisplay() {
        StartPaper3();
        ClickCell(7);
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsReadingComprehension);
        QCOMPARE(m_exam->lblQuestion2->text(), QStringLiteral("7. Reading question 1"));
        QCOMPARE(Memo("memTopic2"), QStringLiteral("The reading passage.\nSecond paragraph."));
        QCOMPARE(Option("D", 2)->text(), QStringLiteral("D. rd"));
        QCOMPARE(Memo("memAnalysis2"), QStringLiteral("Reading analysis"));
        // The reading passage memo keeps a fixed height of 230 above an analysis memo of 45, as
        // page 1 does with 250 and 45.
        QTRY_COMPARE(Find<QPlainTextEdit>("memTopic2")->height(), 230);
        QCOMPARE(Find<QPlainTextEdit>("memAnalysis2")->height(), 45);

        ClickCell(13);
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsClozeTest);
        // Cloze items show the sheet number followed by the number printed on the paper, here 13
        // and 77.
        QCOMPARE(m_exam->lblQuestion4->text(), QStringLiteral("13. (卷面题号:77)"));
        QCOMPARE(Memo("memTopic4"), QStringLiteral("The cloze passage with __76__ and __77__."));

        // The model essay holds every marker of the key record; the task still decodes and shows.
        ClickCell(14);
        QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsWriting);
        QCOMPARE(m_exam->CurTable, QStringLiteral("tb_Writing"));
        QCOMPARE(m_exam->CurAnswer, ExamFixture::kEssay);
        QCOMPARE(Memo("memTopic5"), QStringLiteral("14.Write a letter of thanks."));
        QCOMPARE(Memo("memAnalysis5"), "Plan the letter.\n\n" + ExamFixture::kEssay);
        QCOMPARE(CellColour(14), kTeal);
    }

    // A very long option must be shortened to fit the page instead of widening the window.
    void longOptionKeepsTheWindowWidth() {
        const QString option = QStringLiteral("an option & a caption far longer than the page is wide, ").repeated(4);
        // ExamFixture::Q turns the text into an SQL literal; the text holds an ampersand so the
        // escaping of mnemonics can be checked too.
        m_bank->Exec("update tb_DialogueCompletion set B = " + ExamFixture::Q(option) + " where ID = 1");
        StartPaper3();
        const int width = m_exam->width();
        QRadioButton* b = Option("B", 1);
        QCOMPARE(b->toolTip(), "B. " + option);
        QVERIFY(b->text().endsWith(QStringLiteral("…")));
        QVERIFY(b->text().contains(QStringLiteral("&&"))); // shown as written, not as a mnemonic
        QVERIFY(b->sizeHint().width() <= b->width());
        // Waits for any pending layout so that a later widening of the window would be caught.
        QTest::qWait(50); // let a relayout happen if one were pending
        QCOMPARE(m_exam->width(), width);
        Press("B", 1); // the shortened option answers as any other
        QVERIFY(Record(1).contains(QStringLiteral("{B}<0>")));
        ClickCell(1);
        // Widening by 2000 pixels gives room for the whole caption: it then shows in full with &&
        // for each ampersand, and the tooltip is cleared.
        m_exam->resize(m_exam->width() + 2000, m_exam->height());
        QTRY_COMPARE(b->text(), "B. " + QString(option).replace("&", "&&"));
        QCOMPARE(b->toolTip(), QString());
    }

    // Answers paper 3 in part, submits, then checks the report, the stored rows and the window
    // state after submission.
    void submitReportsAndStoresOnce() {
        StartPaper3();
        QTest::mouseClick(m_exam->cbShowAnalysis, Qt::LeftButton); // off before submitting
        QVERIFY(!m_exam->cbShowAnalysis->isChecked());
        // Auto-advance moves through questions 1 to 6 with one press each, so the six letters
        // answer all six dialogue items, five of them right.
        for (const char* letter : {"A", "B", "C", "D", "A", "C"}) // 5 of 6 right
            Press(letter, 1);
        // After question 6 the reading tab is shown, so this press answers question 7 and the
        // advance leaves question 8 blank.
        Press("D", 2); // right, 0.5; question 8 left unanswered
        ClickCell(9);
        // Vocabulary items score 2 points each: two right of three give 4.
        for (const char* letter : {"C", "A", "A"}) // right, wrong, right: 4 points
            Press(letter, 3);
        for (const char* letter : {"A", "B"})
            Press(letter, 4);
        // Clears the boxes recorded so far, so that only the submit report is counted.
        MessageBoxes::ClearShown();

        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes().first().title, QStringLiteral("提示"));
        // The report totals 5 + 0.5 + 4 + 2 = 11.5; the blank question 8 is counted as wrong, and
        // writing gets a line but no score.
        QCOMPARE(MessageBoxes::LastText(),
                 Crlf({"【会话技巧】共 6 题，得分 5。其中答对 5 题，答错 1 题。\r\n",
                       "【阅读理解】共 2 题，得分 0.5。其中答对 1 题，答错 1 题。\r\n",
                       "【语法词汇】共 3 题，得分 4。其中答对 2 题，答错 1 题。\r\n",
                       "【完形填空】共 2 题，得分 2。其中答对 2 题，答错 0 题。\r\n", "【短文写作】写作题不评分。",
                       QString(53, '_') + "\r\n", "【考试总分】11.5"}));
        // Writing is not stored, so four rows come back, one per scored type, in the order they
        // were written.
        auto rows = OpenTable("select TopicTypeID, TopicCount, AnswerRight, AnswerWrong, StuScore, AccuracyRate, "
                              "CreateDate from tb_ExamResult order by ID");
        QCOMPARE(rows->RowCount(), 4);
        // AccuracyRate is right over total, e.g. 5 / 6 = 0.833333333333333 and 2 / 3 =
        // 0.666666666666667.
        const QStringList expected[] = {{"1", "6", "5", "1", "5", "0.833333333333333"},
                                        {"2", "2", "1", "1", "0.5", "0.5"},
                                        {"3", "3", "2", "1", "4", "0.666666666666667"},
                                        {"4", "2", "2", "0", "2", "1"}};
        for (const QStringList& row : expected) {
            QStringList got;
            for (int c = 0; c < 6; ++c)
                got << rows->Fields(c);
            QCOMPARE(got, row);
            QVERIFY(
                QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$").match(rows->Fields(6)).hasMatch());
            rows->Next();
        }
        QVERIFY(m_exam->Submitted);
        QVERIFY(!m_exam->sbtnSubmit->isEnabled());
        QVERIFY(!m_exam->Timer1->isActive());
        // Submitting turns the analysis box back on, shows the analysis and stores ShowAnswer=1,
        // although it was turned off before.
        QVERIFY(m_exam->cbShowAnalysis->isChecked());
        QVERIFY(Find<QPlainTextEdit>("memAnalysis5")->isVisible());
        QVERIFY(m_bank->ReadIni().contains(QStringLiteral("ShowAnswer=1")));

        // Review goes on, but nothing is stored again and the window closes without asking.
        ClickCell(8);
        Press("A", 2);
        QVERIFY(Record(8).contains(QStringLiteral("{A}<0.5>")));
        // Neither a tick nor a direct call to SubmitRun after submission adds rows; the count
        // stays at 4.
        m_exam->Timer1Timer();
        m_exam->SubmitRun();
        QCOMPARE(ExamResultRows(), 4);
        MessageBoxes::ClearShown();
        // After submission close asks nothing, so no answer is set before it.
        m_exam->close();
        QVERIFY(!m_exam->isVisible());
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
    }

    // Checks that the countdown submits exactly once when it reaches zero.
    void countdownSubmitsOnceAtZero() {
        StartPaper3();
        Press("A", 1);
        m_exam->Timer1Timer();
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:29:59"));
        // Setting the label stands in for the time passed, because each tick counts down from the
        // text the label holds.
        m_exam->lblDJS->setText(QStringLiteral("00:00:02")); // 89 minutes and 57 seconds later
        // The tick from 00:00:02 to 00:00:01 does not submit yet; the next one reaches 00:00:00
        // and does.
        m_exam->Timer1Timer();
        QVERIFY(!m_exam->Submitted);
        MessageBoxes::ClearShown();
        m_exam->Timer1Timer();
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("00:00:00"));
        QVERIFY(m_exam->Submitted);
        QVERIFY(!m_exam->Timer1->isActive());
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        // Only question 1 was answered, so the other five dialogue items count as wrong: 1 right,
        // 5 wrong, 1 point.
        QVERIFY(MessageBoxes::LastText().startsWith(
            QStringLiteral("【会话技巧】共 6 题，得分 1。其中答对 1 题，答错 5 题。")));
        QCOMPARE(ExamResultRows(), 4);
        // A further tick neither stores rows nor shows another box.
        m_exam->Timer1Timer();
        QCOMPARE(ExamResultRows(), 4);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);

        // Closing resets the countdown and the button for the next exam.
        m_exam->close();
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:30:00"));
        QVERIFY(m_exam->sbtnSubmit->isEnabled());
        StartPaper3();
        QVERIFY(m_exam->Timer1->isActive());
        QVERIFY(!m_exam->Submitted);
        QVERIFY(Record(1).contains(QStringLiteral("{}<0>")));
    }

    // Refusing the question keeps the run, its answer and its clock; accepting closes without
    // storing a result.
    void closeAsksUntilSubmitted() {
        StartPaper3();
        Press("B", 1);
        MessageBoxes::SetNextAnswer(false);
        m_exam->close();
        QCOMPARE(MessageBoxes::LastText(), kCloseQuestion);
        QVERIFY(m_exam->isVisible());
        QVERIFY(m_exam->Timer1->isActive());
        QVERIFY(Record(1).contains(QStringLiteral("{B}<0>")));
        m_exam->Timer1Timer();
        MessageBoxes::SetNextAnswer(true);
        m_exam->close();
        QVERIFY(!m_exam->isVisible());
        QVERIFY(!m_exam->Timer1->isActive());
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:30:00"));
        QCOMPARE(ExamResultRows(), 0);
    }

    // Starting a new exam while a run is open and unsubmitted asks the close question first.
    void launchOverAnOpenRun() {
        StartPaper3();
        Press("A", 1);
        m_exam->Timer1Timer();
        MessageBoxes::ClearShown();

        // No: the run on screen goes on as it was.
        MessageBoxes::SetNextAnswer(false);
        // Refusing leaves paper 3 in place with its answer and the countdown one tick on.
        StartExam(1, QStringLiteral("5"), QStringLiteral("05.2009年真题"));
        QCOMPARE(MessageBoxes::LastText(), kCloseQuestion);
        QCOMPARE(m_exam->windowTitle(), QStringLiteral("【03.2007年真题】考试进行中..."));
        QCOMPARE(m_exam->PaperID, QStringLiteral("3"));
        QCOMPARE(m_exam->QuestionCount, 14);
        QVERIFY(Record(1).contains(QStringLiteral("{A}<1>")));
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:29:59"));
        QVERIFY(m_exam->Timer1->isActive());

        // Yes: the new run replaces it, with a fresh countdown.
        MessageBoxes::SetNextAnswer(true);
        // Accepting loads paper 5 with 10 questions and a countdown started afresh.
        StartExam(1, QStringLiteral("5"), QStringLiteral("05.2009年真题"));
        QCOMPARE(m_exam->windowTitle(), QStringLiteral("【05.2009年真题】考试进行中..."));
        QCOMPARE(m_exam->QuestionCount, 10);
        QCOMPARE(m_exam->lblDJS->text(), QStringLiteral("01:30:00"));
        QCOMPARE(Memo("memTopic3"), QStringLiteral("1. Paper 5 vocabulary 1"));
        QVERIFY(Record(1).contains(QStringLiteral("{}<0>")));

        // After a submission nothing is asked; a practice launch replaces the run and stops the clock.
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(ExamResultRows(), 1);
        MessageBoxes::ClearShown();
        // A practice launch after a submitted run asks nothing, and practice has no countdown: the
        // clock is stopped and the countdown label hidden.
        StartPractice(0, 0, PaperCombo(2), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                      QStringLiteral("tb_VocabularyAndStructure"));
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
        QCOMPARE(m_exam->QuestionCount, 8);
        QVERIFY(!m_exam->Submitted);
        QVERIFY(m_exam->sbtnSubmit->isEnabled());
        QVERIFY(!m_exam->Timer1->isActive());
        QVERIFY(!m_exam->lblDJS->isVisible());

        // An exam launched over a submitted exam counts down its own new run.
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(ExamResultRows(), 2);
        StartPaper3();
        QVERIFY(!m_exam->Submitted);
        QVERIFY(m_exam->Timer1->isActive());
        QCOMPARE(m_exam->QuestionCount, 14);
        QCOMPARE(ExamResultRows(), 2);
    }

    void failedLaunchLeavesNoRun() {
        StartPaper3();
        Press("A", 1);
        m_exam->Timer1Timer();
        // Dropping tb_Writing makes the writing set of paper 5 unreadable, so the launch fails
        // with ESQLiteException after the close question was accepted.
        m_bank->Exec(QStringLiteral("drop table tb_Writing")); // the next question set cannot be read
        MessageBoxes::SetNextAnswer(true);
        QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                 StartExam(1, QStringLiteral("5"), QStringLiteral("05.2009年真题")));
        // The dropped run is neither timed nor marked as the new one.
        QVERIFY(!m_exam->Timer1->isActive());
        QCOMPARE(m_exam->QuestionCount, 0);
        QCOMPARE(Record(1), QString());
        QCOMPARE(Memo("memTopic1"), QString());
        MessageBoxes::ClearShown();
        // Submitting an empty window reports only the writing line and a total of 0, and stores no
        // row.
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(MessageBoxes::LastText(),
                 Crlf({"【短文写作】写作题不评分。", QString(53, '_') + "\r\n", "【考试总分】0"}));
        QCOMPARE(ExamResultRows(), 0);
    }

    // Covers practice in order and at random, for one paper and for every paper.
    void practiceRuns() {
        StartPractice(0, 0, PaperCombo(1), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                      QStringLiteral("tb_VocabularyAndStructure"));
        QCOMPARE(m_exam->windowTitle(), QStringLiteral("【词汇语法 - Vocabulary and Structure】顺序练习进行中..."));
        QVERIFY(!m_exam->lblTotalTime->isVisible());
        QVERIFY(!m_exam->lblDJSCaption->isVisible());
        QVERIFY(!m_exam->lblDJS->isVisible());
        QVERIFY(!m_exam->Timer1->isActive());
        QCOMPARE(m_exam->QuestionCount, 10);
        QCOMPARE(Memo("memTopic3"), QStringLiteral("1. Paper 5 vocabulary 1"));
        MessageBoxes::SetNextAnswer(true);
        m_exam->close();

        // Every paper ("全部"): 3 + 10 + 8 questions, two rows on the sheet.
        StartPractice(0, 0, PaperCombo(3), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                      QStringLiteral("tb_VocabularyAndStructure"));
        QCOMPARE(m_exam->QuestionCount, 21);
        QCOMPARE(m_exam->sgShow->RowCount(), 2);
        QCOMPARE(m_exam->sgShow->Cells(0, 1), QStringLiteral("21"));
        for (int col = 1; col < 20; ++col) {
            QCOMPARE(m_exam->sgShow->Cells(col, 1), QString());
            QCOMPARE(m_exam->sgHide->Cells(col, 1), QString());
        }
        // In order practice the stored IDs come out in ascending numeric order.
        const QStringList stored = RecordIds();
        QStringList sorted = stored;
        // Compared as numbers, so that for example 10 sorts after 9 rather than after 1.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QCOMPARE(stored, sorted);

        // Random order: the same questions, drawn in another order each time.
        QList<QStringList> draws;
        // Each random draw must hold the same set of IDs as the ordered run; the answer is set
        // because each launch replaces an open run.
        for (int i = 0; i < 3; ++i) {
            MessageBoxes::SetNextAnswer(true);
            StartPractice(0, 1, PaperCombo(3), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                          QStringLiteral("tb_VocabularyAndStructure"));
            QCOMPARE(m_exam->windowTitle(), QStringLiteral("【词汇语法 - Vocabulary and Structure】随机练习进行中..."));
            QCOMPARE(m_exam->RandomOrder, 0);
            draws << RecordIds();
            QStringList set = draws.last();
            std::sort(set.begin(), set.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
            QCOMPARE(set, sorted);
        }
        // Passes unless all three draws came out in the same order.
        QVERIFY(draws[0] != draws[1] || draws[1] != draws[2]);
    }

    void vocabularyPracticeReport() {
        StartPractice(0, 0, PaperCombo(1), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                      QStringLiteral("tb_VocabularyAndStructure"));
        // Each press on page 3 answers the shown question and advances, so the ten presses answer
        // questions 1 to 10 in turn.
        for (int n = 1; n <= 10; ++n)
            Press(n <= 7 ? "A" : "B", 3);
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        // 7 right at 2 points each gives 14, and accuracy 7 / 10 = 0.7 in the stored row.
        QCOMPARE(MessageBoxes::LastText(),
                 Crlf({"【语法词汇】共 10 题，得分 14。其中答对 7 题，答错 3 题。\r\n", "【短文写作】写作题不评分。",
                       QString(53, '_') + "\r\n", "【考试总分】14"}));
        auto rows = OpenTable("select TopicTypeID, TopicCount, AnswerRight, AnswerWrong, StuScore, AccuracyRate "
                              "from tb_ExamResult");
        QCOMPARE(rows->RowCount(), 1);
        QStringList got;
        for (int c = 0; c < 6; ++c)
            got << rows->Fields(c);
        QCOMPARE(got, QStringList({"3", "10", "7", "3", "14", "0.7"}));
    }

    // Both rows launch a run with no scored question: an exam on a paper without questions, and
    // writing practice with its one unscored task.
    void runsWithoutMarkedQuestionsStoreNothing_data() {
        QTest::addColumn<bool>("exam");
        QTest::newRow("paper without questions") << true;
        QTest::newRow("writing practice") << false;
    }
    void runsWithoutMarkedQuestionsStoreNothing() {
        QFETCH(bool, exam);
        // Paper 3 is shown first, so the test also checks that the earlier display is cleared.
        StartPaper3(); // a run on screen before, whose display must go
        MessageBoxes::SetNextAnswer(true);
        if (exam)
            StartExam(1, QStringLiteral("8"), QStringLiteral("08.2012年真题"));
        else
            StartPractice(0, 0, PaperCombo(0), QStringLiteral("短文写作 - Writing"), QStringLiteral("tb_Writing"));
        QCOMPARE(m_exam->QuestionCount, exam ? 0 : 1);
        QCOMPARE(m_exam->sgShow->RowCount(), 1);
        if (exam) {
            for (int col = 0; col < 20; ++col)
                QCOMPARE(m_exam->sgHide->Cells(col, 0), QString());
            QCOMPARE(Memo("memTopic1"), QString());
            // With no current question the press records nothing and fails on no record.
            Press("A", 1); // nothing to answer
        } else {
            QCOMPARE(m_exam->sPageControl1->currentWidget(), m_exam->tsWriting);
        }
        MessageBoxes::ClearShown();
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(MessageBoxes::LastText(),
                 Crlf({"【短文写作】写作题不评分。", QString(53, '_') + "\r\n", "【考试总分】0"}));
        QCOMPARE(ExamResultRows(), 0);
    }

    // A 21-question practice leaves a second sheet row and a current cell past 20; paper 3 must
    // drop both.
    void smallerRunAfterLargerRun() {
        StartPractice(0, 0, PaperCombo(3), QStringLiteral("词汇语法 - Vocabulary and Structure"),
                      QStringLiteral("tb_VocabularyAndStructure"));
        // Answering question 21, the last, wraps back to question 1 on row 0.
        ClickCell(21);
        Press("B", 3);
        QCOMPARE(m_exam->sgShow->currentRow(), 0); // wrapped to question 1
        // Cell 21 is made current again, so that the next run starts while the cursor is on row 1.
        ClickCell(21);
        MessageBoxes::SetNextAnswer(true);
        StartPaper3();
        QCOMPARE(m_exam->sgShow->RowCount(), 1);
        QCOMPARE(m_exam->sgHide->RowCount(), 1);
        QCOMPARE(m_exam->CurNo, QStringLiteral("1"));
        QCOMPARE(Memo("memTopic1"), QStringLiteral("1. Dialogue 1"));
        // Cell 15 and record 15 of the former run must be empty after the rebuild.
        QCOMPARE(m_exam->sgShow->Cells(14, 0), QString());
        QCOMPARE(Record(15), QString());
        QTest::mouseClick(m_exam->sbtnSubmit, Qt::LeftButton);
        // The stored counts 6 2 3 2 show that only paper 3's scored types were stored, with no
        // trace of the practice run.
        QCOMPARE(m_bank->Scalar("select group_concat(TopicCount, ' ') from tb_ExamResult"), QStringLiteral("6 2 3 2"));
    }
};

// QTEST_MAIN builds the application object and runs the test object's private slots; the moc
// include is needed because Q_OBJECT sits in this .cpp file.
QTEST_MAIN(TestExamWindow)
#include "TestExamWindow.moc"
