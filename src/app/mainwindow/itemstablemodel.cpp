#include "app/mainwindow/itemstablemodel.h"

#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"
#include "records/store/record.h"

#include <QLocale>

#include <algorithm>

namespace keft {

namespace {

const QString kCreated = QStringLiteral("misc5");

QList<ZKDragAndDropArrayController::Column> columns()
{
    return {{QStringLiteral("title"), QStringLiteral("Item")},
            {QStringLiteral("unitCount"), QStringLiteral("Quantity")},
            {QStringLiteral("unit"), QStringLiteral("Unit")},
            {QStringLiteral("baseAmount"), QStringLiteral("Price")},
            {QStringLiteral("amount"), QStringLiteral("Amount")}};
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

void ItemsTableModel::refresh()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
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
