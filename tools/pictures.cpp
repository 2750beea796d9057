/*
 * Holds the question pictures as literal data: constants for colours, styles and alignments, then
 * one description per picture, and last the array that main walks to draw and write them. Nothing
 * is laid out here. A text that grows moves neither its neighbours nor the picture's edge, so
 * positions, sizes and figure coordinates have to be changed together. The file name of a
 * description becomes the name of the written file; two descriptions with the same name would
 * leave just the later picture.
 */
#include "pictures.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Inner spaces painted in the ground's own colour leave no trace, as in Form2, where both are
// Grey.
constexpr QRgb Grey = 0xffdddddd;
// On this ground Grey inner spaces do show: they are darker by 3, 2 and 6 levels of red, green and
// blue. Form3, Form6 and Form9 combine the two.
constexpr QRgb BlueGrey = 0xffe0dfe3;
constexpr QRgb White = 0xffffffff;

// Runs without a style are Regular, so just the vector symbols need one of these names.
constexpr TextStyle Bold = TextStyle::Bold;
constexpr TextStyle BoldItalic = TextStyle::BoldItalic;
constexpr TextStyle Subscript = TextStyle::BoldSubscript;

// The alignments name the point of the ink box that lies on the anchor, so the ink grows away from
// that point when a text changes. FigurePen tests for right, bottom and the two centres; left and
// top are what remains.
constexpr Qt::Alignment LeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
// Form1 lifts its note 3 off the time axis this way: 0 m/s is row 151, the offset is -5, so the
// ink ends in row 146.
constexpr Qt::Alignment LeftBottom = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment CentreTop = Qt::AlignHCenter | Qt::AlignTop;
// Used for the captions: their last ink row stays fixed and the width spreads to both sides. Ink 9
// columns wide has four on either side of the anchor; ink 10 wide has four to the left and five to
// the right.
constexpr Qt::Alignment CentreBottom = Qt::AlignHCenter | Qt::AlignBottom;
// The anchor is the last ink column, not the one after it: a box 14 wide anchored at column 91
// covers columns 78 to 91.
constexpr Qt::Alignment RightTop = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;

// Each line: the column of its first ink, its baseline row, its runs. The answers stand in the
// order of Option1, Option2 and Option3. Figures in picture pixels.

const PictureDescription Form1 {
    .fileName = u"form1.bmp"_s,
    .size = {622, 192},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 10, 20, {{ u"При равномерном движении велосипедиста сумма всех сил,"_s }} },
        { 10, 38, {{ u"действующих на него, равна нулю. Какой из графиков"_s }} },
        { 10, 57, {{ u"зависимости скорости от времени на рис. 1 соответствует"_s }} },
        { 10, 76, {{ u"такому движению?"_s }} },
    },
    .answers = {
        {  82, 94, {{ u"1"_s }} },
        { 133, 94, {{ u"2"_s }} },
        { 176, 94, {{ u"3"_s }} },
    },
    // Figure 1: three lines from 0 s, 3 m/s. The time axis' label ends past column 600, where the
    // picture box cuts the picture off.
    .figure = SpeedGraph {
        .origin = {464, 151},
        .lines = {
            { {0, 3}, {10, 5} },
            { {0, 3}, {10, 3} },
            { {0, 3}, {10, 0} },
        },
        .notes = {
            //  text     at (s, m/s)  offset    ink's point
            { u"1"_s, {10, 5}, {3, 0},  LeftMiddle },
            { u"2"_s, {10, 3}, {3, 0},  LeftMiddle },
            { u"3"_s, {10, 0}, {3, -5}, LeftBottom },
        },
        .caption = { u"Рис.1"_s, {524, 182}, CentreBottom },
    },
};

// The numbers of question and answers belong together: 20 N on 10 kg give 2 m/s², the second
// answer.
const PictureDescription Form2 {
    .fileName = u"form2.bmp"_s,
    .size = {464, 84},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 6, 19, {{ u"Как будет двигаться тело массой 10 кг под действием силы 20 Н?"_s }} },
    },
    .answers = {
        { 121, 37, {{ u"равномерно со скоростью 2 м/с"_s }} },
        { 121, 56, {{ u"равноускоренно с ускорением 2 м/с²"_s }} },
        { 121, 74, {{ u"будет покоиться"_s }} },
    },
};

// The spaces beside a symbol belong to the regular runs, so a bold run holds the symbol alone. In
// the figure the velocity starts 12 columns right of the ball's centre, twice the radius, clear of
// the outline, while the resultant starts at the centre. The three directions leave the dot's
// centre and are 16 pixels long each. Direction 3 points down like R, since acceleration has the
// direction of the resultant, so turning one arrow means turning the other. R has no index, hence
// the empty string.
const PictureDescription Form3 {
    .fileName = u"form3.bmp"_s,
    .size = {574, 107},
    .background = BlueGrey,
    .innerSpaces = Grey,
    .question = {
        { 5, 15, {{ u"На шарик, движущийся со скоростью "_s }, { u"v"_s, BoldItalic },
                  { u", действуют несколько сил."_s }} },
        { 5, 33, {{ u"Их равнодействующая "_s }, { u"R"_s, Bold },
                  { u" изображена на рис. 2(а). Какой вектор"_s }} },
        { 5, 52, {{ u"на рис. 2(б) указывает направление вектора ускорения?"_s }} },
    },
    .answers = {
        {  77, 70, {{ u"1"_s }} },
        { 218, 70, {{ u"2"_s }} },
        { 360, 70, {{ u"3"_s }} },
    },
    // Figure 2: (a) above, (b) below.
    .figure = BallFigure {
        .letters = {
            { u"а)"_s, {501, 23}, LeftMiddle },
            { u"б)"_s, {501, 62}, LeftMiddle },
        },
        .ball = {537, 21},
        .ballRadius = 6,
        .resultant = { {537, 21}, {537, 34} },
        .resultantLabel = { u"R"_s, {}, {541, 38}, LeftBottom },
        .velocity = { {549, 21}, {563, 21} },
        .velocityLabel = { u"v"_s, {561, 15}, CentreBottom },
        .dot = {540, 50},
        .dotRadius = 2,
        .directions = {
            { {540, 50}, {524, 50} },
            { {540, 50}, {556, 50} },
            { {540, 50}, {540, 66} },
        },
        .directionNumbers = {
            { u"1"_s, {524, 55}, LeftTop },
            { u"2"_s, {556, 55}, RightTop },
            { u"3"_s, {540, 69}, CentreTop },
        },
        .caption = { u"Рис.2"_s, {536, 97}, CentreBottom },
    },
};

// The forces of the collision are equal, so 30 t × 6 m/s² = 180 kN, and 180 / 12 gives 15 t, the
// third answer. Baselines are set line by line (14, 32, 51), not by a fixed step, so moving one
// line leaves the others where they are.
const PictureDescription Form4 {
    .fileName = u"form4.bmp"_s,
    .size = {470, 79},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 4, 14, {{ u"Железнодорожный вагон массой 30т столкнулся с другим"_s }} },
        { 4, 32, {{ u"вагоном. При этом первый вагон получил ускорение 6 м/с²,"_s }} },
        { 4, 51, {{ u"а второй — ускорение 12 м/с². Какова масса второго вагона?"_s }} },
    },
    .answers = {
        {  75, 69, {{ u"30т"_s }} },
        { 217, 69, {{ u"20т"_s }} },
        { 360, 69, {{ u"15т"_s }} },
    },
};

// 40 N / 2 m/s² = 20 kg, the first answer.
const PictureDescription Form5 {
    .fileName = u"form5.bmp"_s,
    .size = {468, 43},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 5, 16, {{ u"Найдите массу тела, которому сила 40 Н придаёт ускорение 2 м/с²."_s }} },
    },
    .answers = {
        {  76, 34, {{ u"20 кг"_s }} },
        { 175, 34, {{ u"80 кг"_s }} },
        { 264, 34, {{ u"40 кг"_s }} },
    },
};

// The last column is 702, white from top to bottom. The graph's points are in seconds and metres
// per second: speed rises by 0.75 m/s² up to 4 s, stays at 3 m/s until 6 s and falls at the same
// rate to 0 at 10 s. Notes 1, 2 and 3 sit at the middles of these stretches, such as (2, 1.5) for
// the first, and their offsets push them off the line; a changed point needs its notes changed
// too.
const PictureDescription Form6 {
    .fileName = u"form6.bmp"_s,
    .size = {703, 175},
    .background = BlueGrey,
    .innerSpaces = Grey,
    .question = {
        { 4, 26, {{ u"На рис. 3 показано, как изменяется скорость тела с течением времени."_s }} },
        { 4, 44, {{ u"На каком участке движения сумма всех сил, действующих на тело,"_s }} },
        { 4, 63, {{ u"не равна нулю и направлена так же, как скорость тела?"_s }} },
    },
    .answers = {
        {  80, 81, {{ u"1"_s }} },
        { 221, 81, {{ u"2"_s }} },
        { 359, 81, {{ u"3"_s }} },
    },
    .lastColumn = White,
    // Figure 3: one broken line, rising, level and falling.
    .figure = SpeedGraph {
        .origin = {546, 138},
        .lines = {
            { {0, 0}, {4, 3}, {6, 3}, {10, 0} },
        },
        .notes = {
            { u"1"_s, {2, 1.5}, {-7, 0}, RightMiddle },
            { u"2"_s, {5, 3},   {0, -4}, CentreBottom },
            { u"3"_s, {8, 1.5}, {5, 0},  LeftMiddle },
        },
        .caption = { u"Рис.3"_s, {610, 169}, CentreBottom },
    },
};

// The thread is pulled with 100 N at both ends, and that is its tension: the pulls do not add up
// to 200 N.
const PictureDescription Form7 {
    .fileName = u"form7.bmp"_s,
    .size = {499, 59},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 5, 15, {{ u"К концам нити прикреплены динамометры. Два мальчика тянут за них,"_s }} },
        { 5, 33, {{ u"каждый с силой 100 Н. Что покажет каждый динамометр?"_s }} },
    },
    .answers = {
        {  76, 52, {{ u"0 Н"_s }} },
        { 218, 52, {{ u"200 Н"_s }} },
        { 313, 52, {{ u"100 Н"_s }} },
    },
};

// A subscript is a run of its own directly after its letter, without a space. Figure 4, which the
// text refers to, is a separate picture, Form8Picture2.
const PictureDescription Form8 {
    .fileName = u"form8.bmp"_s,
    .size = {579, 93},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 3, 14, {{ u"На рис. 4 показаны направление и точка приложения силы "_s }, { u"F"_s, Bold },
                  { u"1"_s, Subscript }, { u", действующей"_s }} },
        { 3, 32, {{ u"на первую тележку при её столкновении со второй тележкой. В каком"_s }} },
        { 3, 50, {{ u"случае правильно изображены направление и точки приложения силы "_s },
                  { u"F"_s, Bold }, { u"2"_s, Subscript }, { u","_s }} },
        { 3, 69, {{ u"действующей со стороны первой на вторую тележку?"_s }} },
    },
    .answers = {
        {  79, 87, {{ u"1"_s }} },
        { 216, 87, {{ u"2"_s }} },
        { 358, 87, {{ u"3"_s }} },
    },
};

// The outer edge of a label stands in the column of its arrow's tip, which is body + point +
// force. For the first cart that is 92 + 16 - 36 = 72, for case 1 it is 9 + 46 + 36 = 91, so a
// moved cart or a new force needs a new label anchor. Case 1 is the one that shows a force equal
// and opposite to F1.
const PictureDescription Form8Picture2 {
    .fileName = u"form8-picture2.bmp"_s,
    .size = {266, 127},
    .background = BlueGrey,
    .innerSpaces = BlueGrey,
    .question = {},
    .answers = {},
    // Figure 4: the first cart, then the second cart once for every case. F1 starts a quarter of
    // the body's length from its left end; case 1 mirrors that point and keeps F1's length (36 px),
    // case 2 is three fifths of it, case 3 starts at F1's point and is 1.6 times as long.
    .figure = CartFigure {
        .carts = {
            //  body      point  force  label                                  case
            { {92, 18},   16,   -36,  { u"F"_s, u"1"_s, {72, 7},   LeftTop },  {} },
            { {9, 66},    46,    36,  { u"F"_s, u"2"_s, {91, 53},  RightTop }, u"1"_s },
            { {97, 66},   46,    22,  { u"F"_s, u"2"_s, {165, 53}, RightTop }, u"2"_s },
            { {184, 66},  16,    57,  { u"F"_s, u"2"_s, {257, 53}, RightTop }, u"3"_s },
        },
        .caption = { u"Рис.4"_s, {124, 120}, CentreBottom },
    },
};

// Strokes and notes are given in fractions of the axes, unlike the seconds and metres per second
// of SpeedGraph. With a height of 42, one third is 14 rows and two thirds 28 rows above the time
// axis. The divisions need the decimal point: 2 / 3 in integers is 0 and would shrink a stroke to
// its start. The notes repeat the right ends of their strokes, so both change together.
const PictureDescription Form9 {
    .fileName = u"form9.bmp"_s,
    .size = {550, 143},
    .background = BlueGrey,
    .innerSpaces = Grey,
    .question = {
        { 4, 17, {{ u"На рис. 5(а) показано, как изменяется скорость тела с течением времени."_s }} },
        { 4, 35, {{ u"Какой из графиков на рис. 5(б) выражает зависимость равнодействующей"_s }} },
        { 4, 54, {{ u"всех сил, приложенных к телу, от времени?"_s }} },
    },
    .answers = {
        {  76, 72, {{ u"1"_s }} },
        { 145, 71, {{ u"2"_s }} },
        { 211, 71, {{ u"3"_s }} },
    },
    // Figure 5: (a) a constant speed; (b) a resultant of zero on the time axis, a constant one at a
    // third of the axis and a rising one from the same start to twice that height.
    .figure = SmallGraphFigure {
        .graphs = {
            {
                .origin = {353, 94},
                .width = 44,
                .height = 42,
                .vertical = u"v"_s,
                .letter = u"а)"_s,
                .strokes = { { {0, 0.5}, {0.8, 0.5} } },
                .notes = {},
            },
            {
                .origin = {457, 94},
                .width = 43,
                .height = 42,
                .vertical = u"R"_s,
                .letter = u"б)"_s,
                .strokes = {
                    { {0, 0},       {2.0 / 3, 0} },
                    { {0, 1.0 / 3}, {2.0 / 3, 1.0 / 3} },
                    { {0, 1.0 / 3}, {2.0 / 3, 2.0 / 3} },
                },
                // 2 and 1 one background row apart, 1 a row above the time axis.
                .notes = {
                    { u"1"_s, {2.0 / 3, 0},       {3, -2}, LeftBottom },
                    { u"2"_s, {2.0 / 3, 1.0 / 3}, {3, -1}, LeftMiddle },
                    { u"3"_s, {2.0 / 3, 2.0 / 3}, {3, 0},  LeftMiddle },
                },
            },
        },
        .caption = { u"Рис.5"_s, {433, 131}, CentreBottom },
    },
};

// 40 N / 0.5 m/s² makes the mass 80 kg, so 1 m/s² takes 80 N, the second answer.
const PictureDescription Form10 {
    .fileName = u"form10.bmp"_s,
    .size = {358, 62},
    .background = Grey,
    .innerSpaces = Grey,
    .question = {
        { 3, 14, {{ u"Сила 40 Н сообщает телу ускорение 0,5 м/с²."_s }} },
        { 3, 32, {{ u"Какая сила сообщит этому телу ускорение 1 м/с²?"_s }} },
    },
    .answers = {
        {  74, 51, {{ u"20 Н"_s }} },
        { 173, 51, {{ u"80 Н"_s }} },
        { 263, 51, {{ u"60 Н"_s }} },
    },
};

} // namespace

// The array copies the descriptions during static initialisation, which runs from top to bottom
// within a source file, so it has to stay below them. A new picture needs its name in the list and
// a larger count; a count that is too large would compile and leave a blank description at the
// end.
const std::array<PictureDescription, 11> Pictures {
    Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form8Picture2, Form9, Form10,
};
