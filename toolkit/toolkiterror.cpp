/*
 * Stores the text as UTF-8, which errorInFlight() decodes again.
 */
#include "toolkiterror.h"

ToolkitError::ToolkitError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}
