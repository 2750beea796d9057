#include "answerscripts.h"

#include "expectedwindows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Tab = u"Tab"_s;
const QString BackTab = u"shift+Tab"_s;
const QString Space = u"space"_s;
const QString Right = u"Right"_s;
const QString Left = u"Left"_s;
const QString Down = u"Down"_s;

// The wrong option tried on the window, and the keys; the mark, the right option and the window
// that follows come from the expected answers.
AnswerScript script(const QString &window, int wrong, const QStringList &wrongKeys, const QStringList &rightKeys)
{
    return { window,
             optionName(wrong),
             expectedMark(window, wrong),
             optionName(rightOption(*expectedQuestion(window))),
             AllWindows.value(AllWindows.indexOf(window) + 1),
             wrongKeys,
             rightKeys };
}

} // namespace

const QList<AnswerScript> AnswerScripts {
    // Form1 starts on Picture1, every other window on "Далее"; on Form8 Picture2 stands between
    // the options and "Далее".
    script(u"Form1"_s, 1, { Tab, Space, Tab, Space }, { BackTab, Right, Tab, Space }),
    script(u"Form2"_s, 1, { Tab, Tab, Space, Tab, Space }, { BackTab, Down, Tab, Space }),
    script(u"Form3"_s, 1, { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Right, Tab, Space }),
    script(u"Form4"_s, 2, { Tab, Tab, Right, Space, Tab, Space }, { BackTab, Right, Tab, Space }),
    script(u"Form5"_s, 2, { Tab, Tab, Right, Space, Tab, Space }, { BackTab, Left, Tab, Space }),
    script(u"Form6"_s, 3, { Tab, Tab, Right, Right, Space, Tab, Space }, { BackTab, Left, Left, Tab, Space }),
    script(u"Form7"_s, 1, { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Right, Tab, Space }),
    script(u"Form8"_s, 2, { Tab, Tab, Right, Space, Tab, Tab, Space }, { BackTab, BackTab, Left, Tab, Tab, Space }),
    script(u"Form9"_s, 3, { Tab, Tab, Right, Right, Space, Tab, Space }, { BackTab, Left, Left, Tab, Space }),
    script(u"Form10"_s, 1, { Tab, Tab, Space, Tab, Space }, { BackTab, Right, Tab, Space }),
};

const QStringList ExitKeys { Space };
