#pragma once

#include "records/items/itemform.h"

namespace keft {

class Record;
class Session;

// What the item operations ask of the main window: its item popover, items table and edit sheet.
class ItemsView
{
public:
    virtual ~ItemsView() = default;
    virtual void closeItemPopover() {}
    virtual void scrollToSelectedItem() {}
    virtual void focusQuantityField() {}
    virtual void beginEditItemSheet(Record &item) { Q_UNUSED(item) }
    virtual void endEditItemSheet() {}
    virtual void setEditItemButtonOn() {}
};

// The current document's lines: adding from the popover (and remembering in the catalogue), taking a catalogue
// entry into the popover, deleting after confirmation, the edit sheet and the order of the items list. Lives as long
// as the session: the delayed scroll calls back into it.
class ItemActions
{
public:
    ItemActions(Session &session, ItemsView &view);

    void addItem(const ItemForm &form);
    // Fills `form` from the selected catalogue entry; the quantity keeps what it holds. False when none is selected.
    bool addItemRecent(ItemForm &form);
    void deleteItem();
    void openEditItemSheet();
    void editItem();
    // Orders the items list by the setting itemSortOrder: 1 creation time, 2 title, 3 gross amount, else unsorted.
    void sortOrder();
    void applySortOrder() { sortOrder(); }
    void delayedScroll();

private:
    void itemDeleteWarningSheetDidEnd(int answer);
    void scheduleScroll();

    Session &m_session;
    ItemsView &m_view;
};

} // namespace keft
