#pragma once

#include <QAbstractListModel>

namespace keft {

class ListController;
class Record;

// The main list's arranged documents, one row each: the client, the document's title and number, and its date,
// amount and status, as three lines of text under the status stamp. The parts are roles of their own for a
// delegate that draws them.
class DocumentListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { TitleRole = Qt::UserRole + 1, Subtitle1Role, Subtitle2Role, KindRole, StatusRole, StampRole };

    explicit DocumentListModel(ListController &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The documents changed in place: the rows are drawn again.
    void refresh();

    // The name of the list's stamp image of a document: "StampM5" for a quote, "StampM<status>" for an invoice
    // of status 0 to 4, "StampM0" for any other status.
    static QString stampName(qint64 kind, qint64 status);
    static QString statusText(qint64 kind, qint64 status);

private:
    ListController &m_list;
};

} // namespace keft
