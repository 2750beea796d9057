/*
 * A table that walks through the question windows in order: each row's next window is the window
 * of the row after it, and the last row leads to Form11. A changed answer key, first focus or tab
 * order has to be carried over into these rows.
 */
#include "answerscripts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Tab = u"Tab"_s;
const QString BackTab = u"shift+Tab"_s;
const QString Space = u"space"_s;
const QString Right = u"Right"_s;
const QString Left = u"Left"_s;
const QString Down = u"Down"_s;

} // namespace

// In the Form4 row, Tab, Tab goes from "Далее" to Option1. Right then moves just the focus to
// Option2, as nothing is selected yet, so Space has to select it before Tab, Space presses
// "Далее". On the way back, Right moves the selection along to Option3, and no extra Space is
// needed.
const QList<AnswerScript> AnswerScripts {
    // Form1 starts on Picture1, every other window on "Далее"; on Form8 Picture2 stands between
    // the options and "Далее".
    { u"Form1"_s, u"Option1"_s, u"?"_s, u"Option2"_s, u"Form2"_s,
      { Tab, Space, Tab, Space }, { BackTab, Right, Tab, Space } },
    { u"Form2"_s, u"Option1"_s, u"?"_s, u"Option2"_s, u"Form3"_s,
      { Tab, Tab, Space, Tab, Space }, { BackTab, Down, Tab, Space } },
    { u"Form3"_s, u"Option1"_s, u"?"_s, u"Option3"_s, u"Form4"_s,
      { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Right, Tab, Space } },
    { u"Form4"_s, u"Option2"_s, u"???"_s, u"Option3"_s, u"Form5"_s,
      { Tab, Tab, Right, Space, Tab, Space }, { BackTab, Right, Tab, Space } },
    { u"Form5"_s, u"Option2"_s, u"?"_s, u"Option1"_s, u"Form6"_s,
      { Tab, Tab, Right, Space, Tab, Space }, { BackTab, Left, Tab, Space } },
    { u"Form6"_s, u"Option3"_s, u"???"_s, u"Option1"_s, u"Form7"_s,
      { Tab, Tab, Right, Right, Space, Tab, Space }, { BackTab, Left, Left, Tab, Space } },
    { u"Form7"_s, u"Option1"_s, u"?"_s, u"Option3"_s, u"Form8"_s,
      { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Right, Tab, Space } },
    { u"Form8"_s, u"Option2"_s, u"???"_s, u"Option1"_s, u"Form9"_s,
      { Tab, Tab, Right, Space, Tab, Tab, Space }, { BackTab, BackTab, Left, Tab, Tab, Space } },
    { u"Form9"_s, u"Option3"_s, u"?"_s, u"Option1"_s, u"Form10"_s,
      { Tab, Tab, Right, Right, Space, Tab, Space }, { BackTab, Left, Left, Tab, Space } },
    { u"Form10"_s, u"Option1"_s, u"?"_s, u"Option2"_s, u"Form11"_s,
      { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Tab, Space } },
};

const QStringList ExitKeys { Space };
