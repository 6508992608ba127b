/*
 * A Qt table model over an ordered list of record pointers, with one column per attribute.
 * setTableView attaches a QTableView, and mimeData packs dragged row numbers into a keyed archive
 * under the move type. Drops come through dropMimeData into acceptDrop, which moves rows within
 * this table, builds records from a copied property-list array, or makes one new record for
 * dropped URLs. A successful drop emits dropped, and the attached view selects those rows.
 * setArrangedObjects replaces the whole list but reports a single inserted or removed run as such.
 */
#include "app/models/draganddroparraycontroller.h"

#include "records/helpers/localizedstring.h"
#include "records/plist/keyedarchive.h"
#include "records/plist/plistfile.h"
#include "records/store/record.h"

#include <QItemSelectionModel>
#include <QMimeData>
#include <QTableView>

#include <limits>
#include <optional>

namespace keft {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
const QString kPlainText = QStringLiteral("text/plain");

// Row data that knows the table it was dragged from.
class RowsMimeData : public QMimeData
{
public:
    explicit RowsMimeData(const ZKDragAndDropArrayController *source)
        : source(source)
    {
    }
    // Compared only by identity in dropMimeData, to recognise a drag out of this very controller;
    // it is never dereferenced.
    const ZKDragAndDropArrayController *const source;
};

// Each row is stored as a qint64 in a variant list; unarchivedIndexes reads them back the same
// way.
QByteArray archivedIndexes(const IndexSet &indexes)
{
    QVariantList list;
    for (quint32 index : indexes)
        list.append(qint64(index));
    return plist::archive(list);
}

// The index set of a move, or none when the data is not one.
std::optional<IndexSet> unarchivedIndexes(const QByteArray &bytes)
{
    QVariant root;
    if (!plist::unarchive(bytes, &root, nullptr) || root.metaType().id() != QMetaType::QVariantList)
        return std::nullopt;
    IndexSet indexes;
    for (const QVariant &value : root.toList()) {
        bool ok = false;
        const qint64 index = value.toLongLong(&ok);
        // One bad element rejects the whole set: a -1, a value above the quint32 range or a
        // non-number makes the move drop fail.
        if (!ok || index < 0 || index > std::numeric_limits<quint32>::max())
            return std::nullopt;
        indexes.insert(quint32(index));
    }
    return indexes;
}

} // namespace

ZKDragAndDropArrayController::ZKDragAndDropArrayController(QList<Column> columns, QObject *parent)
    : ZKDragAndDropArrayController(std::move(columns), defaultTypes(), parent)
{
}

ZKDragAndDropArrayController::ZKDragAndDropArrayController(QList<Column> columns, PasteboardTypes types,
                                                           QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_types(std::move(types))
{
}

void ZKDragAndDropArrayController::setArrangedObjects(const QList<Record *> &objects)
{
    // One run of rows come or gone (an item added or deleted) is told as such: the view keeps its selection and
    // scroll position and repaints only the rows that moved, not the whole table.
    const qsizetype before = m_objects.size();
    // head is the length of the common prefix, compared by pointer identity. tail is the common
    // suffix within what the prefix leaves. For example, [A,B,C] to [A,X,B,C] gives head 1 and
    // tail 2, so head+tail equals before, and row 1 is reported as inserted.
    const qsizetype after = objects.size();
    qsizetype head = 0;
    while (head < before && head < after && m_objects[head] == objects[head])
        ++head;
    qsizetype tail = 0;
    // The bounds keep prefix and suffix from overlapping. For example, [A,A] to [A,A,A] gives head
    // 2 and tail 0, so the inserted row is row 2.
    while (tail < before - head && tail < after - head && m_objects[before - 1 - tail] == objects[after - 1 - tail])
        ++tail;
    if (head + tail == before && after > before) {
        beginInsertRows({}, int(head), int(after - tail - 1));
        m_objects = objects;
        endInsertRows();
        // Only the insert and remove branches lay out at once; a reset leaves layout to the view.
        layOutRowsNow();
    } else if (head + tail == after && before > after) {
        beginRemoveRows({}, int(head), int(before - tail - 1));
        m_objects = objects;
        endRemoveRows();
        layOutRowsNow();
    } else if (head != before || before != after) {
        beginResetModel();
        m_objects = objects;
        endResetModel();
    }
}

void ZKDragAndDropArrayController::layOutRowsNow()
{
    // Left to itself the view lays out its rows in its next paint, where the scroll bar's new range asks for a
    // second paint of the scroll bar right after the first.
    if (m_tableView && m_tableView->isVisible())
        m_tableView->doItemsLayout();
}

void ZKDragAndDropArrayController::setTableView(QTableView *tableView)
{
    // Only the dropped link to the previous view is cut; that view keeps this model.
    if (m_tableView)
        disconnect(this, &ZKDragAndDropArrayController::dropped, m_tableView, nullptr);
    m_tableView = tableView;
    if (!tableView)
        return;
    tableView->setModel(this);
    tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView->setDragEnabled(true);
    tableView->setAcceptDrops(true);
    tableView->setDropIndicatorShown(true);
    tableView->setDragDropMode(QAbstractItemView::DragDrop);
    tableView->setDefaultDropAction(Qt::MoveAction);
    // A drop goes between rows and never empties the dragged ones: the move is the drop's own work.
    tableView->setDragDropOverwriteMode(false);
    // The view is the connection's context, so Qt drops the link when the view is destroyed.
    connect(this, &ZKDragAndDropArrayController::dropped, tableView, [this](const IndexSet &rows) { select(rows); });
}

void ZKDragAndDropArrayController::select(const IndexSet &rows)
{
    if (!m_tableView || rows.empty())
        return;
    QItemSelection selection;
    for (quint32 row : rows)
        selection.select(index(int(row), 0), index(int(row), qMax(0, columnCount() - 1)));
    QItemSelectionModel *model = m_tableView->selectionModel();
    // The current index moves to the lowest row without touching the selection; the next line then
    // replaces the selection.
    model->setCurrentIndex(index(int(*rows.begin()), 0), QItemSelectionModel::NoUpdate);
    model->select(selection, QItemSelectionModel::ClearAndSelect);
}

// Example: rows [A,B,C,D,E], moving {1,3} to 4. Both indexes lie below 4, so start is 2. After
// removal the list is [A,C,E]; reinserting gives [A,C,B,D,E] and the result {2,3}. Out-of-range
// indexes are ignored, and the target is clamped to 0..size.
IndexSet ZKDragAndDropArrayController::moveObjectsInArrangedObjectsFromIndexes(const IndexSet &indexes, int toIndex)
{
    IndexSet present;
    for (quint32 index : indexes)
        if (index < quint32(m_objects.size()))
            present.insert(index);
    if (present.empty())
        return {};
    const int target = qBound(0, toIndex, int(m_objects.size()));
    const int start = target - int(countOfIndexesInRange(present, 0, quint32(target)));

    QList<Record *> moved;
    for (quint32 index : present)
        moved.append(m_objects[int(index)]);
    // A model reset rather than move notifications, so the view rebuilds entirely.
    beginResetModel();
    // Removing from the highest index down keeps the lower indexes valid.
    for (auto it = present.rbegin(); it != present.rend(); ++it)
        m_objects.removeAt(int(*it));
    for (int i = 0; i < moved.size(); ++i)
        m_objects.insert(start + i, moved[i]);
    endResetModel();

    IndexSet result;
    for (int i = 0; i < moved.size(); ++i)
        result.insert(quint32(start + i));
    return result;
}

IndexSet ZKDragAndDropArrayController::insertObjects(const QList<Record *> &objects, int row)
{
    if (objects.isEmpty())
        return {};
    // The caller must pass a row in 0..size; acceptDrop clamps it before calling.
    beginInsertRows({}, row, row + int(objects.size()) - 1);
    for (int i = 0; i < objects.size(); ++i)
        m_objects.insert(row + i, objects[i]);
    endInsertRows();
    IndexSet rows;
    for (int i = 0; i < objects.size(); ++i)
        rows.insert(quint32(row + i));
    return rows;
}

bool ZKDragAndDropArrayController::acceptDrop(const QMimeData *data, int row, Qt::DropAction action,
                                              bool fromOwnTable)
{
    if (!data)
        return false;
    // A row past either end becomes the top or the end.
    row = qBound(0, row, int(m_objects.size()));
    IndexSet rows;
    // A copy from this table falls through to the branches below. Its data carries only the move
    // type, so nothing matches, rows stays empty, and the drop fails.
    if (fromOwnTable && action != Qt::CopyAction) {
        const std::optional<IndexSet> indexes = unarchivedIndexes(data->data(m_types.move));
        if (!indexes)
            return false;
        rows = moveObjectsInArrangedObjectsFromIndexes(*indexes, row);
    } else if (QVariant copied; data->hasFormat(m_types.copy) && plist::readAny(data->data(m_types.copy), &copied, nullptr)
                                && copied.metaType().id() == QMetaType::QVariantList) {
        // Without a factory, the whole copy is refused. Elements the factory rejects are skipped,
        // so if every element is rejected, insertObjects returns nothing.
        if (!m_objectFromPlist)
            return false;
        QList<Record *> objects;
        for (const QVariant &element : copied.toList())
            if (Record *object = m_objectFromPlist(element))
                objects.append(object);
        rows = insertObjects(objects, row);
    } else if (data->hasUrls()) {
        // Exactly one record per drop, however many URLs it carries; the URLs themselves are not
        // read.
        Record *object = m_newObject ? m_newObject() : nullptr;
        if (!object)
            return false;
        rows = insertObjects({object}, row);
    }
    // This covers every branch that produced no rows, including data of no matching type.
    if (rows.empty())
        return false;
    emit dropped(rows);
    return true;
}

int ZKDragAndDropArrayController::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent index has no children.
    return parent.isValid() ? 0 : int(m_objects.size());
}

int ZKDragAndDropArrayController::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ZKDragAndDropArrayController::data(const QModelIndex &index, int role) const
{
    // The display and edit roles return the same raw attribute value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_objects[index.row()]->value(m_columns[index.column()].attribute);
}

bool ZKDragAndDropArrayController::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    // The value goes straight to the record, and only this one cell is reported changed.
    m_objects[index.row()]->setValue(m_columns[index.column()].attribute, value);
    emit dataChanged(index, index);
    return true;
}

QVariant ZKDragAndDropArrayController::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns.size())
        return {};
    return localizedString(m_columns[section].title);
}

Qt::ItemFlags ZKDragAndDropArrayController::flags(const QModelIndex &index) const
{
    // An invalid index is the gap between rows or the empty area below them, and it still accepts
    // drops.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
           | Qt::ItemIsDropEnabled;
}

QStringList ZKDragAndDropArrayController::mimeTypes() const
{
    return {m_types.copy, m_types.move, kUriList, kPlainText};
}

// A selected row arrives as one index per column; the set folds them into one row. Qt's view takes
// ownership of the returned data.
QMimeData *ZKDragAndDropArrayController::mimeData(const QModelIndexList &indexes) const
{
    IndexSet rows;
    for (const QModelIndex &index : indexes)
        if (index.isValid())
            rows.insert(quint32(index.row()));
    auto *data = new RowsMimeData(this);
    data->setData(m_types.move, archivedIndexes(rows));
    return data;
}

bool ZKDragAndDropArrayController::dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int,
                                                const QModelIndex &parent)
{
    // Dropped onto a row: above it; below the last row: at the end.
    if (row < 0)
        row = parent.isValid() ? parent.row() : int(m_objects.size());
    // Only data built by this same instance counts as its own. A drag from another controller,
    // such as ZKDragAndDropArrayController2, takes the copy or URL path.
    const auto *rows = dynamic_cast<const RowsMimeData *>(data);
    return acceptDrop(data, row, action, rows && rows->source == this);
}

Qt::DropActions ZKDragAndDropArrayController::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions ZKDragAndDropArrayController::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

// Differs only in its pasteboard types, which it passes to the protected constructor.
ZKDragAndDropArrayController2::ZKDragAndDropArrayController2(QList<Column> columns, QObject *parent)
    : ZKDragAndDropArrayController(std::move(columns), types(), parent)
{
}

} // namespace keft
