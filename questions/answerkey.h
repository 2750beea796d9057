#pragma once

#include <QString>

#include <array>

// The entry of a row's right option: it writes no mark, it hands over to the next window.
inline const QString RightAnswer;

// What each option of a question window is when "Далее" finds it selected: a wrong option's
// mark, "?" or "???", or the right answer; and the window the right answer hands over to.
struct AnswerKeyRow {
    QString window;
    std::array<QString, 3> answers; // Option1 to Option3: a mark, or RightAnswer
    QString nextWindow;
};

extern const std::array<AnswerKeyRow, 10> AnswerKey;
