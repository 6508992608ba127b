#pragma once

#include "records/shipping/shippingform.h"

#include <QDateTime>
#include <QList>

namespace keft {

class ObjectContext;
class Record;
class Session;

class ShippingView
{
public:
    virtual ~ShippingView() = default;
    virtual void closeShippingPopover() {}
};

// The first catalogue entry, in the given order, with the form's title (exact, case sensitive) and its amount in
// single precision; subtitle, note and tax flags play no part.
Record *findRecentShippingDuplicate(const QList<Record *> &entries, const ShippingForm &form);
Record *insertRecentShipping(ObjectContext &context, const ShippingForm &form, const QDateTime &now);

// The shipping popover's confirm and cancel, and taking a charge from the shipping catalogue.
class ShippingActions
{
public:
    ShippingActions(Session &session, ShippingView &view);

    // Writes the popover's charge into the current document, recomputes, closes and remembers the charge.
    void closeShippingPopover(const ShippingForm &form);
    // Closes without touching the document: what was typed is dropped, so the totals never disagree with the charge.
    void cancelShippingPopover();
    void selectRecentShipping();

private:
    void recalculate(Record &document);

    Session &m_session;
    ShippingView &m_view;
};

} // namespace keft
