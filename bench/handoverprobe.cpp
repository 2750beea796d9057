// A whole run of the program, started through its own entry and driven from inside it once Form1
// is on the screen: the right option of each question window is selected through the real
// widgets, and each hand-over is timed from the press of "Далее" to the end of the next window's
// first paint. Prints one line per hand-over, then the median and the largest; "Выход" ends the
// run as it ends the program.
#include "answerkey.h"
#include "firstpaint.h"
#include "program.h"
#include "runapplication.h"
#include "toolkit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A window not painted by then fails the run.
constexpr int PaintTimeoutMs = 5000;

// Milliseconds from the start of the action to the end of the window's first paint; negative
// when the window was not painted in time.
double timeToFirstPaint(const QString &window, const std::function<void()> &action)
{
    QEventLoop loop;
    QElapsedTimer timer;
    double elapsed = -1;
    FirstPaint watch(window, [&] {
        elapsed = timer.nsecsElapsed() / 1e6;
        loop.quit();
    });
    QCoreApplication::instance()->installEventFilter(&watch);
    timer.start();
    action();
    if (elapsed < 0) {
        QTimer::singleShot(PaintTimeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return elapsed;
}

QString rightOption(const AnswerKeyRow &row)
{
    const auto right = std::find(row.answers.begin(), row.answers.end(), RightAnswer);
    return u"Option%1"_s.arg(right - row.answers.begin() + 1);
}

QPushButton *command1(const QString &window)
{
    return DefaultInstance(window).widget()->findChild<QPushButton *>(u"Command1"_s);
}

void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QCoreApplication::exit(1);
}

void driveWholeRun()
{
    QList<double> times;
    for (const AnswerKeyRow &row : AnswerKey) {
        QWidget *window = DefaultInstance(row.window).widget();
        QTest::mouseClick(window->findChild<QRadioButton *>(rightOption(row)), Qt::LeftButton);
        QCoreApplication::processEvents();
        QPushButton *next = command1(row.window);
        const double elapsed = timeToFirstPaint(row.nextWindow, [next] {
            QTest::mouseClick(next, Qt::LeftButton);
        });
        if (elapsed < 0)
            return fail(u"%1 was not painted"_s.arg(row.nextWindow));
        std::printf("handover %s %s %.3f\n", qPrintable(row.window), qPrintable(row.nextWindow),
                    elapsed);
        times.append(elapsed);
    }

    // A clean run ends with the best grade; anything else means the run did not go as driven.
    const QString grade = DefaultInstance(u"Form11").label(u"Label2").Caption();
    if (grade != u" 5"_s)
        return fail(u"the result window shows \"%1\", not \" 5\""_s.arg(grade));

    std::sort(times.begin(), times.end());
    const double median = (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("median %.3f\nlargest %.3f\n", median, times.back());
    QTest::mouseClick(command1(u"Form11"_s), Qt::LeftButton);
}

void driveAfterForm1IsPainted()
{
    afterFirstPaint(u"Form1"_s, &driveWholeRun);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(driveAfterForm1IsPainted)

int main(int, char **argv)
{
    return runApplication(argv, physicsTest());
}
