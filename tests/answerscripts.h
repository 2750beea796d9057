#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One question answered wrong and then right, by mouse (the options) or by keyboard (the keys,
// in xdotool's names). The wrong keys start from the window's first focus and end on "Далее";
// the right keys go on from there.
struct AnswerScript {
    QString window;
    QString wrong;
    QString mark;
    QString right;
    QString next;
    QStringList wrongKeys;
    QStringList rightKeys;
};

// The keys written by hand from the expected answers and the tab order. Tab enters an option group at the
// option that last had the focus (Option1 in a new window); an arrow key moves the focus within
// the group and, from a selected option, the selection with it.
extern const QList<AnswerScript> AnswerScripts;

// "Выход" has the focus when the result window is shown.
extern const QStringList ExitKeys;
