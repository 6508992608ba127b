#include "preferences/window/preferencefields.h"

namespace keft {

const QList<PreferencePane> &preferencePanes()
{
    static const QList<PreferencePane> panes = {
        {0, "View1ItemIdentifier", QT_TR_NOOP("Company"), QT_TR_NOOP("Company"), "prefs_company_Template"},
        {5, "View6ItemIdentifier", QT_TR_NOOP("Region"), QT_TR_NOOP("Region"), "prefs_region_Template"},
        {1, "View2ItemIdentifier", QT_TR_NOOP("Invoice"), QT_TR_NOOP("Invoice"), "prefs_invoice_Template"},
        {2, "View3ItemIdentifier", QT_TR_NOOP("Taxes"), QT_TR_NOOP("Taxes"), "prefs_taxes_Template"},
        {6, "View7ItemIdentifier", QT_TR_NOOP("Clients"), QT_TR_NOOP("Clients"), "prefs_clients_Template"},
        {3, "View4ItemIdentifier", QT_TR_NOOP("Template"), QT_TR_NOOP("Template"), "prefs_template_Template"},
        {4, "View5ItemIdentifier", "Design", "Design", "prefs_design_Template"},
        {8, "View9ItemIdentifier", QT_TR_NOOP("Data"), QT_TR_NOOP("Data"), "prefs_data_Template"},
    };
    return panes;
}

const QList<PreferenceSection> &preferenceSections()
{
    static const QList<PreferenceSection> sections = {
        {setting::prefsSupplierLegalName.name, QT_TR_NOOP("E-Invoice Data")},
        {setting::alwaysShowRecentItems.name, QT_TR_NOOP("Popovers and templates")},
    };
    return sections;
}

const QList<PreferenceField> &preferenceFields()
{
    using F = PreferenceField;
    static const QList<PreferenceField> fields = {
        {0, F::Line, setting::prefsName, QT_TR_NOOP("Company name:"), "prefsName"},
        {0, F::Line, setting::prefsSlogan, QT_TR_NOOP("Slogan:"), "prefsSlogan"},
        {0, F::Text, setting::prefsContact, QT_TR_NOOP("Address and contact:"), "addressField"},
        {0, F::Line, setting::prefsLetterbox, QT_TR_NOOP("Sender line:"), "prefsLetterbox"},
        {0, F::Image, setting::prefsLogo, QT_TR_NOOP("Logo:"), "prefsLogo"},
        // What an e-invoice says about the company, labelled as the e-invoice check names what it misses.
        {0, F::Line, setting::prefsSupplierLegalName, QT_TR_NOOP("Legal Name:"), "prefsSupplierLegalName"},
        {0, F::Line, setting::prefsSupplierStreet, QT_TR_NOOP("Street:"), "prefsSupplierStreet"},
        {0, F::Line, setting::prefsSupplierPostalZone, QT_TR_NOOP("Postal Code:"), "prefsSupplierPostalZone"},
        {0, F::Line, setting::prefsSupplierCity, QT_TR_NOOP("City:"), "prefsSupplierCity"},
        {0, F::Line, setting::prefsSupplierCountryCode, QT_TR_NOOP("Country Code:"), "prefsSupplierCountryCode"},
        {0, F::Line, setting::prefsSupplierContact, QT_TR_NOOP("Contact Person:"), "prefsSupplierContact"},
        {0, F::Line, setting::prefsSupplierContactPhone, QT_TR_NOOP("Phone:"), "prefsSupplierContactPhone"},
        {0, F::Line, setting::prefsSupplierElectronicMail, QT_TR_NOOP("Mail Address:"), "prefsSupplierElectronicMail"},
        {0, F::Line, setting::prefsSupplierEndpointID, QT_TR_NOOP("Endpoint ID:"), "prefsSupplierEndpointID"},
        {0, F::Line, setting::prefsSupplierID, QT_TR_NOOP("VAT ID:"), "prefsSupplierID"},
        {0, F::Line, setting::prefsSupplierTaxID, QT_TR_NOOP("Tax Number:"), "prefsSupplierTaxID"},
        {0, F::Line, setting::prefsSupplierTaxScheme, QT_TR_NOOP("Tax Scheme:"), "prefsSupplierTaxScheme"},
        {0, F::Line, setting::prefsSupplierCurrency, QT_TR_NOOP("Currency:"), "prefsSupplierCurrency"},
        {0, F::Line, setting::prefsSupplierIBAN, QT_TR_NOOP("IBAN:"), "prefsSupplierIBAN"},
        {0, F::Check, setting::prefsSupplierTaxSchemeBool, QT_TR_NOOP("Fill in the tax scheme for new clients"),
         "prefsSupplierTaxSchemeBool"},
        {0, F::Check, setting::prefsEvoiceDefaultCurrencyCodeBool, QT_TR_NOOP("Fill in the currency for new clients"),
         "prefsEvoiceDefaultCurrencyCodeBool"},
        {0, F::Check, setting::prefsSupplierCountryCodeBool, QT_TR_NOOP("Fill in the country code for new clients"),
         "prefsSupplierCountryCodeBool"},

        {5, F::Line, setting::prefsCurrency, QT_TR_NOOP("Currency code:"), "prefsCurrency"},
        {5, F::Line, setting::prefsDatePattern, QT_TR_NOOP("Date pattern:"), "prefsDatePattern"},
        {5,
         F::Choice,
         setting::tempPaperSize,
         QT_TR_NOOP("Paper size:"),
         "tempPaperSize",
         {QT_TR_NOOP("US Letter"), QT_TR_NOOP("US Legal"), QT_TR_NOOP("A4"), QT_TR_NOOP("JIS B4"),
          QT_TR_NOOP("JIS B5")}},
        {5, F::Line, setting::locInvoice, QT_TR_NOOP("Invoice:"), "locInvoice"},
        {5, F::Line, setting::locQuote, QT_TR_NOOP("Quote:"), "locQuote"},
        {5, F::Line, setting::locReminder, QT_TR_NOOP("Payment reminder:"), "locReminder"},
        {5, F::Line, setting::locSlip, QT_TR_NOOP("Delivery slip:"), "locSlip"},
        {5, F::Line, setting::locInvoiceNumber, QT_TR_NOOP("Invoice number:"), "locInvoiceNumber"},
        {5, F::Line, setting::locQuoteNumber, QT_TR_NOOP("Quote number:"), "locQuoteNumber"},
        {5, F::Line, setting::locClientNumber, QT_TR_NOOP("Client number:"), "locClientNumber"},
        {5, F::Line, setting::locDate, QT_TR_NOOP("Date:"), "locDate"},
        {5, F::Line, setting::locDue, QT_TR_NOOP("Due date:"), "locDue"},
        {5, F::Line, setting::locExpiration, QT_TR_NOOP("Valid until:"), "locExpiration"},
        {5, F::Line, setting::locOverdue, QT_TR_NOOP("Overdue since:"), "locOverdue"},
        {5, F::Line, setting::locDispatched, QT_TR_NOOP("Dispatched:"), "locDispatched"},
        {5, F::Line, setting::locNo, QT_TR_NOOP("Position:"), "locNo"},
        {5, F::Line, setting::locNumber, QT_TR_NOOP("Number:"), "locNumber"},
        {5, F::Line, setting::locSKUNumber, QT_TR_NOOP("SKU:"), "locSKUNumber"},
        {5, F::Line, setting::locDescription, QT_TR_NOOP("Description:"), "locDescription"},
        {5, F::Line, setting::locQuantity, QT_TR_NOOP("Quantity:"), "locQuantity"},
        {5, F::Line, setting::locUnit, QT_TR_NOOP("Unit:"), "locUnit"},
        {5, F::Line, setting::locUnitPrice, QT_TR_NOOP("Unit price:"), "locUnitPrice"},
        {5, F::Line, setting::locDiscount, QT_TR_NOOP("Discount:"), "locDiscount"},
        {5, F::Line, setting::locNet, QT_TR_NOOP("Net:"), "locNet"},
        {5, F::Line, setting::locSubtotal, QT_TR_NOOP("Subtotal:"), "locSubtotal"},
        {5, F::Line, setting::locTaxes, QT_TR_NOOP("Taxes:"), "locTaxes"},
        {5, F::Line, setting::locShipping, QT_TR_NOOP("Shipping:"), "locShipping"},
        {5, F::Line, setting::locTotal, QT_TR_NOOP("Total:"), "locTotal"},
        {5, F::Line, setting::locPageOf, QT_TR_NOOP("Page of pages:"), "locPageOf"},

        {1, F::Check, setting::invHaveNumber, QT_TR_NOOP("Number invoices"), "invHaveNumber"},
        {1, F::Line, setting::invPattern, QT_TR_NOOP("Invoice number pattern:"), "invPattern"},
        {1, F::Check, setting::invHaveDueDate, QT_TR_NOOP("Invoices have a due date"), "invHaveDueDate"},
        {1, F::Number, setting::invDefaultDueDate, QT_TR_NOOP("Days until due:"), "invDefaultDueDate"},
        {1, F::Number, setting::invCount, QT_TR_NOOP("Invoice counter:"), "invCount"},
        {1, F::Check, setting::markInvoiceAsSent, QT_TR_NOOP("Mark invoices as sent when printed, exported or mailed"),
         "markInvoiceAsSent"},
        {1, F::Check, setting::quotHaveNumber, QT_TR_NOOP("Number quotes"), "quotHaveNumber"},
        {1, F::Line, setting::quotPattern, QT_TR_NOOP("Quote number pattern:"), "quotPattern"},
        {1, F::Check, setting::quotHaveValidity, QT_TR_NOOP("Quotes have a validity"), "quotHaveValidity"},
        {1, F::Number, setting::quotDefaultValidity, QT_TR_NOOP("Validity in days:"), "quotDefaultValidity"},
        {1, F::Number, setting::quotCount, QT_TR_NOOP("Quote counter:"), "quotCount"},
        {1, F::Text, setting::tempInvMisc, QT_TR_NOOP("Invoice text:"), "misc1Field"},
        {1, F::Text, setting::tempInvConditions, QT_TR_NOOP("Invoice conditions:"), "invoiceConditions"},
        {1, F::Text, setting::tempInvFooter, QT_TR_NOOP("Invoice footer:"), "invoiceFooter"},
        {1, F::Text, setting::tempQuotMisc, QT_TR_NOOP("Quote text:"), "misc2Field"},
        {1, F::Text, setting::tempQuotConditions, QT_TR_NOOP("Quote conditions:"), "quoteConditions"},
        {1, F::Text, setting::tempQuotFooter, QT_TR_NOOP("Quote footer:"), "quoteFooter"},
        {1, F::Text, setting::tempRemMisc, QT_TR_NOOP("Reminder text:"), "misc3Field"},
        {1, F::Text, setting::tempRemConditions, QT_TR_NOOP("Reminder conditions:"), "reminderConditions"},
        {1, F::Text, setting::tempRemFooter, QT_TR_NOOP("Reminder footer:"), "reminderFooter"},
        {1, F::Check, setting::alwaysShowRecentItems, QT_TR_NOOP("Open the item popover on the recent items"), "alwaysShowRecentItems"},
        {1, F::Check, setting::alwaysShowRecentShipping, QT_TR_NOOP("Open the shipping popover on the recent entries"),
         "alwaysShowRecentShipping"},
        {1, F::Check, setting::alwaysShowRecentTemplates, QT_TR_NOOP("Open the templates popover on the list of templates"),
         "alwaysShowRecentTemplates"},
        {1, F::Check, setting::templateIncludeClient, QT_TR_NOOP("A new template keeps the client"), "templateIncludeClient"},
        {1, F::Check, setting::templateIncludeTitle, QT_TR_NOOP("A new template keeps title and subject"), "templateIncludeTitle"},
        {1, F::Check, setting::templateIncludeItems, QT_TR_NOOP("A new template keeps the items"), "templateIncludeItems"},
        {1, F::Check, setting::templateIncludeShipping, QT_TR_NOOP("A new template keeps the shipping"), "templateIncludeShipping"},
        {1, F::Check, setting::templateIncludeDiscount, QT_TR_NOOP("A new template keeps the discount"), "templateIncludeDiscount"},
        {1, F::Check, setting::prefsDeliverNotificationsWithSound, QT_TR_NOOP("Notifications play a sound"),
         "prefsDeliverNotificationsWithSound"},

        {2, F::Check, setting::tax1Enabled, QT_TR_NOOP("First tax"), "tax1Enabled"},
        {2, F::Line, setting::tax1Title, QT_TR_NOOP("First tax name:"), "tax1Title"},
        {2, F::Percent, setting::tax1Rate, QT_TR_NOOP("First tax rate:"), "tax1Rate"},
        {2, F::Check, setting::tax2Enabled, QT_TR_NOOP("Second tax"), "tax2Enabled"},
        {2, F::Line, setting::tax2Title, QT_TR_NOOP("Second tax name:"), "tax2Title"},
        {2, F::Percent, setting::tax2Rate, QT_TR_NOOP("Second tax rate:"), "tax2Rate"},
        {2, F::Check, setting::tax2IsCompound, QT_TR_NOOP("Second tax on the first"), "tax2IsCompound"},
        {2, F::Check, setting::tax3Enabled, QT_TR_NOOP("Third tax"), "tax3Enabled"},
        {2, F::Line, setting::tax3Title, QT_TR_NOOP("Third tax name:"), "tax3Title"},
        {2, F::Percent, setting::tax3Rate, QT_TR_NOOP("Third tax rate:"), "tax3Rate"},
        {2, F::Check, setting::tax3IsCompound, QT_TR_NOOP("Third tax on the others"), "tax3IsCompound"},
        {2, F::Check, setting::beforeTaxesBool, QT_TR_NOOP("Discount before taxes"), "beforeTaxesBool"},
        {2, F::Check, setting::showSingleTaxAmounts, QT_TR_NOOP("Show each item's tax"), "showSingleTaxAmounts"},
        {2, F::Check, setting::showItemSubAmount, QT_TR_NOOP("Show each item's net amount"), "showItemSubAmount"},

        {6, F::Line, setting::clientPattern, QT_TR_NOOP("Client number pattern:"), "clientPattern"},
        {6, F::Number, setting::clientCount, QT_TR_NOOP("Client counter:"), "clientCount"},
        {6, F::Number, setting::clientNamePatternTag, QT_TR_NOOP("Client name pattern:"), "clientNamePatternTag"},
        {6, F::Text, setting::prefsAddressPattern, QT_TR_NOOP("Address pattern:"), "addressPatternField"},
        {6, F::Check, setting::alwaysShowRecentAddresses, QT_TR_NOOP("Open the client popover on the recent clients"),
         "alwaysShowRecentAddresses"},

        {3, F::Check, setting::tempPrintNumbers, QT_TR_NOOP("Print item numbers"), "tempPrintNumbers"},
        {3, F::Check, setting::tempPrintDetails, QT_TR_NOOP("Print item details"), "tempPrintDetails"},
        {3, F::Check, setting::tempUseSKU, QT_TR_NOOP("Print SKUs"), "tempUseSKU"},
        {3, F::Check, setting::printBorderless, QT_TR_NOOP("Print without margins"), "printBorderless"},
        {3, F::Check, setting::printBehavior, QT_TR_NOOP("Show the print dialog"), "printBehavior"},
        {3, F::Choice, setting::exportFormat, QT_TR_NOOP("Export documents as:"), "exportFormat", {QT_TR_NOOP("Keft document"), QT_TR_NOOP("XML property list")}},
        {3, F::Text, setting::tempEmailBody, QT_TR_NOOP("Email text:"), "templateField"},
        {3, F::Line, setting::tempSlipMisc, QT_TR_NOOP("Delivery slip text:"), "tempSlipMisc"},
        {3, F::Text, setting::tempSlipConditions, QT_TR_NOOP("Delivery slip conditions:"), "cssField"},
        {3, F::Text, setting::tempSlipFooter, QT_TR_NOOP("Delivery slip footer:"), "itemFieldField"},

        {8, F::Check, setting::isICloudAllowed, QT_TR_NOOP("Keep the data in the cloud folder"), "isICloudAllowed"},
        {8, F::Check, setting::useCustomPath, QT_TR_NOOP("Keep the data in a folder of my own"), "useCustomPath"},
    };
    return fields;
}

} // namespace keft
