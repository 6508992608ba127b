/*
 * Decides whether a document snapshot can become an e-invoice. When it cannot, it returns one
 * localized sentence naming the first requirement that fails; an empty string means the snapshot
 * passes. evoiceRequirementFailure first checks the kind, the items, the total and the discount
 * mode one by one. It then takes the first failure among the supplier, buyer, header, lines,
 * rates, codes and totals. The totals check rebuilds the lines and totals with evoiceLines and
 * evoiceTotals, then refuses figures Decimal cannot hold and any rounding gap the payable amount
 * would not explain. showEvoiceActionErrorAlert places such a failure under a fixed list of
 * criteria.
 */
#include "exchange/einvoice/evoicerequirements.h"
#include "records/helpers/localizedstring.h"

#include "exchange/einvoice/evoicecodes.h"
#include "exchange/einvoice/evoicelines.h"
#include "records/services/alerts.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace keft {

namespace {

using Field = std::pair<const char *, const QString *>; // label in the alert's words, value

// Collects the labels of the empty fields, in the listed order, and puts them comma-joined into
// the requirement's %1. With no empty field it returns an empty string, which is the "passed"
// value the callers test for. Example: an empty VAT ID and IBAN give "…required: VAT ID, IBAN".
// Labels and requirements are QT_TR_NOOP literals, translated only here through localizedString.
QString missingFields(const char *requirement, std::initializer_list<Field> fields)
{
    QStringList missing;
    for (const auto &[label, value] : fields)
        if (value->isEmpty())
            missing.append(localizedString(label));
    return missing.isEmpty() ? QString() : localizedString(requirement).arg(missing.join(QStringLiteral(", ")));
}

QString supplierFailure(const EvoiceSupplier &s)
{
    return missingFields(QT_TR_NOOP("The following minimum supplier information is required: %1"),
                         {{QT_TR_NOOP("VAT ID"), &s.vatID},
                          {QT_TR_NOOP("Tax Scheme"), &s.taxScheme},
                          {QT_TR_NOOP("IBAN"), &s.iban},
                          {QT_TR_NOOP("Mail Address"), &s.electronicMail},
                          {QT_TR_NOOP("Country Code"), &s.countryCode},
                          {QT_TR_NOOP("Currency"), &s.currency},
                          {QT_TR_NOOP("Legal Name"), &s.legalName},
                          {QT_TR_NOOP("Contact"), &s.contact},
                          {QT_TR_NOOP("Phone"), &s.contactPhone},
                          {QT_TR_NOOP("Street"), &s.street},
                          {QT_TR_NOOP("Postal Code"), &s.postalZone},
                          {QT_TR_NOOP("City"), &s.city}});
}

QString buyerFailure(const EvoiceBuyer &b)
{
    return missingFields(QT_TR_NOOP("The following minimum customer information is required: %1"),
                         {{QT_TR_NOOP("Mail Address"), &b.electronicMail},
                          {QT_TR_NOOP("Legal Name"), &b.legalName},
                          {QT_TR_NOOP("VAT ID"), &b.vatID},
                          {QT_TR_NOOP("Currency"), &b.currency},
                          {QT_TR_NOOP("Tax Scheme"), &b.taxScheme},
                          {QT_TR_NOOP("Country Code"), &b.countryCode},
                          {QT_TR_NOOP("Street"), &b.street},
                          {QT_TR_NOOP("Postal Code"), &b.postalCode},
                          {QT_TR_NOOP("City"), &b.city}});
}

// A year the e-invoice's "yyyy-MM-dd" cannot carry, such as a typed 20240, is named: the writer cannot leave the
// date out.
QString yearFailure(const char *requirement, const QDateTime &moment)
{
    // evoiceDate returns an invalid date when the year cannot be written as four digits. The
    // message then names the year of the local date, for example 20240.
    if (evoiceDate(moment).isValid())
        return {};
    return localizedString(requirement).arg(moment.toLocalTime().date().year());
}

QString headerFailure(const EvoiceSnapshot &s)
{
    // The number and title are checked before the dates, and each failure returns at once.
    if (s.number.isEmpty())
        return localizedString("The invoice needs a number.");
    if (s.title.isEmpty())
        return localizedString("The invoice needs a title (it is sent as the buyer reference).");
    // Both dates must be valid before any year is checked, so yearFailure only ever sees valid
    // moments.
    if (!s.date.isValid() || !s.due.isValid())
        return localizedString("The invoice needs a date and a due date.");
    QString failure = yearFailure(QT_TR_NOOP("The year of the invoice date (%1) must lie between 1 and 9999."), s.date);
    if (failure.isEmpty())
        failure = yearFailure(QT_TR_NOOP("The year of the due date (%1) must lie between 1 and 9999."), s.due);
    // The dispatch date is checked only when dispatch is on and a date is set; an unset dispatch
    // date passes.
    if (failure.isEmpty() && s.isDispatched && s.dispatched.isValid())
        failure =
            yearFailure(QT_TR_NOOP("The year of the dispatch date (%1) must lie between 1 and 9999."), s.dispatched);
    return failure;
}

int taxCount(const TaxFlags &taxes)
{
    return int(std::count(taxes.begin(), taxes.end(), true));
}

// Only the compound flags of taxes 2 and 3 are read. A compound flag on the first tax is ignored,
// so a line taxed only by the first tax never counts as compounding.
bool compounds(const TaxFlags &applied, const TaxFlags &compound)
{
    return (applied[1] && compound[1]) || (applied[2] && compound[2]);
}

QString linesFailure(const EvoiceSnapshot &s)
{
    // Items are checked in order, and the first failing item is named by its title.
    for (const EvoiceItem &item : s.items) {
        if (item.title.isEmpty())
            return localizedString("Every item needs a title.");
        if (taxCount(item.taxApplied) > 1)
            return localizedString("An item can carry at most one tax (\"%1\" carries several).").arg(item.title);
        if (compounds(item.taxApplied, item.taxCompound))
            return localizedString("Compound taxes are not possible (\"%1\").").arg(item.title);
    }
    if (!s.isShippingEnabled)
        return {};
    if (s.shippingTitle.isEmpty())
        return localizedString("The shipping needs a title.");
    if (taxCount(s.shippingTaxEnabled) > 1)
        return localizedString("The shipping can carry at most one tax.");
    if (compounds(s.shippingTaxEnabled, s.shippingTaxCompound))
        return localizedString("Compound taxes are not possible (shipping).");
    return {};
}

QString codesFailure(const EvoiceSnapshot &s)
{
    // The two currencies must be equal before either is checked as a code. Example: "EUR" against
    // "USD" is reported as a mismatch, even though both codes are valid.
    if (s.buyer.currency != s.supplier.currency)
        return localizedString("The invoice currency (%1) and the customer's currency (%2) must be the same.")
            .arg(s.supplier.currency, s.buyer.currency);
    if (!isEvoiceCurrencyCode(s.supplier.currency))
        return localizedString("The currency must be an ISO 4217 code such as EUR (not \"%1\").").arg(s.supplier.currency);
    // The PDF and the e-invoice of one invoice must not state its amounts in two currencies. A symbol such as "€"
    // names no code and so cannot be compared.
    const QString printed = s.currency.toUpper();
    if (isEvoiceCurrencyCode(printed) && printed != s.supplier.currency)
        return localizedString("The invoice prints its amounts in %1, while the E-Invoice would state them in %2. Both "
                               "must be the same currency (the E-Invoice's is set in the Company preferences and in "
                               "the E-Invoice Details).")
            .arg(s.currency, s.supplier.currency);
    if (!isEvoiceCountryCode(s.supplier.countryCode))
        return localizedString("The supplier's country code must be an ISO 3166 code such as DE (not \"%1\").")
            .arg(s.supplier.countryCode);
    if (!isEvoiceCountryCode(s.buyer.countryCode))
        return localizedString("The customer's country code must be an ISO 3166 code such as DE (not \"%1\").")
            .arg(s.buyer.countryCode);
    // The scheme is matched case-insensitively. Any other scheme skips the VAT id prefix check.
    const auto isVAT = [](const QString &scheme) {
        return scheme.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0;
    };
    if (isVAT(s.supplier.taxScheme) && !hasVATIDCountryPrefix(s.supplier.vatID))
        return localizedString("The supplier's VAT ID must begin with its country code (such as DE).");
    if (isVAT(s.buyer.taxScheme) && !hasVATIDCountryPrefix(s.buyer.vatID))
        return localizedString("The customer's VAT ID must begin with its country code (such as DE).");
    return {};
}

// A withholding typed as a tax lowers the total; the e-invoice has no category for a negative rate.
QString rateFailure(const EvoiceSnapshot &s)
{
    // Builds the union of the taxes actually used by items and, when it is enabled, by the
    // shipping. A negative rate on an unused tax is therefore not reported.
    TaxFlags used = s.shippingTaxEnabled;
    if (!s.isShippingEnabled)
        used = {};
    for (const EvoiceItem &item : s.items)
        for (size_t tax = 0; tax < used.size(); ++tax)
            used[tax] = used[tax] || item.taxApplied[tax];
    for (size_t tax = 0; tax < used.size(); ++tax) {
        if (!used[tax] || s.taxPercent[tax] >= 0)
            continue;
        // Example: a rate of -0.15 gives -15, shown as "-15 %". When Decimal cannot hold the
        // value, the double is shown with two places instead.
        const double percent = s.taxPercent[tax] * 100;
        const Decimal exact = Decimal::fromDouble(percent, 2);
        return localizedString("Tax %1 has a negative rate (%2 %). An E-Invoice can only state taxes of 0 % or "
                               "more; a withholding can not be booked as a tax.")
            .arg(tax + 1)
            .arg(exact.isValid() ? exact.toString(0, 2) : QString::number(percent, 'f', 2));
    }
    return {};
}

// Half a cent, in the units of Decimal, times `count`.
qint64 halfCents(double count)
{
    // The product is truncated toward zero. Example: a count of 3 gives one and a half cents in
    // units.
    return qint64(count * Decimal::UnitsPerOne / 200);
}

const qint64 OneCent = Decimal::UnitsPerOne / 100;

// Each category states the tax the document prints; the tax on its taxable amount may differ by what its lines'
// rounding to cents explains (half a cent per line, taxed at the rate) and the two roundings of the tax.
QString categoryFailure(const TaxBreakdown &b)
{
    // A zero-rated category has no tax to compare, so it always passes.
    if (b.category.isZeroRated())
        return {};
    const QString percent = b.category.percent.toString(0, 2);
    if (b.taxable.isNegative())
        return localizedString("The items taxed at %1 % add up to a negative amount (%2). The document charges no "
                               "tax on it, while an E-Invoice would have to state it. Remove the tax from the "
                               "credit items or book them separately.")
            .arg(percent, b.taxable.toString(2, 2));
    // Turns the percent back into a fraction, e.g. 19 becomes 0.19. Example: 4 lines at 19 % give
    // halfCents(0.76), which is 0.38 cent, and the tolerance is that plus one cent.
    const double rate = double(b.category.percent.units()) / Decimal::UnitsPerOne / 100;
    const qint64 tolerance = halfCents(b.lineCount * rate) + OneCent;
    if (std::abs((b.tax - b.taxOnTaxable).units()) <= tolerance)
        return {};
    return localizedString("The tax at %1 % (%2) differs from the tax on its items (%3) by more than the rounding "
                           "of its items explains.")
        .arg(percent, b.tax.toString(2, 2), b.taxOnTaxable.toString(2, 2));
}

bool allValid(std::initializer_list<Decimal> figures)
{
    return std::all_of(figures.begin(), figures.end(), [](const Decimal &d) { return d.isValid(); });
}

// Every figure of every line, of every tax breakdown and of the document totals must be valid. One
// invalid figure is enough for rangeFailure to report the document as too large.
bool holdsEveryFigure(const std::vector<EvoiceLine> &lines, const EvoiceTotals &t)
{
    for (const EvoiceLine &l : lines)
        if (!allValid({l.quantity, l.price, l.net, l.category.percent}))
            return false;
    for (const TaxBreakdown &b : t.breakdown)
        if (!allValid({b.lineTotal, b.positiveLines, b.allowance, b.taxable, b.tax, b.taxOnTaxable}))
            return false;
    return allValid({t.lineExtension, t.allowanceTotal, t.taxExclusive, t.taxTotal, t.taxInclusive, t.rounding,
                     t.payable});
}

// The largest figure the document holds, as stored: quantities, prices and amounts of its lines, their sum, the
// shipping, the discount, the taxes and the total.
double largestFigure(const EvoiceSnapshot &s)
{
    // Reads the stored doubles rather than the Decimals, because an invalid Decimal has no value
    // to show. The sum of the lines is included, so a sum that is too large is caught even when
    // each line fits.
    double largest = 0;
    double lineSum = 0;
    const auto consider = [&largest](double value) { largest = std::max(largest, std::fabs(value)); };
    for (const EvoiceItem &item : s.items) {
        for (double value : {item.unitCount, item.baseAmount, item.subAmount})
            consider(value);
        lineSum += item.subAmount;
    }
    for (double value : {lineSum, s.shippingAmount, s.invoiceDiscountSum, s.amount, s.taxAmount[0], s.taxAmount[1],
                         s.taxAmount[2]})
        consider(value);
    return largest;
}

QString rangeFailure(const EvoiceSnapshot &s, const std::vector<EvoiceLine> &lines, const EvoiceTotals &totals)
{
    if (holdsEveryFigure(lines, totals))
        return {};
    const double largest = largestFigure(s);
    // The integer division comes first, so the limit shown is a whole number of units.
    const double limit = double(Decimal::LimitUnits / Decimal::UnitsPerOne);
    return localizedString("The invoice's figures are too large for an E-Invoice: its largest is %1, while an "
                           "E-Invoice from Keft states figures below %2.")
        .arg(std::isfinite(largest) ? QString::number(largest, 'f', 2) : QString::number(largest),
             QString::number(limit, 'f', 2));
}

// The e-invoice states the document's total as payable, its lines as the document prints them and its taxes beside
// them. Each line printed to the cent, each tax printed to the cent and the total rounded once more explain a
// difference of half a cent per line and per rate, plus one cent; a larger one would state a false total.
QString totalFailure(const EvoiceSnapshot &s)
{
    // Builds the lines and totals once and uses them for the range, category and total checks. The
    // range check comes first, so the later comparisons only ever see valid figures.
    const std::vector<EvoiceLine> lines = evoiceLines(s);
    const EvoiceTotals totals = evoiceTotals(s, lines);
    if (QString range = rangeFailure(s, lines, totals); !range.isEmpty())
        return range;
    for (const TaxBreakdown &b : totals.breakdown) {
        const QString failure = categoryFailure(b);
        if (!failure.isEmpty())
            return failure;
    }
    // Example: 5 lines and 2 rates give halfCents(7), which is 3.5 cents, plus one cent, for 4.5
    // cents in all. A rounding of 4 cents passes; 5 cents fails.
    const qint64 tolerance = halfCents(totals.lineCount + double(totals.breakdown.size())) + OneCent;
    if (std::abs(totals.rounding.units()) <= tolerance)
        return {};
    return localizedString("The invoice total (%1) differs from the sum of its items, discount and taxes (%2) by %3, "
                           "more than rounding its %4 lines to cents explains (%5 at most).")
        .arg(totals.payable.toString(2, 2), totals.taxInclusive.toString(2, 2), totals.rounding.toString(2, 2))
        .arg(totals.lineCount)
        .arg(Decimal::fromUnits(tolerance).toString(2, 3));
}

} // namespace

QString evoiceRangeFailure(const EvoiceSnapshot &s)
{
    // Runs only the range check, for callers that need to know whether the figures fit without
    // checking the other requirements.
    const std::vector<EvoiceLine> lines = evoiceLines(s);
    return rangeFailure(s, lines, evoiceTotals(s, lines));
}

QString evoiceRequirementFailure(const EvoiceSnapshot &s)
{
    // These first checks return one by one, in this order: the kind, the items, the total, then
    // the discount mode.
    if (!isInvoice(s.kind))
        return localizedString("Only invoices can be sent as E-Invoice, not quotes.");
    const QString nothingBooked = localizedString("There must be at least one item or invoice amount booked.");
    if (s.items.empty())
        return nothingBooked + u' ' + localizedString("The invoice has no items.");
    // Read in single precision, as the list figures read it.
    if (!s.isAmountSet || float(s.amount) == 0.0f)
        return nothingBooked + u' '
               + localizedString("The invoice's total is 0 (a discount of 100 % or items that cancel each other out).");
    if (!s.beforeTaxes)
        return localizedString("Possible discounts must be calculated before taxes.");
    // All seven messages are built before any is tested, so every check, including the line and
    // totals computation, runs each time. The first non-empty message, in this order, is returned.
    for (const QString &failure : {supplierFailure(s.supplier), buyerFailure(s.buyer), headerFailure(s),
                                   linesFailure(s), rateFailure(s), codesFailure(s), totalFailure(s)})
        if (!failure.isEmpty())
            return failure;
    return {};
}

void showEvoiceActionErrorAlert(Alerts &alerts, const QString &failure)
{
    QString text = localizedString(
        "In order to be able to export or send a valid E-Invoice XML file, the following criteria must be met:\n\n"
        "• There must be at least one item or invoice amount booked.\n"
        "• Items can not have a negative value.\n"
        "• Possible discounts must be calculated before taxes.\n\n"
        "• The following minimum customer information is required:\n"
        "    • Mail Address\n"
        "    • Legal Name\n"
        "    • VAT ID\n"
        "    • Tax Scheme\n"
        "    • Mail Address\n"
        "    • Country Code\n"
        "    • Currency\n"
        "    • Street, Postal Code, City\n\n"
        "• The following minimum supplier information is required:\n"
        "    • Legal Name\n"
        "    • VAT ID\n"
        "    • Tax Scheme\n"
        "    • IBAN\n"
        "    • Contact\n"
        "    • Phone\n"
        "    • Mail Address\n"
        "    • Country Code\n"
        "    • Currency\n"
        "    • Street, Postal Code, City\n\n"
        "The required information can be edited individually for each invoice at any time in the 'E-Invoice "
        "Details' dialog.");
    // The specific failure is appended only when there is one; without it, the alert shows the
    // criteria alone.
    if (!failure.isEmpty())
        text += QStringLiteral("\n\n") + localizedString("Not met by this invoice: %1").arg(failure);
    // The alert has a title, the text above and a single "OK" button.
    alerts.runModal({localizedString("E-Invoice Requirements"), text, {QStringLiteral("OK")}});
}

} // namespace keft
