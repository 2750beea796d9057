#pragma once

#include <QString>

#include <array>

// What a selected option does when "Далее" is pressed: a wrong one writes its mark, the right
// one (an empty mark) hands over to the next window.
inline const QString Right;

struct AnswerKeyRow {
    QString window;
    std::array<QString, 3> options; // Option1 to Option3: the mark, or Right
    QString nextWindow;
};

extern const std::array<AnswerKeyRow, 10> AnswerKey;
