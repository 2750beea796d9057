// The program's own start, through the same entry as the program, ended right after Form1's
// first paint: what a user waits for before the first question is on the screen.
#include "firstpaint.h"
#include "program.h"
#include "runapplication.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

static void quitAfterForm1IsPainted()
{
    afterFirstPaint(u"Form1"_s, &QCoreApplication::quit);
}
Q_COREAPP_STARTUP_FUNCTION(quitAfterForm1IsPainted)

int main(int, char **argv)
{
    return runApplication(argv, physicsTest());
}
