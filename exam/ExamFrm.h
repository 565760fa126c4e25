#pragma once

#include "Form.h"

#include <QColor>
#include <QString>

class QCheckBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QRadioButton;
class QSplitter;
class QStyleOptionViewItem;
class QTabWidget;
class QTimer;
class QToolButton;
class StringGrid;

/// The exam window: one run at a time, a timed mock exam over one paper or a practice run over one
/// question table. Each question's answer and mark live in its key record, held in the hidden key
/// grid sgHide at the cell of the question's number on the answer sheet sgShow.
/// Fill colours of the answer sheet's cells: unanswered, answered right, answered wrong.
namespace AnswerSheetColours {
inline QColor Unanswered() { return QColor(0, 128, 128); }
inline QColor Right() { return QColor(0, 128, 0); }
// A deeper red than pure (255, 0, 0): white numbers on it stay readable (5.9:1).
inline QColor Wrong() { return QColor(204, 0, 0); }
} // namespace AnswerSheetColours

class TFrmExam : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmExam)
public:
    explicit TFrmExam(QWidget* parent = nullptr);
    ~TFrmExam() override;

    // The run.
    int RunMode = 0;     ///< 1 mock exam over one paper; anything else practice over one table
    int RandomOrder = 0; ///< 1 draws practice questions in random order; reset by every build
    QString PaperID;     ///< the paper's ID; "0" in practice stands for every paper
    int QuestionCount = 0;
    bool Submitted = false;

    // The current question, decoded from its key record.
    QString KeyRecord;
    QString CurNo;
    QString CurID;
    QString CurAnswer;
    QString CurScore;
    QString CurChoice;
    QString CurMark;
    QString CurTable; ///< also the practice table until the first build
    QString CurTopicID;

    /// true when no run is on screen, or it is submitted, or the user agrees to drop it.
    bool MayReplaceRun();
    /// Shows the countdown labels and runs the timer (exams), or hides and stops them (practice).
    void SetCountdownShown(bool shown);
    /// Shows the window, which builds the run; a window already on screen rebuilds it in place.
    void ShowRun();

    void BuildQuestionSet(const QString& tableName, const QString& paperID);
    void DecodeKeyRecord(int col, int row);
    /// Selects question n on both grids, which decodes and shows it; false when it already was.
    bool GoToQuestion(int n);
    void ShowCurrentQuestion();
    void ShowSingleQuestion();
    void ShowPassageItem();
    void ShowWritingTask();
    void RecordAnswer(const QString& letter);
    void GoToNextQuestion();
    void LoadAutoNextOption();
    void LoadShowAnswerOption();
    void SubmitRun();
    void Timer1Timer();
    void sbtnSubmitClick();

    // Top strip.
    QLabel* lblTotalTime = nullptr;
    QLabel* lblDJSCaption = nullptr;
    QLabel* lblDJS = nullptr;
    QCheckBox* cbAutoNext = nullptr;
    QCheckBox* cbShowAnalysis = nullptr;
    QToolButton* sbtnSubmit = nullptr;

    // Pages, one per question type.
    QTabWidget* sPageControl1 = nullptr;
    QWidget* tsDialogueCompletion = nullptr;
    QWidget* tsReadingComprehension = nullptr;
    QWidget* tsVocabularyAndStructure = nullptr;
    QWidget* tsClozeTest = nullptr;
    QWidget* tsWriting = nullptr;
    QPlainTextEdit* memTopic[5] = {};    ///< memTopic1 to memTopic5
    QPlainTextEdit* memAnalysis[5] = {}; ///< memAnalysis1 to memAnalysis5
    QSplitter* sSplitter[5] = {};        ///< sSplitter1 to sSplitter5
    QLabel* lblQuestion2 = nullptr;
    QLabel* lblQuestion4 = nullptr;
    QRadioButton* rbtn[4][4] = {}; ///< [page 0..3][letter A..D]: rbtnA1 ... rbtnD4

    // Answer sheet and key grid.
    StringGrid* sgShow = nullptr;
    StringGrid* sgHide = nullptr;
    QLabel* lblCellText = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void FormClose() override;
    void FormResize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTopStrip();
    QWidget* BuildPage(int page);
    void StartRun();
    /// Leaves an empty run: no questions on either grid and nothing displayed.
    void ClearRun();
    void ClearDisplay();
    void OptionChosen(int page, int letter);
    void SetPageChoice(int page, const QString& letter);
    void sgShowSelectCell(int col, int row);
    void sgHideSelectCell(int col, int row);
    bool sgShowDrawCell(QPainter* painter, const QStyleOptionViewItem& option, int col, int row);
    void cbAutoNextClick();
    void cbShowAnalysisClick();

    bool m_building = false; ///< the grids are being laid out: selections and answers wait
    QString m_pageChoice[4]; ///< the letter each answerable page shows checked
};

extern TFrmExam* FrmExam;
