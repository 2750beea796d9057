#pragma once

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
    QRadioButton *option(const QString &window, const QString &name) const
    {
        return this->window(window)->findChild<QRadioButton *>(name);
    }
    QPushButton *button(const QString &window) const
    {
        return this->window(window)->findChild<QPushButton *>(QStringLiteral("Command1"));
    }
    QString caption(const QString &window) const
    {
        return this->window(window)->findChild<QLabel *>(QStringLiteral("Label2"))->text();
    }
    qint16 wrongCount(const QString &window) const
    {
        return dynamic_cast<QuestionForm &>(*toolkit.existingInstance(window)).WrongCount();
    }

    void select(const QString &window, const QString &name) const
    {
        QTest::mouseClick(option(window, name), Qt::LeftButton);
    }
    void press(const QString &window) const { QTest::mouseClick(button(window), Qt::LeftButton); }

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
};
