#pragma once

#include "app/mainwindow/documenttabs.h"
#include "app/popovers/perform.h"
#include "records/clients/clientactions.h"
#include "records/items/itemactions.h"
#include "records/shipping/shippingactions.h"
#include "records/templates/templateactions.h"

#include <QObject>
#include <QPointer>

class QTableView;

namespace keft {

class AddressPopover;
class DiscountPopover;
class DocumentWindow;
class ItemPopover;
class ItemSheet;
class ItemsTableModel;
class PopoverHost;
class Session;
class ShippingPopover;
class TemplatePopover;

// Editing the current document in the main window: the address, item, shipping, discount and template popovers,
// the item sheet and the items tab's order, edit and delete controls, each calling the document's rules. Lives as
// long as the window shows one session.
class DocumentEditing : public QObject, public ItemsView, public ShippingView, public AddressView, public TemplatesView
{
    Q_OBJECT
public:
    DocumentEditing(Session &session, DocumentWindow &window, PopoverHost &popovers, const DocumentTabs &tabs,
                    ItemsTableModel &itemsModel, Perform perform, QWidget *parent);
    ~DocumentEditing() override;

    ItemPopover *itemPopover() const;
    ItemSheet *itemSheet() const { return m_itemSheet; }
    ShippingPopover *shippingPopover() const;
    DiscountPopover *discountPopover() const;
    AddressPopover *addressPopover() const;
    TemplatePopover *templatePopover() const;
    ItemActions &itemActions() { return m_items; }

    // ItemsView
    void closeItemPopover() override;
    void scrollToSelectedItem() override;
    void focusQuantityField() override;
    void beginEditItemSheet(Record &item) override;
    void endEditItemSheet() override;
    // ShippingView
    void closeShippingPopover() override;
    // AddressView
    void closeAddressPopover() override;
    void focusSubjectField() override;
    // TemplatesView
    void closeTemplatePopover() override;

private:
    void applySortOrder(int order);
    void selectItemRows();
    void takeItemSelection();

    Session &m_session;
    PopoverHost &m_popovers;
    DocumentTabs m_tabs;
    ItemsTableModel &m_itemsModel;
    Perform m_perform;
    ItemActions m_items;
    ShippingActions m_shipping;
    ClientActions m_clients;
    TemplateActions m_templates;
    QPointer<ItemPopover> m_itemPopover;
    ItemSheet *m_itemSheet;
    QPointer<ShippingPopover> m_shippingPopover;
    QPointer<DiscountPopover> m_discountPopover;
    QPointer<AddressPopover> m_addressPopover;
    QPointer<TemplatePopover> m_templatePopover;
    QList<QMetaObject::Connection> m_connections;
    bool m_syncing = false;
};

} // namespace keft
