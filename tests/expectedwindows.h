#pragma once

#include "expectedanswers.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTest>

// The expected answers in the terms of the window tests: windows and options by their names.

inline QString expectedText(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size())).toString();
}

inline QString optionName(int option)
{
    return QStringLiteral("Option%1").arg(option);
}

// The windows in the order they come: the question windows, then the result window.
inline const QStringList QuestionWindows = [] {
    QStringList windows;
    for (const ExpectedQuestion &question : ExpectedQuestions)
        windows.append(expectedText(question.window));
    return windows;
}();
inline const QStringList AllWindows = QuestionWindows + QStringList { expectedText(ResultWindowName) };

// The row of a question window; nullptr for the result window or a name no window has.
inline const ExpectedQuestion *expectedQuestion(QStringView window)
{
    for (const ExpectedQuestion &question : ExpectedQuestions) {
        if (window == expectedText(question.window))
            return &question;
    }
    return nullptr;
}

// The mark that the option (1 to 3) of the question window writes; empty for the right option.
inline QString expectedMark(QStringView window, int option)
{
    return expectedText(expectedQuestion(window)->marks.at(std::size_t(option - 1)));
}

// One row per window of the list in a column "window", named after the window in lower case.
inline void addWindowRows(const QStringList &windows)
{
    QTest::addColumn<QString>("window");
    for (const QString &window : windows)
        QTest::newRow(qPrintable(window.toLower())) << window;
}
