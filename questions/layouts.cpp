/*
 * Gives the ten question windows their fixed shape as constant data: size, controls, tab order and
 * appearance. An entry is known only by its position: physicsTest pairs QuestionLayouts[i] with
 * AnswerKey[i], so moving an entry in one table alone would show a question with another one's
 * answers. QuestionForm looks its controls up by name, so Option1 to Option3 and Label2 must exist
 * under exactly these names in each entry. The shared constants stand above the table because
 * objects at namespace scope in one file are initialised from top to bottom, and the table is
 * built from them.
 */
#include "layouts.h"

#include "fonts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Container of Option3 on Form5, Form8 and Form10; the other controls sit directly in the window.
// The text must equal the picture's name in the same entry. Positions then count from the inside
// of Picture1, so the picture's own offset comes on top: on Form5, Option3 at 3700, 360 in a
// picture at 120, 120 lands at about 3820, 480 in the window, level with Option1 and Option2 at
// top 480. Switching the container without correcting left and top would shift the option.
const QString InPicture1 = u"Picture1"_s;

// Form1 takes the focus on its picture first; every other question window on its button.
const QStringList Form1TabOrder { u"Picture1"_s, u"Option1"_s, u"Option2"_s, u"Option3"_s,
                                  u"Command1"_s, u"Label2"_s };
// Independent of the stacking order in the controls list, and a control added to a window needs
// its name here too. Label2 has a place but is no stop for the Tab key: in the key scripts of the
// tests, two Tabs from Command1 reach Option1, by way of Picture1. The options count as one stop,
// with the arrow keys moving between them, and one more Tab wraps round to Command1.
const QStringList QuestionTabOrder { u"Command1"_s, u"Label2"_s, u"Picture1"_s, u"Option1"_s,
                                     u"Option2"_s, u"Option3"_s };
// Form8 is the one window with a second picture. Its name goes last, between Option3 and the wrap
// back to Command1, so two Tabs lead from the options to the button where the other windows need
// one; the key script for Form8 counts on that. The sum is a new list, so QuestionTabOrder stays
// as it is for the other windows, but a change made there reaches Form8 as well.
const QStringList Form8TabOrder = QuestionTabOrder + QStringList { u"Picture2"_s };

// Caption of Command1 in all ten entries. QuestionForm never compares against this text, so it can
// be reworded here for all the question windows at once. The button is 1215 twips wide in each
// entry, which is 1215 / 15 = 81 pixels, and a longer word has to fit into that in RegularFont.
const QString Next = u"Далее"_s;

// The marks and tallies in Label2 are black, but on Form4, whose Label2 takes the palette's
// window-text colour.
const QList<ControlAppearance> QuestionAppearance { { u"Command1"_s, RegularFont },
                                                    { u"Label2"_s, BoldFont, ForeColor::Black } };
// Used by the fourth entry alone, and different from QuestionAppearance only in the colour of
// Label2; a change to the fonts of one list has to be repeated in the other. The colour holds for
// whatever Label2 shows on Form4, the mark of a wrong option as well as the tally written at the
// hand-over, so it can differ from black under a desktop theme with light text. Command1 names no
// colour in either list.
const QList<ControlAppearance> Form4Appearance { { u"Command1"_s, RegularFont },
                                                 { u"Label2"_s, BoldFont, ForeColor::Palette } };

} // namespace

// Children of each container, topmost first; a control inside Picture1 follows Picture1.
// Twips, relative to the container.
const std::array<WindowLayout, 10> QuestionLayouts {{
    {
        .caption = u"1"_s,
        .client = {9285, 3405},
        .controls = {
            //  name         kind                  container    left   top  width height  caption
            { u"Command1"_s, ControlKind::Button,  InWindow,    4440, 2880,  1215,  495, Next },
            { u"Option3"_s,  ControlKind::Option,  InWindow,    2400, 1200,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    1680, 1200,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960, 1200,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,       0,    0,  9015, 2775, {}, u":/pictures/form1.bmp"_s },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    3360, 2880,   975,  495 },
        },
        .tabOrder = Form1TabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"2"_s,
        .client = {6870, 1860},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    1560,  920,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    1560,  630,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,    1560,  360,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,       0,    0,  8175, 1215, {}, u":/pictures/form2.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3240, 1320,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2400, 1320,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"3"_s,
        .client = {8835, 2490},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    5160,  960,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    3000,  960,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960,  960,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  8775, 1695, {}, u":/pictures/form3.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3720, 1920,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2640, 1920,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"4"_s,
        .client = {7125, 1980},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    5160,  960,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    3000,  960,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960,  960,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  6975, 1215, {}, u":/pictures/form4.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3240, 1440,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2280, 1440,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = Form4Appearance,
    },
    {
        .caption = u"5"_s,
        .client = {7140, 1380},
        .controls = {
            { u"Option2"_s,  ControlKind::Option,  InWindow,    2400,  480,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960,  480,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  6975,  615, {}, u":/pictures/form5.bmp"_s },
            { u"Option3"_s,  ControlKind::Option,  InPicture1,  3700,  360,   255,  255, u"Option3"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3000,  840,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2160,  840,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"6"_s,
        .client = {10575, 3300},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    5040, 1020,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    3000, 1020,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     840, 1020,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,       0,    0, 10575, 2655, {}, u":/pictures/form6.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    4800, 2760,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    3960, 2640,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"7"_s,
        .client = {7605, 1620},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    4560,  720,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    3120,  720,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960,  720,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  8295,  855, {}, u":/pictures/form7.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3120, 1080,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2400, 1080,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"8"_s,
        .client = {8790, 3585},
        .controls = {
            { u"Picture2"_s, ControlKind::Picture, InWindow,    1080, 1680,  4215, 1935, {}, u":/pictures/form8-picture2.bmp"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    3000, 1200,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960, 1200,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  8655, 1455, {}, u":/pictures/form8.bmp"_s },
            { u"Option3"_s,  ControlKind::Option,  InPicture1,  5040, 1080,   255,  255, u"Option3"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    6720, 2160,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    5880, 2160,   735,  495 },
        },
        .tabOrder = Form8TabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"9"_s,
        .client = {8235, 2805},
        .controls = {
            { u"Option3"_s,  ControlKind::Option,  InWindow,    2880, 1000,   255,  255, u"Option3"_s },
            { u"Option2"_s,  ControlKind::Option,  InWindow,    1920, 1000,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     840, 1000,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,       0,  120,  8175, 2055, {}, u":/pictures/form9.bmp"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    3600, 2280,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2760, 2280,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
    {
        .caption = u"10"_s,
        .client = {5415, 1590},
        .controls = {
            { u"Option2"_s,  ControlKind::Option,  InWindow,    2400,  720,   255,  255, u"Option2"_s },
            { u"Option1"_s,  ControlKind::Option,  InWindow,     960,  720,   255,  255, u"Option1"_s },
            { u"Picture1"_s, ControlKind::Picture, InWindow,     120,  120,  6495,  855, {}, u":/pictures/form10.bmp"_s },
            { u"Option3"_s,  ControlKind::Option,  InPicture1,  3600,  600,   255,  255, u"Option3"_s },
            { u"Command1"_s, ControlKind::Button,  InWindow,    2760, 1080,  1215,  495, Next },
            { u"Label2"_s,   ControlKind::Label,   InWindow,    2040, 1080,   735,  495 },
        },
        .tabOrder = QuestionTabOrder,
        .appearance = QuestionAppearance,
    },
}};
