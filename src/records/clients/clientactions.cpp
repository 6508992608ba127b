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
const std::pair<BuyerField, const char *> kBuyerFields[] = {
    {&AddressForm::evoiceContact, "evoiceContact"},         {&AddressForm::evoicePostalCode, "evoicePostalCode"},
    {&AddressForm::evoiceStreet, "evoiceStreet"},           {&AddressForm::evoiceCity, "evoiceCity"},
    {&AddressForm::evoiceCountryCode, "evoiceCountryCode"}, {&AddressForm::evoiceTaxScheme, "evoiceTaxScheme"},
    {&AddressForm::evoiceName, "evoiceName"},               {&AddressForm::evoiceLegalName, "evoiceLegalName"},
    {&AddressForm::evoiceCurrency, "evoiceCurrency"},
};

// A setting's text when its switch is on; "" otherwise.
QString prefill(const UserDefaults &defaults, const Setting<bool> &switchKey, const Setting<QString> &valueKey)
{
    return defaults.value(switchKey) ? defaults.value(valueKey) : QString();
}

// Several addresses: the last one labelled work, or none; a single one whatever its label.
QString chosenEmail(const QList<ContactEmail> &emails)
{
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
    form.emailAddress.clear();
    for (const auto &[field, attribute] : kBuyerFields)
        (form.*field).clear();
    form.address.clear();
    form.evoiceTaxScheme = prefill(defaults, setting::prefsSupplierTaxSchemeBool, setting::prefsSupplierTaxScheme);
    form.evoiceCurrency =
        prefill(defaults, setting::prefsEvoiceDefaultCurrencyCodeBool, setting::prefsSupplierCurrency);
    form.evoiceCountryCode =
        prefill(defaults, setting::prefsSupplierCountryCodeBool, setting::prefsSupplierCountryCode);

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
    if (!document || !context)
        return;
    document->setValue(QStringLiteral("address"), form.address);
    const std::pair<const QString &, const char *> keptWhenEmpty[] = {
        {form.clientNumber, "clientNumber"},
        {form.emailAddress, "emailAddress"},
        {form.vatId, "customerVATID"},
        {form.clientTitle, "customerTitle"},
    };
    for (const auto &[text, attribute] : keptWhenEmpty)
        if (!text.isEmpty())
            document->setValue(QLatin1String(attribute), text);
    const qint64 pattern = m_session.defaults().value(setting::clientNamePatternTag);
    QString customerName =
        composeCustomerName(pattern, form.clientTitle, form.clientFirstName, form.clientLastName);
    // Without a picked person's name the pattern gives only blanks and a title; the name the user typed into the
    // document stays.
    if (!form.contactPicked || customerName == composeCustomerName(pattern, form.clientTitle, {}, {}))
        customerName = document->text(QStringLiteral("customerName"));
    document->setValue(QStringLiteral("customerName"), customerName);
    for (const auto &[field, attribute] : kBuyerFields)
        document->setValue(QLatin1String(attribute), form.*field);
    m_view.closeAddressPopover();
    m_view.focusSubjectField();

    const QString addressKey = QStringLiteral("address");
    for (const Record *entry : m_session.addressesController.arrangedObjects())
        if (entry->isSet(addressKey) && entry->text(addressKey) == form.address)
            return;
    const QDateTime now = m_session.services().clock.now();
    Record *entry = context->insert(entity::Address);
    entry->setValue(QStringLiteral("uniqueID"), newUniqueID());
    entry->setValue(addressKey, form.address);
    entry->setValue(QStringLiteral("clientNumber"), form.clientNumber);
    entry->setValue(QStringLiteral("emailAddress"), form.emailAddress);
    entry->setValue(QStringLiteral("customerVATID"), form.vatId);
    entry->setValue(QStringLiteral("customerTitle"), form.clientTitle);
    entry->setValue(QStringLiteral("customerName"), customerName);
    for (const auto &[field, attribute] : kBuyerFields)
        entry->setValue(QLatin1String(attribute), form.*field);
    entry->setValue(QStringLiteral("date"), now);
    entry->setValue(QStringLiteral("misc2"), 0);
    entry->setValue(QStringLiteral("misc3"), 0.0f);
    entry->setValue(QStringLiteral("misc4"), false);
    entry->setValue(QStringLiteral("misc5"), now);
    m_session.addressesController.rearrange();
    m_session.saveContext();
}

void ClientActions::selectRecentAdress()
{
    const QList<Record *> selected = m_session.addressesController.selectedObjects();
    Record *document = m_session.currentInvoice();
    if (selected.isEmpty() || !document)
        return;
    const Record &entry = *selected.first();
    document->setValue(QStringLiteral("address"), entry.value(QStringLiteral("address")));
    for (const char *attribute : {"clientNumber", "emailAddress", "customerVATID", "customerTitle", "customerName",
                                  "evoiceContact", "evoicePostalCode", "evoiceStreet", "evoiceCity",
                                  "evoiceCountryCode", "evoiceTaxScheme", "evoiceName", "evoiceLegalName",
                                  "evoiceCurrency"})
        document->setValue(QLatin1String(attribute), entry.text(QLatin1String(attribute)));
    m_view.closeAddressPopover();
    m_view.focusSubjectField();
}

void ClientActions::contactsButtonAction()
{
    const Services &services = m_session.services();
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
