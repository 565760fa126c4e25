/*
 * Qt Test cases for the question bank's SQL builders, validators and text helpers, run without a
 * GUI. The statements table compares each builder's output with its expected lines. Lines joins
 * those lines with CRLF, as the builders end every fragment. The check cases blank one field at a
 * time and expect the message for the first blank field in check order, or an empty string when
 * that field is optional.
 */
#include "BankSql.h"
#include "ExamListHelper.h"

#include <QtTest>

namespace {
// Example: {"a","b"} gives "a\r\nb\r\n", with a break after the last line too.
QString Lines(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The Topic holds a single quote, %1, a backslash and double quotes. The expected SQL shows that
// only single quotes are doubled and %1 is not substituted. Analysis is left empty to show that it
// becomes ''.
SingleQuestionValues Single() {
    SingleQuestionValues v;
    v.ExamTimeID = "3";
    v.Topic = "It's a %1 \\ \"test\"";
    v.A = "a'";
    v.B = "b";
    v.C = "c";
    v.D = "d";
    v.Answer = "C";
    v.Score = "0.5";
    v.Analysis = "";
    v.TopicID = "0";
    return v;
}

// Item IDs start at 41 so they cannot be mistaken for the passage link 7. Each question keeps two
// leading spaces, which the SQL keeps.
PassageValues Passage(int items) {
    PassageValues p;
    p.ExamTimeID = "2";
    p.Score = "1";
    p.Topic = "passage";
    p.MainIdea = "idea";
    p.TopicLink = "7";
    for (int n = 1; n <= items; ++n) {
        PassageItemValues item;
        item.ItemID = QString::number(40 + n);
        item.Question = "  q" + QString::number(n);
        item.A = "a";
        item.B = "b";
        item.C = "c";
        item.D = "d";
        item.Answer = "B";
        item.Analysis = "why";
        p.Items << item;
    }
    return p;
}
} // namespace

class TestBankSql : public QObject {
    Q_OBJECT
private slots:
    void statements_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        const SingleQuestionValues s = Single();
        // With the second argument true, the paper filter is left out; with false, "and
        // dc.ExamTimeID = 5" is added before the order clause.
        QTest::newRow("list, all papers") << QuestionListSql("tb_Writing", true, "5")
                                          << Lines({" select dc.ID, et.Name, subStr(dc.Topic,0,90), dc.Score ",
                                                    " from tb_ExamTime et ,tb_Writing dc ",
                                                    " where et.ID = dc.ExamTimeID ", " order by dc.ID desc "});
        QTest::newRow("list, one paper") << QuestionListSql("tb_ClozeTestTopic", false, "5")
                                         << Lines({" select dc.ID, et.Name, subStr(dc.Topic,0,90), dc.Score ",
                                                   " from tb_ExamTime et ,tb_ClozeTestTopic dc ",
                                                   " where et.ID = dc.ExamTimeID ", " and dc.ExamTimeID = 5",
                                                   " order by dc.ID desc "});
        QTest::newRow("papers") << ExamTimeListSql() << Lines({" select * ", " from tb_ExamTime "});
        // The last argument true quotes the score as '0.5'; TopicID is quoted too, as '0'.
        QTest::newRow("single insert, score quoted")
            << SingleInsertSql("tb_DialogueCompletion", s, true)
            << Lines({" insert into tb_DialogueCompletion",
                      "(ExamTimeID,Topic,A,B,C,D,Answer,Score,Analysis,tbName,TopicID)",
                      " values(3,'It''s a %1 \\ \"test\"',", "'a''','b',", "'c','d',", "'C','0.5',",
                      "'','tb_DialogueCompletion',", "'0')"});
        // The text is split at CRLF; element 5 is the sixth line, where false writes the score
        // bare.
        QTest::newRow("single insert, score bare")
            << SingleInsertSql("tb_VocabularyAndStructure", s, false).split("\r\n").at(5) << QString("'C',0.5,");
        // The update always writes the score bare, and the where clause has no space after '='.
        QTest::newRow("single update") << SingleUpdateSql("tb_VocabularyAndStructure", s, "12")
                                       << Lines({" update tb_VocabularyAndStructure set ", " ExamTimeID = 3,",
                                                 " Topic='It''s a %1 \\ \"test\"',", " A = 'a''',", " B = 'b',",
                                                 " C = 'c',", " D = 'd',", " Answer = 'C',", " Score = 0.5,",
                                                 " Analysis = ''", " where ID =12"});
        QTest::newRow("select") << SelectByIdSql("tb_Writing", "4")
                                << Lines({" select * ", " from tb_Writing", " where ID =4"});
        QTest::newRow("delete") << DeleteByIdSql("tb_Writing", "4")
                                << Lines({" delete from tb_Writing", " where ID =4"});

        const PassageValues p = Passage(1);
        const PassageItemValues& item = p.Items.first();
        // The passage insert carries only the passage; its items need their own inserts.
        QTest::newRow("passage insert") << PassageInsertSql("tb_ClozeTestTopic", p)
                                        << Lines({" insert into tb_ClozeTestTopic",
                                                  "(Topic, Analysis, ExamTimeID, Score) values ",
                                                  " ('passage','idea',2,1)"});
        QTest::newRow("passage update") << PassageUpdateSql("tb_ReadingComprehensionTopic", p, "7")
                                        << Lines({" update tb_ReadingComprehensionTopic set ", " ExamTimeID = 2,",
                                                  " Topic='passage',", " Analysis='idea',", " Score = 1",
                                                  " where ID =7"});
        // Item inserts take the passage's TopicLink and quote it as '7'.
        QTest::newRow("reading item insert")
            << ReadingItemInsertSql("tb_ReadingComprehensionItem", p, item)
            << Lines({" insert into tb_ReadingComprehensionItem",
                      "(ExamTimeID,TopicID,Question,A,B,C,D,Answer,Score,Analysis,tbName)", " values(2,'7',", "'  q1',",
                      "'a','b',", "'c','d',", "'B',1,", "'why','tb_ReadingComprehensionItem')"});
        // ClozePaperID(10) is 85, since paper IDs run from 76 for item 1, as the last trimAndIds
        // row shows.
        QTest::newRow("cloze item insert")
            << ClozeItemInsertSql("tb_ClozeTestItem", p, item, ClozePaperID(10))
            << Lines({" insert into tb_ClozeTestItem",
                      "(PaperID,ExamTimeID,TopicID,A,B,C,D,Answer,Score,Analysis,tbName)", " values(85,2,'7',",
                      "'a','b',", "'c','d',", "'B',1,", "'why','tb_ClozeTestItem')"});
        // The update writes the given topic ID bare and selects the row by the item's own ItemID,
        // 41.
        QTest::newRow("reading item update")
            << PassageItemUpdateSql("tb_ReadingComprehensionItem", p, item, "7", true)
            << Lines({" update tb_ReadingComprehensionItem set ", " ExamTimeID = 2,", " TopicID=7,",
                      " Question = '  q1',", " A = 'a',", " B = 'b',", " C = 'c',", " D = 'd',", " Answer = 'B',",
                      " Score = 1,", " Analysis = 'why'", " where ID =41"});
        // With the flag false, the Question column is left out; contains returns false, which
        // shows as "0".
        QTest::newRow("cloze item update has no question")
            << QString::number(PassageItemUpdateSql("tb_ClozeTestItem", p, item, "7", false).contains("Question"))
            << QString("0");
        QTest::newRow("items select") << ItemsSelectSql("tb_ClozeTestItem", "7")
                                      << Lines({" select * ", " from tb_ClozeTestItem", " where TopicID = 7"});
        QTest::newRow("items delete") << ItemsDeleteSql("tb_ClozeTestItem", "7")
                                      << Lines({" delete from tb_ClozeTestItem", " where TopicID = 7"});

        WritingValues w;
        w.ExamTimeID = "8";
        w.Score = "15";
        w.Topic = "task";
        w.Analysis = "how";
        // The line breaks in Answer reach the SQL literal unchanged.
        w.Answer = "para 1\n\npara 2";
        w.TopicID = "0";
        QTest::newRow("writing insert") << WritingInsertSql(w)
                                        << Lines({" insert into tb_Writing",
                                                  "(ExamTimeID, Topic, Analysis, Answer, Score, tbName, TopicID)",
                                                  " values(8,'task',", "'how','para 1\n\npara 2',",
                                                  "15,'tb_Writing',0)"});
        QTest::newRow("writing update") << WritingUpdateSql(w, "3")
                                        << Lines({" update tb_Writing set ", " ExamTimeID = 8,", " Topic='task',",
                                                  " Answer = 'para 1\n\npara 2',", " Score = 15,", " Analysis = 'how'",
                                                  " where ID =3"});
    }
    void statements() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void singleChecks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("topic") << "Topic"
                               << "请输入试题题目！";
        QTest::newRow("A") << "A"
                           << "请输入题目选项 A ！";
        QTest::newRow("C") << "C"
                           << "请输入题目选项 C ！";
        QTest::newRow("D") << "D"
                           << "请输入题目选项 D ！";
        QTest::newRow("answer") << "Answer"
                                << "请选择正确答案！";
        QTest::newRow("analysis is optional") << "Analysis"
                                              << "";
    }
    void singleChecks() {
        QFETCH(QString, field);
        QFETCH(QString, message);
        // Analysis is filled first, so only the field this row blanks is empty.
        SingleQuestionValues v = Single();
        v.Analysis = "x";
        QString* target = field == "Topic"    ? &v.Topic
                          : field == "A"      ? &v.A
                          : field == "C"      ? &v.C
                          : field == "D"      ? &v.D
                          : field == "Answer" ? &v.Answer
                                              : &v.Analysis;
        *target = " \t\r\n ";
        QCOMPARE(ValidateSingle(v), message);
        // A later gap never hides an earlier one.
        v.B.clear();
        if (field != "Topic" && field != "A")
            QCOMPARE(ValidateSingle(v), QString("请输入题目选项 B ！"));
    }

    void passageChecks_data() {
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("idea");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // With both topic and main idea empty, the topic is reported first.
        QTest::newRow("topic first") << 5 << ""
                                     << "" << 1 << "A"
                                     << "请输入试题题目！";
        // A main idea of one space is blank and is reported before any item.
        QTest::newRow("main idea before items") << 5 << "p"
                                                << " " << 1 << "A"
                                                << "请输入篇章大意！";
        QTest::newRow("3rd D") << 5 << "p"
                               << "i" << 3 << "D"
                               << "请输入第3问选项 D ！";
        // Ten-item passages check that the two-digit item number shows in the message.
        QTest::newRow("10th answer") << 10 << "p"
                                     << "i" << 10 << "Answer"
                                     << "请选择第10问正确答案！";
        QTest::newRow("10th C") << 10 << "p"
                                << "i" << 10 << "C"
                                << "请输入第10问选项 C ！";
        QTest::newRow("question optional") << 5 << "p"
                                           << "i" << 2 << "Question"
                                           << "";
        QTest::newRow("item analysis optional") << 10 << "p"
                                                << "i" << 4 << "Analysis"
                                                << "";
    }
    void passageChecks() {
        QFETCH(int, items);
        QFETCH(QString, topic);
        QFETCH(QString, idea);
        QFETCH(int, item);
        QFETCH(QString, field);
        QFETCH(QString, message);
        PassageValues p = Passage(items);
        p.Topic = topic;
        p.MainIdea = idea;
        // Item numbers in the data are 1-based.
        PassageItemValues& it = p.Items[item - 1];
        QString* target = field == "A"          ? &it.A
                          : field == "C"        ? &it.C
                          : field == "D"        ? &it.D
                          : field == "Answer"   ? &it.Answer
                          : field == "Question" ? &it.Question
                                                : &it.Analysis;
        // Here the field is emptied outright, unlike the whitespace used for single questions.
        target->clear();
        QCOMPARE(ValidatePassage(p), message);
    }

    void writingChecks() {
        WritingValues w;
        // The fields are checked in the order Topic, Analysis, Answer; an answer of only breaks
        // and a space is blank.
        QCOMPARE(ValidateWriting(w), QString("请输入写作要求！"));
        w.Topic = "t";
        QCOMPARE(ValidateWriting(w), QString("请输入文题审析！"));
        w.Analysis = "a";
        w.Answer = "\n \n";
        QCOMPARE(ValidateWriting(w), QString("请输入样文欣赏！"));
        w.Answer = "e";
        QCOMPARE(ValidateWriting(w), QString());
    }

    void trimAndIds_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Spaces, CR, LF, tab and the control character \x01 are stripped from both ends; inner
        // spaces stay.
        QTest::newRow("trim blanks and breaks") << TrimBlanks(" \r\n\t a b \n\x01") << "a b";
        QTest::newRow("trim keeps inner breaks") << TrimBlanks("\n\np1\n\np2\n") << "p1\n\np2";
        // Ideographic and no-break spaces are text, not padding.
        QTest::newRow("trim keeps wide spaces")
            << TrimBlanks(QString::fromUtf8("\u3000中\u00a0")) << QString::fromUtf8("\u3000中\u00a0");
        QTest::newRow("trim all blank") << TrimBlanks("   ") << "";
        // ComboItemId takes the text before the first '#', or an empty string when there is no
        // '#'.
        QTest::newRow("item id") << ComboItemId("3#2007年") << "3";
        QTest::newRow("item id at first #") << ComboItemId("12#a#b") << "12";
        QTest::newRow("item without #") << ComboItemId(QString::fromUtf8("全部")) << "";
        QTest::newRow("cloze paper ids") << ClozePaperID(1) + "," + ClozePaperID(10) << "76,85";
    }
    void trimAndIds() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }
};

// The cases build and check strings only, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestBankSql)
#include "TestBankSql.moc"
