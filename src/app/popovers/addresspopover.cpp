/*
 * Builds the address popover: contacts picker and recent-clients table on one side, the client's
 * text fields on the other. Two tables of FieldEntry tie each field to a QString member of
 * AddressForm; the constructor turns them into rows and records each pair in m_fields, whose order
 * drives readForm, showForm and the tab order. Picking a contact runs selectAddressRecord over the
 * current fields and shows the result; OK reads the form and hands it to
 * ClientActions::selectAddress through m_perform. Each show the program itself makes calls
 * prepare, which empties the fields and reads the contacts again.
 */
#include "app/popovers/addresspopover.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/cataloguetable.h"
#include "app/popovers/contactspicker.h"
#include "app/popovers/formparts.h"
#include "records/clients/clientactions.h"
#include "records/clients/contactsfolder.h"
#include "records/helpers/localizedstring.h"
#include "records/lifecycle/documentcommands.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

namespace {

// One text field: outlet is its object name, label is localized when the row is built, member is
// the AddressForm string it reads and writes.
struct FieldEntry
{
    const char *outlet;
    const char *label;
    QString AddressForm::*member;
};

// clang-format off
const FieldEntry kClientFields[] = {
    {"addressViewPopover", QT_TR_NOOP("Address"), &AddressForm::address},
    {"emailViewPopover", QT_TR_NOOP("E-Mail"), &AddressForm::emailAddress},
    {"clientNumberViewPopover", QT_TR_NOOP("Client Number"), &AddressForm::clientNumber},
    {"vatIDViewPopover", QT_TR_NOOP("VAT ID"), &AddressForm::vatId},
    {"clientTitleViewPopover", QT_TR_NOOP("Client Title"), &AddressForm::clientTitle},
};
// These rows go into the e-invoice buyer group box and come after the client fields in m_fields.
const FieldEntry kBuyerFields[] = {
    {"evoiceNameViewPopover", QT_TR_NOOP("Name"), &AddressForm::evoiceName},
    {"evoiceLegalNameViewPopover", QT_TR_NOOP("Legal Name"), &AddressForm::evoiceLegalName},
    {"evoiceContactViewPopover", "Contact", &AddressForm::evoiceContact},
    {"evoiceStreetViewPopover", QT_TR_NOOP("Street"), &AddressForm::evoiceStreet},
    {"evoicePostalCodeViewPopover", QT_TR_NOOP("Postal Code"), &AddressForm::evoicePostalCode},
    {"evoiceCityViewPopover", QT_TR_NOOP("City"), &AddressForm::evoiceCity},
    {"evoiceCountryCodeViewPopover", QT_TR_NOOP("Country Code"), &AddressForm::evoiceCountryCode},
    {"evoiceTaxSchemeViewPopover", QT_TR_NOOP("Tax Scheme"), &AddressForm::evoiceTaxScheme},
    {"evoiceCurrencyViewPopover", QT_TR_NOOP("Currency"), &AddressForm::evoiceCurrency},
};
// clang-format on

} // namespace

// The picker is made without a parent; adding it to the people layout below gives it one.
AddressPopover::AddressPopover(Session &session, ClientActions &actions, DocumentWindow &window, Perform perform,
                               QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_actions(actions)
    , m_window(window)
    , m_perform(std::move(perform))
    , m_folder(defaultContactsFolder())
    , m_tabs(new QTabWidget(this))
    , m_picker(new ContactsPicker)
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("addressPopoverContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeading(localizedString("Client"), this));

    auto *columns = new QHBoxLayout;
    columns->setSpacing(16);
    m_tabs->setObjectName(QStringLiteral("addressTabView"));
    auto *people = new QWidget;
    auto *peopleLayout = new QVBoxLayout(people);
    peopleLayout->addWidget(m_picker, 1);
    QPushButton *contacts = makeButton("contactsButton", QT_TR_NOOP("Open Contacts"), people);
    peopleLayout->addWidget(contacts, 0, Qt::AlignLeft);
    m_tabs->addTab(people, localizedString("Contacts"));
    // Recent clients come from the session's addressesController; search looks in the customer
    // name and address columns.
    m_recent = new CatalogueTable(session.addressesController,
                                  {{attr::customerName, QStringLiteral("Client")},
                                   {attr::address, QStringLiteral("Address")}},
                                  "addressesTableView");
    // Giving a context makes the table's delete button visible.
    m_recent->setDeletion([this] { return m_session.context(); });
    m_tabs->addTab(m_recent, localizedString("Recent Clients"));
    m_tabs->setMinimumWidth(280);
    columns->addWidget(m_tabs, 1);

    auto *fields = new QVBoxLayout;
    auto *form = makeForm();
    QPushButton *next = nullptr;
    for (const FieldEntry &entry : kClientFields) {
        // Every field but the client number gets a plain row from addTextRow.
        if (entry.member != &AddressForm::clientNumber) {
            m_fields.append({addTextRow(form, entry.outlet, entry.label), entry.member});
            continue;
        }
        // The number field and the button that proposes the next number share a row.
        const QString label = localizedString(entry.label);
        auto *row = new QHBoxLayout;
        QWidget *number = makeTextField(QLatin1String(entry.outlet), label, this);
        m_fields.append({number, entry.member});
        m_clientNumber = number;
        // Two lines tall plus 12 pixels: with a line spacing of 16 that is 44.
        number->setFixedHeight(number->fontMetrics().lineSpacing() * 2 + 12);
        row->addWidget(number, 1);
        next = makeButton("clientNumberButton", QT_TR_NOOP("New Number"), this);
        // The proposed number is made through m_perform, like every action this popover hands on.
        connect(next, &QPushButton::clicked, this,
                [this] { m_perform([this] { generateClientNumber(m_session, m_window); }); });
        row->addWidget(next, 0, Qt::AlignTop);
        // The row holds a layout, not a single field, so it is added with its label here instead
        // of through addTextRow.
        form->addRow(label + QLatin1Char(':'), row);
    }
    fields->addLayout(form);
    auto *buyer = new QGroupBox(localizedString("E-Invoice Buyer"));
    buyer->setObjectName(QStringLiteral("evoiceBuyerBox"));
    auto *buyerForm = makeForm();
    buyer->setLayout(buyerForm);
    for (const FieldEntry &entry : kBuyerFields)
        m_fields.append({addTextRow(buyerForm, entry.outlet, entry.label), entry.member});
    fields->addWidget(buyer);
    columns->addLayout(fields, 1);
    layout->addLayout(columns);

    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = makeButton("addressPopoverOKButton", "OK", this);
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("addressPopoverCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    connect(m_picker, &ContactsPicker::picked, this, &AddressPopover::pick);
    connect(contacts, &QPushButton::clicked, this, [this] { m_actions.contactsButtonAction(); });
    // A double click in the recent clients (taken) selects that address through m_perform.
    connect(m_recent, &CatalogueTable::taken, this, [this] { m_perform([this] { m_actions.selectRecentAdress(); }); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The page chosen is remembered for the next opening; prepare reads it back.
        m_session.defaults().set(setting::addressTabViewIndex, index);
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // The form is read at the click and captured by value, so the action works on those values
        // whenever m_perform runs it.
        const AddressForm form = readForm();
        m_perform([this, form] { m_actions.selectAddress(form); });
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &AddressPopover::cancelled);
    // Tab walks the fields as they stand: the client number field and its button were made before the rows
    // around them and would otherwise be left out of the way down.
    QWidget *previous = nullptr;
    for (const BoundField &bound : std::as_const(m_fields)) {
        // Each field follows the one before it in m_fields order.
        if (previous)
            setTabOrder(previous, bound.field);
        previous = bound.field;
        if (bound.field == m_clientNumber) {
            // After the client number comes its New Number button, then the next field: address,
            // e-mail, client number, New Number, VAT ID, client title, then the buyer fields.
            setTabOrder(previous, next);
            previous = next;
        }
    }
    setMinimumWidth(760);
    // Read ahead, so that the first opening lists the people at once.
    m_picker->refresh(m_folder);
}

void AddressPopover::setContactsFolder(const QString &folder)
{
    // The new folder is remembered for prepare and read at once.
    m_folder = folder;
    m_picker->load(folder);
}

void AddressPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only a show the program makes resets the popover; a spontaneous one from the window system
    // keeps what the user typed.
    if (!event->spontaneous())
        prepare();
}

void AddressPopover::prepare()
{
    // Every field starts empty, the buyer's too: what an earlier pick left there belongs to another client.
    showForm(AddressForm());
    // Only contactPicked is cleared: the names and the unreadable-card flag of the last pick stay
    // in m_picked, so unreadableCardPicked stays true after reopening.
    m_picked.contactPicked = false;
    m_hint->hide();
    // The contacts read before are listed at once; a new reading follows as soon as it is done.
    if (m_picker->hasLoaded())
        m_picker->refresh(m_folder);
    else
        m_picker->load(m_folder);
    m_picker->searchField()->clear();
    m_recent->searchField()->clear();
    // A stored 1 opens the recent clients; any other value, missing included, opens the contacts.
    m_tabs->setCurrentIndex(m_session.defaults().value(setting::addressTabViewIndex) == 1 ? 1 : 0);
    if (m_tabs->currentIndex() == 0)
        m_picker->searchField()->setFocus(Qt::PopupFocusReason);
}

AddressForm AddressPopover::readForm() const
{
    AddressForm form;
    for (const BoundField &bound : m_fields)
        form.*bound.member = fieldText(bound.field);
    // Members without a field of their own come from the last pick.
    form.contactPicked = m_picked.contactPicked;
    form.clientFirstName = m_picked.clientFirstName;
    form.clientLastName = m_picked.clientLastName;
    return form;
}

void AddressPopover::showForm(const AddressForm &form)
{
    for (const BoundField &bound : m_fields)
        setFieldText(bound.field, form.*bound.member);
}

void AddressPopover::showClientNumber(const QString &number)
{
    setFieldText(m_clientNumber, number);
}

void AddressPopover::pick(const Contact *contact)
{
    // The current fields are read first, so selectAddressRecord works over what the user already
    // typed; its result becomes the last pick and fills the controls.
    AddressForm form = readForm();
    selectAddressRecord(m_session, form, contact);
    m_picked = form;
    showForm(form);
    // A card that could not be read shows the repair hint; a readable one hides any earlier hint.
    if (form.unreadableCard) {
        m_hint->setText(localizedString("This card could not be read; please repair or delete it in your contacts."));
        m_hint->show();
    } else {
        m_hint->hide();
    }
}

} // namespace keft
