/*
 * Holds the marks and successors that QuestionForm follows by reference, chaining Form1 through
 * Form10 to Form11.
 */
#include "answerkey.h"

using namespace Qt::Literals::StringLiterals;

const std::array<AnswerKeyRow, 10> AnswerKey {{
    // window        Option1        Option2        Option3          next window
    { u"Form1"_s,  { u"?"_s,        RightAnswer,   u"???"_s      }, u"Form2"_s },
    { u"Form2"_s,  { u"?"_s,        RightAnswer,   u"???"_s      }, u"Form3"_s },
    { u"Form3"_s,  { u"?"_s,        u"???"_s,      RightAnswer   }, u"Form4"_s },
    { u"Form4"_s,  { u"?"_s,        u"???"_s,      RightAnswer   }, u"Form5"_s },
    { u"Form5"_s,  { RightAnswer,   u"?"_s,        u"???"_s      }, u"Form6"_s },
    { u"Form6"_s,  { RightAnswer,   u"?"_s,        u"???"_s      }, u"Form7"_s },
    { u"Form7"_s,  { u"?"_s,        u"???"_s,      RightAnswer   }, u"Form8"_s },
    { u"Form8"_s,  { RightAnswer,   u"???"_s,      u"???"_s      }, u"Form9"_s },
    { u"Form9"_s,  { RightAnswer,   u"???"_s,      u"?"_s        }, u"Form10"_s },
    { u"Form10"_s, { u"?"_s,        RightAnswer,   u"?"_s        }, u"Form11"_s },
}};
