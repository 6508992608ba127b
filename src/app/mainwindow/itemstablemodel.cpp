#include "app/mainwindow/itemstablemodel.h"

#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"

#include <QLocale>

namespace keft {

namespace {

enum Column { Title, Quantity, Unit, Price, Amount, ColumnCount };

} // namespace

ItemsTableModel::ItemsTableModel(ListController &items, QObject *parent)
    : QAbstractTableModel(parent)
    , m_items(items)
{
    connect(&m_items, &ListController::arrangedObjectsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int ItemsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.arrangedObjects().size());
}

int ItemsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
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
    const Record &item = *m_items.arrangedObjects()[index.row()];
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

QVariant ItemsTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char *const titles[] = {"Item", "Quantity", "Unit", "Price", "Amount"};
    return section >= 0 && section < ColumnCount ? localizedString(titles[section]) : QVariant();
}

void ItemsTableModel::refresh()
{
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

} // namespace keft
