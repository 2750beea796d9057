/*
 * Carries a QString message through std::runtime_error as UTF-8 and back.
 */
#include "toolkiterror.h"

ToolkitError::ToolkitError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString ToolkitError::message() const
{
    return QString::fromStdString(what());
}
