/*
 * Holds the fixed tables that the preferences window builds its panes from: the panes in toolbar
 * order, the headings that open groups of fields, and every edited setting with its pane tag, kind
 * and English label. Each table is a function-local static built on the first call and returned by
 * reference, so every caller shares one copy. The window walks the pane table to make the toolbar
 * and the stack. Then, for each tag, it takes the fields with that tag in table order, putting a
 * section's heading before the field whose key the section names. QT_TR_NOOP only marks texts for
 * extraction; they are translated through localizedString when the window makes its controls.
 */
#include "preferences/window/preferencefields.h"

namespace keft {

// List order, not tag order, sets the toolbar's order. The window tints its toolbar actions by
// index into this list, so the actions and the entries have to stay in step. Tags are what fields'
// pane numbers and changePanes use. Tag 4 is built by the window as the Design pane and has no
// fields in the table below.
const QList<PreferencePane> &preferencePanes()
{
    // Each entry gives the tag, the toolbar item's name, the label, the window title and the icon
    // base. For example, "prefs_company_Template" is loaded from
    // :/images/prefs_company_Template.png and its @2x twin, then tinted with the toolbar's text
    // colour.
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
    // The returned reference stays valid until exit, so callers may keep the const char pointers
    // taken from it.
    return panes;
}

// A section is matched by key alone, not by pane. buildPane compares firstKey with each field's
// key through qstrcmp and adds a bold heading row just before that field, wherever that field
// lives.
const QList<PreferenceSection> &preferenceSections()
{
    // With these two entries, the e-invoice heading lands in the Company pane (tag 0) above "Legal
    // Name:", and the popover heading lands in the Invoice pane (tag 1) above the first popover
    // check. A key that names no field puts up no heading.
    static const QList<PreferenceSection> sections = {
        {setting::prefsSupplierLegalName.name, QT_TR_NOOP("E-Invoice Data")},
        {setting::alwaysShowRecentItems.name, QT_TR_NOOP("Popovers and templates")},
    };
    return sections;
}

// A pane's rows come out in this list's order: buildPane filters by tag and adds one form row per
// field, so moving an entry within its tag's group moves its row. Check fields get an empty row
// label. Every other kind shows its translated label in the label column.
const QList<PreferenceField> &preferenceFields()
{
    using F = PreferenceField;
    // The setting given must have the type its kind expects, since the variant accepts any of its
    // Setting types and this table does not tie them to the kind. A Choice entry passes kKeyAsName
    // only to reach the choices slot, so its key stays the control's name. The index of the chosen
    // text is what gets stored: picking "A4" for paper size stores 2, so reordering the choices
    // changes what stored values mean. Only Text entries give an own name. The two Data checks
    // must keep their keys as names, because buildDataPane finds them by key to connect the folder
    // move and the cloud change.
    static const QList<PreferenceField> fields = {
        {0, F::Line, setting::prefsName, QT_TR_NOOP("Company name:")},
        {0, F::Line, setting::prefsSlogan, QT_TR_NOOP("Slogan:")},
        {0, F::Text, setting::prefsContact, QT_TR_NOOP("Address and contact:"), "addressField"},
        {0, F::Line, setting::prefsLetterbox, QT_TR_NOOP("Sender line:")},
        {0, F::Image, setting::prefsLogo, QT_TR_NOOP("Logo:")},
        // What an e-invoice says about the company, labelled as the e-invoice check names what it misses.
        {0, F::Line, setting::prefsSupplierLegalName, QT_TR_NOOP("Legal Name:")},
        {0, F::Line, setting::prefsSupplierStreet, QT_TR_NOOP("Street:")},
        {0, F::Line, setting::prefsSupplierPostalZone, QT_TR_NOOP("Postal Code:")},
        {0, F::Line, setting::prefsSupplierCity, QT_TR_NOOP("City:")},
        {0, F::Line, setting::prefsSupplierCountryCode, QT_TR_NOOP("Country Code:")},
        {0, F::Line, setting::prefsSupplierContact, QT_TR_NOOP("Contact Person:")},
        {0, F::Line, setting::prefsSupplierContactPhone, QT_TR_NOOP("Phone:")},
        {0, F::Line, setting::prefsSupplierElectronicMail, QT_TR_NOOP("Mail Address:")},
        {0, F::Line, setting::prefsSupplierEndpointID, QT_TR_NOOP("Endpoint ID:")},
        {0, F::Line, setting::prefsSupplierID, QT_TR_NOOP("VAT ID:")},
        {0, F::Line, setting::prefsSupplierTaxID, QT_TR_NOOP("Tax Number:")},
        {0, F::Line, setting::prefsSupplierTaxScheme, QT_TR_NOOP("Tax Scheme:")},
        {0, F::Line, setting::prefsSupplierCurrency, QT_TR_NOOP("Currency:")},
        {0, F::Line, setting::prefsSupplierIBAN, QT_TR_NOOP("IBAN:")},
        {0, F::Check, setting::prefsSupplierTaxSchemeBool, QT_TR_NOOP("Fill in the tax scheme for new clients")},
        {0, F::Check, setting::prefsEvoiceDefaultCurrencyCodeBool, QT_TR_NOOP("Fill in the currency for new clients")},
        {0, F::Check, setting::prefsSupplierCountryCodeBool, QT_TR_NOOP("Fill in the country code for new clients")},

        {5, F::Line, setting::prefsCurrency, QT_TR_NOOP("Currency code:")},
        {5, F::Line, setting::prefsDatePattern, QT_TR_NOOP("Date pattern:")},
        {5,
         F::Choice,
         setting::tempPaperSize,
         QT_TR_NOOP("Paper size:"),
         F::kKeyAsName,
         {QT_TR_NOOP("US Letter"), QT_TR_NOOP("US Legal"), QT_TR_NOOP("A4"), QT_TR_NOOP("JIS B4"),
          QT_TR_NOOP("JIS B5")}},
        {5, F::Line, setting::locInvoice, QT_TR_NOOP("Invoice:")},
        {5, F::Line, setting::locQuote, QT_TR_NOOP("Quote:")},
        {5, F::Line, setting::locReminder, QT_TR_NOOP("Payment reminder:")},
        {5, F::Line, setting::locSlip, QT_TR_NOOP("Delivery slip:")},
        {5, F::Line, setting::locInvoiceNumber, QT_TR_NOOP("Invoice number:")},
        {5, F::Line, setting::locQuoteNumber, QT_TR_NOOP("Quote number:")},
        {5, F::Line, setting::locClientNumber, QT_TR_NOOP("Client number:")},
        {5, F::Line, setting::locDate, QT_TR_NOOP("Date:")},
        {5, F::Line, setting::locDue, QT_TR_NOOP("Due date:")},
        {5, F::Line, setting::locExpiration, QT_TR_NOOP("Valid until:")},
        {5, F::Line, setting::locOverdue, QT_TR_NOOP("Overdue since:")},
        {5, F::Line, setting::locDispatched, QT_TR_NOOP("Dispatched:")},
        {5, F::Line, setting::locNo, QT_TR_NOOP("Position:")},
        {5, F::Line, setting::locNumber, QT_TR_NOOP("Number:")},
        {5, F::Line, setting::locSKUNumber, QT_TR_NOOP("SKU:")},
        {5, F::Line, setting::locDescription, QT_TR_NOOP("Description:")},
        {5, F::Line, setting::locQuantity, QT_TR_NOOP("Quantity:")},
        {5, F::Line, setting::locUnit, QT_TR_NOOP("Unit:")},
        {5, F::Line, setting::locUnitPrice, QT_TR_NOOP("Unit price:")},
        {5, F::Line, setting::locDiscount, QT_TR_NOOP("Discount:")},
        {5, F::Line, setting::locNet, QT_TR_NOOP("Net:")},
        {5, F::Line, setting::locSubtotal, QT_TR_NOOP("Subtotal:")},
        {5, F::Line, setting::locTaxes, QT_TR_NOOP("Taxes:")},
        {5, F::Line, setting::locShipping, QT_TR_NOOP("Shipping:")},
        {5, F::Line, setting::locTotal, QT_TR_NOOP("Total:")},
        {5, F::Line, setting::locPageOf, QT_TR_NOOP("Page of pages:")},

        {1, F::Check, setting::invHaveNumber, QT_TR_NOOP("Number invoices")},
        {1, F::Line, setting::invPattern, QT_TR_NOOP("Invoice number pattern:")},
        {1, F::Check, setting::invHaveDueDate, QT_TR_NOOP("Invoices have a due date")},
        {1, F::Number, setting::invDefaultDueDate, QT_TR_NOOP("Days until due:")},
        {1, F::Number, setting::invCount, QT_TR_NOOP("Invoice counter:")},
        {1, F::Check, setting::markInvoiceAsSent, QT_TR_NOOP("Mark invoices as sent when printed, exported or mailed")},
        {1, F::Check, setting::quotHaveNumber, QT_TR_NOOP("Number quotes")},
        {1, F::Line, setting::quotPattern, QT_TR_NOOP("Quote number pattern:")},
        {1, F::Check, setting::quotHaveValidity, QT_TR_NOOP("Quotes have a validity")},
        {1, F::Number, setting::quotDefaultValidity, QT_TR_NOOP("Validity in days:")},
        {1, F::Number, setting::quotCount, QT_TR_NOOP("Quote counter:")},
        {1, F::Text, setting::tempInvMisc, QT_TR_NOOP("Invoice text:"), "misc1Field"},
        {1, F::Text, setting::tempInvConditions, QT_TR_NOOP("Invoice conditions:"), "invoiceConditions"},
        {1, F::Text, setting::tempInvFooter, QT_TR_NOOP("Invoice footer:"), "invoiceFooter"},
        {1, F::Text, setting::tempQuotMisc, QT_TR_NOOP("Quote text:"), "misc2Field"},
        {1, F::Text, setting::tempQuotConditions, QT_TR_NOOP("Quote conditions:"), "quoteConditions"},
        {1, F::Text, setting::tempQuotFooter, QT_TR_NOOP("Quote footer:"), "quoteFooter"},
        {1, F::Text, setting::tempRemMisc, QT_TR_NOOP("Reminder text:"), "misc3Field"},
        {1, F::Text, setting::tempRemConditions, QT_TR_NOOP("Reminder conditions:"), "reminderConditions"},
        {1, F::Text, setting::tempRemFooter, QT_TR_NOOP("Reminder footer:"), "reminderFooter"},
        {1, F::Check, setting::alwaysShowRecentItems, QT_TR_NOOP("Open the item popover on the recent items")},
        {1, F::Check, setting::alwaysShowRecentShipping, QT_TR_NOOP("Open the shipping popover on the recent entries")},
        {1, F::Check, setting::alwaysShowRecentTemplates, QT_TR_NOOP("Open the templates popover on the list of templates")},
        {1, F::Check, setting::templateIncludeClient, QT_TR_NOOP("A new template keeps the client")},
        {1, F::Check, setting::templateIncludeTitle, QT_TR_NOOP("A new template keeps title and subject")},
        {1, F::Check, setting::templateIncludeItems, QT_TR_NOOP("A new template keeps the items")},
        {1, F::Check, setting::templateIncludeShipping, QT_TR_NOOP("A new template keeps the shipping")},
        {1, F::Check, setting::templateIncludeDiscount, QT_TR_NOOP("A new template keeps the discount")},
        {1, F::Check, setting::prefsDeliverNotificationsWithSound, QT_TR_NOOP("Notifications play a sound")},

        {2, F::Check, setting::tax1Enabled, QT_TR_NOOP("First tax")},
        {2, F::Line, setting::tax1Title, QT_TR_NOOP("First tax name:")},
        {2, F::Percent, setting::tax1Rate, QT_TR_NOOP("First tax rate:")},
        {2, F::Check, setting::tax2Enabled, QT_TR_NOOP("Second tax")},
        {2, F::Line, setting::tax2Title, QT_TR_NOOP("Second tax name:")},
        {2, F::Percent, setting::tax2Rate, QT_TR_NOOP("Second tax rate:")},
        {2, F::Check, setting::tax2IsCompound, QT_TR_NOOP("Second tax on the first")},
        {2, F::Check, setting::tax3Enabled, QT_TR_NOOP("Third tax")},
        {2, F::Line, setting::tax3Title, QT_TR_NOOP("Third tax name:")},
        {2, F::Percent, setting::tax3Rate, QT_TR_NOOP("Third tax rate:")},
        {2, F::Check, setting::tax3IsCompound, QT_TR_NOOP("Third tax on the others")},
        {2, F::Check, setting::beforeTaxesBool, QT_TR_NOOP("Discount before taxes")},
        {2, F::Check, setting::showSingleTaxAmounts, QT_TR_NOOP("Show each item's tax")},
        {2, F::Check, setting::showItemSubAmount, QT_TR_NOOP("Show each item's net amount")},

        {6, F::Line, setting::clientPattern, QT_TR_NOOP("Client number pattern:")},
        {6, F::Number, setting::clientCount, QT_TR_NOOP("Client counter:")},
        {6, F::Number, setting::clientNamePatternTag, QT_TR_NOOP("Client name pattern:")},
        {6, F::Text, setting::prefsAddressPattern, QT_TR_NOOP("Address pattern:"), "addressPatternField"},
        {6, F::Check, setting::alwaysShowRecentAddresses, QT_TR_NOOP("Open the client popover on the recent clients")},

        {3, F::Check, setting::tempPrintNumbers, QT_TR_NOOP("Print item numbers")},
        {3, F::Check, setting::tempPrintDetails, QT_TR_NOOP("Print item details")},
        {3, F::Check, setting::tempUseSKU, QT_TR_NOOP("Print SKUs")},
        {3, F::Check, setting::printBorderless, QT_TR_NOOP("Print without margins")},
        {3, F::Check, setting::printBehavior, QT_TR_NOOP("Show the print dialog")},
        {3, F::Choice, setting::exportFormat, QT_TR_NOOP("Export documents as:"), F::kKeyAsName,
         {QT_TR_NOOP("Keft document"), QT_TR_NOOP("XML property list")}},
        {3, F::Text, setting::tempEmailBody, QT_TR_NOOP("Email text:"), "templateField"},
        {3, F::Line, setting::tempSlipMisc, QT_TR_NOOP("Delivery slip text:")},
        {3, F::Text, setting::tempSlipConditions, QT_TR_NOOP("Delivery slip conditions:"), "cssField"},
        {3, F::Text, setting::tempSlipFooter, QT_TR_NOOP("Delivery slip footer:"), "itemFieldField"},

        {8, F::Check, setting::isICloudAllowed, QT_TR_NOOP("Keep the data in the cloud folder")},
        {8, F::Check, setting::useCustomPath, QT_TR_NOOP("Keep the data in a folder of my own")},
    };
    // The window appends its footer-font row after tag 3's fields and its folder and backup box
    // after tag 8's, so fields added to those panes show above those rows.
    return fields;
}

} // namespace keft
