#pragma once

#include "records/session/rendermode.h"

#include <QString>

namespace keft {

// The preview's two commands as one mode; a reminder wins when both are set.
inline RenderMode renderModeFromFlags(bool isReminderAction, bool isSlipAction)
{
    if (isReminderAction)
        return RenderMode::PaymentReminder;
    return isSlipAction ? RenderMode::DeliverySlip : RenderMode::Normal;
}

// What the reminder or slip sheet's fields hold. In those modes they replace the document's own title,
// conditions, miscellaneous text and footer, even when empty; a normal rendering ignores them.
struct ModeTexts
{
    QString letterTitle;
    QString conditions;
    QString miscellaneous;
    QString footer;
};

// The fields of both sheets. A rendering takes those of the mode the session's flags ask for, so a caller that
// renders in whatever mode was last set (the export sheet) cannot show one sheet's texts under the other's labels.
struct SheetTexts
{
    ModeTexts reminder;
    ModeTexts slip;

    // The reminder's or the slip's fields; none for a normal rendering.
    ModeTexts forMode(RenderMode mode) const
    {
        switch (mode) {
        case RenderMode::PaymentReminder:
            return reminder;
        case RenderMode::DeliverySlip:
            return slip;
        case RenderMode::Normal:
            break;
        }
        return {};
    }
};

} // namespace keft
