/*
 * Builds the list of windows the toolkit can create, each as a name with a factory, and names the
 * one to start with.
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
        // The index is captured by value, as the factory may run after the loop has ended. It
        // picks layout and key row together: index 4 gives Form5 both.
        description.windows.append({AnswerKey[question].window, [question](const QString &name) {
            return std::make_unique<QuestionForm>(name, QuestionLayouts[question], AnswerKey[question]);
        }});
    }
    description.windows.append({u"Form11"_s, [](const QString &name) { return std::make_unique<Form11>(name); }});
    description.startWindow = u"Form1"_s;
    // The version text comes from the project's version in the build, like the version record's.
    description.metadata = {
        .version = QStringLiteral(PROGRAM_VERSION_TEXT),
        .icon = u":/icon/physicstest.ico"_s,
        .desktopEntry = u"physicstest"_s,
    };
    return description;
}
