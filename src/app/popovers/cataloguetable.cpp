/*
 * A catalogue table over a list controller's records, with a search field and a delete button. The
 * model shows the records read-only; search filters the controller's arranged records into the
 * model and carries the controller's selection over to the shown rows. A change of selection in
 * the table goes back to the controller through selectInList, and a double click also emits taken.
 * Delete removes the controller's selection inside one undo step and rearranges the list; a change
 * of arranged records runs the search again.
 */
#include "app/popovers/cataloguetable.h"

#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace keft {

namespace {

// Catalogue rows are read, not edited in place: numbers in the user's locale, nothing editable.
class CatalogueModel : public ZKDragAndDropArrayController
{
public:
    using ZKDragAndDropArrayController::ZKDragAndDropArrayController;

    // The display value decides both roles: doubles and floats are right-aligned and shown with
    // displayNumber, text keeps only its first line ("Main St\nBerlin" shows "Main St"), and every
    // other role is empty.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant value = ZKDragAndDropArrayController::data(index, Qt::DisplayRole);
        const bool number = value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float;
        if (role == Qt::TextAlignmentRole)
            return number ? int(Qt::AlignRight | Qt::AlignVCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole)
            return {};
        return number ? displayNumber(value.toDouble()) : value.toString().section(QLatin1Char('\n'), 0, 0);
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The base flags are kept, dragging included; only editing is taken away.
        return ZKDragAndDropArrayController::flags(index) & ~Qt::ItemIsEditable;
    }
};

} // namespace

CatalogueTable::CatalogueTable(ListController &list, QList<ZKDragAndDropArrayController::Column> columns,
                               const char *tableOutlet, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
    , m_model(new CatalogueModel(columns, this))
    , m_table(new QTableView(this))
    , m_search(new QLineEdit(this))
    , m_delete(makeButton("", "Delete", this))
{
    for (const ZKDragAndDropArrayController::Column &column : columns)
        m_attributes.append(column.attribute);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_search->setObjectName(QLatin1String(tableOutlet) + QStringLiteral("Search"));
    m_search->setPlaceholderText(localizedString("Search"));
    m_search->setAccessibleName(localizedString("Search"));
    layout->addWidget(m_search);
    m_table->setObjectName(QLatin1String(tableOutlet));
    m_table->setAccessibleName(localizedString("Catalogue"));
    m_model->setTableView(m_table);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first column takes the spare width; the others fit their contents.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setMinimumHeight(180);
    layout->addWidget(m_table, 1);
    m_delete->setObjectName(QLatin1String(tableOutlet) + QStringLiteral("DeleteButton"));
    // Hidden until setDeletion supplies a context.
    m_delete->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(m_delete);
    row->addStretch();
    layout->addLayout(row);

    connect(&m_list, &ListController::arrangedObjectsChanged, this, &CatalogueTable::reload);
    connect(m_search, &QLineEdit::textChanged, this, &CatalogueTable::search);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CatalogueTable::selectInList);
    connect(m_table, &QTableView::doubleClicked, this, [this] {
        selectInList();
        emit taken();
    });
    connect(m_delete, &QPushButton::clicked, this, &CatalogueTable::deleteSelected);
    // The first filling, with the search field empty, shows every arranged record.
    reload();
}

void CatalogueTable::setDeletion(std::function<ObjectContext *()> context)
{
    m_context = std::move(context);
    // An empty function hides the button again.
    m_delete->setVisible(bool(m_context));
}

void CatalogueTable::reload()
{
    search(m_search->text());
}

void CatalogueTable::search(const QString &text)
{
    // Surrounding spaces are ignored: "  ber " looks for "ber" and matches "Berlin".
    const QString needle = text.trimmed();
    QList<Record *> shown;
    for (Record *record : m_list.arrangedObjects()) {
        // An empty search matches every record; otherwise any column attribute containing the
        // text, case-insensitively, is a match.
        bool match = needle.isEmpty();
        for (const QString &attribute : m_attributes)
            match = match || record->text(attribute).contains(needle, Qt::CaseInsensitive);
        if (match)
            shown.append(record);
    }
    // The controller's selection is taken before the model changes, so the rows to select are the
    // controller's, not whatever the table holds in between.
    const QList<Record *> selected = m_list.selectedObjects();
    m_model->setArrangedObjects(shown);
    QItemSelection selection;
    for (Record *record : selected)
        if (const int row = int(shown.indexOf(record)); row >= 0)
            selection.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    // Replacing the selection emits selectionChanged, so selectInList can then set the
    // controller's selection to its shown part.
    m_table->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void CatalogueTable::selectInList()
{
    QList<Record *> selected;
    const QList<Record *> &rows = m_model->arrangedObjects();
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        if (index.row() < rows.size())
            selected.append(rows[index.row()]);
    m_list.setSelectedObjects(selected);
}

void CatalogueTable::deleteSelected()
{
    ObjectContext *context = m_context ? m_context() : nullptr;
    const QList<Record *> selected = m_list.selectedObjects();
    // Without a context or a selection there is nothing to delete.
    if (!context || selected.isEmpty())
        return;
    {
        // The scope makes every removal one undo step, closed before the list is rearranged.
        UndoStep step(context);
        for (Record *record : selected)
            context->remove(record);
    }
    m_list.rearrange();
}

} // namespace keft
