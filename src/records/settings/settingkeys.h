/*
 * Declares each settings key once, in the KEFT_SETTINGS table, and turns each row into a typed
 * constant. Through the X-macro, a row expands into an inline constexpr Setting<T> in namespace
 * setting, which holds the stored name and a default whose form SettingFallback picks per type.
 * Readers pass such a constant to an overload chosen by T, and forEachSetting walks the same
 * table. Because declarations and iteration expand from one macro, they always agree on the set of
 * keys and their order. The stored name can differ from the identifier where the name holds
 * characters an identifier cannot, as in update13 for "update_1.3".
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <type_traits>

namespace keft {

// How a setting's default is written in the table: text as a literal, dates and data always empty.
template <typename T>
struct SettingFallback { using type = T; };
// Text defaults are held as a plain C string because a QString is not a literal type and could not
// sit in the constexpr Setting<QString> constants below; defaultValue() builds the QString when it
// is asked for.
template <>
struct SettingFallback<QString> { using type = const char *; };
// Dates and data have no default but empty: std::nullptr_t holds no value, the table's {}
// initialises it, and defaultValue() returns a default-constructed T without reading the member.
template <>
struct SettingFallback<QDateTime> { using type = std::nullptr_t; };
// The table has exactly one data key, prefsLogo; its {} default reads as an empty QByteArray.
template <>
struct SettingFallback<QByteArray> { using type = std::nullptr_t; };

// One settings key with the type it is read as and the value a read gives while the key is absent.
template <typename T>
struct Setting {
    // Must outlive every read, since key() builds the QString from this pointer each time; each
    // row of the table passes a string literal.
    const char *name;  // as stored in the settings file
    // Value-initialised, so a Setting written with a name alone falls back to false, 0, a null
    // text pointer or nullptr, by type.
    typename SettingFallback<T>::type fallback{};

    // Built afresh on each call from the Latin-1 name, e.g. setting::is20MigrationDone.key() gives
    // "is2.0MigrationDone".
    QString key() const { return QLatin1String(name); }
    // The branch is chosen at compile time from T, so only the branch that fits the setting's own
    // type is instantiated. For example, tax1Rate.defaultValue() returns 0.0, and
    // prefsName.defaultValue() returns an empty QString built from "".
    T defaultValue() const
    {
        if constexpr (std::is_same_v<T, QString>)
            return QLatin1String(fallback);
        else if constexpr (std::is_same_v<T, QDateTime> || std::is_same_v<T, QByteArray>)
            return T();
        else
            return fallback;
    }
};

// Every key of the settings file: X(type, identifier, stored name, default). A new key is added here, and
// only here; the code names it as setting::identifier.
// clang-format off
#define KEFT_SETTINGS(X) \
    /* The company */ \
    X(QString, prefsName, "prefsName", "") \
    X(QString, prefsSlogan, "prefsSlogan", "") \
    X(QString, prefsContact, "prefsContact", "") \
    X(QString, prefsLetterbox, "prefsLetterbox", "") \
    X(QByteArray, prefsLogo, "prefsLogo", {}) \
    /* What an e-invoice says about the company */ \
    X(QString, prefsSupplierLegalName, "prefsSupplierLegalName", "") \
    X(QString, prefsSupplierStreet, "prefsSupplierStreet", "") \
    X(QString, prefsSupplierPostalZone, "prefsSupplierPostalZone", "") \
    X(QString, prefsSupplierCity, "prefsSupplierCity", "") \
    X(QString, prefsSupplierCountryCode, "prefsSupplierCountryCode", "") \
    X(QString, prefsSupplierContact, "prefsSupplierContact", "") \
    X(QString, prefsSupplierContactPhone, "prefsSupplierContactPhone", "") \
    X(QString, prefsSupplierElectronicMail, "prefsSupplierElectronicMail", "") \
    X(QString, prefsSupplierEndpointID, "prefsSupplierEndpointID", "") \
    X(QString, prefsSupplierID, "prefsSupplierID", "") \
    X(QString, prefsSupplierTaxID, "prefsSupplierTaxID", "") \
    X(QString, prefsSupplierTaxScheme, "prefsSupplierTaxScheme", "") \
    X(QString, prefsSupplierCurrency, "prefsSupplierCurrency", "") \
    X(QString, prefsSupplierIBAN, "prefsSupplierIBAN", "") \
    X(bool, prefsSupplierTaxSchemeBool, "prefsSupplierTaxSchemeBool", false) \
    X(bool, prefsEvoiceDefaultCurrencyCodeBool, "prefsEvoiceDefaultCurrencyCodeBool", false) \
    X(bool, prefsSupplierCountryCodeBool, "prefsSupplierCountryCodeBool", false) \
    /* Region */ \
    X(QString, prefsCurrency, "prefsCurrency", "") \
    X(QString, prefsDatePattern, "prefsDatePattern", "") \
    X(qint64, tempPaperSize, "tempPaperSize", 0) \
    /* Labels printed on the documents */ \
    X(QString, locInvoice, "locInvoice", "") \
    X(QString, locQuote, "locQuote", "") \
    X(QString, locReminder, "locReminder", "") \
    X(QString, locSlip, "locSlip", "") \
    X(QString, locInvoiceNumber, "locInvoiceNumber", "") \
    X(QString, locQuoteNumber, "locQuoteNumber", "") \
    X(QString, locClientNumber, "locClientNumber", "") \
    X(QString, locDate, "locDate", "") \
    X(QString, locDue, "locDue", "") \
    X(QString, locExpiration, "locExpiration", "") \
    X(QString, locOverdue, "locOverdue", "") \
    X(QString, locDispatched, "locDispatched", "") \
    X(QString, locNo, "locNo", "") \
    X(QString, locNumber, "locNumber", "") \
    X(QString, locSKUNumber, "locSKUNumber", "") \
    X(QString, locDescription, "locDescription", "") \
    X(QString, locQuantity, "locQuantity", "") \
    X(QString, locUnit, "locUnit", "") \
    X(QString, locUnitPrice, "locUnitPrice", "") \
    X(QString, locDiscount, "locDiscount", "") \
    X(QString, locNet, "locNet", "") \
    X(QString, locSubtotal, "locSubtotal", "") \
    X(QString, locTaxes, "locTaxes", "") \
    X(QString, locShipping, "locShipping", "") \
    X(QString, locTotal, "locTotal", "") \
    X(QString, locPageOf, "locPageOf", "") \
    /* Numbering and dates of invoices and quotes */ \
    X(bool, invHaveNumber, "invHaveNumber", false) \
    X(QString, invPattern, "invPattern", "") \
    X(bool, invHaveDueDate, "invHaveDueDate", false) \
    X(qint64, invDefaultDueDate, "invDefaultDueDate", 0) \
    X(qint64, invCount, "invCount", 0) \
    X(bool, markInvoiceAsSent, "markInvoiceAsSent", false) \
    X(bool, quotHaveNumber, "quotHaveNumber", false) \
    X(QString, quotPattern, "quotPattern", "") \
    X(bool, quotHaveValidity, "quotHaveValidity", false) \
    X(qint64, quotDefaultValidity, "quotDefaultValidity", 0) \
    X(qint64, quotCount, "quotCount", 0) \
    /* Texts a new document or a printed sheet starts with */ \
    X(QString, tempInvMisc, "tempInvMisc", "") \
    X(QString, tempInvConditions, "tempInvConditions", "") \
    X(QString, tempInvFooter, "tempInvFooter", "") \
    X(QString, tempQuotMisc, "tempQuotMisc", "") \
    X(QString, tempQuotConditions, "tempQuotConditions", "") \
    X(QString, tempQuotFooter, "tempQuotFooter", "") \
    X(QString, tempRemMisc, "tempRemMisc", "") \
    X(QString, tempRemConditions, "tempRemConditions", "") \
    X(QString, tempRemFooter, "tempRemFooter", "") \
    X(QString, tempSlipMisc, "tempSlipMisc", "") \
    X(QString, tempSlipConditions, "tempSlipConditions", "") \
    X(QString, tempSlipFooter, "tempSlipFooter", "") \
    X(QString, tempEmailBody, "tempEmailBody", "") \
    /* Popovers and templates */ \
    X(bool, alwaysShowRecentItems, "alwaysShowRecentItems", false) \
    X(bool, alwaysShowRecentShipping, "alwaysShowRecentShipping", false) \
    X(bool, alwaysShowRecentTemplates, "alwaysShowRecentTemplates", false) \
    X(bool, alwaysShowRecentAddresses, "alwaysShowRecentAddresses", false) \
    X(bool, templateIncludeClient, "templateIncludeClient", false) \
    X(bool, templateIncludeTitle, "templateIncludeTitle", false) \
    X(bool, templateIncludeItems, "templateIncludeItems", false) \
    X(bool, templateIncludeShipping, "templateIncludeShipping", false) \
    X(bool, templateIncludeDiscount, "templateIncludeDiscount", false) \
    X(qint64, addressTabViewIndex, "addressTabViewIndex", 0) \
    X(qint64, itemTabViewIndex, "itemTabViewIndex", 0) \
    X(qint64, shippingTabViewIndex, "shippingTabViewIndex", 0) \
    X(qint64, templatesTabViewIndex, "templatesTabViewIndex", 0) \
    X(qint64, itemSortOrder, "itemSortOrder", 0) \
    /* Taxes */ \
    X(bool, tax1Enabled, "tax1Enabled", false) \
    X(QString, tax1Title, "tax1Title", "") \
    X(double, tax1Rate, "tax1Rate", 0) \
    X(bool, tax2Enabled, "tax2Enabled", false) \
    X(QString, tax2Title, "tax2Title", "") \
    X(double, tax2Rate, "tax2Rate", 0) \
    X(bool, tax2IsCompound, "tax2IsCompound", false) \
    X(bool, tax3Enabled, "tax3Enabled", false) \
    X(QString, tax3Title, "tax3Title", "") \
    X(double, tax3Rate, "tax3Rate", 0) \
    X(bool, tax3IsCompound, "tax3IsCompound", false) \
    X(bool, beforeTaxesBool, "beforeTaxesBool", false) \
    X(bool, showSingleTaxAmounts, "showSingleTaxAmounts", false) \
    X(bool, showItemSubAmount, "showItemSubAmount", false) \
    /* Clients */ \
    X(QString, clientPattern, "clientPattern", "") \
    X(qint64, clientCount, "clientCount", 0) \
    X(qint64, clientNamePatternTag, "clientNamePatternTag", 0) \
    X(QString, prefsAddressPattern, "prefsAddressPattern", "") \
    /* Printing and export */ \
    X(bool, tempPrintNumbers, "tempPrintNumbers", false) \
    X(bool, tempPrintDetails, "tempPrintDetails", false) \
    X(bool, tempUseSKU, "tempUseSKU", false) \
    X(bool, printBorderless, "printBorderless", false) \
    X(bool, printBehavior, "printBehavior", false) \
    X(qint64, exportFormat, "exportFormat", 0) \
    X(QString, tempBorderFont, "tempBorderFont", "") \
    X(QString, currentPrintJobTitle, "currentPrintJobTitle", "") \
    X(bool, isMainPreviewAction, "isMainPreviewAction", false) \
    X(qint64, selectedDesign, "selectedDesign", 0) \
    X(bool, isAccountBookPrintHintShown, "isAccountBookPrintHintShown", false) \
    /* Notifications */ \
    X(bool, prefsDeliverNotificationsWithSound, "prefsDeliverNotificationsWithSound", false) \
    /* The report */ \
    X(bool, useReportDateRange, "useReportDateRange", false) \
    X(QDateTime, reportDateL, "reportDateL", {}) \
    X(QDateTime, reportDateR, "reportDateR", {}) \
    X(bool, isReportHintShown, "isReportHintShown", false) \
    /* Sending to the accounting program */ \
    X(QDateTime, prefsLedvarExportBeginDate, "prefsLedvarExportBeginDate", {}) \
    X(QDateTime, prefsLedvarExportEndDate, "prefsLedvarExportEndDate", {}) \
    X(qint64, prefsLedvarExportKind, "prefsLedvarExportKind", 0) \
    X(qint64, prefsLedvarExportItemsKind, "prefsLedvarExportItemsKind", 0) \
    X(qint64, prefsLedvarExportCount, "prefsLedvarExportCount", 0) \
    /* Where the data is kept */ \
    X(bool, useCustomPath, "useCustomPath", false) \
    X(QString, customDatabasePath, "customDatabasePath", "") \
    X(bool, isICloudAllowed, "isICloudAllowed", false) \
    X(bool, isCloudEnabled, "isCloudEnabled", false) \
    X(bool, isiCloudAvailable, "isiCloudAvailable", false) \
    X(qint64, fetchedObjectsCount, "fetchedObjectsCount", 0) \
    /* The window */ \
    X(qint64, mainTabIndex, "mainTabIndex", 0) \
    /* The first-run assistant */ \
    X(bool, isAssiDone, "isAssiDone", false) \
    X(qint64, assiIndex, "assiIndex", 0) \
    X(qint64, languageDefaults, "languageDefaults", 0) \
    X(QString, newsletterEndpoint, "newsletterEndpoint", "") \
    /* Steps done once: launches, migrations, seeded designs and hints */ \
    X(bool, firstCenter, "firstCenter", false) \
    X(bool, firstStartEverDone, "firstStartEverDone", false) \
    X(bool, isFirstInvoiceEverCreated, "isFirstInvoiceEverCreated", false) \
    X(bool, isTerminatedFine, "isTerminatedFine", false) \
    X(bool, loadEvoiceAlert01, "loadEvoiceAlert_0.1", false) \
    X(bool, is20MigrationDone, "is2.0MigrationDone", false) \
    X(bool, isDatabase2Migrated, "isDatabase2Migrated", false) \
    X(bool, isNONMASAppSwitchedV2, "isNONMASAppSwitchedV2", false) \
    X(bool, isNONMASAppSwitchedV2ToNonSandboxed, "isNONMASAppSwitchedV2ToNonSandboxed", false) \
    X(bool, justMigratedFrommFree, "justMigratedFrommFree", false) \
    X(bool, isMigrationFromFreeDone, "isMigrationFromFreeDone", false) \
    X(bool, isFirstStoreLoadEverDone, "isFirstStoreLoadEverDone", false) \
    X(bool, isKeft2TemplateLoadingDone, "isKeft2TemplateLoadingDone", false) \
    X(bool, update13, "update_1.3", false) \
    X(bool, update21, "update_2.1", false) \
    X(bool, updatePelvo04, "update_Pelvo_0.4", false) \
    /* the update check's record of a version the user chose to skip */ \
    X(QString, SUSkippedVersion, "SUSkippedVersion", "")

// clang-format on

namespace setting {

// Expands one row into a constant. For example, X(double, tax1Rate, "tax1Rate", 0) becomes
// setting::tax1Rate{"tax1Rate", 0}. Being inline, each constant is one object across all
// translation units, so the addresses that settingkeys.cpp stores in its tax tables name the same
// objects that other code reads.
#define KEFT_DECLARE_SETTING(type, identifier, name, fallback) \
    inline constexpr Setting<type> identifier{name, fallback};
// Each row's fourth column must convert to SettingFallback<type>::type: a text literal for
// QString, {} for QDateTime and QByteArray, and a number or false otherwise. A row whose default
// does not fit fails to compile here. The helper macro is removed right after, so includers never
// see its name.
KEFT_SETTINGS(KEFT_DECLARE_SETTING)
#undef KEFT_DECLARE_SETTING

// The three taxes' settings by number (1 to 3), for the code that runs over all taxes.
const Setting<bool> &taxEnabled(int n);
// taxTitle and taxRate map numbers the same way as taxEnabled, so a loop from 1 to 3 reads one
// tax's switch, title and rate with the same n.
const Setting<QString> &taxTitle(int n);
const Setting<double> &taxRate(int n);
const Setting<bool> &taxIsCompound(int n);  // 2 or 3: the first tax is never compound

} // namespace setting

// Calls visit(setting) for every setting of the table, in the table's order.
template <typename Visit>
void forEachSetting(Visit &&visit)
{
// visit receives a const Setting<T>& with a different T from row to row (bool, qint64, double,
// QString, QDateTime and QByteArray all occur), so it must accept each of them, as a generic
// lambda does.
#define KEFT_VISIT_SETTING(type, identifier, name, fallback) visit(setting::identifier);
    // Expands to one visit call per row, so a row added to KEFT_SETTINGS is visited too, at its
    // own place in the order.
    KEFT_SETTINGS(KEFT_VISIT_SETTING)
#undef KEFT_VISIT_SETTING
}

} // namespace keft
