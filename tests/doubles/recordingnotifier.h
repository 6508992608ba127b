#pragma once

#include "exchange/notifications/notifier.h"

#include <vector>

namespace keft {

// Keeps the delivered notifications; a click is played with click(). Header-only, so the doubles library needs
// nothing beyond the records.
class RecordingNotifier final : public Notifier
{
public:
    bool isAvailable() override { return available; }
    bool deliver(const InvoiceNotification &notification) override
    {
        delivered.push_back(notification);
        return available;
    }
    void click(const QString &uniqueID) { emit activated(uniqueID); }

    bool available = true;
    std::vector<InvoiceNotification> delivered;
};

} // namespace keft
