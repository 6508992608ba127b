#pragma once

#include <QAbstractListModel>

#include <memory>

namespace keft {

class ListController;
class ValueFormatter;

// The main list's arranged documents, one row each, with the roles the list cell draws (app/views/listroles.h):
// the stamp, the client, the number and title, the date and amount. The display role is the client, so typing
// in the list finds a document by its client.
class DocumentListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit DocumentListModel(ListController &list, QObject *parent = nullptr);
    ~DocumentListModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // The documents changed in place: the rows are drawn again.
    void refresh();

private:
    ListController &m_list;
    std::unique_ptr<ValueFormatter> m_format;
};

} // namespace keft
