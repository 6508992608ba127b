#pragma once

#include <QAbstractTableModel>

namespace keft {

class ListController;

// The current document's items, read-only: title, quantity, unit, unit price and amount.
class ItemsTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ItemsTableModel(ListController &items, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The records changed in place: every visible cell is read again.
    void refresh();

private:
    ListController &m_items;
};

} // namespace keft
