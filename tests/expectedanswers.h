#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The answers of the ten questions as every test expects them, written by hand once and never
// read from the program: per question window, in the order the windows come, the mark of each
// wrong option, or HandsOver for the right one. The right answer of the last question window leads
// to the result window. Plain C++, so that the session model shares it.
inline constexpr std::string_view HandsOver;

struct ExpectedQuestion {
    std::string_view window;
    std::array<std::string_view, 3> marks; // Option1 to Option3
};

inline constexpr std::array<ExpectedQuestion, 10> ExpectedQuestions {{
    //  window  Option1     Option2     Option3
    { "Form1",  { "?",        HandsOver,  "???"     } },
    { "Form2",  { "?",        HandsOver,  "???"     } },
    { "Form3",  { "?",        "???",      HandsOver } },
    { "Form4",  { "?",        "???",      HandsOver } },
    { "Form5",  { HandsOver,  "?",        "???"     } },
    { "Form6",  { HandsOver,  "?",        "???"     } },
    { "Form7",  { "?",        "???",      HandsOver } },
    { "Form8",  { HandsOver,  "???",      "???"     } },
    { "Form9",  { HandsOver,  "???",      "?"       } },
    { "Form10", { "?",        HandsOver,  "?"       } },
}};

inline constexpr std::string_view ResultWindowName = "Form11";

// The option, 1 to 3, that answers the question rightly.
constexpr int rightOption(const ExpectedQuestion &question)
{
    for (std::size_t option = 0; option < question.marks.size(); ++option) {
        if (question.marks[option] == HandsOver)
            return int(option) + 1;
    }
    return 0;
}
