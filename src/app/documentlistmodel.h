#pragma once

#include <QAbstractTableModel>

namespace keft {

class ListController;

// The main list's arranged documents as a table: number, client, date, total and status.
class DocumentListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DocumentListModel(ListController &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ListController &m_list;
};

} // namespace keft
