#include "answerscripts.h"
#include "testrun.h"

#include <QSignalSpy>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers every question before the window right, with the mouse, so that the window is shown
// by its hand-over, and waits until it has the keyboard; nullptr, with the reason in the run's
// failure, when it does not come.
QWidget *reach(TestRun &run, const QString &window)
{
    if (!run.reach(window))
        return nullptr;
    QWidget *shown = run.window(window);
    if (!QTest::qWaitForWindowActive(shown)) {
        run.failure = window + u" is shown but not the active window"_s;
        return nullptr;
    }
    return shown;
}

QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// A key in xdotool's names, pressed where the keyboard goes: the active window.
void pressKey(const QString &name)
{
    static const QMap<QString, Qt::Key> keys { { u"Tab"_s, Qt::Key_Tab },     { u"space"_s, Qt::Key_Space },
                                               { u"Right"_s, Qt::Key_Right }, { u"Left"_s, Qt::Key_Left },
                                               { u"Down"_s, Qt::Key_Down },   { u"Up"_s, Qt::Key_Up } };
    const bool shift = name.startsWith(u"shift+");
    const QString key = shift ? name.mid(6) : name;
    if (!keys.contains(key))
        qFatal("no key %s", qPrintable(name));
    QTest::keyClick(QGuiApplication::focusWindow(), keys.value(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void pressKeys(const QStringList &names)
{
    for (const QString &name : names)
        pressKey(name);
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void tabOrder_data();
    void tabOrder();
    void enterAndEscapePressNothing_data();
    void enterAndEscapePressNothing();
    void keyboardOnlyRun();
};

// The focus chain runs through the controls in their tab order, labels passed over. Tab enters
// an option group once, at the option that last had the focus; after the last control Tab comes
// back to the first, and Shift+Tab walks the same way back.
void KeyboardTest::tabOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QStringList>("walk");
    const QStringList question { u"Command1"_s, u"Picture1"_s, u"Option1"_s, u"Option2"_s, u"Option3"_s };
    const QStringList questionWalk { u"Command1"_s, u"Picture1"_s, u"Option1"_s };
    for (const QString &window : QuestionWindows) {
        QStringList chain = question;
        QStringList walk = questionWalk;
        if (window == u"Form1") {
            chain = QStringList { u"Picture1"_s, u"Option1"_s, u"Option2"_s, u"Option3"_s, u"Command1"_s };
            walk = QStringList { u"Picture1"_s, u"Option1"_s, u"Command1"_s };
        } else if (window == u"Form8") {
            chain.append(u"Picture2"_s);
            walk.append(u"Picture2"_s);
        }
        QTest::newRow(qPrintable(window.toLower())) << window << chain << walk;
    }
    QTest::newRow("form11") << u"Form11"_s << QStringList { u"Command1"_s } << QStringList { u"Command1"_s };
}

void KeyboardTest::tabOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, chain);
    QFETCH(QStringList, walk);
    TestRun run;
    QWidget *shown = reach(run, window);
    QVERIFY2(shown, qPrintable(run.failure));
    QCOMPARE(focusName(), chain.first());

    QStringList focusChain;
    QWidget *first = QApplication::focusWidget();
    for (QWidget *widget = first; focusChain.size() <= chain.size(); widget = widget->nextInFocusChain()) {
        if (widget != shown && widget->focusPolicy() != Qt::NoFocus)
            focusChain.append(widget->objectName());
        if (widget->nextInFocusChain() == first)
            break;
    }
    QCOMPARE(focusChain, chain);

    QStringList forward { focusName() };
    for (qsizetype i = 0; i < walk.size(); ++i) {
        pressKey(u"Tab"_s);
        forward.append(focusName());
    }
    QCOMPARE(forward, walk + QStringList { walk.first() });

    QStringList backward { focusName() };
    for (qsizetype i = 0; i < walk.size(); ++i) {
        pressKey(u"shift+Tab"_s);
        backward.append(focusName());
    }
    QStringList reversed { walk.first() };
    for (auto name = walk.crbegin(); name != walk.crend(); ++name)
        reversed.append(*name);
    QCOMPARE(backward, reversed);
}

// No window has a default or cancel button or an access key: with the focus on a picture box or
// an option button, Enter, Escape and Alt with a letter press nothing. The option clicked for the
// focus is selected, so a press would show.
void KeyboardTest::enterAndEscapePressNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    for (const AnswerScript &script : AnswerScripts) {
        QStringList controls { u"Picture1"_s, u"Option1"_s, u"Option2"_s, u"Option3"_s };
        if (script.window == u"Form8")
            controls.append(u"Picture2"_s);
        for (const QString &control : controls) {
            QTest::addRow("%s-%s", qPrintable(script.window.toLower()), qPrintable(control.toLower()))
                << script.window << control;
        }
    }
}

void KeyboardTest::enterAndEscapePressNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    TestRun run;
    QWidget *shown = reach(run, window);
    QVERIFY2(shown, qPrintable(run.failure));
    QWidget *target = shown->findChild<QWidget *>(focus);
    QVERIFY2(target, qPrintable(window + u" has no "_s + focus));
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(focusName(), focus);
    QSignalSpy pressed(run.button(window), &QPushButton::clicked);

    // Alt+D and Alt+L: the keys of the caption's first letter on a Latin and a Russian layout.
    const QList<QKeyCombination> keys { Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
                                        Qt::AltModifier | Qt::Key_D, Qt::AltModifier | Qt::Key_L };
    for (const QKeyCombination key : keys) {
        QTest::keyClick(QGuiApplication::focusWindow(), key.key(), key.keyboardModifiers());
        QCOMPARE(pressed.size(), 0);
        QCOMPARE(focusName(), focus);
    }
    QCOMPARE(run.shownWindows(), QStringList { window });
    QCOMPARE(run.caption(window), QString());
}

// The whole test taken with the keyboard alone: on every question a wrong answer, then the
// right one, then "Выход".
void KeyboardTest::keyboardOnlyRun()
{
    TestRun run;
    for (const AnswerScript &script : AnswerScripts) {
        QCOMPARE(run.shownWindows(), QStringList { script.window });
        QVERIFY(QTest::qWaitForWindowActive(run.window(script.window)));
        pressKeys(script.wrongKeys);
        QCOMPARE(run.caption(script.window), script.mark);
        QCOMPARE(run.wrongCount(script.window), 1);
        pressKeys(script.rightKeys);
        QCOMPARE(run.shownWindows(), QStringList { script.next });
        QCOMPARE(run.caption(script.window), u" 1"_s);
    }
    QVERIFY(QTest::qWaitForWindowActive(run.window(u"Form11"_s)));
    // Ten wrong answers: (20 - 10) / 4 = 2.
    QCOMPARE(run.caption(u"Form11"_s), u" 2"_s);
    pressKeys(ExitKeys);
    QCOMPARE(run.end.exitCode, 0);
    QVERIFY(run.end.reports.isEmpty());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
