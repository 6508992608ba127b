/*
 * Carries the client of the current document between the address popover, the document and the
 * address catalogue. selectAddressRecord fills an AddressForm from a picked contact and the
 * prefill settings. ClientActions::selectAddress then writes that form into the current document
 * and, when its address text is new, adds a catalogue entry and saves the context.
 * selectRecentAdress copies a catalogue entry into the document instead, and contactsButtonAction
 * only starts the program registered for vCards.
 */
#include "records/clients/clientactions.h"
#include "records/helpers/localizedstring.h"

#include "records/clients/clientnames.h"
#include "records/clients/contact.h"
#include "records/lifecycle/newdocument.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"


namespace keft {

namespace {

// The e-invoice buyer fields: the form's member and the attribute of the document and of the catalogue entry.
using BuyerField = QString AddressForm::*;
// The form is cleared, written into the document and stored in a new catalogue entry through this
// one table, so a buyer field added here is carried by those three steps.
const std::pair<BuyerField, const QString &> kBuyerFields[] = {
    {&AddressForm::evoiceContact, attr::evoiceContact},
    {&AddressForm::evoicePostalCode, attr::evoicePostalCode},
    {&AddressForm::evoiceStreet, attr::evoiceStreet},
    {&AddressForm::evoiceCity, attr::evoiceCity},
    {&AddressForm::evoiceCountryCode, attr::evoiceCountryCode},
    {&AddressForm::evoiceTaxScheme, attr::evoiceTaxScheme},
    {&AddressForm::evoiceName, attr::evoiceName},
    {&AddressForm::evoiceLegalName, attr::evoiceLegalName},
    {&AddressForm::evoiceCurrency, attr::evoiceCurrency},
};

// A setting's text when its switch is on; "" otherwise.
QString prefill(const UserDefaults &defaults, const Setting<bool> &switchKey, const Setting<QString> &valueKey)
{
    return defaults.value(switchKey) ? defaults.value(valueKey) : QString();
}

// Several addresses: the last one labelled work, or none; a single one whatever its label.
QString chosenEmail(const QList<ContactEmail> &emails)
{
    // Example: one address labelled home gives it; home a, work b, work c gives c; two home
    // addresses give "", as does an empty list.
    if (emails.size() == 1)
        return emails.first().address;
    QString chosen;
    for (const ContactEmail &email : emails)
        if (email.work)
            chosen = email.address;
    return chosen;
}

} // namespace

void selectAddressRecord(Session &session, AddressForm &form, const Contact *picked)
{
    const UserDefaults &defaults = session.defaults();
    // Every field this function fills is cleared first, so values of an earlier pick do not
    // survive a pick with fewer values; client number, VAT ID and title are left as the user typed
    // them.
    form.emailAddress.clear();
    for (const auto &[field, attribute] : kBuyerFields)
        (form.*field).clear();
    form.address.clear();
    // The prefills come before the card's values, so a card's country code overrides the prefilled
    // one while a card without one keeps it.
    form.evoiceTaxScheme = prefill(defaults, setting::prefsSupplierTaxSchemeBool, setting::prefsSupplierTaxScheme);
    form.evoiceCurrency =
        prefill(defaults, setting::prefsEvoiceDefaultCurrencyCodeBool, setting::prefsSupplierCurrency);
    form.evoiceCountryCode =
        prefill(defaults, setting::prefsSupplierCountryCodeBool, setting::prefsSupplierCountryCode);

    // No pick and an unreadable card both read as an empty contact, so the form gets the prefills
    // and the address pattern with every token replaced by "".
    const Contact person = picked && picked->readable ? *picked : Contact();
    if (!person.organization.isEmpty())
        form.evoiceLegalName = person.organization;
    const ContactAddress &postal = person.primaryAddress;
    if (!postal.countryCode.isEmpty())
        form.evoiceCountryCode = postal.countryCode;
    form.clientLastName = person.lastName;
    form.clientFirstName = person.firstName;
    form.evoiceContact = person.firstName + QLatin1Char(' ') + person.lastName;
    form.evoicePostalCode = postal.zip;
    form.evoiceStreet = postal.street;
    form.evoiceCity = postal.city;
    form.address = composeAddress(defaults, {person.firstName, person.lastName, person.organization, postal.street,
                                             postal.city, postal.zip, postal.state, postal.country});
    form.unreadableCard = picked && !picked->readable;
    form.contactPicked = picked && picked->readable;
    form.emailAddress = chosenEmail(person.emails);
}

ClientActions::ClientActions(Session &session, AddressView &view)
    : m_session(session)
    , m_view(view)
{
}

void ClientActions::selectAddress(const AddressForm &form)
{
    Record *document = m_session.currentInvoice();
    ObjectContext *context = m_session.context();
    // Without a current document or a store context nothing is written, not even the document
    // fields.
    if (!document || !context)
        return;
    document->setValue(attr::address, form.address);
    // These four are written only when the form holds text, so an empty field leaves the
    // document's value; the buyer fields below are written even when empty.
    const std::pair<const QString &, const QString &> keptWhenEmpty[] = {
        {form.clientNumber, attr::clientNumber},
        {form.emailAddress, attr::emailAddress},
        {form.vatId, attr::customerVATID},
        {form.clientTitle, attr::customerTitle},
    };
    for (const auto &[text, attribute] : keptWhenEmpty)
        if (!text.isEmpty())
            document->setValue(attribute, text);
    const qint64 pattern = m_session.defaults().value(setting::clientNamePatternTag);
    // Example with pattern 2 and title "Dr.": a picked card without last name gives "Dr. ", equal
    // to the name from empty names, so the document's own customer name is kept; pattern 1 with
    // first name "Ann" gives "Ann ", which differs from " " and is written.
    QString customerName =
        composeCustomerName(pattern, form.clientTitle, form.clientFirstName, form.clientLastName);
    // Without a picked person's name the pattern gives only blanks and a title; the name the user typed into the
    // document stays.
    if (!form.contactPicked || customerName == composeCustomerName(pattern, form.clientTitle, {}, {}))
        customerName = document->text(attr::customerName);
    document->setValue(attr::customerName, customerName);
    for (const auto &[member, attribute] : kBuyerFields)
        document->setValue(attribute, form.*member);
    m_view.closeAddressPopover();
    m_view.focusSubjectField();

    // The match is on the exact address text, so the same address with other buyer fields adds no
    // second entry, while one differing by a space adds one. On a match the function returns
    // without saving the context.
    for (const Record *entry : m_session.addressesController.arrangedObjects())
        if (entry->isSet(attr::address) && entry->text(attr::address) == form.address)
            return;
    // A new entry takes the customer name chosen above, which may be the document's earlier name
    // rather than the card's; date and misc5 get the same clock time.
    const QDateTime now = m_session.services().clock.now();
    Record *entry = context->insert(entity::Address);
    entry->setValue(attr::uniqueID, newUniqueID());
    entry->setValue(attr::address, form.address);
    entry->setValue(attr::clientNumber, form.clientNumber);
    entry->setValue(attr::emailAddress, form.emailAddress);
    entry->setValue(attr::customerVATID, form.vatId);
    entry->setValue(attr::customerTitle, form.clientTitle);
    entry->setValue(attr::customerName, customerName);
    for (const auto &[member, attribute] : kBuyerFields)
        entry->setValue(attribute, form.*member);
    entry->setValue(attr::date, now);
    entry->setValue(attr::misc2, 0);
    entry->setValue(attr::misc3, 0.0f);
    entry->setValue(attr::misc4, false);
    entry->setValue(attr::misc5, now);
    m_session.addressesController.rearrange();
    m_session.saveContext();
}

void ClientActions::selectRecentAdress()
{
    const QList<Record *> selected = m_session.addressesController.selectedObjects();
    Record *document = m_session.currentInvoice();
    if (selected.isEmpty() || !document)
        return;
    // Only the first selected entry is used. Every listed attribute is written from the entry
    // whatever it holds; nothing is saved and the catalogue is left unchanged.
    const Record &entry = *selected.first();
    document->setValue(attr::address, entry.value(attr::address));
    for (const QString &attribute :
         {attr::clientNumber, attr::emailAddress, attr::customerVATID, attr::customerTitle, attr::customerName,
          attr::evoiceContact, attr::evoicePostalCode, attr::evoiceStreet, attr::evoiceCity,
          attr::evoiceCountryCode, attr::evoiceTaxScheme, attr::evoiceName, attr::evoiceLegalName,
          attr::evoiceCurrency})
        document->setValue(attribute, entry.text(attribute));
    m_view.closeAddressPopover();
    m_view.focusSubjectField();
}

void ClientActions::contactsButtonAction()
{
    const Services &services = m_session.services();
    // The program is whatever the desktop reports for the vCard MIME type; it is started without
    // arguments, and its outcome only reaches the log.
    const QString program = services.desktop.handlerFor(QStringLiteral("text/vcard"));
    if (program.isEmpty()) {
        services.log.line(QStringLiteral("Application for 'text/vcard' not found."));
        services.alerts.runModal({localizedString("Error!"), localizedString("No contacts program is installed."), {QStringLiteral("OK")}});
        return;
    }
    if (services.desktop.startDetached(program, {}))
        services.log.line(QStringLiteral("Successfully launched app: %1").arg(program));
    else
        services.log.line(QStringLiteral("Failed to launch app: %1").arg(program));
}

} // namespace keft
