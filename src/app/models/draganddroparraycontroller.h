#pragma once

#include "records/helpers/indexset.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>

namespace keft {

class Record;

// A table of records whose rows the user reorders by drag and drop, copies in from another table, or adds to
// by dropping a link. The table shows one column per attribute, edits go to the records (so through their
// object context and its undo). The arranged order is the controller's own: after a move it is no longer the
// order of the content it was given, until setArrangedObjects() is called again.
//
// A drag out of the table carries the dragged rows under the move type (an index set in a keyed archive).
// A drop from the same table moves those rows; with Ctrl held it is a copy, which inserts nothing. A drop that
// carries a property-list array under the copy type inserts one new record per element (objectFromPlist);
// one that carries a link inserts a new record (newObject). The inserted or moved rows become the selection.
class ZKDragAndDropArrayController : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString attribute;
        QString title; // shown as the header, through the string table
    };
    struct PasteboardTypes
    {
        QString move;
        QString copy;
    };
    static PasteboardTypes defaultTypes() { return {QStringLiteral("MOVED_ROWS_TYPE"), QStringLiteral("COPIED_ROWS_TYPE")}; }

    explicit ZKDragAndDropArrayController(QList<Column> columns, QObject *parent = nullptr);

    const QList<Record *> &arrangedObjects() const { return m_objects; }
    void setArrangedObjects(const QList<Record *> &objects);

    // A new record of the table's kind, for a dropped link; none set: links are refused.
    void setNewObject(std::function<Record *()> newObject) { m_newObject = std::move(newObject); }
    // A new record from one element of a copied array (null refuses that element); none set: copies refused.
    void setObjectFromPlist(std::function<Record *(const QVariant &)> objectFromPlist)
    {
        m_objectFromPlist = std::move(objectFromPlist);
    }

    // The table this controller serves: makes it the table's model and sets it up for row drags (single
    // selection, whole rows, move by default, copy and move offered to other applications).
    QTableView *tableView() const { return m_tableView; }
    void setTableView(QTableView *tableView);

    // Moves the rows at `indexes` so that they land just above the row that was at `toIndex`, in their
    // previous order; returns their new rows. With k of the indexes below `toIndex`, they start at toIndex - k.
    IndexSet moveObjectsInArrangedObjectsFromIndexes(const IndexSet &indexes, int toIndex);

    // The drop itself: `row` is the row the drop goes above (a negative row is the top); `fromOwnTable` when the
    // data was dragged out of this table. Answers whether anything was moved or inserted.
    bool acceptDrop(const QMimeData *data, int row, Qt::DropAction action, bool fromOwnTable);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

signals:
    // Rows the drop moved or inserted, to become the table's selection (setTableView() selects them).
    void dropped(const IndexSet &rows);

protected:
    ZKDragAndDropArrayController(QList<Column> columns, PasteboardTypes types, QObject *parent);

private:
    IndexSet insertObjects(const QList<Record *> &objects, int row);
    void select(const IndexSet &rows);
    void layOutRowsNow();

    QList<Column> m_columns;
    PasteboardTypes m_types;
    QList<Record *> m_objects;
    QPointer<QTableView> m_tableView;
    std::function<Record *()> m_newObject;
    std::function<Record *(const QVariant &)> m_objectFromPlist;
};

// The same for a second pair of tables in one window: its own pasteboard types keep drags between the pairs apart.
class ZKDragAndDropArrayController2 : public ZKDragAndDropArrayController
{
    Q_OBJECT
public:
    explicit ZKDragAndDropArrayController2(QList<Column> columns, QObject *parent = nullptr);
    static PasteboardTypes types() { return {QStringLiteral("MOVED_ROWS_TYPE_2"), QStringLiteral("COPIED_ROWS_TYPE_2")}; }
};

} // namespace keft
