#pragma once

#include <QDialog>

class QLabel;

namespace keft {

class ItemFields;
class Record;

// The item edit sheet: the fields of one item of the document. OK writes them into the item as one step the user
// can undo; quantity and price that are no number keep the sheet open with a hint and change nothing.
class ItemSheet : public QDialog
{
    Q_OBJECT
public:
    explicit ItemSheet(QWidget *parent);

    void edit(Record &item);
    Record *item() const { return m_item; }
    // Writes the fields into the item; false (nothing written) when a number field holds no number.
    bool writeItem();

signals:
    // OK was pressed: the owner writes the item (writeItem) inside its undo step.
    void okClicked();

private:
    Record *m_item = nullptr;
    ItemFields *m_fields;
    QLabel *m_hint;
};

} // namespace keft
