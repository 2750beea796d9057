#pragma once

#include "applicationdescription.h"
#include "form.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class ProgramEnd;

// The running toolkit: the default-instance slots, the dispatch of handlers and the program's end.
class Toolkit
{
public:
    Toolkit(ApplicationDescription description, ProgramEnd &programEnd);
    ~Toolkit();
    Toolkit(const Toolkit &) = delete;
    Toolkit &operator=(const Toolkit &) = delete;

    static Toolkit &current();

    // Creates the start window's default instance, loads it and shows it.
    void start();

    // The window's one instance, created on the first reference and kept until the end.
    Form &defaultInstance(QStringView name);
    // The instance if it has been created, else nullptr; creates nothing.
    Form *existingInstance(QStringView name) const;

    // Runs a handler; an error it raises is reported and ends the program. After the end no
    // handler runs any more.
    void dispatch(const std::function<void()> &handler);
    void endProgram(int exitCode);
    bool hasEnded() const;
    int exitCode() const;

    // A window closed through its frame: once no window is visible, the program ends.
    void windowClosed(const Form &closed);

private:
    ApplicationDescription m_description;
    ProgramEnd &m_programEnd;
    std::map<QString, std::unique_ptr<Form>, std::less<>> m_instances;
    std::optional<int> m_exitCode;
};

// The default instance of a window, for the system's handlers.
Form &DefaultInstance(QStringView name);
// Ends the program at once with exit code 0.
void EndProgram();
