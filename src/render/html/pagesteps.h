#pragma once

#include "render/html/substitution.h"
#include "render/html/valueformatter.h"
#include "records/settings/userdefaults.h"

// Values and steps that a document's page and the design preview's sample page share. A page context offers
// `settings` (UserDefaults), `formats` (ValueFormatter), `css`, `itemRows` (built on demand) and `logoElement`.
namespace keft::pagesteps {

using namespace Qt::Literals::StringLiterals;

// The argument of a step that shows a text setting: its name in the table of settings.
constexpr QLatin1String named(const Setting<QString> &setting)
{
    return QLatin1String(setting.name);
}

// "tax1", "tax2" or "tax3" as 0, 1 or 2.
inline int taxIndex(QLatin1String tax)
{
    return tax.back().toLatin1() - '1';
}

inline bool isTaxEnabled(const UserDefaults &settings, QLatin1String tax)
{
    return settings.value(setting::taxEnabled(taxIndex(tax) + 1));
}

template <typename Page>
QString css(const Page &page, QLatin1String)
{
    return page.css;
}

template <typename Page>
QString settingText(const Page &page, QLatin1String key)
{
    return page.settings.string(key);
}

template <typename Page>
QString settingLines(const Page &page, QLatin1String key)
{
    return ValueFormatter::htmlLineBreakStringFromString(page.settings.string(key));
}

// The tax's title from the settings while the settings switch that tax on (`tax` is "tax1", "tax2" or "tax3").
template <typename Page>
QString taxTitle(const Page &page, QLatin1String tax)
{
    return isTaxEnabled(page.settings, tax) ? page.settings.value(setting::taxTitle(taxIndex(tax) + 1)) : QString();
}

// The rows are built only when the page shows them.
template <typename Page>
QString itemRows(const Page &page, QLatin1String)
{
    return page.itemRows();
}

template <typename Page>
QString logo(const Page &page, QLatin1String)
{
    return page.logoElement;
}

// The steps that open every page: the style sheet and the company.
template <typename Page>
inline constexpr SubstitutionStep<Page> companySteps[] = {
    {"%CSS%"_L1, css<Page>},
    {"%COMPANY%"_L1, settingText<Page>, named(setting::prefsName)},
    {"%SLOGAN%"_L1, settingText<Page>, named(setting::prefsSlogan)},
    {"%COMPANYCONTACT%"_L1, settingLines<Page>, named(setting::prefsContact)},
};

// The total's label, the three taxes (titles from the settings, amounts and rates as the page has them) and the
// item rows.
template <typename Page>
std::vector<SubstitutionStep<Page>> taxAndRowSteps(StepValue<Page> taxAmount, StepValue<Page> taxRate)
{
    return {
        {"%LOCTOTAL%"_L1, settingText<Page>, named(setting::locTotal)},
        {"%TAX1TITLE%"_L1, taxTitle<Page>, "tax1"_L1},
        {"%TAX1%"_L1, taxAmount, "tax1"_L1},
        {"%TAX1RATE%"_L1, taxRate, "tax1"_L1},
        {"%TAX2TITLE%"_L1, taxTitle<Page>, "tax2"_L1},
        {"%TAX2%"_L1, taxAmount, "tax2"_L1},
        {"%TAX2RATE%"_L1, taxRate, "tax2"_L1},
        {"%TAX3TITLE%"_L1, taxTitle<Page>, "tax3"_L1},
        {"%TAX3%"_L1, taxAmount, "tax3"_L1},
        {"%TAX3RATE%"_L1, taxRate, "tax3"_L1},
        {"%ITEMSLIST%"_L1, itemRows<Page>},
    };
}

// The steps that close every page, after the rows are in: labels, the letterbox and the logo.
template <typename Page>
inline constexpr SubstitutionStep<Page> closingSteps[] = {
    {"%LOCINVOICE%"_L1, settingText<Page>, named(setting::locInvoice)},
    {"%LOCEXPIRATION%"_L1, settingText<Page>, named(setting::locExpiration)},
    {"%LOCQUOTENUMBER%"_L1, settingText<Page>, named(setting::locQuoteNumber)},
    {"%LOCREMINDER%"_L1, settingText<Page>, named(setting::locReminder)},
    {"%LOCOVERDUE%"_L1, settingText<Page>, named(setting::locOverdue)},
    {"%LOCINVOICENUMBER%"_L1, settingText<Page>, named(setting::locInvoiceNumber)},
    {"%LOCTAXES%"_L1, settingText<Page>, named(setting::locTaxes)},
    {"%WINDOW%"_L1, settingText<Page>, named(setting::prefsLetterbox)},
    {"%LOCSHORTNUMBER%"_L1, settingText<Page>, named(setting::locNo)},
    {"%LOCUNIT%"_L1, settingText<Page>, named(setting::locUnit)},
    {"%LOCUNITPRICE%"_L1, settingText<Page>, named(setting::locUnitPrice)},
    {"%LOCNET%"_L1, settingText<Page>, named(setting::locNet)},
    {"%LOCSKUNUMBER%"_L1, settingText<Page>, named(setting::locSKUNumber)},
    {"%LOCDESCRIPTION%"_L1, settingText<Page>, named(setting::locDescription)},
    {"%LOCQUANTITY%"_L1, settingText<Page>, named(setting::locQuantity)},
    {"%LOGO%"_L1, logo<Page>},
};

// A page's whole table: the company, the page's own steps from the letter title to the totals, then the taxes at
// the page's amounts and rates, the rows and the closing labels.
template <typename Page>
std::vector<SubstitutionStep<Page>> pageSteps(std::span<const SubstitutionStep<Page>> ownSteps,
                                              StepValue<Page> taxAmount, StepValue<Page> taxRate)
{
    return joinedSteps<Page>(
        {companySteps<Page>, ownSteps, taxAndRowSteps<Page>(taxAmount, taxRate), closingSteps<Page>});
}

} // namespace keft::pagesteps
