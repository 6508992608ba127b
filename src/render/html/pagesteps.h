#pragma once

#include "render/html/substitution.h"
#include "render/html/valueformatter.h"
#include "records/settings/userdefaults.h"

// Values and steps that a document's page and the design preview's sample page share. A page context offers
// `settings` (UserDefaults), `formats` (ValueFormatter), `css`, `itemRows` (built on demand) and `logoElement`.
namespace keft::pagesteps {

using namespace Qt::Literals::StringLiterals;

// "tax1", "tax2" or "tax3" as 0, 1 or 2.
inline int taxIndex(QLatin1String tax)
{
    return tax.back().toLatin1() - '1';
}

inline bool isTaxEnabled(const UserDefaults &settings, QLatin1String tax)
{
    return settings.boolean(QString(tax) + "Enabled"_L1);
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
    return isTaxEnabled(page.settings, tax) ? page.settings.string(QString(tax) + "Title"_L1) : QString();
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

// The steps that close every page, after the rows are in: labels, the letterbox and the logo.
template <typename Page>
inline constexpr SubstitutionStep<Page> closingSteps[] = {
    {"%LOCINVOICE%"_L1, settingText<Page>, "locInvoice"_L1},
    {"%LOCEXPIRATION%"_L1, settingText<Page>, "locExpiration"_L1},
    {"%LOCQUOTENUMBER%"_L1, settingText<Page>, "locQuoteNumber"_L1},
    {"%LOCREMINDER%"_L1, settingText<Page>, "locReminder"_L1},
    {"%LOCOVERDUE%"_L1, settingText<Page>, "locOverdue"_L1},
    {"%LOCINVOICENUMBER%"_L1, settingText<Page>, "locInvoiceNumber"_L1},
    {"%LOCTAXES%"_L1, settingText<Page>, "locTaxes"_L1},
    {"%WINDOW%"_L1, settingText<Page>, "prefsLetterbox"_L1},
    {"%LOCSHORTNUMBER%"_L1, settingText<Page>, "locNo"_L1},
    {"%LOCUNIT%"_L1, settingText<Page>, "locUnit"_L1},
    {"%LOCUNITPRICE%"_L1, settingText<Page>, "locUnitPrice"_L1},
    {"%LOCNET%"_L1, settingText<Page>, "locNet"_L1},
    {"%LOCSKUNUMBER%"_L1, settingText<Page>, "locSKUNumber"_L1},
    {"%LOCDESCRIPTION%"_L1, settingText<Page>, "locDescription"_L1},
    {"%LOCQUANTITY%"_L1, settingText<Page>, "locQuantity"_L1},
    {"%LOGO%"_L1, logo<Page>},
};

} // namespace keft::pagesteps
