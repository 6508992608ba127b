#pragma once

#include "records/clients/contact.h"

#include <QAbstractListModel>
#include <QWidget>

class QLineEdit;
class QListView;

namespace keft {

// The people of the contacts folder as a list the user narrows by typing: a person stays listed while the search
// text is part of the name, the organization or an e-mail address (case folded).
class ContactsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setContacts(QList<Contact> contacts);
    void search(const QString &text);
    const Contact *contactAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Contact> m_contacts;
    QStringList m_haystacks; // each person's searched texts, folded once when the folder is read
    QList<int> m_shown;
};

// The contacts picker of the address popover: a search field over the list of people.
class ContactsPicker : public QWidget
{
    Q_OBJECT
public:
    explicit ContactsPicker(QWidget *parent = nullptr);

    // Reads the folder now and shows everyone.
    void load(const QString &folder);
    // Reads the folder again off the window's thread (people come and go between openings) and shows what it
    // found as soon as it is read, searched as the search field says; until then the last reading stays listed.
    // A reading that a later one overtakes is dropped.
    void refresh(const QString &folder);
    bool hasLoaded() const { return m_loaded; }
    ContactsModel *model() const { return m_model; }
    QLineEdit *searchField() const { return m_search; }
    QListView *list() const { return m_list; }

signals:
    // The user chose a person.
    void picked(const keft::Contact *contact);
    // A reading of the folder is listed.
    void loaded();

private:
    void show(QList<Contact> contacts);

    ContactsModel *m_model;
    QLineEdit *m_search;
    QListView *m_list;
    int m_generation = 0;
    bool m_loaded = false;
};

} // namespace keft
