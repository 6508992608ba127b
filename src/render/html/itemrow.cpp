/*
 * Defines the substitution steps for one item row. Value steps read the ItemRow's field callback,
 * tax flags and titles, and settings; label steps then fill the column and total labels from
 * settings, and the currency step comes last. itemRowSteps joins these into two fixed tables that
 * differ only in where the taxes' label is filled, and itemRowText applies one table to a copy of
 * a row text.
 */
#include "render/html/itemrow.h"

#include "render/html/pagesteps.h"
#include "render/html/valueformatter.h"
#include "records/settings/userdefaults.h"
#include "records/store/attributenames.h"

#include <vector>

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;
using pagesteps::named;
using pagesteps::taxIndex;
using Step = SubstitutionStep<ItemRow>;

// Three consecutive steps target this token, one per tax. Each step leaves the token in place when
// its tax does not apply, so the first tax that applies decides the gross price.
constexpr QLatin1String singleGrossToken = "%IKNOWITSWRONGBUTILIVEINTHEPASTITEMSINGLEGROSSAMOUNT%"_L1;

QVariant taxField(const ItemRow &row, QLatin1String tax, QLatin1String suffix)
{
    return row.field(QString(tax) + suffix);
}

QString position(const ItemRow &row, QLatin1String)
{
    // The 1-based position is printed through the decimal formatter, not as a plain integer.
    return row.formats.decimalStringFromNumber(double(row.position));
}

QString text(const ItemRow &row, QLatin1String attribute)
{
    return row.field(attribute).toString();
}

QString lines(const ItemRow &row, QLatin1String attribute)
{
    return ValueFormatter::htmlLineBreakStringFromString(text(row, attribute));
}

QString amount(const ItemRow &row, QLatin1String attribute)
{
    return row.formats.stringFromNumber(row.field(attribute));
}

QString decimal(const ItemRow &row, QLatin1String attribute)
{
    return row.formats.decimalStringFromNumber(row.field(attribute));
}

QString sku(const ItemRow &row, QLatin1String)
{
    // The SKU and the row subtotal appear only while their settings are on; otherwise their tokens
    // become empty.
    return row.settings.value(setting::tempUseSKU) ? text(row, "sku"_L1) : QString();
}

QString subAmount(const ItemRow &row, QLatin1String)
{
    return row.settings.value(setting::showItemSubAmount) ? amount(row, "subAmount"_L1) : QString();
}

// The unit price with the first applied tax, in single precision as the price and rate are stored. A tax that
// does not apply leaves the token to the next one; a row no tax applies to shows its net unit price.
QString grossAmount(const ItemRow &row, QLatin1String tax)
{
    const int index = taxIndex(tax);
    if (!row.taxApplies[size_t(index)])
        return index == 2 ? amount(row, "baseAmount"_L1) : QString(singleGrossToken);
    const QVariant base = row.field(attr::baseAmount);
    // A row without a base amount gets an empty text, which also removes the token, so the later
    // tax steps find nothing to replace.
    if (!base.isValid())
        return {};
    const float price = float(base.toDouble());
    const float rate = float(taxField(row, tax, "Percent"_L1).toDouble());
    return row.formats.stringFromNumber(double(price + price * rate));
}

QString taxTitle(const ItemRow &row, QLatin1String tax)
{
    const int index = taxIndex(tax);
    // A title shows only for a tax applied to this item, and the title comes from the ItemRow, not
    // from the settings.
    return row.taxApplies[size_t(index)] ? row.taxTitles[size_t(index)] : QString();
}

QString taxPercent(const ItemRow &row, QLatin1String tax)
{
    const QVariant rate = taxField(row, tax, "Percent"_L1);
    if (!row.taxApplies[size_t(taxIndex(tax))] || !rate.isValid())
        return {};
    // The rate is stored as a fraction and scaled in single precision, so 0.07 prints as 7.
    return row.formats.decimalStringFromNumber(float(rate.toDouble()) * 100.0f);
}

QString taxAmount(const ItemRow &row, QLatin1String tax)
{
    // The amount needs both the tax applied to the item and the showSingleTaxAmounts switch
    // carried in showsTaxAmounts.
    if (!row.taxApplies[size_t(taxIndex(tax))] || !row.showsTaxAmounts)
        return {};
    return row.formats.stringFromNumber(taxField(row, tax, "Amount"_L1));
}

QString label(const ItemRow &row, QLatin1String key)
{
    return row.settings.string(key);
}

QString currency(const ItemRow &row, QLatin1String)
{
    return row.currency;
}

constexpr Step valueSteps[] = {
    {"%ITEMNUMBER%"_L1, position},
    {"%ITEMSQUANTITY%"_L1, decimal, "unitCount"_L1},
    {"%ITEMSUNIT%"_L1, text, "unit"_L1},
    {"%ITEMSBASEAMOUNT%"_L1, amount, "baseAmount"_L1},
    {"%ITEMSSKU%"_L1, sku},
    {"%ITEMSSUBAMOUNT%"_L1, subAmount},
    {"%ITEMSTITLE%"_L1, text, "title"_L1},
    {"%ITEMSSUBTITLE%"_L1, lines, "subtitle"_L1},
    {"%ITEMSAMOUNT%"_L1, amount, "amount"_L1},
    {singleGrossToken, grossAmount, "tax1"_L1},
    {"%ITEMSTAX1TITLE%"_L1, taxTitle, "tax1"_L1},
    {"%ITEMSTAX1PERCENT%"_L1, taxPercent, "tax1"_L1},
    {"%ITEMSTAX1AMOUNT%"_L1, taxAmount, "tax1"_L1},
    {singleGrossToken, grossAmount, "tax2"_L1},
    {"%ITEMSTAX2TITLE%"_L1, taxTitle, "tax2"_L1},
    {"%ITEMSTAX2PERCENT%"_L1, taxPercent, "tax2"_L1},
    {"%ITEMSTAX2AMOUNT%"_L1, taxAmount, "tax2"_L1},
    {singleGrossToken, grossAmount, "tax3"_L1},
    {"%ITEMSTAX3TITLE%"_L1, taxTitle, "tax3"_L1},
    {"%ITEMSTAX3PERCENT%"_L1, taxPercent, "tax3"_L1},
    {"%ITEMSTAX3AMOUNT%"_L1, taxAmount, "tax3"_L1},
    {"%LOCDISCOUNT%"_L1, label, named(setting::locDiscount)},
    {"%DISCOUNTKINDCHAR%"_L1, fixedText<ItemRow>, "%"_L1},
    {"%LOCSUBTOTAL%"_L1, label, named(setting::locSubtotal)},
    {"%LOCSHIPPING%"_L1, label, named(setting::locShipping)},
    {"%LOCTOTAL%"_L1, label, named(setting::locTotal)},
};

constexpr Step columnLabelSteps[] = {
    {"%LOCSHORTNUMBER%"_L1, label, named(setting::locNo)},
    {"%LOCUNIT%"_L1, label, named(setting::locUnit)},
    {"%LOCUNITPRICE%"_L1, label, named(setting::locUnitPrice)},
    {"%LOCNET%"_L1, label, named(setting::locNet)},
    {"%LOCSKUNUMBER%"_L1, label, named(setting::locSKUNumber)},
    {"%LOCDESCRIPTION%"_L1, label, named(setting::locDescription)},
    {"%LOCQUANTITY%"_L1, label, named(setting::locQuantity)},
};

constexpr Step taxesLabelStep[] = {{"%LOCTAXES%"_L1, label, named(setting::locTaxes)}};
constexpr Step currencyStep[] = {{"%CURRENCY%"_L1, currency}};

} // namespace

std::span<const SubstitutionStep<ItemRow>> itemRowSteps(RowStepOrder order)
{
    // Both tables are built on the first call and kept, so the returned spans stay valid; only the
    // taxes' label step moves between them.
    static const std::vector<Step> document =
        joinedSteps<ItemRow>({valueSteps, columnLabelSteps, taxesLabelStep, currencyStep});
    static const std::vector<Step> sample =
        joinedSteps<ItemRow>({valueSteps, taxesLabelStep, columnLabelSteps, currencyStep});
    return order == RowStepOrder::Document ? document : sample;
}

QString itemRowText(const QString &rowText, const ItemRow &row, RowStepOrder order)
{
    QString text = rowText;
    substitute(text, itemRowSteps(order), row);
    return text;
}

} // namespace keft
