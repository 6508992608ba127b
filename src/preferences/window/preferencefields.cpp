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
        {8, "View9ItemIdentifier", QT_TR_NOOP("Data"), QT_TR_NOOP("iCloud"), "prefs_data_Template"},
    };
    return panes;
}

const QList<PreferenceSection> &preferenceSections()
{
    static const QList<PreferenceSection> sections = {
        {"prefsSupplierLegalName", QT_TR_NOOP("E-Invoice Data")},
        {"alwaysShowRecentItems", QT_TR_NOOP("Popovers and templates")},
    };
    return sections;
}

const QList<PreferenceField> &preferenceFields()
{
    using F = PreferenceField;
    static const QList<PreferenceField> fields = {
        {0, F::Line, "prefsName", QT_TR_NOOP("Company name:"), "prefsName"},
        {0, F::Line, "prefsSlogan", QT_TR_NOOP("Slogan:"), "prefsSlogan"},
        {0, F::Text, "prefsContact", QT_TR_NOOP("Address and contact:"), "addressField"},
        {0, F::Line, "prefsLetterbox", QT_TR_NOOP("Sender line:"), "prefsLetterbox"},
        {0, F::Image, "prefsLogo", QT_TR_NOOP("Logo:"), "prefsLogo"},
        // What an e-invoice says about the company, labelled as the e-invoice check names what it misses.
        {0, F::Line, "prefsSupplierLegalName", QT_TR_NOOP("Legal Name:"), "prefsSupplierLegalName"},
        {0, F::Line, "prefsSupplierStreet", QT_TR_NOOP("Street:"), "prefsSupplierStreet"},
        {0, F::Line, "prefsSupplierPostalZone", QT_TR_NOOP("Postal Code:"), "prefsSupplierPostalZone"},
        {0, F::Line, "prefsSupplierCity", QT_TR_NOOP("City:"), "prefsSupplierCity"},
        {0, F::Line, "prefsSupplierCountryCode", QT_TR_NOOP("Country Code:"), "prefsSupplierCountryCode"},
        {0, F::Line, "prefsSupplierContact", QT_TR_NOOP("Contact Person:"), "prefsSupplierContact"},
        {0, F::Line, "prefsSupplierContactPhone", QT_TR_NOOP("Phone:"), "prefsSupplierContactPhone"},
        {0, F::Line, "prefsSupplierElectronicMail", QT_TR_NOOP("Mail Address:"), "prefsSupplierElectronicMail"},
        {0, F::Line, "prefsSupplierEndpointID", QT_TR_NOOP("Endpoint ID:"), "prefsSupplierEndpointID"},
        {0, F::Line, "prefsSupplierID", QT_TR_NOOP("VAT ID:"), "prefsSupplierID"},
        {0, F::Line, "prefsSupplierTaxID", QT_TR_NOOP("Tax Number:"), "prefsSupplierTaxID"},
        {0, F::Line, "prefsSupplierTaxScheme", QT_TR_NOOP("Tax Scheme:"), "prefsSupplierTaxScheme"},
        {0, F::Line, "prefsSupplierCurrency", QT_TR_NOOP("Currency:"), "prefsSupplierCurrency"},
        {0, F::Line, "prefsSupplierIBAN", QT_TR_NOOP("IBAN:"), "prefsSupplierIBAN"},
        {0, F::Check, "prefsSupplierTaxSchemeBool", QT_TR_NOOP("Fill in the tax scheme for new clients"),
         "prefsSupplierTaxSchemeBool"},
        {0, F::Check, "prefsEvoiceDefaultCurrencyCodeBool", QT_TR_NOOP("Fill in the currency for new clients"),
         "prefsEvoiceDefaultCurrencyCodeBool"},
        {0, F::Check, "prefsSupplierCountryCodeBool", QT_TR_NOOP("Fill in the country code for new clients"),
         "prefsSupplierCountryCodeBool"},

        {5, F::Line, "prefsCurrency", QT_TR_NOOP("Currency code:"), "prefsCurrency"},
        {5, F::Line, "prefsDatePattern", QT_TR_NOOP("Date pattern:"), "prefsDatePattern"},
        {5,
         F::Choice,
         "tempPaperSize",
         QT_TR_NOOP("Paper size:"),
         "tempPaperSize",
         {QT_TR_NOOP("US Letter"), QT_TR_NOOP("US Legal"), QT_TR_NOOP("A4"), QT_TR_NOOP("JIS B4"),
          QT_TR_NOOP("JIS B5")}},
        {5, F::Line, "locInvoice", QT_TR_NOOP("Invoice:"), "locInvoice"},
        {5, F::Line, "locQuote", QT_TR_NOOP("Quote:"), "locQuote"},
        {5, F::Line, "locReminder", QT_TR_NOOP("Payment reminder:"), "locReminder"},
        {5, F::Line, "locSlip", QT_TR_NOOP("Delivery slip:"), "locSlip"},
        {5, F::Line, "locInvoiceNumber", QT_TR_NOOP("Invoice number:"), "locInvoiceNumber"},
        {5, F::Line, "locQuoteNumber", QT_TR_NOOP("Quote number:"), "locQuoteNumber"},
        {5, F::Line, "locClientNumber", QT_TR_NOOP("Client number:"), "locClientNumber"},
        {5, F::Line, "locDate", QT_TR_NOOP("Date:"), "locDate"},
        {5, F::Line, "locDue", QT_TR_NOOP("Due date:"), "locDue"},
        {5, F::Line, "locExpiration", QT_TR_NOOP("Valid until:"), "locExpiration"},
        {5, F::Line, "locOverdue", QT_TR_NOOP("Overdue since:"), "locOverdue"},
        {5, F::Line, "locDispatched", QT_TR_NOOP("Dispatched:"), "locDispatched"},
        {5, F::Line, "locNo", QT_TR_NOOP("Position:"), "locNo"},
        {5, F::Line, "locNumber", QT_TR_NOOP("Number:"), "locNumber"},
        {5, F::Line, "locSKUNumber", QT_TR_NOOP("SKU:"), "locSKUNumber"},
        {5, F::Line, "locDescription", QT_TR_NOOP("Description:"), "locDescription"},
        {5, F::Line, "locQuantity", QT_TR_NOOP("Quantity:"), "locQuantity"},
        {5, F::Line, "locUnit", QT_TR_NOOP("Unit:"), "locUnit"},
        {5, F::Line, "locUnitPrice", QT_TR_NOOP("Unit price:"), "locUnitPrice"},
        {5, F::Line, "locDiscount", QT_TR_NOOP("Discount:"), "locDiscount"},
        {5, F::Line, "locNet", QT_TR_NOOP("Net:"), "locNet"},
        {5, F::Line, "locSubtotal", QT_TR_NOOP("Subtotal:"), "locSubtotal"},
        {5, F::Line, "locTaxes", QT_TR_NOOP("Taxes:"), "locTaxes"},
        {5, F::Line, "locShipping", QT_TR_NOOP("Shipping:"), "locShipping"},
        {5, F::Line, "locTotal", QT_TR_NOOP("Total:"), "locTotal"},
        {5, F::Line, "locPageOf", QT_TR_NOOP("Page of pages:"), "locPageOf"},

        {1, F::Check, "invHaveNumber", QT_TR_NOOP("Number invoices"), "invHaveNumber"},
        {1, F::Line, "invPattern", QT_TR_NOOP("Invoice number pattern:"), "invPattern"},
        {1, F::Check, "invHaveDueDate", QT_TR_NOOP("Invoices have a due date"), "invHaveDueDate"},
        {1, F::Number, "invDefaultDueDate", QT_TR_NOOP("Days until due:"), "invDefaultDueDate"},
        {1, F::Number, "invCount", QT_TR_NOOP("Invoice counter:"), "invCount"},
        {1, F::Check, "markInvoiceAsSent", QT_TR_NOOP("Mark invoices as sent when printed, exported or mailed"),
         "markInvoiceAsSent"},
        {1, F::Check, "quotHaveNumber", QT_TR_NOOP("Number quotes"), "quotHaveNumber"},
        {1, F::Line, "quotPattern", QT_TR_NOOP("Quote number pattern:"), "quotPattern"},
        {1, F::Check, "quotHaveValidity", QT_TR_NOOP("Quotes have a validity"), "quotHaveValidity"},
        {1, F::Number, "quotDefaultValidity", QT_TR_NOOP("Validity in days:"), "quotDefaultValidity"},
        {1, F::Number, "quotCount", QT_TR_NOOP("Quote counter:"), "quotCount"},
        {1, F::Text, "tempInvMisc", QT_TR_NOOP("Invoice text:"), "misc1Field"},
        {1, F::Text, "tempInvConditions", QT_TR_NOOP("Invoice conditions:"), "invoiceConditions"},
        {1, F::Text, "tempInvFooter", QT_TR_NOOP("Invoice footer:"), "invoiceFooter"},
        {1, F::Text, "tempQuotMisc", QT_TR_NOOP("Quote text:"), "misc2Field"},
        {1, F::Text, "tempQuotConditions", QT_TR_NOOP("Quote conditions:"), "quoteConditions"},
        {1, F::Text, "tempQuotFooter", QT_TR_NOOP("Quote footer:"), "quoteFooter"},
        {1, F::Text, "tempRemMisc", QT_TR_NOOP("Reminder text:"), "misc3Field"},
        {1, F::Text, "tempRemConditions", QT_TR_NOOP("Reminder conditions:"), "reminderConditions"},
        {1, F::Text, "tempRemFooter", QT_TR_NOOP("Reminder footer:"), "reminderFooter"},
        {1, F::Check, "alwaysShowRecentItems", QT_TR_NOOP("Open the item popover on the recent items"), "alwaysShowRecentItems"},
        {1, F::Check, "alwaysShowRecentShipping", QT_TR_NOOP("Open the shipping popover on the recent entries"),
         "alwaysShowRecentShipping"},
        {1, F::Check, "alwaysShowRecentTemplates", QT_TR_NOOP("Open the templates popover on the list of templates"),
         "alwaysShowRecentTemplates"},
        {1, F::Check, "templateIncludeClient", QT_TR_NOOP("A new template keeps the client"), "templateIncludeClient"},
        {1, F::Check, "templateIncludeTitle", QT_TR_NOOP("A new template keeps title and subject"), "templateIncludeTitle"},
        {1, F::Check, "templateIncludeItems", QT_TR_NOOP("A new template keeps the items"), "templateIncludeItems"},
        {1, F::Check, "templateIncludeShipping", QT_TR_NOOP("A new template keeps the shipping"), "templateIncludeShipping"},
        {1, F::Check, "templateIncludeDiscount", QT_TR_NOOP("A new template keeps the discount"), "templateIncludeDiscount"},
        {1, F::Check, "prefsDeliverNotificationsWithSound", QT_TR_NOOP("Notifications play a sound"),
         "prefsDeliverNotificationsWithSound"},

        {2, F::Check, "tax1Enabled", QT_TR_NOOP("First tax"), "tax1Enabled"},
        {2, F::Line, "tax1Title", QT_TR_NOOP("First tax name:"), "tax1Title"},
        {2, F::Percent, "tax1Rate", QT_TR_NOOP("First tax rate:"), "tax1Rate"},
        {2, F::Check, "tax2Enabled", QT_TR_NOOP("Second tax"), "tax2Enabled"},
        {2, F::Line, "tax2Title", QT_TR_NOOP("Second tax name:"), "tax2Title"},
        {2, F::Percent, "tax2Rate", QT_TR_NOOP("Second tax rate:"), "tax2Rate"},
        {2, F::Check, "tax2IsCompound", QT_TR_NOOP("Second tax on the first"), "tax2IsCompound"},
        {2, F::Check, "tax3Enabled", QT_TR_NOOP("Third tax"), "tax3Enabled"},
        {2, F::Line, "tax3Title", QT_TR_NOOP("Third tax name:"), "tax3Title"},
        {2, F::Percent, "tax3Rate", QT_TR_NOOP("Third tax rate:"), "tax3Rate"},
        {2, F::Check, "tax3IsCompound", QT_TR_NOOP("Third tax on the others"), "tax3IsCompound"},
        {2, F::Check, "beforeTaxesBool", QT_TR_NOOP("Discount before taxes"), "beforeTaxesBool"},
        {2, F::Check, "showSingleTaxAmounts", QT_TR_NOOP("Show each item's tax"), "showSingleTaxAmounts"},
        {2, F::Check, "showItemSubAmount", QT_TR_NOOP("Show each item's net amount"), "showItemSubAmount"},

        {6, F::Line, "clientPattern", QT_TR_NOOP("Client number pattern:"), "clientPattern"},
        {6, F::Number, "clientCount", QT_TR_NOOP("Client counter:"), "clientCount"},
        {6, F::Number, "clientNamePatternTag", QT_TR_NOOP("Client name pattern:"), "clientNamePatternTag"},
        {6, F::Text, "prefsAddressPattern", QT_TR_NOOP("Address pattern:"), "addressPatternField"},
        {6, F::Check, "alwaysShowRecentAddresses", QT_TR_NOOP("Open the client popover on the recent clients"),
         "alwaysShowRecentAddresses"},

        {3, F::Check, "tempPrintNumbers", QT_TR_NOOP("Print item numbers"), "tempPrintNumbers"},
        {3, F::Check, "tempPrintDetails", QT_TR_NOOP("Print item details"), "tempPrintDetails"},
        {3, F::Check, "tempUseSKU", QT_TR_NOOP("Print SKUs"), "tempUseSKU"},
        {3, F::Check, "printBorderless", QT_TR_NOOP("Print without margins"), "printBorderless"},
        {3, F::Check, "printBehavior", QT_TR_NOOP("Show the print dialog"), "printBehavior"},
        {3, F::Choice, "exportFormat", QT_TR_NOOP("Export documents as:"), "exportFormat", {QT_TR_NOOP("Keft document"), QT_TR_NOOP("XML property list")}},
        {3, F::Text, "tempEmailBody", QT_TR_NOOP("Email text:"), "templateField"},
        {3, F::Line, "tempSlipMisc", QT_TR_NOOP("Delivery slip text:"), "tempSlipMisc"},
        {3, F::Text, "tempSlipConditions", QT_TR_NOOP("Delivery slip conditions:"), "cssField"},
        {3, F::Text, "tempSlipFooter", QT_TR_NOOP("Delivery slip footer:"), "itemFieldField"},

        {8, F::Check, "isICloudAllowed", QT_TR_NOOP("Keep the data in the cloud folder"), "isICloudAllowed"},
        {8, F::Check, "useCustomPath", QT_TR_NOOP("Keep the data in a folder of my own"), "useCustomPath"},
    };
    return fields;
}

} // namespace keft
