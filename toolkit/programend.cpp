/*
 * Implements the program's end with Qt's message box and event loop.
 */
#include "programend.h"

#include <QCoreApplication>
#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

void ApplicationEnd::reportError(const QString &message)
{
    QMessageBox::critical(nullptr, u"Ошибка"_s, u"Ошибка выполнения программы:\n%1"_s.arg(message));
}

void ApplicationEnd::end(int exitCode)
{
    // Has no effect before exec(), hence runApplication's own check.
    QCoreApplication::exit(exitCode);
}
