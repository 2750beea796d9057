#pragma once

#include <QString>

#include <stdexcept>

// Raised by a toolkit call that fails. It leaves the running handler at once; the toolkit's
// dispatch turns it into the error report and the end of the program.
class ToolkitError : public std::runtime_error
{
public:
    explicit ToolkitError(const QString &message);
};
