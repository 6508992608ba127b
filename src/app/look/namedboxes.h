#pragma once

#include "app/look/flatviews.h"
#include "app/look/gradientbox.h"

// The background views under the names the windows use; each carries its look, so placing one needs no set-up.
namespace keft {

#define KEFT_GRADIENT_BOX(Name, Kind)                                                                         \
    class Name : public GradientBox                                                                           \
    {                                                                                                         \
    public:                                                                                                   \
        explicit Name(QWidget *parent = nullptr) : GradientBox(BoxKind::Kind, parent) {}                      \
    };

KEFT_GRADIENT_BOX(ZKSheetBox, Sheet)
KEFT_GRADIENT_BOX(ZKTableCellBox, TableCell)
KEFT_GRADIENT_BOX(ZKWelcomeBox, Welcome)
KEFT_GRADIENT_BOX(ZKBlackBox, Black)
KEFT_GRADIENT_BOX(ZKGreenBox, Green)
KEFT_GRADIENT_BOX(ZKPinkBox, Pink)
#undef KEFT_GRADIENT_BOX

#define KEFT_SHADE_VIEW(Name, Shade)                                                                          \
    class Name : public LabelShadeView                                                                        \
    {                                                                                                         \
    public:                                                                                                   \
        explicit Name(QWidget *parent = nullptr) : LabelShadeView(LabelShade::Shade, parent) {}               \
    };

KEFT_SHADE_VIEW(ZKSmallLine, Quinary)
KEFT_SHADE_VIEW(ZKLightBackgroundBox, Quaternary)
KEFT_SHADE_VIEW(ZKBlueGradientBox, Tertiary)
#undef KEFT_SHADE_VIEW

// The sidebar family shares one look; the flipped ones differ in nothing a flat fill shows.
using ZKSidebarBox = SidebarBox;
using ZKDarkSidebarBox = SidebarBox;
using ZKBlueBox = SidebarBox;
class ZKDarkMonoSidebarBox : public SidebarBox
{
public:
    explicit ZKDarkMonoSidebarBox(QWidget *parent = nullptr) : SidebarBox(Mono, parent) {}
};

// Views that draw nothing of their own.
using ZKPopoverBackgroundView = QWidget;
using ZKDarkGrayBox = QWidget;
using ZKGrayBox = QWidget;

} // namespace keft
