#include "app/documentlistmodel.h"

#include "app/mainwindow/namedimage.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"

#include <QHash>
#include <QIcon>
#include <QLocale>

namespace keft {

namespace {

QString titleOf(const Record &document)
{
    const QString client = document.text(QStringLiteral("customerName"));
    return client.isEmpty() ? localizedString("No Client") : client;
}

QString subtitle1Of(const Record &document)
{
    QString kind = document.text(QStringLiteral("title"));
    if (kind.isEmpty())
        kind = document.integer(QStringLiteral("kind")) == 1 ? localizedString("Invoice") : localizedString("Quote");
    const QString number = document.text(QStringLiteral("number"));
    return number.isEmpty() ? kind : kind + QLatin1Char(' ') + number;
}

QString subtitle2Of(const Record &document)
{
    const QLocale locale;
    const QDateTime date = document.date(QStringLiteral("date"));
    const QString when = date.isValid() ? locale.toString(date.toLocalTime().date(), QLocale::ShortFormat) : QString();
    const QString amount = locale.toString(document.real(QStringLiteral("amount")), 'f', 2) + QLatin1Char(' ')
                           + document.text(QStringLiteral("currency"));
    return when + QStringLiteral(" · ") + amount.trimmed() + QStringLiteral(" · ")
           + DocumentListModel::statusText(document.integer(QStringLiteral("kind")),
                                           document.integer(QStringLiteral("status")));
}

} // namespace

DocumentListModel::DocumentListModel(ListController &list, QObject *parent)
    : QAbstractListModel(parent)
    , m_list(list)
{
    connect(&m_list, &ListController::arrangedObjectsChanged, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

QString DocumentListModel::stampName(qint64 kind, qint64 status)
{
    if (kind == 0)
        return QStringLiteral("StampM5");
    return QStringLiteral("StampM%1").arg(status >= 0 && status <= 4 ? status : 0);
}

QString DocumentListModel::statusText(qint64 kind, qint64 status)
{
    if (kind != 1)
        return localizedString("Quote");
    switch (status) {
    case 1:
        return localizedString("Sent");
    case 2:
        return localizedString("Overdue");
    case 3:
        return localizedString("Paid");
    case 4:
        return localizedString("Partly Paid");
    default:
        return localizedString("Created");
    }
}

int DocumentListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.arrangedObjects().size());
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Record &document = *m_list.arrangedObjects()[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return titleOf(document) + QLatin1Char('\n') + subtitle1Of(document) + QLatin1Char('\n')
               + subtitle2Of(document);
    case Qt::AccessibleTextRole:
        return titleOf(document) + QStringLiteral(", ") + subtitle1Of(document) + QStringLiteral(", ")
               + subtitle2Of(document);
    case Qt::DecorationRole: {
        static QHash<QString, QIcon> stamps;
        const QString name = data(index, StampRole).toString();
        auto it = stamps.find(name);
        if (it == stamps.end())
            it = stamps.insert(name, namedImage(name));
        return it->isNull() ? QVariant() : QVariant(*it);
    }
    case TitleRole:
        return titleOf(document);
    case Subtitle1Role:
        return subtitle1Of(document);
    case Subtitle2Role:
        return subtitle2Of(document);
    case KindRole:
        return document.integer(QStringLiteral("kind"));
    case StatusRole:
        return document.integer(QStringLiteral("status"));
    case StampRole:
        return stampName(document.integer(QStringLiteral("kind")), document.integer(QStringLiteral("status")));
    }
    return {};
}

QHash<int, QByteArray> DocumentListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert({{TitleRole, "title"}, {Subtitle1Role, "subtitle1"}, {Subtitle2Role, "subtitle2"},
                  {KindRole, "kind"}, {StatusRole, "status"}, {StampRole, "stamp"}});
    return names;
}

void DocumentListModel::refresh()
{
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace keft
