/*
 * Builds the UBL invoice XML from an EvoiceSnapshot and returns it as text, or returns an empty
 * string and puts the reason in refusal. The range check runs first, before lines and totals are
 * computed. Then the header, the parties, delivery and payment, the totals and the lines are
 * appended to one XmlNode tree, in the order the document needs. After that, missingElement
 * decides: if any required element was left without a value, the whole invoice is refused. The
 * Record overload takes today's date from the Clock in local time, and delivery falls back to that
 * day.
 */
#include "exchange/einvoice/evoicexmlwriter.h"

#include "exchange/einvoice/evoicelines.h"
#include "exchange/einvoice/evoicelinewriter.h"
#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/einvoice/evoicepartywriter.h"
#include "exchange/einvoice/evoicetotalswriter.h"
#include "exchange/einvoice/xmlnode.h"
#include "records/helpers/localizedstring.h"
#include "records/services/clock.h"

#include <QBuffer>
#include <QXmlStreamWriter>

namespace keft {

namespace {

const QString CustomizationID = QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0");
const QString ProfileID = QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0");
const QString GeneratorComment =
    QStringLiteral(" Created with Keft, the invoicing application by Zembrova - https://zembrova.com ");

// A date evoiceDate cannot use gives an empty text, so the element is added without a value rather
// than with a wrong date.
QString dateText(const QDateTime &moment)
{
    const QDate day = evoiceDate(moment);
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

void addHeader(XmlNode &invoice, const EvoiceSnapshot &s)
{
    invoice.add(QStringLiteral("cbc:CustomizationID"), CustomizationID);
    invoice.add(QStringLiteral("cbc:ProfileID"), ProfileID);
    invoice.add(QStringLiteral("cbc:ID"), s.number);
    invoice.add(QStringLiteral("cbc:IssueDate"), dateText(s.date));
    invoice.add(QStringLiteral("cbc:DueDate"), dateText(s.due));
    invoice.add(QStringLiteral("cbc:InvoiceTypeCode"), QStringLiteral("380"));
    invoice.add(QStringLiteral("cbc:DocumentCurrencyCode"), s.supplier.currency);
    invoice.add(QStringLiteral("cbc:BuyerReference"), s.title);
}

void addDeliveryAndPayment(XmlNode &invoice, const EvoiceSnapshot &s, const QDate &today)
{
    // The dispatch date is used only when the document is marked dispatched and the date is valid;
    // otherwise the delivery date is today.
    const QString delivery = s.isDispatched && s.dispatched.isValid() ? dateText(s.dispatched)
                                                                       : today.toString(Qt::ISODate);
    invoice.add(QStringLiteral("cac:Delivery")).add(QStringLiteral("cbc:ActualDeliveryDate"), delivery);

    XmlNode &payment = invoice.add(QStringLiteral("cac:PaymentMeans"));
    payment.add(QStringLiteral("cbc:PaymentMeansCode"), QStringLiteral("31"));
    // The supplier's IBAN is the payee account, added as it stands even when empty.
    payment.add(QStringLiteral("cac:PayeeFinancialAccount")).add(QStringLiteral("cbc:ID"), s.supplier.iban);
}

QString serialised(const XmlNode &invoice)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    // Auto-formatting indents the output; the bytes are decoded as UTF-8 into the returned string.
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    invoice.write(writer);
    writer.writeEndDocument();
    return QString::fromUtf8(data);
}

} // namespace

QString evoiceXMLString(const EvoiceSnapshot &s, const QDate &today, QString *refusal)
{
    // Amounts carry the buyer's currency while the document names the supplier's: the requirement check makes
    // sure the two are the same.
    const QString &currency = s.buyer.currency;
    // A figure out of range refuses the invoice before evoiceLines and evoiceTotals run, so their
    // arithmetic only sees figures that fit.
    if (const QString range = evoiceRangeFailure(s); !range.isEmpty()) {
        if (refusal)
            *refusal = range;
        return {};
    }
    const std::vector<EvoiceLine> lines = evoiceLines(s);
    const EvoiceTotals totals = evoiceTotals(s, lines);

    XmlNode invoice(QStringLiteral("Invoice"));
    invoice.attribute(QStringLiteral("xmlns"), QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2"))
        .attribute(QStringLiteral("xmlns:cac"),
                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"))
        .attribute(QStringLiteral("xmlns:cbc"),
                   QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"))
        .comment(GeneratorComment);
    addHeader(invoice, s);
    addSupplierParty(invoice, s.supplier);
    addCustomerParty(invoice, s.buyer);
    addDeliveryAndPayment(invoice, s, today);
    addTotals(invoice, totals, s.discountTitle, currency);
    addInvoiceLines(invoice, lines, currency);

    const QString missing = invoice.missingElement();
    // refusal is written on both outcomes, cleared on success, so a reason left by an earlier call
    // does not survive.
    if (refusal)
        *refusal = missing.isEmpty()
                       ? QString()
                       : localizedString("The E-Invoice cannot be written: the required element %1 has no value.")
                             .arg(missing);
    return missing.isEmpty() ? serialised(invoice) : QString();
}

QString evoiceXMLString(const Record &invoice, const UserDefaults &defaults, const Clock &clock, QString *refusal)
{
    // Today is the clock's current moment taken in local time, as evoiceDate takes the document's
    // dates.
    return evoiceXMLString(evoiceSnapshot(invoice, defaults), clock.now().toLocalTime().date(), refusal);
}

} // namespace keft
