/*
 * Defines the substitution steps of the sample invoice page. Each step pairs a %TOKEN% with a
 * function that produces its text from the SamplePage, optionally with an argument such as a
 * setting name or a fixed text. samplePageSteps joins these own steps with the tax steps once and
 * serves that same list on every call.
 */
#include "render/sample/samplepage.h"

#include "render/html/pagesteps.h"

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace pagesteps;
using Step = SubstitutionStep<SamplePage>;

constexpr qint64 dueInSeconds = 1209600; // 14 days

// An empty locInvoice setting falls back to "Invoice".
QString letterTitle(const SamplePage &page, QLatin1String)
{
    const QString title = page.settings.value(setting::locInvoice);
    return title.isEmpty() ? u"Invoice"_s : title;
}

QString clientAddress(const SamplePage &, QLatin1String)
{
    return ValueFormatter::htmlLineBreakStringFromString(u"Alex Sample\n12 Example Road\nSampletown\nUnited States"_s);
}

QString date(const SamplePage &page, QLatin1String)
{
    return page.formats.getPatternDateStringFromDate(page.now);
}

QString dueDate(const SamplePage &page, QLatin1String)
{
    // The due date uses the same date pattern as %DATE%.
    return page.formats.getPatternDateStringFromDate(page.now.addSecs(dueInSeconds));
}

QString number(const SamplePage &page, QLatin1String)
{
    return page.invoiceNumber;
}

QString subtotal(const SamplePage &page, QLatin1String)
{
    return page.formats.stringFromNumber(3204.0);
}

QString shipping(const SamplePage &page, QLatin1String)
{
    // The float literal is widened to double, so the value is the float nearest to 6.99, which
    // still shows as 6.99 once formatted to two decimals.
    return page.formats.stringFromNumber(double(6.99f));
}

QString discount(const SamplePage &page, QLatin1String)
{
    // The discount is a rate shown through decimalStringFromNumber; its % sign comes from
    // %DISCOUNTKINDCHAR%.
    return page.formats.decimalStringFromNumber(10.0);
}

QString total(const SamplePage &page, QLatin1String)
{
    // 3204 plus the taxes 320.4, 160.2 and 32.04 plus shipping of 6.99 makes 3723.63; less 10 %
    // that is 3351.267, which matches this total.
    return page.formats.stringFromNumber(double(3351.27f));
}

QString paidAmount(const SamplePage &page, QLatin1String)
{
    return page.formats.stringFromNumber(1000.0);
}

// Taxes 1 to 3 of the sample: 10 %, 5 % and 1 % of the subtotal, shown while the settings switch them on.
QString taxAmount(const SamplePage &page, QLatin1String tax)
{
    constexpr double amounts[] = {320.4, 160.2, 32.04};
    // A tax that is switched off gives empty text for its token.
    return isTaxEnabled(page.settings, tax) ? page.formats.stringFromNumber(amounts[taxIndex(tax)]) : QString();
}

QString taxRate(const SamplePage &page, QLatin1String tax)
{
    constexpr const char16_t *rates[] = {u"10", u"5", u"1"};
    return isTaxEnabled(page.settings, tax) ? QString::fromUtf16(rates[taxIndex(tax)]) : QString();
}

// From the letter title to the totals' labels: the steps that are this page's own.
constexpr Step ownSteps[] = {
    {"%LETTERTITLE%"_L1, letterTitle},
    {"%CLIENTADDRESS%"_L1, clientAddress},
    {"%CONDITIONS%"_L1, settingLines<SamplePage>, named(setting::tempInvConditions)},
    {"%MISCELLANEOUS%"_L1, settingLines<SamplePage>, named(setting::tempInvMisc)},
    {"%FOOTER%"_L1, settingLines<SamplePage>, named(setting::tempInvFooter)},
    {"%DISPATCHED%"_L1, fixedText<SamplePage>, "Parcel 123.45.6.789"_L1},
    {"%DATE%"_L1, date},
    {"%DUEDATE%"_L1, dueDate},
    {"%NUMBER%"_L1, number},
    {"%CLIENTNUMBER%"_L1, fixedText<SamplePage>, "1234"_L1},
    {"%CLIENTNAME%"_L1, fixedText<SamplePage>, "Dear Alex Sample"_L1},
    {"%CLIENTVATID%"_L1, fixedText<SamplePage>, "ATU99999999"_L1},
    {"%LOCDATE%"_L1, settingText<SamplePage>, named(setting::locDate)},
    {"%LOCDUE%"_L1, settingText<SamplePage>, named(setting::locDue)},
    {"%LOCNUMBER%"_L1, settingText<SamplePage>, named(setting::locNumber)},
    {"%LOCCLIENTNUMBER%"_L1, settingText<SamplePage>, named(setting::locClientNumber)},
    {"%LOCDISPATCHED%"_L1, settingText<SamplePage>, named(setting::locDispatched)},
    {"%CURRENCY%"_L1, settingText<SamplePage>, named(setting::prefsCurrency)},
    {"%SUBJECT%"_L1, fixedText<SamplePage>, "A Lot of Things"_L1},
    {"%SUBTOTAL%"_L1, subtotal},
    {"%SHIPPING%"_L1, shipping},
    {"%DISCOUNT%"_L1, discount},
    {"%TOTAL%"_L1, total},
    {"%PAIDAMOUNT%"_L1, paidAmount},
    {"%LOCSUBTOTAL%"_L1, settingText<SamplePage>, named(setting::locSubtotal)},
    {"%LOCSHIPPING%"_L1, settingText<SamplePage>, named(setting::locShipping)},
    {"%LOCDISCOUNT%"_L1, settingText<SamplePage>, named(setting::locDiscount)},
    {"%DISCOUNTKINDCHAR%"_L1, fixedText<SamplePage>, "%"_L1},
};

} // namespace

std::span<const SubstitutionStep<SamplePage>> samplePageSteps()
{
    // The list is built on the first call only; the returned span views this static vector and
    // stays valid for the rest of the program.
    static const std::vector<Step> steps = pageSteps<SamplePage>(ownSteps, taxAmount, taxRate);
    return steps;
}

} // namespace keft
