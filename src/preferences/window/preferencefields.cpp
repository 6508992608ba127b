#include "preferences/window/preferencefields.h"

namespace keft {

const QList<PreferencePane> &preferencePanes()
{
    static const QList<PreferencePane> panes = {
        {0, "View1ItemIdentifier", "Company", "Company", "prefs_company_Template"},
        {5, "View6ItemIdentifier", "Region", "Region", "prefs_region_Template"},
        {1, "View2ItemIdentifier", "Invoice", "Invoice", "prefs_invoice_Template"},
        {2, "View3ItemIdentifier", "Taxes", "Taxes", "prefs_taxes_Template"},
        {6, "View7ItemIdentifier", "Clients", "Clients", "prefs_clients_Template"},
        {3, "View4ItemIdentifier", "Template", "Template", "prefs_template_Template"},
        {4, "View5ItemIdentifier", "Design", "Design", "prefs_design_Template"},
        {8, "View9ItemIdentifier", "Data", "iCloud", "prefs_data_Template"},
    };
    return panes;
}

const QList<PreferenceSection> &preferenceSections()
{
    static const QList<PreferenceSection> sections = {
        {"prefsSupplierLegalName", "E-Invoice Data"},
        {"alwaysShowRecentItems", "Popovers and templates"},
    };
    return sections;
}

const QList<PreferenceField> &preferenceFields()
{
    using F = PreferenceField;
    static const QList<PreferenceField> fields = {
        {0, F::Line, "prefsName", "Company name:", "prefsName"},
        {0, F::Line, "prefsSlogan", "Slogan:", "prefsSlogan"},
        {0, F::Text, "prefsContact", "Address and contact:", "addressField"},
        {0, F::Line, "prefsLetterbox", "Sender line:", "prefsLetterbox"},
        {0, F::Image, "prefsLogo", "Logo:", "prefsLogo"},
        // What an e-invoice says about the company, labelled as the e-invoice check names what it misses.
        {0, F::Line, "prefsSupplierLegalName", "Legal Name:", "prefsSupplierLegalName"},
        {0, F::Line, "prefsSupplierStreet", "Street:", "prefsSupplierStreet"},
        {0, F::Line, "prefsSupplierPostalZone", "Postal Code:", "prefsSupplierPostalZone"},
        {0, F::Line, "prefsSupplierCity", "City:", "prefsSupplierCity"},
        {0, F::Line, "prefsSupplierCountryCode", "Country Code:", "prefsSupplierCountryCode"},
        {0, F::Line, "prefsSupplierContact", "Contact Person:", "prefsSupplierContact"},
        {0, F::Line, "prefsSupplierContactPhone", "Phone:", "prefsSupplierContactPhone"},
        {0, F::Line, "prefsSupplierElectronicMail", "Mail Address:", "prefsSupplierElectronicMail"},
        {0, F::Line, "prefsSupplierEndpointID", "Endpoint ID:", "prefsSupplierEndpointID"},
        {0, F::Line, "prefsSupplierID", "VAT ID:", "prefsSupplierID"},
        {0, F::Line, "prefsSupplierTaxID", "Tax Number:", "prefsSupplierTaxID"},
        {0, F::Line, "prefsSupplierTaxScheme", "Tax Scheme:", "prefsSupplierTaxScheme"},
        {0, F::Line, "prefsSupplierCurrency", "Currency:", "prefsSupplierCurrency"},
        {0, F::Line, "prefsSupplierIBAN", "IBAN:", "prefsSupplierIBAN"},
        {0, F::Check, "prefsSupplierTaxSchemeBool", "Fill in the tax scheme for new clients",
         "prefsSupplierTaxSchemeBool"},
        {0, F::Check, "prefsEvoiceDefaultCurrencyCodeBool", "Fill in the currency for new clients",
         "prefsEvoiceDefaultCurrencyCodeBool"},
        {0, F::Check, "prefsSupplierCountryCodeBool", "Fill in the country code for new clients",
         "prefsSupplierCountryCodeBool"},

        {5, F::Line, "prefsCurrency", "Currency code:", "prefsCurrency"},
        {5, F::Line, "prefsDatePattern", "Date pattern:", "prefsDatePattern"},
        {5, F::Choice, "tempPaperSize", "Paper size:", "tempPaperSize",
         {"US Letter", "US Legal", "A4", "JIS B4", "JIS B5"}},
        {5, F::Line, "locInvoice", "Invoice:", "locInvoice"},
        {5, F::Line, "locQuote", "Quote:", "locQuote"},
        {5, F::Line, "locReminder", "Payment reminder:", "locReminder"},
        {5, F::Line, "locSlip", "Delivery slip:", "locSlip"},
        {5, F::Line, "locInvoiceNumber", "Invoice number:", "locInvoiceNumber"},
        {5, F::Line, "locQuoteNumber", "Quote number:", "locQuoteNumber"},
        {5, F::Line, "locClientNumber", "Client number:", "locClientNumber"},
        {5, F::Line, "locDate", "Date:", "locDate"},
        {5, F::Line, "locDue", "Due date:", "locDue"},
        {5, F::Line, "locExpiration", "Valid until:", "locExpiration"},
        {5, F::Line, "locOverdue", "Overdue since:", "locOverdue"},
        {5, F::Line, "locDispatched", "Dispatched:", "locDispatched"},
        {5, F::Line, "locNo", "Position:", "locNo"},
        {5, F::Line, "locNumber", "Number:", "locNumber"},
        {5, F::Line, "locSKUNumber", "SKU:", "locSKUNumber"},
        {5, F::Line, "locDescription", "Description:", "locDescription"},
        {5, F::Line, "locQuantity", "Quantity:", "locQuantity"},
        {5, F::Line, "locUnit", "Unit:", "locUnit"},
        {5, F::Line, "locUnitPrice", "Unit price:", "locUnitPrice"},
        {5, F::Line, "locDiscount", "Discount:", "locDiscount"},
        {5, F::Line, "locNet", "Net:", "locNet"},
        {5, F::Line, "locSubtotal", "Subtotal:", "locSubtotal"},
        {5, F::Line, "locTaxes", "Taxes:", "locTaxes"},
        {5, F::Line, "locShipping", "Shipping:", "locShipping"},
        {5, F::Line, "locTotal", "Total:", "locTotal"},
        {5, F::Line, "locPageOf", "Page of pages:", "locPageOf"},

        {1, F::Check, "invHaveNumber", "Number invoices", "invHaveNumber"},
        {1, F::Line, "invPattern", "Invoice number pattern:", "invPattern"},
        {1, F::Check, "invHaveDueDate", "Invoices have a due date", "invHaveDueDate"},
        {1, F::Number, "invDefaultDueDate", "Days until due:", "invDefaultDueDate"},
        {1, F::Number, "invCount", "Invoice counter:", "invCount"},
        {1, F::Check, "markInvoiceAsSent", "Mark invoices as sent when printed, exported or mailed",
         "markInvoiceAsSent"},
        {1, F::Check, "quotHaveNumber", "Number quotes", "quotHaveNumber"},
        {1, F::Line, "quotPattern", "Quote number pattern:", "quotPattern"},
        {1, F::Check, "quotHaveValidity", "Quotes have a validity", "quotHaveValidity"},
        {1, F::Number, "quotDefaultValidity", "Validity in days:", "quotDefaultValidity"},
        {1, F::Number, "quotCount", "Quote counter:", "quotCount"},
        {1, F::Text, "tempInvMisc", "Invoice text:", "misc1Field"},
        {1, F::Text, "tempInvConditions", "Invoice conditions:", "invoiceConditions"},
        {1, F::Text, "tempInvFooter", "Invoice footer:", "invoiceFooter"},
        {1, F::Text, "tempQuotMisc", "Quote text:", "misc2Field"},
        {1, F::Text, "tempQuotConditions", "Quote conditions:", "quoteConditions"},
        {1, F::Text, "tempQuotFooter", "Quote footer:", "quoteFooter"},
        {1, F::Text, "tempRemMisc", "Reminder text:", "misc3Field"},
        {1, F::Text, "tempRemConditions", "Reminder conditions:", "reminderConditions"},
        {1, F::Text, "tempRemFooter", "Reminder footer:", "reminderFooter"},
        {1, F::Check, "alwaysShowRecentItems", "Open the item popover on the recent items", "alwaysShowRecentItems"},
        {1, F::Check, "alwaysShowRecentShipping", "Open the shipping popover on the recent entries",
         "alwaysShowRecentShipping"},
        {1, F::Check, "alwaysShowRecentTemplates", "Open the templates popover on the list of templates",
         "alwaysShowRecentTemplates"},
        {1, F::Check, "templateIncludeClient", "A new template keeps the client", "templateIncludeClient"},
        {1, F::Check, "templateIncludeTitle", "A new template keeps title and subject", "templateIncludeTitle"},
        {1, F::Check, "templateIncludeItems", "A new template keeps the items", "templateIncludeItems"},
        {1, F::Check, "templateIncludeShipping", "A new template keeps the shipping", "templateIncludeShipping"},
        {1, F::Check, "templateIncludeDiscount", "A new template keeps the discount", "templateIncludeDiscount"},
        {1, F::Check, "prefsDeliverNotificationsWithSound", "Notifications play a sound",
         "prefsDeliverNotificationsWithSound"},

        {2, F::Check, "tax1Enabled", "First tax", "tax1Enabled"},
        {2, F::Line, "tax1Title", "First tax name:", "tax1Title"},
        {2, F::Percent, "tax1Rate", "First tax rate:", "tax1Rate"},
        {2, F::Check, "tax2Enabled", "Second tax", "tax2Enabled"},
        {2, F::Line, "tax2Title", "Second tax name:", "tax2Title"},
        {2, F::Percent, "tax2Rate", "Second tax rate:", "tax2Rate"},
        {2, F::Check, "tax2IsCompound", "Second tax on the first", "tax2IsCompound"},
        {2, F::Check, "tax3Enabled", "Third tax", "tax3Enabled"},
        {2, F::Line, "tax3Title", "Third tax name:", "tax3Title"},
        {2, F::Percent, "tax3Rate", "Third tax rate:", "tax3Rate"},
        {2, F::Check, "tax3IsCompound", "Third tax on the others", "tax3IsCompound"},
        {2, F::Check, "beforeTaxesBool", "Discount before taxes", "beforeTaxesBool"},
        {2, F::Check, "showSingleTaxAmounts", "Show each item's tax", "showSingleTaxAmounts"},
        {2, F::Check, "showItemSubAmount", "Show each item's net amount", "showItemSubAmount"},

        {6, F::Line, "clientPattern", "Client number pattern:", "clientPattern"},
        {6, F::Number, "clientCount", "Client counter:", "clientCount"},
        {6, F::Number, "clientNamePatternTag", "Client name pattern:", "clientNamePatternTag"},
        {6, F::Text, "prefsAddressPattern", "Address pattern:", "addressPatternField"},
        {6, F::Check, "alwaysShowRecentAddresses", "Open the client popover on the recent clients",
         "alwaysShowRecentAddresses"},

        {3, F::Check, "tempPrintNumbers", "Print item numbers", "tempPrintNumbers"},
        {3, F::Check, "tempPrintDetails", "Print item details", "tempPrintDetails"},
        {3, F::Check, "tempUseSKU", "Print SKUs", "tempUseSKU"},
        {3, F::Check, "printBorderless", "Print without margins", "printBorderless"},
        {3, F::Check, "printBehavior", "Show the print dialog", "printBehavior"},
        {3, F::Choice, "exportFormat", "Export documents as:", "exportFormat", {"Keft document", "XML property list"}},
        {3, F::Text, "tempEmailBody", "Email text:", "templateField"},
        {3, F::Line, "tempSlipMisc", "Delivery slip text:", "tempSlipMisc"},
        {3, F::Text, "tempSlipConditions", "Delivery slip conditions:", "cssField"},
        {3, F::Text, "tempSlipFooter", "Delivery slip footer:", "itemFieldField"},

        {8, F::Check, "isICloudAllowed", "Keep the data in the cloud folder", "isICloudAllowed"},
        {8, F::Check, "useCustomPath", "Keep the data in a folder of my own", "useCustomPath"},
    };
    return fields;
}

} // namespace keft
