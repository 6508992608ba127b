/*
 * Lists the contacts of a folder and narrows them as the user types. ContactsModel keeps three
 * things in step: the read contacts, one case-folded search text per contact built in setContacts,
 * and m_shown, the contact indices currently listed, which search rebuilds. ContactsPicker puts a
 * search field over a list of the model and emits picked when the current row changes. load reads
 * the folder at once and refresh reads it on the thread pool; both end in show, and m_generation
 * lets only the latest reading reach it.
 */
#include "app/popovers/contactspicker.h"

#include "records/clients/contactsfolder.h"
#include "records/helpers/localizedstring.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPointer>
#include <QThreadPool>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <numeric>

namespace keft {

namespace {

// A card that cannot be read is listed by its file, so the user can find and mend it.
QString shownName(const Contact &contact)
{
    // Only the last path part is shown, so "/a/b/x.vcf" becomes "Unreadable card (x.vcf)".
    if (!contact.readable)
        return localizedString("Unreadable card (%1)").arg(contact.sourceFile.section(QLatin1Char('/'), -1));
    if (!contact.displayName.isEmpty())
        return contact.displayName;
    // The fallback order is display name, then organization, then "No Name".
    return contact.organization.isEmpty() ? localizedString("No Name") : contact.organization;
}

} // namespace

void ContactsModel::setContacts(QList<Contact> contacts)
{
    beginResetModel();
    m_contacts = std::move(contacts);
    m_haystacks.clear();
    m_haystacks.reserve(m_contacts.size());
    for (const Contact &contact : std::as_const(m_contacts)) {
        // Parts are joined by line breaks, so a typed search cannot match the end of one part
        // together with the start of the next.
        QString text = shownName(contact) + QLatin1Char('\n') + contact.organization;
        for (const ContactEmail &email : contact.emails)
            text += QLatin1Char('\n') + email.address;
        // The text is folded once here, so search only has to fold the needle.
        m_haystacks.append(text.toCaseFolded());
    }
    // m_haystacks and m_shown index m_contacts by position; after a reset every contact is listed
    // in read order, 0 … n−1.
    m_shown.resize(m_contacts.size());
    std::iota(m_shown.begin(), m_shown.end(), 0);
    endResetModel();
}

void ContactsModel::search(const QString &text)
{
    // Surrounding spaces are dropped and an empty needle lists everyone, so "  Anna " matches a
    // haystack holding "anna smith".
    const QString needle = text.trimmed().toCaseFolded();
    beginResetModel();
    m_shown.clear();
    for (int i = 0; i < m_haystacks.size(); ++i)
        if (needle.isEmpty() || m_haystacks[i].contains(needle))
            m_shown.append(i);
    endResetModel();
}

const Contact *ContactsModel::contactAt(int row) const
{
    // The row maps through m_shown to a contact, or to nullptr when out of range. The pointer is
    // only good until the next setContacts.
    return row >= 0 && row < m_shown.size() ? &m_contacts[m_shown[row]] : nullptr;
}

int ContactsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant ContactsModel::data(const QModelIndex &index, int role) const
{
    const Contact *contact = contactAt(index.row());
    if (!contact || role != Qt::DisplayRole)
        return {};
    return shownName(*contact);
}

ContactsPicker::ContactsPicker(QWidget *parent)
    : QWidget(parent)
    , m_model(new ContactsModel(this))
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_search->setObjectName(QStringLiteral("peoplePickerSearchField"));
    m_search->setPlaceholderText(localizedString("Search"));
    m_search->setAccessibleName(localizedString("Search"));
    layout->addWidget(m_search);
    m_list->setObjectName(QStringLiteral("peoplePickerView"));
    m_list->setAccessibleName(localizedString("Contacts"));
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_list, 1);
    connect(m_search, &QLineEdit::textChanged, m_model, &ContactsModel::search);
    // A picked signal is sent on each change of the current row, not only on a click. An invalid
    // current index, as after a model reset, is ignored.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    emit picked(m_model->contactAt(current.row()));
            });
}

void ContactsPicker::load(const QString &folder)
{
    // The bump makes any refresh still being read get dropped on arrival.
    ++m_generation;
    // Signals are blocked so clearing does not search the old contacts; show then sees an empty
    // field and lists everyone.
    m_search->blockSignals(true);
    m_search->clear();
    m_search->blockSignals(false);
    show(readContactsFolder(folder));
}

void ContactsPicker::refresh(const QString &folder)
{
    const int generation = ++m_generation;
    // The QPointer lets the queued call notice that the picker was deleted while the folder was
    // being read.
    QPointer<ContactsPicker> self(this);
    QThreadPool::globalInstance()->start([self, folder, generation] {
        QList<Contact> contacts = readContactsFolder(folder);
        // The call is queued on qApp, so the model is only touched on the main thread.
        QMetaObject::invokeMethod(
            qApp,
            [self, generation, contacts = std::move(contacts)]() mutable {
                if (self && self->m_generation == generation)
                    self->show(std::move(contacts));
            },
            Qt::QueuedConnection);
    });
}

void ContactsPicker::show(QList<Contact> contacts)
{
    m_model->setContacts(std::move(contacts));
    // setContacts lists everyone, so a search the user already typed is applied again.
    if (!m_search->text().isEmpty())
        m_model->search(m_search->text());
    m_loaded = true;
    emit loaded();
}

} // namespace keft
