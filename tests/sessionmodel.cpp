#include "sessionmodel.h"

#include "expectedanswers.h"

#include <cstdlib>

namespace {

// A blank before a number of zero or more, a minus sign before a negative one.
std::string tallyText(int value)
{
    std::string text = std::to_string(std::abs(value));
    text.insert(text.begin(), value < 0 ? '-' : ' ');
    return text;
}

int optionOf(SessionModel::Focus focus)
{
    switch (focus) {
    case SessionModel::Focus::Option1:
        return 1;
    case SessionModel::Focus::Option2:
        return 2;
    case SessionModel::Focus::Option3:
        return 3;
    case SessionModel::Focus::Command1:
    case SessionModel::Focus::Elsewhere:
        break;
    }
    return 0;
}

} // namespace

SessionModel::SessionModel()
{
    open(1);
}

int SessionModel::rightOption(int question)
{
    return ::rightOption(ExpectedQuestions.at(std::size_t(question - 1)));
}

void SessionModel::select(int option)
{
    if (ended() || m_shown == ResultWindow)
        return;
    window(m_shown).selected = option;
}

void SessionModel::pressCommand1()
{
    if (ended())
        return;
    if (m_shown == ResultWindow) {
        m_exitCode = 0;
        return;
    }
    Window &shown = window(m_shown);
    if (shown.selected == 0)
        return;
    const auto &marks = ExpectedQuestions[std::size_t(m_shown - 1)].marks;
    const std::string_view mark = marks[std::size_t(shown.selected - 1)];
    if (mark != HandsOver) {
        shown.caption = mark;
        if (shown.wrongCount < LargestWrongCount)
            ++shown.wrongCount;
        return;
    }
    shown.caption = tallyText(shown.wrongCount);
    open(m_shown + 1);
}

void SessionModel::closeShown()
{
    if (ended())
        return;
    m_shown = 0;
    m_exitCode = 0;
}

// The keyboard as the program has it: Command1 is neither a default nor a cancel button, so
// Return and Enter press it only while it has the focus, as Space does, and Escape changes
// nothing wherever the focus is; Tab and Shift+Tab only move the focus; Space presses the focused
// control; an arrow key moves the focus among the options of the window's one group and carries
// the selection along when the option it leaves was selected.
void SessionModel::keyPressed(Key key, Focus before, Focus after)
{
    if (ended())
        return;
    switch (key) {
    case Key::Space:
        if (before == Focus::Command1)
            pressCommand1();
        else if (optionOf(before) != 0)
            select(optionOf(before));
        break;
    case Key::Return:
    case Key::Enter:
        if (before == Focus::Command1)
            pressCommand1();
        break;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
        if (m_shown != ResultWindow && optionOf(before) != 0 && optionOf(after) != 0
            && optionOf(after) != optionOf(before) && window(m_shown).selected == optionOf(before))
            select(optionOf(after));
        break;
    case Key::Tab:
    case Key::Backtab:
    case Key::Escape:
        break;
    }
}

bool SessionModel::ended() const
{
    return m_exitCode.has_value();
}

std::optional<int> SessionModel::exitCode() const
{
    return m_exitCode;
}

int SessionModel::shownWindow() const
{
    return m_shown;
}

bool SessionModel::exists(int number) const
{
    return window(number).exists;
}

int SessionModel::selectedOption(int number) const
{
    return window(number).selected;
}

int SessionModel::wrongCount(int number) const
{
    return window(number).wrongCount;
}

const std::string &SessionModel::caption(int number) const
{
    return window(number).caption;
}

// The next window comes into being, loads and is shown; the one before it is hidden.
void SessionModel::open(int number)
{
    window(number) = Window { .exists = true, .selected = 0, .wrongCount = 0, .caption = {} };
    if (number == ResultWindow)
        showResult();
    m_shown = number;
}

// Every question window has written its count as its tally by now: 20 less the total, divided by
// 4 with the quotient cut toward zero.
void SessionModel::showResult()
{
    int total = 0;
    for (int question = 1; question < ResultWindow; ++question)
        total += window(question).wrongCount;
    window(ResultWindow).caption = tallyText((20 - total) / 4);
}

SessionModel::Window &SessionModel::window(int number)
{
    return m_windows.at(std::size_t(number - 1));
}

const SessionModel::Window &SessionModel::window(int number) const
{
    return m_windows.at(std::size_t(number - 1));
}
