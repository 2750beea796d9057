/*
 * Creates forms on demand, keeps them by name and runs handlers so that no exception leaves them.
 * The optional exit code is the shared state: once it is set, dispatch() and endProgram() do
 * nothing more. The free functions reach the one live Toolkit through a static pointer, so they
 * need it to exist.
 */
#include "toolkit.h"

#include "programend.h"
#include "toolkiterror.h"

#include <QtGlobal>

#include <exception>

using namespace Qt::Literals::StringLiterals;

static Toolkit *s_current = nullptr;

// What the report says of the error being handled: its own text, where it has one.
static QString errorInFlight()
{
    try {
        // Rethrows the current exception to learn its type; outside a catch block this would
        // terminate the process.
        throw;
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return u"Неизвестная ошибка."_s;
    }
}

Toolkit::Toolkit(ApplicationDescription description, ProgramEnd &programEnd)
    : m_description(std::move(description))
    , m_programEnd(programEnd)
{
    Q_ASSERT(!s_current);
    s_current = this;
}

Toolkit::~Toolkit()
{
    s_current = nullptr;
}

Toolkit &Toolkit::current()
{
    Q_ASSERT(s_current);
    return *s_current;
}

void Toolkit::start()
{
    // Going through dispatch() means that an unknown start window is reported like any handler's
    // error.
    dispatch([this] { defaultInstance(m_description.startWindow).Show(); });
}

Form &Toolkit::defaultInstance(QStringView name)
{
    if (Form *form = existingInstance(name))
        return *form;
    for (const WindowDescription &window : std::as_const(m_description.windows)) {
        if (window.name != name)
            continue;
        return *m_instances.emplace(window.name, window.create(window.name)).first->second;
    }
    throw ToolkitError(u"Окно %1 не описано в программе."_s.arg(name));
}

Form *Toolkit::existingInstance(QStringView name) const
{
    const auto found = m_instances.find(name);
    return found == m_instances.end() ? nullptr : found->second.get();
}

void Toolkit::dispatch(const std::function<void()> &handler)
{
    if (hasEnded())
        return;
    try {
        handler();
    } catch (...) {
        // A toolkit error, or any other that a handler lets out, whatever its type: none may
        // cross the event loop.
        m_exitCode = 1;
        // The exit code is already set, so handlers fired while the report is on screen are
        // dropped by dispatch().
        m_programEnd.reportError(errorInFlight());
        m_programEnd.end(1);
    }
}

void Toolkit::endProgram(int exitCode)
{
    if (hasEnded())
        return;
    m_exitCode = exitCode;
    m_programEnd.end(exitCode);
}

bool Toolkit::hasEnded() const
{
    return m_exitCode.has_value();
}

int Toolkit::exitCode() const
{
    return m_exitCode.value_or(0);
}

void Toolkit::windowClosed(const Form &closed)
{
    // The closing form is skipped because it may still count as visible at this moment.
    for (const auto &[name, form] : m_instances) {
        if (form.get() != &closed && form->isVisible())
            return;
    }
    endProgram(0);
}

Form &DefaultInstance(QStringView name)
{
    return Toolkit::current().defaultInstance(name);
}

void EndProgram()
{
    Toolkit::current().endProgram(0);
}
