#include "runapplication.h"

#include "programend.h"
#include "programmetadata.h"
#include "toolkit.h"

#include <QApplication>

int runApplication(char **argv, const ApplicationDescription &description)
{
    // The program takes nothing from its command line: Qt sees the program's name only.
    int argumentCount = 1;
    QApplication application(argumentCount, argv);
    applyProgramMetadata(description.metadata);
    // The program ends only through the toolkit: "Выход", an error, or the last visible window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    ApplicationEnd programEnd;
    Toolkit toolkit(description, programEnd);
    toolkit.start();
    if (toolkit.hasEnded())
        return toolkit.exitCode();
    return QApplication::exec();
}
