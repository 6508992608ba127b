#include "records/lifecycle/newdocument.h"

#include "records/lifecycle/numbering.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

#include <QUuid>

namespace keft {

QString newUniqueID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QDateTime futureDateFromTodayWithDays(qint64 choice, const QDateTime &now)
{
    const int days = choice == 1 ? 14 : choice == 2 ? 21 : choice == 3 ? 28 : 7;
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
    document.setValue(QStringLiteral("number"), number ? QVariant(*number) : QVariant());
}

void giveNewDocumentValues(Record &document, DocumentKind kind, const Session &session)
{
    const bool invoice = kind == DocumentKind::Invoice;
    const UserDefaults &defaults = session.defaults();
    const QDateTime now = session.services().clock.now();

    document.setValue(QStringLiteral("uniqueID"), newUniqueID());
    document.setValue(QStringLiteral("kind"), qint64(kind));
    document.setValue(QStringLiteral("status"), 0);
    if (defaults.value(invoice ? setting::invHaveNumber : setting::quotHaveNumber))
        setDocumentNumber(document, invoice ? invoiceNumberString(session) : quoteNumberString(session));
    else
        document.setValue(QStringLiteral("number"), QString());
    setBoilerplateTexts(document, kind, session);
    document.setValue(QStringLiteral("currency"), defaults.value(setting::prefsCurrency));

    QStringList emptyTexts = {QStringLiteral("address"), QStringLiteral("clientNumber"),
                              QStringLiteral("customerTitle"), QStringLiteral("customerName"),
                              QStringLiteral("customerVATID"), QStringLiteral("notes"),
                              QStringLiteral("dispatchNumber"), QStringLiteral("shippingTitle"),
                              QStringLiteral("shippingSubtitle"), QStringLiteral("discountTitle"),
                              QStringLiteral("discountSubtitle"), QStringLiteral("miscString1"),
                              QStringLiteral("miscString2"), QStringLiteral("miscString3")};
    // A new quote leaves these two unset.
    if (invoice)
        emptyTexts << QStringLiteral("subject") << QStringLiteral("invoiceMisc2");
    for (const QString &name : std::as_const(emptyTexts))
        document.setValue(name, QString());

    for (const char *name : {"date", "sent", "dispatched", "paid", "misc5"})
        document.setValue(QLatin1String(name), now);
    document.setValue(QStringLiteral("due"), dueDateOfNewDocument(session, kind));

    for (const char *name : {"amount", "subAmount", "paidAmount", "dueAmount", "tax1Amount", "tax2Amount",
                             "tax3Amount", "shippingAmount", "discountAmount", "misc3"})
        document.setValue(QLatin1String(name), 0.0);
    for (const char *name : {"tax1Kind", "tax2Kind", "tax3Kind", "discountKind", "misc2"})
        document.setValue(QLatin1String(name), 0);
    for (const char *name : {"isDispatched", "misc4"})
        document.setValue(QLatin1String(name), false);
    for (int n = 1; n <= 3; ++n)
        document.setValue(QStringLiteral("tax%1Percent").arg(n), defaults.value(setting::taxRate(n)));
}

} // namespace keft
