#pragma once

#include "app/popovers/perform.h"
#include "records/shipping/shippingform.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace keft {

class CatalogueTable;
class Session;
class ShippingActions;

// The shipping popover: the current document's charge (switch, title, subtitle, amount, taxes, note) and the
// shipping catalogue. The document takes the charge on OK only; Cancel drops what was typed.
class ShippingPopover : public QWidget
{
    Q_OBJECT
public:
    ShippingPopover(Session &session, ShippingActions &actions, Perform perform, QWidget *parent = nullptr);

    // Shows the current document's charge and the page the settings choose.
    void prepare();
    std::optional<ShippingForm> readForm();
    CatalogueTable *catalogue() const { return m_catalogue; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &m_session;
    ShippingActions &m_actions;
    Perform m_perform;
    QTabWidget *m_tabs;
    QCheckBox *m_enabled;
    QWidget *m_title;
    QWidget *m_subtitle;
    QCheckBox *m_hasSubtitle;
    QLineEdit *m_amount;
    QCheckBox *m_taxes[3];
    QWidget *m_note;
    QLabel *m_hint;
    CatalogueTable *m_catalogue;
};

} // namespace keft
