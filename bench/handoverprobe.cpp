// A whole run through the ten question windows to the result window, driven in this process
// through the real widgets: each hand-over timed from the press of "Далее" to the end of the
// next window's first paint. Prints one line per hand-over, then the median and the largest.
#include "answerkey.h"
#include "firstpaint.h"
#include "program.h"
#include "recordingend.h"
#include "toolkit.h"

#include <QApplication>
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
    qApp->installEventFilter(&watch);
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
    const auto right = std::find(row.options.begin(), row.options.end(), Right);
    return u"Option%1"_s.arg(right - row.options.begin() + 1);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RecordingEnd end;
    Toolkit toolkit(physicsTest(), end);
    if (timeToFirstPaint(u"Form1"_s, [&] { toolkit.start(); }) < 0) {
        std::fprintf(stderr, "Form1 was not painted\n");
        return 1;
    }

    QList<double> times;
    for (const AnswerKeyRow &row : AnswerKey) {
        QWidget *window = toolkit.existingInstance(row.window)->widget();
        QTest::mouseClick(window->findChild<QRadioButton *>(rightOption(row)), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *next = window->findChild<QPushButton *>(u"Command1"_s);
        const double elapsed = timeToFirstPaint(row.nextWindow, [&] {
            QTest::mouseClick(next, Qt::LeftButton);
        });
        if (elapsed < 0) {
            std::fprintf(stderr, "%s was not painted\n", qPrintable(row.nextWindow));
            return 1;
        }
        std::printf("handover %s %s %.3f\n", qPrintable(row.window), qPrintable(row.nextWindow),
                    elapsed);
        times.append(elapsed);
    }

    // A clean run ends with the best grade; anything else means the run did not go as driven.
    const QString grade = toolkit.existingInstance(u"Form11"_s)->label(u"Label2").Caption();
    if (grade != u" 5"_s) {
        std::fprintf(stderr, "the result window shows \"%s\", not \" 5\"\n", qPrintable(grade));
        return 1;
    }

    std::sort(times.begin(), times.end());
    const double median = (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("median %.3f\nlargest %.3f\n", median, times.back());
    return 0;
}
