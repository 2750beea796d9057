#include "resultlayout.h"

#include "fonts.h"

using namespace Qt::Literals::StringLiterals;

// Twips, relative to the client area.
const WindowLayout ResultLayout {
    .caption = u"Результат"_s,
    .client = {7875, 3570},
    .controls = {
        //  name         kind                  container    left   top  width height  caption
        { u"Label1"_s,   ControlKind::Label,   InWindow,    3030,  878,  1815,  375, u"Результат:"_s },
        { u"Label2"_s,   ControlKind::Label,   InWindow,    3600, 1478,   735,  495 },
        { u"Command1"_s, ControlKind::Button,  InWindow,    3360, 2198,  1215,  495, u"Выход"_s },
    },
    .tabOrder = { u"Command1"_s, u"Label2"_s, u"Label1"_s },
    .appearance = {
        { u"Label1"_s,   RegularFont, ForeColor::Black },
        { u"Label2"_s,   BoldFont,    ForeColor::Black },
        { u"Command1"_s, RegularFont },
    },
};
