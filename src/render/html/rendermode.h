#pragma once

#include <QString>

namespace keft {

// The three ways a document is printed.
enum class RenderMode { Normal, PaymentReminder, DeliverySlip };

// The session's two flags; a reminder wins when both are set.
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

} // namespace keft
