/*
 * Builds the window list from two parallel arrays: the same index picks a question's layout and
 * its answer row. The factories capture that index and run only when the toolkit first needs the
 * window.
 */
#include "program.h"

#include "answerkey.h"
#include "form11.h"
#include "layouts.h"
#include "questionform.h"

using namespace Qt::Literals::StringLiterals;

ApplicationDescription physicsTest()
{
    ApplicationDescription description;
    for (std::size_t question = 0; question < AnswerKey.size(); ++question) {
        const AnswerKeyRow &row = AnswerKey[question];
        description.windows.append({row.window, [question] {
            return std::make_unique<QuestionForm>(QuestionLayouts[question], AnswerKey[question]);
        }});
    }
    description.windows.append({u"Form11"_s, [] { return std::make_unique<Form11>(); }});
    description.startWindow = u"Form1"_s;
    return description;
}
