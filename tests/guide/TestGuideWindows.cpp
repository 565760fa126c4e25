/*
 * Tests the guide list, the guide editor and the guide viewer, along with the SQL text and
 * trimming helpers they use. Each test gets a fresh TestBank and new instances of the three
 * windows, which cleanup deletes in reverse order before dropping the bank. Tests seed tb_Guide
 * through Exec and drive the list grid by mouse or keyboard. They set the editor's fields
 * directly, press its buttons and read the results back with Scalar. MessageBoxes records every
 * box shown and scripts the answers to confirmations.
 */
#include "GuideHelper.h"
#include "GuideListFrm.h"
#include "GuideModifyFrm.h"
#include "GuideShowFrm.h"
#include "MessageBoxes.h"
#include "StringGrid.h"
#include "TestBank.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

class TestGuideWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    // The three windows are owned here: created in init and deleted in cleanup.
    TFrmGuideList* m_list = nullptr;
    TFrmGuideModify* m_editor = nullptr;
    TFrmGuideShow* m_viewer = nullptr;

    // Articles 1..count titled "标题n", dated 2020-01-01.
    void AddArticles(int count) {
        // All inserts are joined into one statement string for a single Exec. Tests expect a fresh
        // bank to number the rows 1 to count; the content holds a line break so multi-line round
        // trips can be checked.
        QString sql;
        for (int i = 1; i <= count; ++i)
            sql += QStringLiteral("insert into tb_Guide(Title,Content,CreateDate) values('标题%1','内容%1\n第二行',"
                                  "'2020-01-01');")
                       .arg(i);
        m_bank->Exec(sql);
    }
    // Scans from row 1 because row 0 is the header; Cells takes column then row, and -1 means no
    // row has that ID in column 0.
    int RowOf(const QString& id) const {
        for (int r = 1; r < m_list->sg->RowCount(); ++r)
            if (m_list->sg->Cells(0, r) == id)
                return r;
        return -1;
    }
    // Grid row r is view row r - 1, since the header row is not an item; column 1 holds the title.
    void DoubleClickRow(int row) {
        StringGrid* sg = m_list->sg;
        QRect rect = sg->visualItemRect(sg->item(row - 1, 1));
        // A double-click as a mouse gives it: a click, then the second press that doubles it.
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(sg->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Sets the fields directly, without key events, so nothing but the button press acts on the
    // text.
    void Type(const QString& title, const QString& content) {
        m_editor->edTitle->setText(title);
        m_editor->memContent->setPlainText(content);
    }
    QString Msg() const { return m_editor->lblMsg->text(); }
    // Both buttons enabled is the state of an editor showing a stored article.
    bool CanModify() const { return m_editor->sbtnModify->isEnabled() && m_editor->sbtnDelete->isEnabled(); }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_list = new TFrmGuideList;
        m_editor = new TFrmGuideModify;
        m_viewer = new TFrmGuideShow;
    }
    void cleanup() {
        delete m_viewer;
        delete m_editor;
        delete m_list;
        m_bank.reset();
    }

    // Leading and trailing blanks and control characters such as \x01 and \x1f go, while inner
    // spaces and inner blank lines stay. An all-blank input gives a null QString.
    void trimsBlanksAndControlCharacters() {
        QCOMPARE(TrimBlanks(QStringLiteral(" \t\r\n\x01标题 x\x1f ")), QStringLiteral("标题 x"));
        QCOMPARE(TrimBlanks(QStringLiteral("\n\n a\n\n b \n")), QStringLiteral("a\n\n b"));
        QCOMPARE(TrimBlanks(QStringLiteral("   ")), QString());
    }

    // Each helper returns lines joined and ended by CRLF, which the lambda rebuilds. Single quotes
    // come back doubled, and a literal %1 passes through untouched. The comparison is exact, so
    // the load form "ID = 7" and the show form "ID =7" must both match as written.
    void statements_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        auto lines = [](const QStringList& l) { return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); };
        QTest::newRow("list") << GuideListSql() << lines({" select ID,Title ", " from tb_Guide ", " order by ID desc "});
        QTest::newRow("load") << GuideLoadSql("7") << lines({" select Title,Content ", " from tb_Guide ", " where ID = 7"});
        QTest::newRow("show") << GuideShowSql("7") << lines({" select Title,Content ", " from tb_Guide ", " where ID =7"});
        QTest::newRow("insert") << GuideInsertSql("It's", "a\r\nb", "2024-05-01")
                                << lines({" insert into tb_Guide(Title,Content,CreateDate) ", " values('It''s','a\r\nb',",
                                          "'2024-05-01')"});
        QTest::newRow("update") << GuideUpdateSql("%1 'x'", "c", "7")
                                << lines({" update tb_Guide set ", " Title ='%1 ''x''',", " Content='c'", " where ID =7"});
        QTest::newRow("delete") << GuideDeleteSql("7") << lines({" delete from tb_Guide ", " where ID =7"});
    }
    void statements() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Four grid rows are the header plus three articles, newest ID first. The title column width
    // follows the grid width minus 75, and it still does after a resize.
    void listsNewestFirst() {
        AddArticles(3);
        m_list->show();
        StringGrid* sg = m_list->sg;
        QCOMPARE(sg->Cells(0, 0), QStringLiteral("ID"));
        QCOMPARE(sg->Cells(1, 0), QStringLiteral("考试指南"));
        QCOMPARE(sg->ColWidths(0), 40);
        QCOMPARE(sg->ColWidths(1), sg->width() - 75);
        QCOMPARE(sg->RowCount(), 4);
        QCOMPARE(sg->Cells(0, 1), QStringLiteral("3"));
        QCOMPARE(sg->Cells(1, 3), QStringLiteral("标题1"));
        QCOMPARE(m_list->lblTotal->text(), QStringLiteral("3"));
        m_list->resize(900, 500);
        QCOMPARE(sg->ColWidths(1), sg->width() - 75);
    }

    // With one article stored, the new one becomes ID 2. The title is trimmed, but its apostrophe
    // and %1 are stored as typed; the content loses only its outer blank lines. On success the
    // list refreshes, the fields clear and the editor stays open for the next article.
    void addStoresTrimmedArticle() {
        AddArticles(1);
        m_list->show();
        Press(m_list->sbtnAdd);
        QVERIFY(m_editor->isVisible());
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("修改考试指南"));
        QVERIFY(!m_editor->sbtnModify->isEnabled());
        QVERIFY(!m_editor->sbtnDelete->isEnabled());
        QVERIFY(m_editor->sbtnAdd->isEnabled());

        Type("  It's %1 new\t", "\n\n  第一段\n\n第二段 \n\n");
        Press(m_editor->sbtnAdd);
        QCOMPARE(Msg(), QStringLiteral("增加成功！"));
        QCOMPARE(m_bank->Scalar("select Title from tb_Guide where ID = 2"), QStringLiteral("It's %1 new"));
        QCOMPARE(m_bank->Scalar("select Content from tb_Guide where ID = 2"), QStringLiteral("第一段\n\n第二段"));
        QCOMPARE(m_bank->Scalar("select CreateDate from tb_Guide where ID = 2"),
                 QDate::currentDate().toString("yyyy-MM-dd"));
        QCOMPARE(m_list->sg->Cells(0, 1), QStringLiteral("2"));
        QCOMPARE(m_list->lblTotal->text(), QStringLiteral("2"));
        QCOMPARE(m_editor->edTitle->text(), QString());
        QCOMPARE(m_editor->memContent->toPlainText(), QString());
        QVERIFY(m_editor->isVisible());
    }

    // The title is checked first, so two empty fields report the title message; content made only
    // of blanks counts as empty.
    void checksBeforeWriting_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank title") << "   "
                                     << "内容"
                                     << "请输入指南标题！";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "请输入指南标题！";
        QTest::newRow("blank content") << "标题"
                                       << " \n\t\n "
                                       << "请输入指南内容！";
    }
    // Nothing is written, and the typed title is left in place for correction.
    void checksBeforeWriting() {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QString, message);
        m_list->show();
        Press(m_list->sbtnAdd);
        Type(title, content);
        Press(m_editor->sbtnAdd);
        QCOMPARE(Msg(), message);
        QCOMPARE(m_bank->Scalar("select count(*) from tb_Guide"), QStringLiteral("0"));
        QCOMPARE(m_editor->edTitle->text(), title);
    }

    // The trigger makes every insert abort with the text 'full'. The status line reports failure,
    // the database error text reaches a message box, and the input is kept.
    void failedAddKeepsInput() {
        m_bank->Exec("create trigger no_add before insert on tb_Guide begin select raise(abort, 'full'); end;");
        m_list->show();
        Press(m_list->sbtnAdd);
        Type("标题", "内容");
        Press(m_editor->sbtnAdd);
        QCOMPARE(Msg(), QStringLiteral("增加失败！"));
        QVERIFY(MessageBoxes::LastText().contains("full"));
        QCOMPARE(m_editor->edTitle->text(), QStringLiteral("标题"));
    }

    // A double-click loads article 2 in mode 1. Modify stores trimmed text, keeps the original
    // CreateDate, closes the editor and refreshes that row in the list.
    void modifyByDoubleClick() {
        AddArticles(3);
        m_list->show();
        DoubleClickRow(RowOf("2"));
        QVERIFY(m_editor->isVisible());
        QCOMPARE(m_editor->EditorMode(), quint8(1));
        QCOMPARE(m_editor->edTitle->text(), QStringLiteral("标题2"));
        QCOMPARE(m_editor->memContent->toPlainText(), QStringLiteral("内容2\n第二行"));
        QVERIFY(CanModify());

        Type(" 新'标题 ", "新内容\n");
        Press(m_editor->sbtnModify);
        QCOMPARE(m_bank->Scalar("select Title || '|' || Content || '|' || CreateDate from tb_Guide where ID = 2"),
                 QStringLiteral("新'标题|新内容|2020-01-01"));
        QVERIFY(!m_editor->isVisible());
        QCOMPARE(Msg(), QString()); // closing clears the status line as well
        QCOMPARE(m_list->sg->Cells(1, RowOf("2")), QStringLiteral("新'标题"));
    }

    // In mode 1, Add inserts a new article (ID 2), leaves article 1 unchanged and keeps the editor
    // on article 1.
    void addInModifyModeKeepsLoadedArticle() {
        AddArticles(1);
        m_list->show();
        DoubleClickRow(1);
        Type("另一篇", "正文");
        Press(m_editor->sbtnAdd);
        QCOMPARE(Msg(), QStringLiteral("增加成功！"));
        QCOMPARE(m_bank->Scalar("select Title from tb_Guide where ID = 1"), QStringLiteral("标题1"));
        QCOMPARE(m_bank->Scalar("select Title from tb_Guide where ID = 2"), QStringLiteral("另一篇"));
        QCOMPARE(m_editor->EditorMode(), quint8(1));
        QCOMPARE(m_editor->CurrentID(), QStringLiteral("1"));
        QVERIFY(CanModify());
    }

    // The first Delete is answered no: one confirmation box appears and nothing changes. The
    // second is answered yes: it removes article 1, closes the editor and updates the list and the
    // total.
    void deleteAsksFirst() {
        AddArticles(2);
        m_list->show();
        DoubleClickRow(RowOf("1"));
        MessageBoxes::ClearShown();
        MessageBoxes::SetNextAnswer(false);
        Press(m_editor->sbtnDelete);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes()[0].title, QStringLiteral("确认"));
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("确定要删除吗？"));
        QCOMPARE(m_bank->Scalar("select count(*) from tb_Guide"), QStringLiteral("2"));
        QVERIFY(m_editor->isVisible());

        MessageBoxes::SetNextAnswer(true);
        Press(m_editor->sbtnDelete);
        QCOMPARE(m_bank->Scalar("select count(*) from tb_Guide where ID = 1"), QStringLiteral("0"));
        QVERIFY(!m_editor->isVisible());
        QCOMPARE(RowOf("1"), -1);
        QCOMPARE(m_list->lblTotal->text(), QStringLiteral("1"));
    }

    // An empty list still shows the header and one blank row; double-clicking that blank row opens
    // no editor and shows no box.
    void blankRowOfEmptyListOpensNothing() {
        m_list->show();
        QCOMPARE(m_list->sg->RowCount(), 2);
        QCOMPARE(m_list->lblTotal->text(), QStringLiteral("0"));
        MessageBoxes::ClearShown();
        DoubleClickRow(1);
        QVERIFY(!m_editor->isVisible());
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
    }

    // Another double-click replaces unsaved edits with article 3 without asking, so Modify writes
    // article 3's own text back and neither article changes.
    void requestWhileOpenReloads() {
        AddArticles(3);
        m_list->show();
        DoubleClickRow(RowOf("1"));
        Type("未保存的修改", "x");
        DoubleClickRow(RowOf("3"));
        QCOMPARE(m_editor->CurrentID(), QStringLiteral("3"));
        QCOMPARE(m_editor->edTitle->text(), QStringLiteral("标题3"));
        QVERIFY(CanModify());
        Press(m_editor->sbtnModify); // stores what is shown into the article it belongs to
        QCOMPARE(m_bank->Scalar("select Title from tb_Guide where ID = 1"), QStringLiteral("标题1"));
        QCOMPARE(m_bank->Scalar("select Title from tb_Guide where ID = 3"), QStringLiteral("标题3"));

        // An add request empties an editor that showed a stored article...
        DoubleClickRow(RowOf("2"));
        Press(m_list->sbtnAdd);
        QCOMPARE(m_editor->edTitle->text(), QString());
        QVERIFY(!m_editor->sbtnModify->isEnabled());
        QVERIFY(!m_editor->sbtnDelete->isEnabled());
        // ...but keeps a new article that is still being typed.
        Type("草稿", "正文");
        Press(m_list->sbtnAdd);
        QCOMPARE(m_editor->edTitle->text(), QStringLiteral("草稿"));
    }

    // The grid still lists article 2 after the direct delete. Opening it leaves the editor in the
    // add state, with the missing-article text in the status line rather than in a box.
    void articleDeletedMeanwhile() {
        AddArticles(2);
        m_list->show();
        DoubleClickRow(RowOf("1"));
        m_bank->Exec("delete from tb_Guide where ID = 2;"); // the list still shows it
        MessageBoxes::ClearShown();
        DoubleClickRow(RowOf("2"));
        QVERIFY(m_editor->isVisible());
        QCOMPARE(Msg(), GuideGoneText("2"));
        QCOMPARE(Msg(), QStringLiteral("该指南不存在或已删除：2！"));
        QCOMPARE(m_editor->edTitle->text(), QString());
        QCOMPARE(m_editor->memContent->toPlainText(), QString());
        QVERIFY(!m_editor->sbtnModify->isEnabled());
        QVERIFY(!m_editor->sbtnDelete->isEnabled());
        QVERIFY(m_editor->sbtnAdd->isEnabled());
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());

        // The same when the editor was closed before.
        m_editor->close();
        DoubleClickRow(RowOf("2"));
        QCOMPARE(Msg(), QStringLiteral("该指南不存在或已删除：2！"));
        QVERIFY(!m_editor->sbtnModify->isEnabled());
    }

    // The windows are activated first so that key events reach the focused grid and editor; Return
    // on the current grid row opens that article.
    void workedFromTheKeyboard() {
        AddArticles(2);
        m_list->show();
        m_list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_list));
        m_list->sg->setFocus();
        m_list->sg->SetRow(RowOf("1"));
        QTest::keyClick(m_list->sg, Qt::Key_Return);
        QVERIFY(m_editor->isVisible());
        QCOMPARE(m_editor->CurrentID(), QStringLiteral("1"));
        QCOMPARE(m_editor->edTitle->text(), QStringLiteral("标题1"));

        // Tab leaves the article text for the buttons instead of typing into it.
        m_editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_editor));
        m_editor->memContent->setFocus();
        QTest::keyClick(m_editor->memContent, Qt::Key_Tab);
        QCOMPARE(m_editor->memContent->toPlainText(), QStringLiteral("内容1\n第二行"));
        QCOMPARE(QApplication::focusWidget(), m_editor->sbtnDelete);
    }

    // Article 1 is loaded first, so the buttons start out enabled before the failing load.
    void failedLoadLeavesNothingToModify() {
        AddArticles(2);
        m_list->show();
        DoubleClickRow(RowOf("1"));
        QVERIFY(CanModify());
        m_bank->Exec("alter table tb_Guide rename to tb_GuideGone;");
        // The error reaches the standard error box; the buttons must not stay live for article 2.
        QVERIFY_THROWS_EXCEPTION(std::exception, m_editor->EditArticle(1, "2"));
        QVERIFY(!m_editor->sbtnModify->isEnabled());
        QVERIFY(!m_editor->sbtnDelete->isEnabled());
    }

    // An existing ID sets the title and the read-only text. A missing ID shows one error box and
    // keeps the previous article. Closing resets the window to its default title and empty text.
    void viewerShowsArticle() {
        AddArticles(2);
        m_viewer->ShowGuide("2");
        QCOMPARE(m_viewer->windowTitle(), QStringLiteral("标题2"));
        QCOMPARE(m_viewer->memInfo->toPlainText(), QStringLiteral("内容2\n第二行"));
        QVERIFY(m_viewer->memInfo->isReadOnly());

        MessageBoxes::ClearShown();
        m_viewer->ShowGuide("7");
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes()[0].kind, MessageBoxes::Kind::Error);
        QCOMPARE(MessageBoxes::ShownBoxes()[0].title, QStringLiteral("错误"));
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("没有该数据记录： 7 ！"));
        QCOMPARE(m_viewer->windowTitle(), QStringLiteral("标题2"));
        QCOMPARE(m_viewer->memInfo->toPlainText(), QStringLiteral("内容2\n第二行"));

        m_viewer->show();
        m_viewer->close();
        QCOMPARE(m_viewer->windowTitle(), QStringLiteral("自考指南"));
        QCOMPARE(m_viewer->memInfo->toPlainText(), QString());
    }
};

QTEST_MAIN(TestGuideWindows)
#include "TestGuideWindows.moc"
