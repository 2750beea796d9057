#pragma once

#include "expectedwindows.h"
#include "program.h"
#include "questionform.h"
#include "recordingend.h"
#include "toolkit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// One run of the real program in the test process: the toolkit started from the program's own
// application description, driven through the real widgets.
class TestRun
{
public:
    TestRun() { toolkit.start(); }

    QWidget *window(const QString &name) const
    {
        Form *form = toolkit.existingInstance(name);
        return form ? form->widget() : nullptr;
    }
    // Shows a window straight away, created and loaded first if need be, as a hand-over would.
    QWidget *showWindow(const QString &name)
    {
        toolkit.defaultInstance(name).Show();
        return window(name);
    }
    // A control of a window; nullptr when the window does not exist or has no such control.
    QRadioButton *option(const QString &window, const QString &name) const
    {
        const QWidget *form = this->window(window);
        return form ? form->findChild<QRadioButton *>(name) : nullptr;
    }
    QPushButton *button(const QString &window) const
    {
        const QWidget *form = this->window(window);
        return form ? form->findChild<QPushButton *>(QStringLiteral("Command1")) : nullptr;
    }
    // The caption of the window's Label2, or for a window that does not exist or has no Label2,
    // a text that says so, which no caption is.
    QString caption(const QString &window) const
    {
        const QWidget *form = this->window(window);
        const QLabel *label = form ? form->findChild<QLabel *>(QStringLiteral("Label2")) : nullptr;
        if (!label)
            return window + (form ? QStringLiteral(" has no Label2") : QStringLiteral(" does not exist"));
        return label->text();
    }
    // -1, which no WrongCount is, for a window that is not a question window or does not exist.
    qint16 wrongCount(const QString &window) const
    {
        const auto *question = dynamic_cast<const QuestionForm *>(toolkit.existingInstance(window));
        return question ? question->WrongCount() : -1;
    }

    // The steps of a run, each by mouse on the shown window. A step that cannot be taken, because
    // the window named is not the one shown or lacks the control, does nothing, says why in
    // `failure` and gives false; a test function takes each step inside QVERIFY2.
    bool select(const QString &window, const QString &name)
    {
        if (!isShown(window))
            return false;
        QRadioButton *button = option(window, name);
        if (!button)
            return fail(window + QStringLiteral(" has no ") + name);
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    bool press(const QString &window)
    {
        if (!isShown(window))
            return false;
        QPushButton *command = button(window);
        if (!command)
            return fail(window + QStringLiteral(" has no Command1"));
        QTest::mouseClick(command, Qt::LeftButton);
        return true;
    }
    // The right option of the question window selected and "Далее" pressed.
    bool answerRight(const QString &window)
    {
        const ExpectedQuestion *question = expectedQuestion(window);
        if (!question)
            return fail(window + QStringLiteral(" asks no question"));
        return select(window, optionName(rightOption(*question))) && press(window);
    }
    // Every question before the window answered rightly, in order, so that the window is shown
    // by the hand-over of the one before it.
    bool reach(const QString &window)
    {
        for (const QString &before : AllWindows) {
            if (before == window)
                return isShown(window);
            if (!answerRight(before))
                return false;
        }
        return fail(QStringLiteral("no window ") + window);
    }
    // Whether the window is the one shown; if not, `failure` names it and the windows shown.
    bool isShown(const QString &window)
    {
        failure.clear();
        const QStringList shown = shownWindows();
        if (shown == QStringList { window })
            return true;
        return fail(QStringLiteral("%1 is not the window shown; shown: %2")
                        .arg(window, shown.isEmpty() ? QStringLiteral("none") : shown.join(u", ")));
    }

    // The names of the windows on the screen, and how many instances of each window exist.
    QStringList shownWindows() const
    {
        QStringList shown;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                shown.append(widget->objectName());
        }
        return shown;
    }
    int instances(const QString &name) const
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->objectName() == name;
        return count;
    }

    RecordingEnd end;
    Toolkit toolkit { physicsTest(), end };
    QString failure;

private:
    bool fail(const QString &reason)
    {
        failure = reason;
        return false;
    }
};
