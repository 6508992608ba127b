#pragma once

#include "app/models/draganddroparraycontroller.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace keft {

class ListController;
class ObjectContext;

// A catalogue of a popover (items, shipping charges, clients, templates): the list controller's records in a table
// the user searches, reorders by dragging and deletes from. Picking a row makes it the controller's selection; a
// double click asks for it to be taken.
class CatalogueTable : public QWidget
{
    Q_OBJECT
public:
    CatalogueTable(ListController &list, QList<ZKDragAndDropArrayController::Column> columns,
                   const char *tableOutlet, QWidget *parent = nullptr);

    // Deleting needs the store; without one the delete button stays hidden.
    void setDeletion(std::function<ObjectContext *()> context);
    QTableView *table() const { return m_table; }
    QLineEdit *searchField() const { return m_search; }
    // Shows the records whose shown texts contain `text` (case folded); empty shows all.
    void search(const QString &text);

signals:
    void taken();

private:
    void reload();
    void selectInList();
    void deleteSelected();

    ListController &m_list;
    ZKDragAndDropArrayController *m_model;
    QTableView *m_table;
    QLineEdit *m_search;
    QPushButton *m_delete;
    std::function<ObjectContext *()> m_context;
    QStringList m_attributes;
};

} // namespace keft
