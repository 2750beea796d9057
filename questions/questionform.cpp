#include "questionform.h"

#include "tally.h"
#include "toolkit.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

QuestionForm::QuestionForm(QString name, const WindowLayout &layout, const AnswerKeyRow &key)
    : Form(std::move(name), layout)
    , m_key(key)
{
}

qint16 QuestionForm::WrongCount() const
{
    return m_wrongCount;
}

void QuestionForm::Load()
{
    ResetWrongCount();
}

void QuestionForm::Click()
{
    CheckAnswer();
}

void QuestionForm::ResetWrongCount()
{
    m_wrongCount = 0;
}

// Three independent tests in a fixed order; each reads its option at the moment of its own test.
void QuestionForm::CheckAnswer()
{
    static const std::array<QString, 3> options { u"Option1"_s, u"Option2"_s, u"Option3"_s };
    for (std::size_t k = 0; k < options.size(); ++k) {
        if (option(options[k]).Value() != -1)
            continue;
        if (m_key.answers[k] == RightAnswer)
            handOver();
        else
            markWrong(m_key.answers[k]);
    }
}

void QuestionForm::markWrong(const QString &mark)
{
    label(u"Label2").setCaption(mark);
    // The count stops at the largest 16-bit value: the test goes on, the tally stays at its top.
    if (m_wrongCount < std::numeric_limits<qint16>::max())
        ++m_wrongCount;
}

// The label is written before the next window is shown, because the result window reads it
// while it loads inside Show; this window is hidden last. Hiding goes through this window's
// default instance, as every reference beyond a window's own controls and data does: that
// instance is this window itself.
void QuestionForm::handOver()
{
    label(u"Label2").setCaption(FormatTally(m_wrongCount));
    DefaultInstance(m_key.nextWindow).Show();
    DefaultInstance(name()).Hide();
}
