#pragma once

#include "app/popovers/cataloguepopover.h"
#include "records/shipping/shippingform.h"

#include <optional>

class QCheckBox;
class QLineEdit;

namespace keft {

class Session;
class ShippingActions;

// The shipping popover: the current document's charge (switch, title, subtitle, amount, taxes, note) and the
// shipping catalogue. The document takes the charge on OK only; Cancel drops what was typed.
class ShippingPopover : public CataloguePopover
{
    Q_OBJECT
public:
    ShippingPopover(Session &session, ShippingActions &actions, Perform perform, QWidget *parent = nullptr);

    // Shows the current document's charge and the page the settings choose.
    void prepare() override;
    std::optional<ShippingForm> readForm();

private:
    ShippingActions &m_actions;
    QCheckBox *m_enabled;
    QWidget *m_title;
    QWidget *m_subtitle;
    QCheckBox *m_hasSubtitle;
    QLineEdit *m_amount;
    QCheckBox *m_taxes[3];
    QWidget *m_note;
};

} // namespace keft
