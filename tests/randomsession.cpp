/*
 * Drives the real program and the SessionModel side by side and stops at the first point where
 * they differ. The constructor draws the session's profile from the seed; step() then picks one
 * action or a long run, and act() performs it on the program, tells the model, lets pending events
 * run and calls check(). A difference is thrown as a Mismatch and turned into the failure text by
 * run(). The model also steers: shownName() takes the window to act on from m_model, so the
 * program must be driven before the model is told.
 */
#include "randomsession.h"

#include <QWindow>

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// A step after which the windows are other than the model says.
struct Mismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far beyond what the weights below make likely; a session still going then has gone wrong.
constexpr int MaxSteps = 50000;

// How often each action is drawn, on a question window and on the result window.
struct Weighted {
    int question;
    int result;
};
// Indexed by the value of Action, so the rows must keep the order of that enum. The weights are
// relative: the question column adds up to 101, so PressByMouse comes 18 times in 101 there. A 0
// is never drawn, which keeps option clicks off the result window.
constexpr std::array<Weighted, 16> Weights {{
    { 8, 0 },   // SelectOption1
    { 8, 0 },   // SelectOption2
    { 8, 0 },   // SelectOption3
    { 18, 30 }, // PressByMouse
    { 4, 5 },   // PressByCall
    { 0, 0 },   // CloseThroughFrame: only where the profile asks for it
    { 10, 10 }, // Tab
    { 6, 10 },  // Backtab
    { 14, 20 }, // Space
    { 5, 10 },  // Return
    { 3, 5 },   // Enter
    { 5, 10 },  // Escape
    { 3, 2 },   // Left
    { 3, 2 },   // Right
    { 3, 2 },   // Up
    { 3, 2 },   // Down
}};

// The keys, from Tab on in the order of the actions: what the keyboard sends and what the model hears.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    SessionModel::Key modelKey;
    QString name;
};
// key() finds a row by the action's distance from Tab: Space lies two after Tab and takes
// Strokes[2].
const std::array<Stroke, 10> Strokes {{
    { Qt::Key_Tab,     Qt::NoModifier,    SessionModel::Key::Tab,     u"Tab"_s },
    { Qt::Key_Backtab, Qt::ShiftModifier, SessionModel::Key::Backtab, u"Shift+Tab"_s },
    { Qt::Key_Space,   Qt::NoModifier,    SessionModel::Key::Space,   u"Space"_s },
    { Qt::Key_Return,  Qt::NoModifier,    SessionModel::Key::Return,  u"Return"_s },
    { Qt::Key_Enter,   Qt::KeypadModifier, SessionModel::Key::Enter,  u"Enter"_s },
    { Qt::Key_Escape,  Qt::NoModifier,    SessionModel::Key::Escape,  u"Escape"_s },
    { Qt::Key_Left,    Qt::NoModifier,    SessionModel::Key::Left,    u"Left"_s },
    { Qt::Key_Right,   Qt::NoModifier,    SessionModel::Key::Right,   u"Right"_s },
    { Qt::Key_Up,      Qt::NoModifier,    SessionModel::Key::Up,      u"Up"_s },
    { Qt::Key_Down,    Qt::NoModifier,    SessionModel::Key::Down,    u"Down"_s },
}};

// Gives "Form1/Command1" for a control and "Form1" for the window itself.
QString widgetName(const QWidget *widget)
{
    if (!widget)
        return u"nothing"_s;
    return widget->isWindow() ? widget->objectName()
                              : widget->window()->objectName() + u'/' + widget->objectName();
}

QString exitText(std::optional<int> exitCode)
{
    return exitCode ? QString::number(*exitCode) : u"running"_s;
}

Mismatch mismatch(const QString &what, const QString &expected, const QString &found)
{
    return Mismatch(u"%1: expected %2, found %3"_s.arg(what, expected, found).toStdString());
}

QString selection(bool selected)
{
    return selected ? u"selected"_s : u"not selected"_s;
}

QString presence(bool exists)
{
    return exists ? u"created"_s : u"absent"_s;
}

} // namespace

RandomSession::RandomSession(quint64 seed, bool verbose)
    : m_verbose(verbose)
    , m_random(seed)
{
    // Drawn even when the seed alone settles the profile. Of the 100 values, 0 to 3 close through
    // the frame, 4 to 15 make long runs and 16 to 99 are ordinary; seed 1000 is a multiple of 500
    // and gets WrongCountLimit whatever the draw.
    const int draw = random(0, 99);
    m_profile = seed % LimitSeedStep == 0 ? Profile::WrongCountLimit
              : draw < 4                  ? Profile::CloseThroughFrame
              : draw < 16                 ? Profile::LongWrongRuns
                                          : Profile::Ordinary;
    m_closeWindow = random(1, SessionModel::ResultWindow);
    m_closeAfter = random(0, 8);
    // The upper bound leaves out the result window, which has no wrong option to press.
    m_limitWindow = random(1, SessionModel::ResultWindow - 1);
}

RandomSession::Profile RandomSession::profile() const
{
    return m_profile;
}

int RandomSession::steps() const
{
    return m_steps;
}

QString RandomSession::failure() const
{
    return m_failure;
}

bool RandomSession::run()
{
    try {
        m_action = u"start"_s;
        QCoreApplication::processEvents();
        check();
        // The limit is looked at between step() calls, so a wrongRun() can take m_steps beyond it.
        while (!m_model.ended() && m_steps < MaxSteps)
            step();
        if (!m_model.ended())
            throw mismatch(u"the session"_s, u"ended"_s, u"still running"_s);
        // After "Выход" no handler runs any more: further presses change nothing.
        if (m_model.shownWindow() == SessionModel::ResultWindow) {
            for (int extra = random(0, 2); extra > 0; --extra)
                act(random(0, 1) ? Action::PressByMouse : Action::Space);
        }
        return true;
    } catch (const Mismatch &mismatch) {
        // act() counts the step before it checks, so the number is that of the failing action; 0
        // means the check at the start.
        m_failure = u"step %1 (%2): %3"_s.arg(m_steps).arg(m_action, QString::fromStdString(mismatch.what()));
        return false;
    }
}

void RandomSession::step()
{
    const int shown = m_model.shownWindow();
    // Counts the step() calls on this window after the first, so 0 marks its first call; a whole
    // wrongRun() counts as one.
    m_stepsOnWindow = shown == m_lastWindow ? m_stepsOnWindow + 1 : 0;
    m_lastWindow = shown;
    const bool question = shown != SessionModel::ResultWindow;

    // With >=, a window left too early hands the closing on: with m_closeWindow 3 and m_closeAfter
    // 5, leaving window 3 after two steps lets window 4 be closed in its sixth step().
    if (m_profile == Profile::CloseThroughFrame && shown >= m_closeWindow && m_stepsOnWindow >= m_closeAfter)
        act(Action::CloseThroughFrame);
    else if (m_profile == Profile::WrongCountLimit && shown == m_limitWindow && m_stepsOnWindow == 0)
        wrongRun(SessionModel::LargestWrongCount + random(1, 20));
    else if (m_profile == Profile::LongWrongRuns && question && m_stepsOnWindow == 0 && random(0, 2) == 0)
        wrongRun(random(20, 200));
    else
        act(randomAction());
}

// A wrong option selected and "Далее" pressed over and over, mostly through the button's own
// click (fast enough to go past the largest WrongCount), now and then by mouse or by Space;
// once in a while a wrong option, the same or the other one, is selected anew.
void RandomSession::wrongRun(int presses)
{
    // Held for the whole run, as a wrong answer leaves the same window shown.
    const int window = m_model.shownWindow();
    const auto selectWrong = [this, window] {
        int option = random(1, 3);
        while (option == SessionModel::rightOption(window))
            option = random(1, 3);
        act(Action(int(Action::SelectOption1) + option - 1));
    };
    selectWrong();
    for (int press = 0; press < presses; ++press) {
        if (random(0, 99) == 0)
            selectWrong();
        // Space presses the button just while Command1 has the focus; on an option it would act on
        // that option, so the draw falls back to click().
        const int how = random(0, 9);
        act(how == 0                                                      ? Action::PressByMouse
            : how == 1 && focus() == SessionModel::Focus::Command1 ? Action::Space
                                                                    : Action::PressByCall);
    }
}

// The branches act on the program first and tell the model afterwards; check() comes last, once
// the events that the action left waiting have been handled.
void RandomSession::act(Action action)
{
    switch (action) {
    case Action::SelectOption1:
    case Action::SelectOption2:
    case Action::SelectOption3:
        select(int(action) - int(Action::SelectOption1) + 1);
        break;
    case Action::PressByMouse:
    case Action::PressByCall:
        press(action);
        break;
    case Action::CloseThroughFrame:
        m_action = u"close %1 through its frame"_s.arg(shownName());
        m_run.window(shownName())->windowHandle()->close();
        m_model.closeShown();
        break;
    default:
        key(action);
        break;
    }
    ++m_steps;
    if (m_verbose)
        qInfo().noquote() << m_steps << m_action;
    QCoreApplication::processEvents();
    check();
}

void RandomSession::select(int option)
{
    m_action = u"%1: %2 clicked"_s.arg(shownName(), optionName(option));
    QTest::mouseClick(m_run.option(shownName(), optionName(option)), Qt::LeftButton);
    m_model.select(option);
}

void RandomSession::press(Action how)
{
    QPushButton *button = m_run.button(shownName());
    if (how == Action::PressByMouse) {
        m_action = u"%1: Command1 clicked"_s.arg(shownName());
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        m_action = u"%1: Command1 click()"_s.arg(shownName());
        button->click();
    }
    // Comes last, because the model may move on to the next window here, and shownName() with it.
    m_model.pressCommand1();
}

// The key goes to the shown window as the window system would send it, so it reaches the
// control that has the focus there.
void RandomSession::key(Action action)
{
    const Stroke &stroke = Strokes.at(std::size_t(int(action) - int(Action::Tab)));
    const QString focusBefore = widgetName(QApplication::focusWidget());
    // The focus is read from the program on both sides of the key and handed to the model; this
    // reading must come first, as the key may move the focus or switch windows.
    const SessionModel::Focus before = focus();
    QTest::keyClick(m_run.window(shownName())->windowHandle(), stroke.key, stroke.modifiers);
    const SessionModel::Focus after = focus();
    // Set after the key, as the text tells where the focus went; shownName() still gives the
    // window that got the key, since the model has not heard of it yet.
    m_action = u"%1: %2 on %3, focus then on %4"_s.arg(shownName(), stroke.name, focusBefore,
                                                        widgetName(QApplication::focusWidget()));
    m_model.keyPressed(stroke.modelKey, before, after);
}

RandomSession::Action RandomSession::randomAction()
{
    const bool question = m_model.shownWindow() != SessionModel::ResultWindow;
    std::array<int, Weights.size()> weights;
    for (std::size_t i = 0; i < Weights.size(); ++i)
        weights[i] = question ? Weights[i].question : Weights[i].result;
    std::discrete_distribution<int> draw(weights.begin(), weights.end());
    return Action(draw(m_random));
}

// Both bounds are included. The distribution is made anew for each call, so m_random holds all the
// state that later draws depend on.
int RandomSession::random(int lowest, int highest)
{
    return std::uniform_int_distribution<int>(lowest, highest)(m_random);
}

// Windows are numbered from 1 and 0 stands for none shown, so window 1 is AllWindows[0].
QString RandomSession::shownName() const
{
    return m_model.shownWindow() ? AllWindows[m_model.shownWindow() - 1] : QString();
}

// Goes by the object name alone, whichever window holds the control; no focus or another control
// gives Elsewhere. check() tests separately that the focus lies in the shown window.
SessionModel::Focus RandomSession::focus() const
{
    const QWidget *focused = QApplication::focusWidget();
    const QString name = focused ? focused->objectName() : QString();
    if (name == u"Option1")
        return SessionModel::Focus::Option1;
    if (name == u"Option2")
        return SessionModel::Focus::Option2;
    if (name == u"Option3")
        return SessionModel::Focus::Option3;
    if (name == u"Command1")
        return SessionModel::Focus::Command1;
    return SessionModel::Focus::Elsewhere;
}

// The whole program against the model: the end, the one shown window with the keyboard, and
// every window that exists. The texts of a mismatch are made only when there is one.
void RandomSession::check()
{
    if (!m_run.end.reports.isEmpty())
        throw mismatch(u"error reports"_s, u"none"_s, m_run.end.reports.join(u"; "));
    if (m_run.end.exitCode != m_model.exitCode())
        throw mismatch(u"the program's end"_s, exitText(m_model.exitCode()), exitText(m_run.end.exitCode));

    // Hidden windows are counted too, so a second instance is found even when it is never shown.
    std::array<int, SessionModel::ResultWindow> instances {};
    QStringList shown;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown.append(widget->objectName());
        for (qsizetype window = 0; window < AllWindows.size(); ++window)
            instances[std::size_t(window)] += widget->objectName() == AllWindows[window];
    }
    const QStringList expected = m_model.shownWindow() ? QStringList { shownName() } : QStringList {};
    // The whole lists are compared, so a second visible window, a message box included, is a
    // mismatch as well.
    if (shown != expected)
        throw mismatch(u"shown windows"_s, expected.join(u", "), shown.join(u", "));
    if (!m_model.ended()) {
        const QWidget *window = m_run.window(shownName());
        if (QApplication::activeWindow() != window)
            throw mismatch(u"active window"_s, shownName(), widgetName(QApplication::activeWindow()));
        const QWidget *focused = QApplication::focusWidget();
        // No focus at all is accepted; focus in another window is not.
        if (focused && focused->window() != window)
            throw mismatch(u"focus"_s, u"inside "_s + shownName(), widgetName(focused));
    }
    for (int window = 1; window <= SessionModel::ResultWindow; ++window)
        checkWindow(window, instances[std::size_t(window - 1)]);
}

// Each window exists once, from the moment the model says, with its Label2 caption, its
// WrongCount and its selection; a second load would have reset the count and the selection.
void RandomSession::checkWindow(int window, int instances)
{
    const QString &name = AllWindows[window - 1];
    const Form *form = m_run.toolkit.existingInstance(name);
    if (bool(form) != m_model.exists(window))
        throw mismatch(name, presence(m_model.exists(window)), presence(form));
    if (!form)
        return;
    if (instances != 1)
        throw mismatch(name + u" instances"_s, u"1"_s, QString::number(instances));
    // Filled at the first check that finds the window and then kept; the options stay null for the
    // result window, which returns before they are read.
    std::optional<Seen> &seen = m_seen[std::size_t(window - 1)];
    if (!seen) {
        seen = Seen { form->widget(), form->widget()->findChild<QLabel *>(u"Label2"_s), {} };
        if (window != SessionModel::ResultWindow) {
            for (int option = 1; option <= 3; ++option)
                seen->options[std::size_t(option - 1)] = m_run.option(name, optionName(option));
        }
    }
    // Has to precede the use of label2 and options, which belong to the window first seen and may
    // be gone with it.
    if (seen->window != form->widget())
        throw mismatch(name + u" instance"_s, u"the first one"_s, u"another one"_s);

    const std::string &expectedCaption = m_model.caption(window);
    const QString caption = seen->label2->text();
    if (caption != QLatin1StringView(expectedCaption.data(), qsizetype(expectedCaption.size())))
        throw mismatch(name + u" Label2"_s, u'"' + QString::fromStdString(expectedCaption) + u'"', u'"' + caption + u'"');
    if (window == SessionModel::ResultWindow)
        return;
    const int wrongCount = m_run.wrongCount(name);
    if (wrongCount != m_model.wrongCount(window))
        throw mismatch(name + u" WrongCount"_s, QString::number(m_model.wrongCount(window)), QString::number(wrongCount));
    for (int option = 1; option <= 3; ++option) {
        const bool selected = seen->options[std::size_t(option - 1)]->isChecked();
        // At most one option is expected to be selected; a value outside 1 to 3 expects none.
        const bool expectedSelected = m_model.selectedOption(window) == option;
        if (selected != expectedSelected)
            throw mismatch(name + u' ' + optionName(option), selection(expectedSelected), selection(selected));
    }
}
