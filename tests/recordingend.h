#pragma once

#include "programend.h"

#include <QStringList>

#include <optional>

// Records the error reports and the end of the program instead of ending the test process.
class RecordingEnd : public ProgramEnd
{
public:
    void reportError(const QString &message) override { reports.append(message); }
    void end(int code) override { exitCode = code; }

    QStringList reports;
    std::optional<int> exitCode;
};
