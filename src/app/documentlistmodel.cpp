#include "app/documentlistmodel.h"
#include "records/helpers/localizedstring.h"

#include "records/session/listcontroller.h"

#include <QLocale>

namespace keft {

namespace {

enum Column { Number, Client, Date, Total, Status, ColumnCount };

QString statusText(const Record &document)
{
    if (document.integer(QStringLiteral("kind")) != 1)
        return localizedString("Quote");
    switch (document.integer(QStringLiteral("status"))) {
    case 1:
        return localizedString("Sent");
    case 2:
        return localizedString("Overdue");
    case 3:
        return localizedString("Paid");
    case 4:
        return localizedString("Partly paid");
    default:
        return localizedString("Created");
    }
}

} // namespace

DocumentListModel::DocumentListModel(ListController &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{
    connect(&m_list, &ListController::arrangedObjectsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int DocumentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.arrangedObjects().size());
}

int DocumentListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Record &document = *m_list.arrangedObjects()[index.row()];
    if (role == Qt::TextAlignmentRole && index.column() == Total)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QLocale locale;
    switch (index.column()) {
    case Number:
        return document.text(QStringLiteral("number"));
    case Client:
        return document.text(QStringLiteral("customerName"));
    case Date:
        return locale.toString(document.date(QStringLiteral("date")).toLocalTime().date(), QLocale::ShortFormat);
    case Total:
        return locale.toString(document.real(QStringLiteral("amount")), 'f', 2) + QLatin1Char(' ')
               + document.text(QStringLiteral("currency"));
    case Status:
        return statusText(document);
    }
    return {};
}

QVariant DocumentListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        return tr("Number");
    case Client:
        return tr("Client");
    case Date:
        return tr("Date");
    case Total:
        return tr("Total");
    case Status:
        return tr("Status");
    }
    return {};
}

} // namespace keft
