/*
 * Presents the list controller's arranged documents as a flat Qt list model. All cell data comes
 * from documentListRoleData with one shared formatter, and the model resets entirely whenever the
 * arrangement changes.
 */
#include "app/documentlistmodel.h"

#include "app/models/documentlistroles.h"
#include "app/views/listroles.h"
#include "records/session/listcontroller.h"
#include "render/html/valueformatter.h"

namespace keft {

DocumentListModel::DocumentListModel(ListController &list, QObject *parent)
    : QAbstractListModel(parent)
    , m_list(list)
    , m_format(std::make_unique<ValueFormatter>(userLocaleName(), QString()))
{
    connect(&m_list, &ListController::arrangedObjectsChanged, this, [this] {
        // A reset with nothing in between is enough here, because rowCount and data read the
        // controller live.
        beginResetModel();
        endResetModel();
    });
}

DocumentListModel::~DocumentListModel() = default;

int DocumentListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, which a flat list never has.
    return parent.isValid() ? 0 : int(m_list.arrangedObjects().size());
}

QVariant DocumentListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Record &document = *m_list.arrangedObjects()[index.row()];
    // The display role is answered with the Title role's data; every other role is passed through
    // unchanged.
    return documentListRoleData(document, role == Qt::DisplayRole ? int(listrole::Title) : role, *m_format);
}

void DocumentListModel::refresh()
{
    // With no rows, index(0) would be invalid, so nothing is emitted.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace keft
