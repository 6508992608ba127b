/*
 * Builds the substitution table for a document's page. Each step pairs a placeholder with a
 * function that reads the DocumentPage context (document record, render mode, sheet texts,
 * settings and formatter) and returns the replacement text. The page's own steps are joined once,
 * on first use, with the shared company, tax, row and closing steps, and that same table is
 * returned afterwards. Multi-line texts go through the formatter's HTML line-break conversion, and
 * dates and amounts go through the page's ValueFormatter.
 */
#include "render/html/documentpage.h"

#include "render/html/pagesteps.h"
#include "records/store/documentkind.h"

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace pagesteps;
using Step = SubstitutionStep<DocumentPage>;

// The title, conditions, miscellaneous text or footer: the document's own in a normal rendering, the sheet's
// field in a reminder or slip, with no fall-back to the document when the field is empty.
QString modeText(const DocumentPage &page, QLatin1String attribute)
{
    // Only the four attributes listed in the table reach this function; in a reminder or slip, any
    // attribute other than title, conditions and misc1 yields the sheet's footer.
    if (page.mode == RenderMode::Normal)
        return page.document.text(attribute);
    if (attribute == "title"_L1)
        return page.modeTexts.letterTitle;
    if (attribute == "conditions"_L1)
        return page.modeTexts.conditions;
    if (attribute == "misc1"_L1)
        return page.modeTexts.miscellaneous;
    return page.modeTexts.footer;
}

QString modeLines(const DocumentPage &page, QLatin1String attribute)
{
    // The line-break conversion keeps the text's line breaks visible in the page.
    return ValueFormatter::htmlLineBreakStringFromString(modeText(page, attribute));
}

QString text(const DocumentPage &page, QLatin1String attribute)
{
    return page.document.text(attribute);
}

QString lines(const DocumentPage &page, QLatin1String attribute)
{
    return ValueFormatter::htmlLineBreakStringFromString(page.document.text(attribute));
}

QString date(const DocumentPage &page, QLatin1String attribute)
{
    // Dates are printed with the date pattern the formatter was built with.
    return page.formats.getPatternDateStringFromDate(page.document.date(attribute));
}

QString amountOf(const DocumentPage &page, const QString &attribute)
{
    return page.formats.stringFromNumber(page.document.value(attribute));
}

QString amount(const DocumentPage &page, QLatin1String attribute)
{
    return amountOf(page, attribute);
}

QString dueDate(const DocumentPage &page, QLatin1String)
{
    // A delivery slip shows its dispatch date under this token; every other mode shows the due
    // date.
    return date(page, page.mode == RenderMode::DeliverySlip ? "dispatched"_L1 : "due"_L1);
}

QString dueLabel(const DocumentPage &page, QLatin1String)
{
    // Kind 0 is checked before the mode, so it takes the expiration label in every mode: a kind 0
    // document rendered as a payment reminder still shows locExpiration.
    if (page.document.integer(u"kind"_s) == 0)
        return page.settings.value(setting::locExpiration);
    switch (page.mode) {
    case RenderMode::PaymentReminder:
        return page.settings.value(setting::locOverdue);
    case RenderMode::DeliverySlip:
        return page.settings.value(setting::locDispatched);
    case RenderMode::Normal:
        break;
    }
    return page.settings.value(setting::locDue);
}

// The discount's or shipping's title, with its subtitle in a small line below when the document asks for it.
QString titleWithSubtitle(const Record &document, const QString &hasSubtitle, const QString &title,
                          const QString &subtitle)
{
    if (!document.flag(hasSubtitle))
        return document.text(title);
    return document.text(title) + "<br /><small>"_L1 + document.text(subtitle) + "</small>"_L1;
}

bool isDiscountOn(const DocumentPage &page)
{
    return page.document.flag(attr::isDiscountEnabled);
}

bool isPercentDiscount(const DocumentPage &page)
{
    return page.document.integer(attr::discountKind) != 0;
}

QString discountTitle(const DocumentPage &page, QLatin1String)
{
    if (!isDiscountOn(page))
        return {};
    return titleWithSubtitle(page.document, attr::hasDiscountSubtitle, attr::discountTitle, attr::discountSubtitle);
}

QString discountKindChar(const DocumentPage &page, QLatin1String)
{
    if (!isDiscountOn(page))
        return {};
    // The sign next to the value: "%" for a percent discount, "-" for an amount discount.
    return isPercentDiscount(page) ? u"%"_s : u"-"_s;
}

QString discount(const DocumentPage &page, QLatin1String)
{
    if (!isDiscountOn(page))
        return {};
    // Any non-zero discountKind means a percent discount; otherwise the stored discount amount is
    // printed like other amounts.
    if (!isPercentDiscount(page))
        return amountOf(page, attr::discountAmount);
    if (!page.document.isSet(attr::discountPercent))
        return {};
    // The percent is stored as a fraction and scaled in single precision, so 0.15 becomes 15
    // before formatting. An unset percent gives an empty text rather than 0.
    return page.formats.decimalStringFromNumber(float(page.document.real(attr::discountPercent)) * 100.0f);
}

bool isShippingOn(const DocumentPage &page)
{
    return page.document.flag(attr::isShippingEnabled);
}

QString shipping(const DocumentPage &page, QLatin1String)
{
    return isShippingOn(page) ? amountOf(page, attr::shippingAmount) : QString();
}

QString shippingTitle(const DocumentPage &page, QLatin1String)
{
    if (!isShippingOn(page))
        return {};
    return titleWithSubtitle(page.document, attr::hasShippingSubtitle, attr::shippingTitle, attr::shippingSubtitle);
}

// A tax's amount and rate follow the settings' tax switches, not the document's amounts.
QString taxAmount(const DocumentPage &page, QLatin1String tax)
{
    // The attribute name is built from the tax key, so "tax2" reads tax2Amount. A tax that is
    // switched off in the settings prints nothing, even when the document holds an amount.
    return isTaxEnabled(page.settings, tax) ? amountOf(page, QString(tax) + "Amount"_L1) : QString();
}

QString taxRate(const DocumentPage &page, QLatin1String tax)
{
    const QString percent = QString(tax) + "Percent"_L1;
    // Both the settings switch and a set value such as tax2Percent are needed; the stored value is
    // then passed on in single precision.
    if (!isTaxEnabled(page.settings, tax) || !page.document.isSet(percent))
        return {};
    return ValueFormatter::taxRateString(float(page.document.real(percent)));
}

// From the letter title to the totals' labels: the steps that are this page's own.
constexpr Step ownSteps[] = {
    {"%LETTERTITLE%"_L1, modeText, "title"_L1},
    {"%CLIENTADDRESS%"_L1, lines, "address"_L1},
    {"%CONDITIONS%"_L1, modeLines, "conditions"_L1},
    {"%MISCELLANEOUS%"_L1, modeLines, "misc1"_L1},
    {"%FOOTER%"_L1, modeLines, "footer"_L1},
    {"%DISPATCHED%"_L1, text, "dispatchNumber"_L1},
    {"%DATE%"_L1, date, "date"_L1},
    {"%DUEDATE%"_L1, dueDate},
    {"%NUMBER%"_L1, text, "number"_L1},
    {"%CLIENTNUMBER%"_L1, text, "clientNumber"_L1},
    {"%CLIENTNAME%"_L1, text, "customerName"_L1},
    {"%CLIENTVATID%"_L1, text, "customerVATID"_L1},
    {"%LOCDATE%"_L1, settingText<DocumentPage>, named(setting::locDate)},
    {"%LOCDUE%"_L1, dueLabel},
    {"%LOCNUMBER%"_L1, settingText<DocumentPage>, named(setting::locNumber)},
    {"%LOCCLIENTNUMBER%"_L1, settingText<DocumentPage>, named(setting::locClientNumber)},
    {"%LOCDISPATCHED%"_L1, settingText<DocumentPage>, named(setting::locDispatched)},
    {"%CURRENCY%"_L1, text, "currency"_L1},
    {"%SUBJECT%"_L1, text, "subject"_L1},
    {"%SUBTOTAL%"_L1, amount, "subAmount"_L1},
    {"%TOTAL%"_L1, amount, "amount"_L1},
    {"%LOCSUBTOTAL%"_L1, settingText<DocumentPage>, named(setting::locSubtotal)},
    {"%PAIDAMOUNT%"_L1, amount, "paidAmount"_L1},
    {"%LOCDISCOUNT%"_L1, discountTitle},
    {"%DISCOUNTKINDCHAR%"_L1, discountKindChar},
    {"%DISCOUNT%"_L1, discount},
    {"%SHIPPING%"_L1, shipping},
    {"%LOCSHIPPING%"_L1, shippingTitle},
};

} // namespace

std::span<const SubstitutionStep<DocumentPage>> documentPageSteps()
{
    // The table is built on the first call and kept, so the returned span stays valid. Its order
    // is the company steps, the own steps, then taxes and rows, then the closing labels.
    static const std::vector<Step> steps = pageSteps<DocumentPage>(ownSteps, taxAmount, taxRate);
    return steps;
}

} // namespace keft
