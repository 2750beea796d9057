#pragma once

#include <QString>

// How the program ends: the one place that reports an unhandled error and ends the process,
// so that tests can watch both without ending the test process.
class ProgramEnd
{
public:
    virtual ~ProgramEnd() = default;
    virtual void reportError(const QString &message) = 0;
    virtual void end(int exitCode) = 0;
};

// The real end: a message box for the error, then the event loop's end with the exit code.
class ApplicationEnd : public ProgramEnd
{
public:
    void reportError(const QString &message) override;
    void end(int exitCode) override;
};
