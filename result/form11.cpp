/*
 * Turns the tallies left in the question windows' labels into a grade while the window loads; its
 * button ends the program.
 */
#include "form11.h"

#include "grading.h"
#include "resultlayout.h"
#include "tally.h"
#include "toolkit.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The question windows whose Label2 captions are read back, in this order.
const std::array<QString, 10> QuestionWindows { u"Form1"_s, u"Form2"_s, u"Form3"_s, u"Form4"_s,
                                                u"Form5"_s, u"Form6"_s, u"Form7"_s, u"Form8"_s,
                                                u"Form9"_s, u"Form10"_s };

} // namespace

Form11::Form11(QString name)
    : Form(std::move(name), ResultLayout)
{
}

void Form11::Load()
{
    ShowResult();
}

void Form11::Click()
{
    ExitProgram();
}

void Form11::ShowResult()
{
    std::array<double, 10> values;
    // Form10's tally is already there, since handOver writes it before Show starts this load.
    for (std::size_t i = 0; i < QuestionWindows.size(); ++i)
        values[i] = ParseTally(DefaultInstance(QuestionWindows[i]).label(u"Label2").Caption());
    // Tallies adding up to 3 give 20 - 3 = 17, and 17 / 4 truncates to 4, shown as " 4".
    label(u"Label2").setCaption(FormatTally(Grade(TotalWrong(values))));
}

void Form11::ExitProgram()
{
    EndProgram();
}
