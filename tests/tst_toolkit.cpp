/*
 * Drives a Toolkit through small probe windows and checks when windows are created, loaded, shown
 * and hidden, how control values read back, and how errors, closing and key presses are handled. A
 * test lists its windows with describe(), whose factories build ProbeForm objects; start() then
 * brings up window A, and simulated mouse or key events lead to Click(), which runs the lambda the
 * test supplied. Reports and the exit code land in a RecordingEnd that the test reads afterwards.
 * It is declared before the toolkit, so it is destroyed after it.
 */
#include "recordingend.h"
#include "toolkit.h"
#include "toolkiterror.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Places and sizes are in twips, 15 to a pixel, so the client area of 3000 by 1500 comes to 200 by
// 100 pixels. Label2 is given no caption, and captionReadsBackExactly relies on that when it first
// reads an empty string.
const WindowLayout ProbeLayout {
    .caption = u"probe"_s,
    .client = {3000, 1500},
    .controls = {
        { u"Command1"_s, ControlKind::Button, InWindow, 1500, 900, 1215, 495, u"Далее"_s },
        { u"Option1"_s, ControlKind::Option, InWindow, 120, 120, 255, 255, u"Option1"_s },
        { u"Label2"_s, ControlKind::Label, InWindow, 120, 900, 735, 495 },
    },
    .tabOrder = {},
};

// A window whose handlers are given by the test; counts how often each ran.
class ProbeForm : public Form
{
public:
    // Either handler may be left out or passed as nullptr. Both give an empty std::function, which
    // Load() and Click() test for before calling.
    explicit ProbeForm(const QString &name, std::function<void(ProbeForm &)> onClick = {},
                       std::function<void(ProbeForm &)> onLoad = {},
                       const WindowLayout &layout = ProbeLayout)
        : Form(name, layout)
        , m_onClick(std::move(onClick))
        , m_onLoad(std::move(onLoad))
    {
    }
    int loads = 0;
    int clicks = 0;
    // Recorded inside Load(), so that a test can still tell after start() whether loading came
    // before the window appeared.
    bool visibleDuringLoad = false;

protected:
    void Load() override
    {
        ++loads;
        visibleDuringLoad = isVisible();
        if (m_onLoad)
            m_onLoad(*this);
    }
    void Click() override
    {
        // Counted before the handler runs, so a click whose handler throws still counts;
        // failingCallInClick expects 1 after such a click.
        ++clicks;
        if (m_onClick)
            m_onClick(*this);
    }

private:
    std::function<void(ProbeForm &)> m_onClick;
    std::function<void(ProbeForm &)> m_onLoad;
};

// Packs the given window descriptions into an application that starts with window A, so one of
// them has to carry that name.
template<typename... Windows>
ApplicationDescription describe(Windows... windows)
{
    return { { windows... }, u"A"_s };
}

// Usable directly as the factory in a WindowDescription, for windows that need no handlers.
std::unique_ptr<Form> plainProbe(const QString &name)
{
    return std::make_unique<ProbeForm>(name);
}

// The window must have been created already, because existingInstance() gives null before that and
// the result is dereferenced at once. The cast to a reference throws std::bad_cast if the form is
// not a ProbeForm.
ProbeForm &probe(Toolkit &toolkit, QStringView name)
{
    return dynamic_cast<ProbeForm &>(*toolkit.existingInstance(name));
}

// Finds the button by its object name and sends it a mouse press and release, so the click passes
// through Qt's event handling on its way to the form's Click().
void pressCommand1(Toolkit &toolkit, QStringView name)
{
    QTest::mouseClick(toolkit.existingInstance(name)->widget()->findChild<QPushButton *>(u"Command1"_s),
                      Qt::LeftButton);
}

} // namespace

class ToolkitTest : public QObject
{
    Q_OBJECT

private slots:
    void twips_data();
    void twips();
    void defaultInstances();
    void showLoadsOnceInside();
    void hiddenWindowKeepsState();
    void captionReadsBackExactly();
    void optionValue();
    void failingCallInClick();
    void errorOfAnyTypeInClick_data();
    void errorOfAnyTypeInClick();
    void failingCallAtStart();
    void pictureThatCannotBeLoaded();
    void closingLastVisibleWindowEnds();
    void keysOnFocusedButton_data();
    void keysOnFocusedButton();
    void enterHeldPressesOnce();
};

// The result is the nearest whole pixel: 920 / 15 = 61.33 gives 61, and 1000 / 15 = 66.67 gives
// 67. The values 7 and 8 lie on either side of the half pixel at 7.5; no whole number of twips
// falls exactly on a half.
void ToolkitTest::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("one-pixel") << 15 << 1;
    QTest::newRow("below-half") << 7 << 0;
    QTest::newRow("above-half") << 8 << 1;
    QTest::newRow("form2-option3") << 920 << 61;
    QTest::newRow("form9-options") << 1000 << 67;
    QTest::newRow("form5-option3") << 3700 << 247;
    QTest::newRow("form6-width") << 10575 << 705;
}

void ToolkitTest::twips()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

// Starting creates window A alone. B is built by the first request for its default instance, and
// the second request must return that same object, which the counter in the factory confirms.
void ToolkitTest::defaultInstances()
{
    RecordingEnd end;
    int created = 0;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe },
                             WindowDescription { u"B"_s, [&created](const QString &name) {
                                 ++created;
                                 return std::make_unique<ProbeForm>(name);
                             } }),
                    end);
    toolkit.start();
    QVERIFY(toolkit.existingInstance(u"A"));
    QVERIFY(!toolkit.existingInstance(u"B"));
    Form &first = toolkit.defaultInstance(u"B");
    Form &second = toolkit.defaultInstance(u"B");
    QCOMPARE(&first, &second);
    QCOMPARE(created, 1);
    // Asking for an instance creates the form but does not load it; Load() has to wait until the
    // window is shown.
    QCOMPARE(probe(toolkit, u"B").loads, 0);
    QVERIFY_THROWS_EXCEPTION(ToolkitError, toolkit.defaultInstance(u"C"));
}

// The click handler of A shows B, which does not exist until the first press. The second press
// shows it again while it is already visible, and this must not run Load() a second time.
void ToolkitTest::showLoadsOnceInside()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [](const QString &name) {
        return std::make_unique<ProbeForm>(name, [](ProbeForm &) { DefaultInstance(u"B").Show(); });
    } }, WindowDescription { u"B"_s, plainProbe }), end);
    toolkit.start();
    ProbeForm &a = probe(toolkit, u"A");
    QCOMPARE(a.loads, 1);
    QVERIFY(!a.visibleDuringLoad);
    QVERIFY(a.isVisible());

    pressCommand1(toolkit, u"A");
    pressCommand1(toolkit, u"A");
    ProbeForm &b = probe(toolkit, u"B");
    QCOMPARE(b.loads, 1);
    QVERIFY(b.isVisible());
    QVERIFY(!toolkit.hasEnded());
}

void ToolkitTest::hiddenWindowKeepsState()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [](const QString &name) {
        // The handler hides its own window by way of DefaultInstance, which has to find the very
        // form that was clicked. A fresh instance would leave the clicked one visible and fail the
        // test.
        return std::make_unique<ProbeForm>(name, [](ProbeForm &form) {
            form.label(u"Label2").setCaption(u" 3"_s);
            DefaultInstance(u"A").Hide();
        });
    } }), end);
    toolkit.start();
    Form &a = *toolkit.existingInstance(u"A");
    // Selected before the window is hidden, so that the value read at the end shows the selection
    // outlived the hiding. A selected option reads as -1, an unselected one as 0.
    QTest::mouseClick(a.widget()->findChild<QRadioButton *>(u"Option1"_s), Qt::LeftButton);
    pressCommand1(toolkit, u"A");
    QVERIFY(!a.isVisible());
    QCOMPARE(a.label(u"Label2").Caption(), u" 3"_s);
    QCOMPARE(a.option(u"Option1").Value(), -1);
    // Hiding is not closing: the program goes on.
    QVERIFY(!toolkit.hasEnded());
}

void ToolkitTest::captionReadsBackExactly()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe }), end);
    toolkit.start();
    Form &a = *toolkit.existingInstance(u"A");
    QCOMPARE(a.label(u"Label2").Caption(), QString());
    // Texts a label might alter: a leading blank, blanks alone, and markup. QLabel's automatic
    // detection would take <b>1</b> for rich text, so the format has to stay plain.
    for (const QString &text : { u" 0"_s, u"???"_s, u"<b>1</b>"_s, u"  "_s }) {
        a.label(u"Label2").setCaption(text);
        QCOMPARE(a.label(u"Label2").Caption(), text);
        QCOMPARE(a.widget()->findChild<QLabel *>(u"Label2"_s)->textFormat(), Qt::PlainText);
    }
}

void ToolkitTest::optionValue()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe }), end);
    toolkit.start();
    Form &a = *toolkit.existingInstance(u"A");
    QCOMPARE(a.option(u"Option1").Value(), 0);
    QTest::mouseClick(a.widget()->findChild<QRadioButton *>(u"Option1"_s), Qt::LeftButton);
    QCOMPARE(a.option(u"Option1").Value(), -1);
}

void ToolkitTest::failingCallInClick()
{
    RecordingEnd end;
    bool after = false;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [&after](const QString &name) {
        return std::make_unique<ProbeForm>(name, [&after](ProbeForm &form) {
            // The window has no Label9, so this statement throws and the assignment after it is
            // never reached. The error has to leave the handler rather than be swallowed at the
            // call.
            form.label(u"Label9").setCaption(u"x"_s);
            after = true;
        });
    } }), end);
    toolkit.start();
    pressCommand1(toolkit, u"A");
    QVERIFY(!after);
    QCOMPARE(end.reports.size(), 1);
    QVERIFY(end.reports.first().contains(u"Label9"));
    QCOMPARE(end.exitCode, 1);
    // The program has ended by now, so this press must not reach Click(): the count stays at 1 and
    // no second report appears.
    pressCommand1(toolkit, u"A");
    QCOMPARE(probe(toolkit, u"A").clicks, 1);
    QCOMPARE(end.reports.size(), 1);
}

// Not only the toolkit's own error: nothing a handler lets out may cross the event loop, whatever
// its type.
void ToolkitTest::errorOfAnyTypeInClick_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("report");
    QTest::newRow("toolkit-error") << 0 << u"Окно A не содержит элемента Label9."_s;
    QTest::newRow("standard-library") << 1 << u"Сбой"_s;
    QTest::newRow("number") << 2 << u"Неизвестная ошибка."_s;
    QTest::newRow("other-class") << 3 << u"Неизвестная ошибка."_s;
}

void ToolkitTest::errorOfAnyTypeInClick()
{
    QFETCH(int, kind);
    QFETCH(QString, report);
    struct NotAStandardError {};
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [kind](const QString &name) {
        return std::make_unique<ProbeForm>(name, [kind](ProbeForm &form) {
            switch (kind) {
            case 0:
                // The lookup itself throws, before any caption is touched. The break would be
                // reached only if it did not, and the test would then fail for want of a report.
                form.label(u"Label9");
                break;
            case 1:
                // The report is expected to be exactly the text of what(). The number and the
                // unrelated class below carry no such text, so both end in the same general
                // message.
                throw std::runtime_error("Сбой");
            case 2:
                throw 42;
            default:
                throw NotAStandardError();
            }
        });
    } }), end);
    toolkit.start();
    pressCommand1(toolkit, u"A");
    QCOMPARE(end.reports, QStringList { report });
    QCOMPARE(end.exitCode, 1);
    QVERIFY(toolkit.hasEnded());
}

void ToolkitTest::failingCallAtStart()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [](const QString &name) {
        // Here the error arises while A is loading, inside start() itself and not in a click. Z is
        // not among the described windows, so DefaultInstance throws, and the failure must still
        // be reported once and end the program with 1.
        return std::make_unique<ProbeForm>(name, nullptr, [](ProbeForm &) { DefaultInstance(u"Z").Show(); });
    } }), end);
    toolkit.start();
    QCOMPARE(end.reports.size(), 1);
    QCOMPARE(end.exitCode, 1);
    QVERIFY(toolkit.hasEnded());
    QCOMPARE(toolkit.exitCode(), 1);
}

void ToolkitTest::pictureThatCannotBeLoaded()
{
    // The factory below captures this layout by reference. It is declared before the toolkit and
    // so remains valid for as long as the toolkit can use it.
    const WindowLayout layout {
        .caption = u"probe"_s,
        .client = {3000, 1500},
        .controls = { { u"Picture1"_s, ControlKind::Picture, InWindow, 0, 0, 1500, 900, {}, u":/missing.bmp"_s } },
        .tabOrder = {},
    };
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, [&layout](const QString &name) {
        return std::make_unique<ProbeForm>(name, nullptr, nullptr, layout);
    } }), end);
    toolkit.start();
    QCOMPARE(end.reports.size(), 1);
    // The report has to name the picture's path, so that the user can tell which one failed.
    QVERIFY(end.reports.first().contains(u":/missing.bmp"));
    QCOMPARE(end.exitCode, 1);
}

void ToolkitTest::closingLastVisibleWindowEnds()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe },
                             WindowDescription { u"B"_s, plainProbe }),
                    end);
    toolkit.start();
    toolkit.defaultInstance(u"B").Show();
    toolkit.existingInstance(u"A")->widget()->close();
    // B is still visible, so closing A must not end the program, and A's form must go on existing.
    // Only when B is closed as well does the exit code become 0.
    QVERIFY(!end.exitCode);
    QVERIFY(toolkit.existingInstance(u"A"));
    toolkit.existingInstance(u"B")->widget()->close();
    QCOMPARE(end.exitCode, 0);
    QVERIFY(end.reports.isEmpty());
}

// The focused push button: Enter and keypad Enter press it as Space does; Escape does not, as it
// is no cancel button.
void ToolkitTest::keysOnFocusedButton_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("clicks");
    QTest::newRow("space") << QKeyCombination(Qt::Key_Space) << 1;
    QTest::newRow("return") << QKeyCombination(Qt::Key_Return) << 1;
    QTest::newRow("keypad-enter") << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << 1;
    QTest::newRow("escape") << QKeyCombination(Qt::Key_Escape) << 0;
}

void ToolkitTest::keysOnFocusedButton()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, clicks);
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe }), end);
    toolkit.start();
    QWidget *window = toolkit.existingInstance(u"A")->widget();
    // Keyboard focus belongs to the active window. Without this wait, focusWindow() below could
    // still be null and the key would have no target.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *button = window->findChild<QPushButton *>(u"Command1"_s);
    button->setFocus();
    QTest::keyClick(QGuiApplication::focusWindow(), key.key(), key.keyboardModifiers());
    QCOMPARE(probe(toolkit, u"A").clicks, clicks);
    // Enter must work because the button has the focus, not because it was made the window's
    // default button.
    QVERIFY(!button->isDefault());
}

// Held down, Enter keeps the button down through the key's repeats and presses it once, when it
// is let go.
void ToolkitTest::enterHeldPressesOnce()
{
    RecordingEnd end;
    Toolkit toolkit(describe(WindowDescription { u"A"_s, plainProbe }), end);
    toolkit.start();
    auto *button = toolkit.existingInstance(u"A")->widget()->findChild<QPushButton *>(u"Command1"_s);
    // The first press is the real one and the next two are marked as auto-repeats. They are sent
    // straight to the button, so this test needs neither focus nor an active window.
    for (const bool repeat : { false, true, true }) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s, repeat);
        QApplication::sendEvent(button, &press);
        QVERIFY(button->isDown());
        QCOMPARE(probe(toolkit, u"A").clicks, 0);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    QApplication::sendEvent(button, &release);
    QVERIFY(!button->isDown());
    QCOMPARE(probe(toolkit, u"A").clicks, 1);
}

// The test class is defined in this source file, so the moc output that its Q_OBJECT needs is
// included at the end.
QTEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
