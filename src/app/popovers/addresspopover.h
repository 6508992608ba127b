#pragma once

#include "app/popovers/perform.h"
#include "records/clients/addressform.h"

#include <QWidget>

class QLabel;
class QTabWidget;

namespace keft {

class CatalogueTable;
class ClientActions;
class ContactsPicker;
class DocumentWindow;
class Session;
struct Contact;

// The address popover: the contacts picker and the recent clients beside the client's fields (address, e-mail,
// client number with its button, VAT id, client title and the e-invoice buyer fields). Picking a person fills the
// fields; OK gives them to the current document.
class AddressPopover : public QWidget
{
    Q_OBJECT
public:
    AddressPopover(Session &session, ClientActions &actions, DocumentWindow &window, Perform perform,
                   QWidget *parent = nullptr);

    // Where the contacts come from; read at once.
    void setContactsFolder(const QString &folder);
    // The popover as it opens: the contacts read again, the client's fields emptied, the page the settings choose.
    void prepare();
    AddressForm readForm() const;
    void showForm(const AddressForm &form);
    // The number the client-number button proposed, shown in its field.
    void showClientNumber(const QString &number);
    ContactsPicker *picker() const { return m_picker; }
    // A card picked here could not be read: from then on the address popover is refused with a repair hint.
    bool unreadableCardPicked() const { return m_picked.unreadableCard; }
    CatalogueTable *recentClients() const { return m_recent; }

signals:
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pick(const Contact *contact);

    // A field of the form and the member of the form it holds, in the order of the fields.
    struct BoundField
    {
        QWidget *field;
        QString AddressForm::*member;
    };

    Session &m_session;
    ClientActions &m_actions;
    DocumentWindow &m_window;
    Perform m_perform;
    QString m_folder;
    QTabWidget *m_tabs;
    ContactsPicker *m_picker;
    CatalogueTable *m_recent;
    QLabel *m_hint;
    QList<BoundField> m_fields;
    QWidget *m_clientNumber = nullptr;
    // The last pick's names and outcome; the fields themselves are read from the controls.
    AddressForm m_picked;
};

} // namespace keft
