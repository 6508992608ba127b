#include "app/mainwindow/itemstablemodel.h"

#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"
#include "records/store/record.h"

#include <QHeaderView>
#include <QLocale>

#include <algorithm>

namespace keft {

namespace {

const QString kCreated = QStringLiteral("misc5");

QList<ZKDragAndDropArrayController::Column> columns()
{
    return {{QStringLiteral("title"), QStringLiteral(QT_TR_NOOP("Item"))},
            {QStringLiteral("unitCount"), QStringLiteral(QT_TR_NOOP("Quantity"))},
            {QStringLiteral("unit"), QStringLiteral(QT_TR_NOOP("Unit"))},
            {QStringLiteral("baseAmount"), QStringLiteral(QT_TR_NOOP("Price"))},
            {QStringLiteral("amount"), QStringLiteral(QT_TR_NOOP("Amount"))}};
}

enum Column { Title, Quantity, Unit, Price, Amount };

} // namespace

ItemsTableModel::ItemsTableModel(ListController &items, std::function<ObjectContext *()> context, QObject *parent)
    : ZKDragAndDropArrayController(columns(), parent)
    , m_items(items)
    , m_context(std::move(context))
{
    connect(&m_items, &ListController::arrangedObjectsChanged, this,
            [this] { setArrangedObjects(m_items.arrangedObjects()); });
    connect(this, &ZKDragAndDropArrayController::dropped, this, &ItemsTableModel::keepMovedOrder);
    setArrangedObjects(m_items.arrangedObjects());
}

QVariant ItemsTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Title || index.column() == Unit ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                  : int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const Record &item = *arrangedObjects()[index.row()];
    const QLocale locale;
    switch (index.column()) {
    case Title:
        return item.text(QStringLiteral("title"));
    case Quantity:
        return locale.toString(item.real(QStringLiteral("unitCount")), 'g', 6);
    case Unit:
        return item.text(QStringLiteral("unit"));
    case Price:
        return locale.toString(item.real(QStringLiteral("baseAmount")), 'f', 2);
    case Amount:
        return locale.toString(item.real(QStringLiteral("amount")), 'f', 2);
    }
    return {};
}

Qt::ItemFlags ItemsTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = ZKDragAndDropArrayController::flags(index) & ~Qt::ItemIsEditable;
    if (!m_reorderable)
        flags &= ~(Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
    return flags;
}

void ItemsTableModel::setReorderable(bool reorderable)
{
    m_reorderable = reorderable;
    if (QTableView *table = tableView())
        table->setDragEnabled(reorderable);
}

ItemsTableModel::Shown ItemsTableModel::shownValues(const Record &item)
{
    return {item.text(QStringLiteral("title")), item.real(QStringLiteral("unitCount")),
            item.text(QStringLiteral("unit")), item.real(QStringLiteral("baseAmount")),
            item.real(QStringLiteral("amount"))};
}

void ItemsTableModel::refresh()
{
    QTableView *table = tableView();
    if (!table) {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // A view reads the rows it paints afresh, so only the rows on screen can show an old value, and of those only
    // the ones whose values differ from what they showed at the last refresh need painting again.
    if (!table->isVisible() || table->viewport()->height() <= 0) {
        m_shown.clear();
        return;
    }
    const int first = qMax(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    if (last < 0)
        last = rowCount() - 1;
    QHash<const Record *, Shown> shown;
    const QList<Record *> &rows = arrangedObjects();
    for (int row = first; row <= last && row < rows.size(); ++row) {
        Shown values = shownValues(*rows[row]);
        const auto before = m_shown.constFind(rows[row]);
        if (before == m_shown.cend() || !(*before == values))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        shown.insert(rows[row], std::move(values));
    }
    m_shown = std::move(shown);
}

void ItemsTableModel::keepMovedOrder()
{
    const QList<Record *> moved = arrangedObjects();
    if (!m_reorderable || moved.isEmpty())
        return;
    QList<QDateTime> times;
    for (const Record *item : moved)
        times.append(item->date(kCreated));
    std::sort(times.begin(), times.end());
    // The same times in the new order; items made in the same millisecond are set apart so the order is kept.
    UndoStep step(m_context ? m_context() : nullptr);
    QDateTime previous;
    for (int row = 0; row < moved.size(); ++row) {
        QDateTime time = times[row];
        if (!time.isValid())
            time = previous.isValid() ? previous.addMSecs(1) : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        else if (previous.isValid() && time <= previous)
            time = previous.addMSecs(1);
        moved[row]->setValue(kCreated, time);
        previous = time;
    }
    m_items.rearrange();
}

} // namespace keft
