/*
 * Gives new documents their starting values from the settings and the session clock.
 * giveNewDocumentValues fills a freshly inserted record using the other helpers here and the
 * numbering functions; the document commands also call dueDateOfNewDocument, setBoilerplateTexts
 * and setDocumentNumber on their own when copying or converting a document.
 */
#include "records/lifecycle/newdocument.h"

#include "records/lifecycle/numbering.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentstatus.h"

#include <QUuid>

namespace keft {

QString newUniqueID()
{
    // WithoutBraces yields the 36-character 8-4-4-4-12 form, and upper case is applied after.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QDateTime futureDateFromTodayWithDays(qint64 choice, const QDateTime &now)
{
    const int days = choice == 1 ? 14 : choice == 2 ? 21 : choice == 3 ? 28 : 7;
    // Days are added in local time, so the local time of day is kept across a daylight-saving
    // change. Example: choice 2 adds 21 days; choice 0 or 9 adds 7.
    return now.toLocalTime().addDays(days);
}

QDateTime dueDateOfNewDocument(const Session &session, DocumentKind kind)
{
    const bool invoice = kind == DocumentKind::Invoice;
    const UserDefaults &defaults = session.defaults();
    const QDateTime now = session.services().clock.now();
    if (!defaults.value(invoice ? setting::invHaveDueDate : setting::quotHaveValidity))
        return now;
    return futureDateFromTodayWithDays(
        defaults.value(invoice ? setting::invDefaultDueDate : setting::quotDefaultValidity), now);
}

void setBoilerplateTexts(Record &document, DocumentKind kind, const Session &session)
{
    struct Text
    {
        const char *attribute;
        Setting<QString> invoiceSetting, quoteSetting;
    };
    // Each row pairs a record attribute with its invoice and its quote setting; the loop picks the
    // column by `kind`.
    static constexpr Text texts[] = {{"title", setting::locInvoice, setting::locQuote},
                                     {"conditions", setting::tempInvConditions, setting::tempQuotConditions},
                                     {"footer", setting::tempInvFooter, setting::tempQuotFooter},
                                     {"misc1", setting::tempInvMisc, setting::tempQuotMisc}};
    for (const Text &t : texts)
        document.setValue(QLatin1String(t.attribute),
                          session.defaults().value(kind == DocumentKind::Invoice ? t.invoiceSetting : t.quoteSetting));
}

void setDocumentNumber(Record &document, const std::optional<QString> &number)
{
    // No number gives an invalid QVariant, leaving the attribute unset; callers store an empty
    // text instead when numbering is switched off, so the two cases stay distinct.
    document.setValue(attr::number, number ? QVariant(*number) : QVariant());
}

void giveNewDocumentValues(Record &document, DocumentKind kind, const Session &session)
{
    const bool invoice = kind == DocumentKind::Invoice;
    const UserDefaults &defaults = session.defaults();
    const QDateTime now = session.services().clock.now();

    document.setValue(attr::uniqueID, newUniqueID());
    document.setValue(attr::kind, qint64(kind));
    document.setValue(QStringLiteral("status"), 0);
    if (defaults.value(invoice ? setting::invHaveNumber : setting::quotHaveNumber))
        setDocumentNumber(document, invoice ? invoiceNumberString(session) : quoteNumberString(session));
    else
        document.setValue(attr::number, QString());
    setBoilerplateTexts(document, kind, session);
    document.setValue(attr::currency, defaults.value(setting::prefsCurrency));

    // These texts start empty rather than unset.
    QStringList emptyTexts = {attr::address,         attr::clientNumber,     attr::customerTitle,
                              attr::customerName,    attr::customerVATID,    attr::notes,
                              attr::dispatchNumber,  attr::shippingTitle,    attr::shippingSubtitle,
                              attr::discountTitle,   attr::discountSubtitle, attr::miscString1,
                              attr::miscString2,     attr::miscString3};
    // A new quote leaves these two unset.
    if (invoice)
        emptyTexts << attr::subject << attr::invoiceMisc2;
    for (const QString &name : std::as_const(emptyTexts))
        document.setValue(name, QString());

    // All stamped with the same `now`, read once at the top.
    for (const QString &name : {attr::date, attr::sent, attr::dispatched, attr::paid, attr::misc5})
        document.setValue(name, now);
    document.setValue(attr::due, dueDateOfNewDocument(session, kind));

    for (const QString &name : {attr::amount, attr::subAmount, attr::paidAmount, attr::dueAmount, attr::tax1Amount,
                                attr::tax2Amount, attr::tax3Amount, attr::shippingAmount, attr::discountAmount,
                                attr::misc3})
        document.setValue(name, 0.0);
    // Every tax kind and the discount kind start at 0.
    for (const QString &name : {attr::tax1Kind, attr::tax2Kind, attr::tax3Kind, attr::discountKind, attr::misc2})
        document.setValue(name, 0);
    for (const QString &name : {attr::isDispatched, attr::misc4})
        document.setValue(name, false);
    // attr::taxPercent is indexed from 0: tax 1 goes to taxPercent[0], tax 3 to taxPercent[2].
    for (int n = 1; n <= 3; ++n)
        document.setValue(attr::taxPercent[size_t(n - 1)], defaults.value(setting::taxRate(n)));
}

} // namespace keft
