/*
 * Plays the whole program as a user would, from Form1 through the ten question windows to the
 * result on Form11, and checks captions, wrong counts and which window is shown. Each test starts
 * a fresh TestRun, moves to a window with reach() or answerRight(), and acts on it with select()
 * and press(). Those steps return false on failure and leave the reason in run.failure, which is
 * why they are joined with && and wrapped in QVERIFY2. The answers come from a shared table whose
 * order is the order of the windows.
 */
#include "answerscripts.h"
#include "tally.h"
#include "testrun.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The questions in their order, each with its right option and the window that follows.
const QList<AnswerScript> &Questions = AnswerScripts;

// A wrong option pressed before the right one.
struct WrongPress {
    QString window;
    int option;
};

} // namespace

class WholeRunTest : public QObject
{
    Q_OBJECT

private slots:
    void startShowsOnlyForm1();
    void cleanRun();
    void wrongAnswersCounted();
    void pressWithoutSelectionChangesNothing();
    void oneOptionGroupPerWindow_data();
    void oneOptionGroupPerWindow();
    void everyWrongOption_data();
    void everyWrongOption();
    void wrongCountStopsAtLargest();
    void exitEndsProgram();
    void closingShownWindowEndsProgram();
};

void WholeRunTest::startShowsOnlyForm1()
{
    TestRun run;
    QCOMPARE(run.shownWindows(), QStringList { u"Form1"_s });
    QCOMPARE(run.wrongCount(u"Form1"_s), 0);
    // Before the first press the caption is empty, not a zero count; the count appears there only
    // once the question is answered correctly.
    QCOMPARE(run.caption(u"Form1"_s), QString());
    for (int n = 2; n <= 11; ++n)
        QVERIFY(!run.toolkit.existingInstance(u"Form%1"_s.arg(n)));
}

void WholeRunTest::cleanRun()
{
    TestRun run;
    for (qsizetype i = 0; i < Questions.size(); ++i) {
        const AnswerScript &question = Questions[i];
        QVERIFY2(run.answerRight(question.window), qPrintable(run.failure));
        QCOMPARE(run.shownWindows(), QStringList { question.next });
        // Earlier windows are checked again after each answer, since they are hidden but must keep
        // their captions. The blank before the digit is part of the text.
        for (qsizetype done = 0; done <= i; ++done)
            QCOMPARE(run.caption(Questions[done].window), u" 0"_s);
    }
    // With no wrong answers the mark is (20 - 0) / 4 = 5.
    QCOMPARE(run.caption(u"Form11"_s), u" 5"_s);
    for (int n = 1; n <= 11; ++n)
        QCOMPARE(run.instances(u"Form%1"_s.arg(n)), 1);
    QVERIFY(!run.end.exitCode);
}

void WholeRunTest::wrongAnswersCounted()
{
    // Form1 and Form10 repeat option 3, because pressing the same wrong option again has to count
    // again. The entries for one window are played in the order they have here.
    const QList<WrongPress> wrong {
        { u"Form1"_s, 1 }, { u"Form1"_s, 3 }, { u"Form1"_s, 3 },  { u"Form4"_s, 2 },  { u"Form5"_s, 2 },
        { u"Form8"_s, 3 }, { u"Form9"_s, 3 }, { u"Form10"_s, 1 }, { u"Form10"_s, 3 }, { u"Form10"_s, 3 },
    };
    // The captions expected once each question is answered. Windows not listed had no wrong press
    // and fall back to a zero count.
    const QMap<QString, QString> tallies { { u"Form1"_s, u" 3"_s }, { u"Form4"_s, u" 1"_s },
                                           { u"Form5"_s, u" 1"_s }, { u"Form8"_s, u" 1"_s },
                                           { u"Form9"_s, u" 1"_s }, { u"Form10"_s, u" 3"_s } };
    TestRun run;
    for (const AnswerScript &question : Questions) {
        int count = 0;
        for (const WrongPress &press : wrong) {
            if (press.window != question.window)
                continue;
            QVERIFY2(run.select(press.window, optionName(press.option)) && run.press(press.window),
                     qPrintable(run.failure));
            // While the answer is wrong, the caption shows the mark of the option pressed, not the
            // count, and the window stays the only one shown.
            QCOMPARE(run.caption(press.window), expectedMark(press.window, press.option));
            QCOMPARE(run.wrongCount(press.window), ++count);
            QCOMPARE(run.shownWindows(), QStringList { press.window });
        }
        QVERIFY2(run.answerRight(question.window), qPrintable(run.failure));
    }
    for (const AnswerScript &question : Questions) {
        QCOMPARE(run.caption(question.window), tallies.value(question.window, u" 0"_s));
        // Reading the caption back as a number must give the stored count; for Form1 the text with
        // 3 in it parses to 3.
        QCOMPARE(run.wrongCount(question.window), qint16(ParseTally(run.caption(question.window))));
    }
    // Ten wrong answers in all, Form10's three among them: (20 - 10) / 4 = 2.
    QCOMPARE(run.caption(u"Form11"_s), u" 2"_s);
}

void WholeRunTest::pressWithoutSelectionChangesNothing()
{
    TestRun run;
    // Nothing is selected yet, so this press must neither set a mark nor raise the count.
    QVERIFY2(run.reach(u"Form2"_s) && run.press(u"Form2"_s), qPrintable(run.failure));
    QCOMPARE(run.caption(u"Form2"_s), QString());
    QCOMPARE(run.wrongCount(u"Form2"_s), 0);
    // The option stays selected after the first press, so the second counts as another wrong
    // answer: the count becomes 2 while the mark remains the same.
    QVERIFY2(run.select(u"Form2"_s, u"Option1"_s) && run.press(u"Form2"_s) && run.press(u"Form2"_s),
             qPrintable(run.failure));
    QCOMPARE(run.caption(u"Form2"_s), u"?"_s);
    QCOMPARE(run.wrongCount(u"Form2"_s), 2);
}

// Option3 lies inside Picture1 on these windows and still belongs to the window's one group.
void WholeRunTest::oneOptionGroupPerWindow_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("wrong");
    // The number is an index into Questions, which starts at zero, so 4 stands for Form5.
    QTest::newRow("form5") << 4 << u"Option2"_s;
    QTest::newRow("form8") << 7 << u"Option2"_s;
    QTest::newRow("form10") << 9 << u"Option1"_s;
}

void WholeRunTest::oneOptionGroupPerWindow()
{
    QFETCH(int, question);
    QFETCH(QString, wrong);
    const AnswerScript &current = Questions[question];
    TestRun run;
    QVERIFY2(run.reach(current.window), qPrintable(run.failure));

    // Selecting Option3 has to clear the option chosen first, although the two have different
    // parents. Only what is selected at the moment of the press counts, so the count afterwards is
    // 1, not 2.
    QVERIFY2(run.select(current.window, wrong) && run.select(current.window, u"Option3"_s), qPrintable(run.failure));
    QVERIFY(!run.option(current.window, wrong)->isChecked());
    QVERIFY2(run.press(current.window), qPrintable(run.failure));
    QCOMPARE(run.caption(current.window), expectedMark(current.window, 3));
    QCOMPARE(run.wrongCount(current.window), 1);

    QVERIFY2(run.select(current.window, current.right), qPrintable(run.failure));
    QVERIFY(!run.option(current.window, u"Option3"_s)->isChecked());
    QVERIFY2(run.press(current.window), qPrintable(run.failure));
    QCOMPARE(run.shownWindows(), QStringList { current.next });
    QCOMPARE(run.caption(current.window), u" 1"_s);
    QCOMPARE(run.wrongCount(current.window), 1);
    // Only the Form10 row ends on the result window. One wrong answer gives (20 - 1) / 4 = 4.75,
    // shown as 4 because the fraction is dropped.
    if (current.next == u"Form11")
        QCOMPARE(run.caption(u"Form11"_s), u" 4"_s);
}

// Every wrong option of every window, pressed once: its own mark and a count of one, and the
// window stays.
void WholeRunTest::everyWrongOption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("mark");
    for (const QString &window : QuestionWindows) {
        for (int option = 1; option <= 3; ++option) {
            const QString mark = expectedMark(window, option);
            // An empty mark means the option is not a wrong one for this window, so it gets no
            // row.
            if (!mark.isEmpty())
                QTest::addRow("%s-option%d", qPrintable(window.toLower()), option) << window << option << mark;
        }
    }
}

void WholeRunTest::everyWrongOption()
{
    QFETCH(QString, window);
    QFETCH(int, option);
    QFETCH(QString, mark);
    TestRun run;
    QVERIFY2(run.reach(window) && run.select(window, optionName(option)) && run.press(window),
             qPrintable(run.failure));
    QCOMPARE(run.caption(window), mark);
    QCOMPARE(run.wrongCount(window), 1);
    QCOMPARE(run.shownWindows(), QStringList { window });
}

void WholeRunTest::wrongCountStopsAtLargest()
{
    TestRun run;
    QVERIFY2(run.select(u"Form1"_s, u"Option1"_s), qPrintable(run.failure));
    QPushButton *next = run.button(u"Form1"_s);
    QVERIFY(next);
    // Option1 stays selected throughout, so each click adds one, up to 32767, the largest value a
    // 16-bit signed count can hold.
    for (int i = 0; i < 32767; ++i)
        next->click();
    QCOMPARE(run.wrongCount(u"Form1"_s), 32767);
    // One more wrong answer, with another option: the mark changes, which shows that the handler
    // ran, but the count stays at its limit and no error is reported.
    QVERIFY2(run.select(u"Form1"_s, u"Option3"_s) && run.press(u"Form1"_s), qPrintable(run.failure));
    QCOMPARE(run.caption(u"Form1"_s), u"???"_s);
    QCOMPARE(run.wrongCount(u"Form1"_s), 32767);
    QVERIFY(run.end.reports.isEmpty());
    QVERIFY(!run.end.exitCode);

    QVERIFY2(run.answerRight(u"Form1"_s), qPrintable(run.failure));
    QCOMPARE(run.caption(u"Form1"_s), u" 32767"_s);
    QCOMPARE(run.shownWindows(), QStringList { u"Form2"_s });
}

void WholeRunTest::exitEndsProgram()
{
    TestRun run;
    QVERIFY2(run.reach(u"Form11"_s) && run.press(u"Form11"_s), qPrintable(run.failure));
    QCOMPARE(run.end.exitCode, 0);
    QVERIFY(run.end.reports.isEmpty());
    // After the end no handler runs: a further press reaches nothing.
    run.end.exitCode.reset();
    QVERIFY2(run.press(u"Form11"_s), qPrintable(run.failure));
    QVERIFY(!run.end.exitCode);
}

void WholeRunTest::closingShownWindowEndsProgram()
{
    TestRun run;
    QVERIFY2(run.reach(u"Form3"_s), qPrintable(run.failure));
    // Form1 and Form2 still exist but are hidden, so Form3 is the last visible window and closing
    // it ends the program normally.
    run.window(u"Form3"_s)->close();
    QCOMPARE(run.end.exitCode, 0);
    QVERIFY(run.end.reports.isEmpty());
}

QTEST_MAIN(WholeRunTest)
#include "tst_wholerun.moc"
