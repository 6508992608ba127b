/*
 * Connects the document window's editing controls to the session for as long as one session is
 * shown. The constructor builds the item, shipping, client and template actions with this object
 * as their view, and builds the five popover contents that PopoverHost frames, plus the item
 * sheet. It wires the items tab's buttons and double click to the item actions through m_perform.
 * Item selection is kept equal in both directions between the table and the session's items
 * controller, and m_syncing stops one side echoing the other. The sort order is loaded from and
 * saved to the user defaults.
 */
#include "app/popovers/documentediting.h"

#include "app/mainwindow/itemstablemodel.h"
#include "app/mainwindow/popoverhost.h"
#include "app/popovers/addresspopover.h"
#include "app/popovers/discountpopover.h"
#include "app/popovers/itempopover.h"
#include "app/popovers/itemsheet.h"
#include "app/popovers/shippingpopover.h"
#include "app/popovers/templatepopover.h"
#include "records/calc/undostep.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>

namespace keft {

namespace {

// This is the sort combobox index of creation order, the only order in which rows can be reordered
// by hand.
constexpr int kByCreation = 1;

} // namespace

DocumentEditing::DocumentEditing(Session &session, DocumentWindow &window, PopoverHost &popovers,
                                 const DocumentTabs &tabs, ItemsTableModel &itemsModel, Perform perform,
                                 QWidget *parent)
    : QObject(parent)
    , m_session(session)
    , m_popovers(popovers)
    , m_tabs(tabs)
    , m_itemsModel(itemsModel)
    , m_perform(std::move(perform))
    , m_items(session, *this)
    , m_shipping(session, *this)
    , m_clients(session, *this)
    , m_templates(session, *this)
    , m_itemPopover(new ItemPopover(session, m_items, m_perform))
    , m_itemSheet(new ItemSheet(parent))
    , m_shippingPopover(new ShippingPopover(session, m_shipping, m_perform))
    , m_discountPopover(new DiscountPopover(session, m_perform))
    , m_addressPopover(new AddressPopover(session, m_clients, window, m_perform))
    , m_templatePopover(new TemplatePopover(session, m_templates, m_perform))
{
    // The host owns the frames; it only gets these contents to show.
    popovers.setContent(Popover::Item, m_itemPopover);
    popovers.setContent(Popover::Shipping, m_shippingPopover);
    popovers.setContent(Popover::Discount, m_discountPopover);
    popovers.setContent(Popover::Address, m_addressPopover);
    popovers.setContent(Popover::Template, m_templatePopover);
    // Cancel in the item and address popovers closes the frame the same way the actions do.
    connect(m_itemPopover, &ItemPopover::cancelled, this, &DocumentEditing::closeItemPopover);
    connect(m_addressPopover, &AddressPopover::cancelled, this, &DocumentEditing::closeAddressPopover);
    connect(m_discountPopover, &DiscountPopover::closed, this, [this] { m_popovers.close(Popover::Discount); });
    // The item is edited only when the sheet could write it, and both happen inside one undo step.
    connect(m_itemSheet, &ItemSheet::okClicked, this, [this] {
        m_perform([this] {
            UndoStep step(m_session.context());
            if (m_itemSheet->writeItem())
                m_items.editItem();
        });
    });

    QTableView *table = m_tabs.items;
    // The connections to tab widgets are collected because the tabs outlive this object; the
    // destructor cuts them.
    m_connections << connect(table, &QTableView::doubleClicked, this,
                             [this] { m_perform([this] { m_items.openEditItemSheet(); }); });
    m_connections << connect(m_tabs.editItem, &QPushButton::clicked, this,
                             [this] { m_perform([this] { m_items.openEditItemSheet(); }); });
    m_connections << connect(m_tabs.deleteItem, &QPushButton::clicked, this,
                             [this] { m_perform([this] { m_items.deleteItem(); }); });
    m_connections << connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                             &DocumentEditing::takeItemSelection);
    // After a model reset or a change in the controller, the table's selection is rebuilt from the
    // controller.
    m_connections << connect(&m_itemsModel, &QAbstractItemModel::modelReset, this, &DocumentEditing::selectItemRows);
    m_connections << connect(&session.itemsController, &ListController::selectionChanged, this,
                             &DocumentEditing::selectItemRows);
    // A stored order outside 0–3, such as 7, shows as 0, while reordering still follows the stored
    // value.
    const int order = int(session.defaults().value(setting::itemSortOrder));
    m_tabs.itemSortOrder->setCurrentIndex(order >= 0 && order <= 3 ? order : 0);
    m_connections << connect(m_tabs.itemSortOrder, &QComboBox::activated, this, &DocumentEditing::applySortOrder);
    m_itemsModel.setReorderable(order == kByCreation);
    m_items.sortOrder();
}

DocumentEditing::~DocumentEditing()
{
    // The connections are cut first, because ~QObject would only do so after the members these
    // slots use are already destroyed.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    // The popovers' frames stay with the window; what they hold works on this session and goes with it.
    for (QWidget *content : std::initializer_list<QWidget *>{m_itemPopover, m_shippingPopover, m_discountPopover,
                                                             m_addressPopover, m_templatePopover})
        delete content;
    // The sheet has the window as parent, so it is deleted here to go with the session.
    delete m_itemSheet;
}

ItemPopover *DocumentEditing::itemPopover() const
{
    return m_itemPopover;
}

ShippingPopover *DocumentEditing::shippingPopover() const
{
    return m_shippingPopover;
}

DiscountPopover *DocumentEditing::discountPopover() const
{
    return m_discountPopover;
}

AddressPopover *DocumentEditing::addressPopover() const
{
    return m_addressPopover;
}

TemplatePopover *DocumentEditing::templatePopover() const
{
    return m_templatePopover;
}

void DocumentEditing::applySortOrder(int order)
{
    // The order is saved before applying it, so the defaults already hold the new value.
    m_session.defaults().set(setting::itemSortOrder, order);
    m_itemsModel.setReorderable(order == kByCreation);
    m_perform([this] { m_items.applySortOrder(); });
}

void DocumentEditing::takeItemSelection()
{
    // Guarded, because the select call in selectItemRows emits selectionChanged again.
    if (m_syncing)
        return;
    QList<Record *> selected;
    const QList<Record *> &rows = m_itemsModel.arrangedObjects();
    // selectedRows gives one index per fully selected row; a row past the arranged objects is
    // skipped.
    for (const QModelIndex &index : m_tabs.items->selectionModel()->selectedRows())
        if (index.row() < rows.size())
            selected.append(rows[index.row()]);
    m_syncing = true;
    m_session.itemsController.setSelectedObjects(selected);
    m_syncing = false;
}

void DocumentEditing::selectItemRows()
{
    if (m_syncing)
        return;
    m_syncing = true;
    QItemSelection selection;
    const QList<Record *> &rows = m_itemsModel.arrangedObjects();
    // A selected item that is not among the arranged rows has index −1 and is skipped. Each
    // selected item spans column 0 to the last column, so the whole row is selected.
    for (Record *item : m_session.itemsController.selectedObjects())
        if (const int row = int(rows.indexOf(item)); row >= 0)
            selection.select(m_itemsModel.index(row, 0), m_itemsModel.index(row, m_itemsModel.columnCount() - 1));
    // ClearAndSelect replaces the old selection instead of adding to it.
    m_tabs.items->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_syncing = false;
}

void DocumentEditing::closeItemPopover()
{
    m_popovers.close(Popover::Item);
}

void DocumentEditing::scrollToSelectedItem()
{
    const QModelIndexList rows = m_tabs.items->selectionModel()->selectedRows();
    // Only the first selected row is scrolled into view.
    if (!rows.isEmpty())
        m_tabs.items->scrollTo(rows.first());
}

void DocumentEditing::focusQuantityField()
{
    m_itemPopover->focusQuantity();
}

void DocumentEditing::beginEditItemSheet(Record &item)
{
    m_itemSheet->edit(item);
}

void DocumentEditing::endEditItemSheet()
{
    m_itemSheet->accept();
}

void DocumentEditing::closeShippingPopover()
{
    m_popovers.close(Popover::Shipping);
}

void DocumentEditing::closeAddressPopover()
{
    m_popovers.close(Popover::Address);
}

void DocumentEditing::focusSubjectField()
{
    m_tabs.subject->setFocus(Qt::OtherFocusReason);
}

void DocumentEditing::closeTemplatePopover()
{
    m_popovers.close(Popover::Template);
}

} // namespace keft
