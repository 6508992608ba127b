#include "app/mainwindow/actionregistry.h"

#include "records/helpers/localizedstring.h"

#include <QAction>
#include <QKeySequence>

namespace keft {

namespace {

struct ActionEntry
{
    const char *name;
    const char *text;
    const char *shortcut = "";
    const char *command = ""; // empty: the name
    int tag = 0;
};

// clang-format off
const ActionEntry kActions[] = {
    // The application
    {"showAbout:", "About Keft"},
    {"showPreferences:", "Preferences…", "Ctrl+,"},
    {"checkForUpdates:", "Check for Updates…"},
    {"openAssi:", "Setup Assistant…"},
    {"freeCD:", "Import from Keft Free…"},
    {"terminate:", "Quit Keft", "Ctrl+Q"},
    // Documents
    {"addInvoice:", "New Invoice", "Ctrl+N"},
    {"addQuote:", "New Quote", "Ctrl+Shift+N"},
    {"duplicateInvoice:", "Duplicate", "Ctrl+D", "", 1},
    {"duplicateInvoiceWithoutItems:", "Duplicate without Items", "", "duplicateInvoice:", 0},
    {"convertQuoteToInvoice:", "Convert into Invoice"},
    {"deleteInvoice:", "Delete Invoice", "Ctrl+Backspace"},
    {"importInvoice:", "Import Document…"},
    {"exportInvoice:", "Document File…"},
    {"exportItems:", "Listed Invoices as XML…"},
    {"exportKeftDataXML:", "All Invoices as XML…"},
    {"exportAsInvoiceFile:", "Invoices Dump…"},
    {"backupCompleteKeftData:", "Database…"},
    {"backupKeftData:", "Invoices…"},
    {"backupItems:", "Items…"},
    {"backupCDAction:", "Store Copy…"},
    {"restoreCompleteKeftData:", "Database…"},
    {"restoreKeftData:", "Invoices…"},
    {"restoreItems:", "Items…"},
    {"restoreCDAction:", "Store Copy…"},
    {"printInvoice:", "Print…", "Ctrl+P"},
    {"pdfInvoice:", "Save as PDF…"},
    {"emailInvoice:", "Mail as PDF…"},
    {"printAccountBook:", "Print Account Book…"},
    {"sendToLedvar:", "Ledvar…", "", "", 0},
    {"sendToBrimsell:", "Brimsell…", "", "sendToLedvar:", 1},
    {"newLedvarImportHint:", "Importing into Ledvar…"},
    // Editing
    {"undo:", "Undo", "Ctrl+Z"},
    {"redo:", "Redo", "Ctrl+Shift+Z"},
    {"cut:", "Cut", "Ctrl+X"},
    {"copy:", "Copy", "Ctrl+C"},
    {"paste:", "Paste", "Ctrl+V"},
    {"selectAll:", "Select All", "Ctrl+A"},
    // The selected document
    {"setDispatched:", "Set Dispatched"},
    {"chooseStatus:", "Status…", "Ctrl+Shift+T"},
    {"openReminderSheet:", "Payment Reminder…"},
    {"openSlipSheet:", "Delivery Slip…"},
    {"generateReminder:", "Create Reminder"},
    {"generateSlip:", "Create Slip"},
    {"showTemplateSheet:", "Design…"},
    {"showPreview:", "Preview", "Ctrl+Shift+P"},
    {"evoiceActionToolbar:", "E-Invoice…", "Ctrl+Shift+E"},
    {"openEnvoiceDetailsSheet:", "E-Invoice Details…"},
    {"openXinvoiceDetailsSheet:", "E-Invoice Details…"},
    {"openNotificationSheet:", "Notification…"},
    {"showAddressPopover:", "Client", "Ctrl+Shift+C"},
    {"showItemPopover:", "Add Item", "Ctrl+I"},
    {"showShippingPopover:", "Shipping", "Ctrl+Shift+S"},
    {"showDiscountPopover:", "Discount", "Ctrl+Shift+D"},
    {"showTemplatePopover:", "Templates"},
    {"openFilterPopover:", "Filter"},
    {"showReportsWindow:", "Report"},
    // The tabs
    {"addressItem", "Address", "Ctrl+1", "selectMainTabIndex:", 0},
    {"itemsItem", "Items", "Ctrl+2", "selectMainTabIndex:", 1},
    {"infoItem", "Info", "Ctrl+3", "selectMainTabIndex:", 2},
    // Windows and help
    {"performClose:", "Close Window", "Ctrl+W"},
    {"calculatorButtonAction:", "Calculator"},
    {"doYouKnowAction:", "Tips"},
    {"showWelcome:", "Welcome"},
    {"showScreenCast:", "Screencast"},
    {"openManuals:", "Keft Help", "F1"},
    {"openSupport:", "Support"},
    {"openFeedback:", "Feedback"},
    {"openAppWebsite:", "Keft Website"},
    {"openManualEN:", "Online Manual (English)"},
    {"openManualDE:", "Online Manual (German)"},
    {"openManual:", "Manual as PDF (English)"},
    {"openAnleitung:", "Manual as PDF (German)"},
    {"openAppStore:", "Keft in the Software Centre"},
    {"openTessu:", "Zembrova Website"},
    {"openTessuSupport:", "Zembrova Support"},
    {"openBlog:", "Zembrova Blog"},
    {"openTwitter:", "Zembrova on Twitter"},
    {"openADN:", "Zembrova on App.net"},
    {"downloadKeft2:", "Download Keft 2"},
    {"downloadLedvar2017:", "Download Ledvar 2017"},
    {"openOrvald:", "Orvald Website"},
    {"openACK:", "Acknowledgements"},
    {"loadEvoiceAlertAction:", "About E-Invoicing"},
};
// clang-format on

const char kCommandProperty[] = "keftCommand";
const char kTagProperty[] = "keftTag";

} // namespace

ActionRegistry::ActionRegistry(QObject *parent)
    : QObject(parent)
{
    for (const ActionEntry &row : kActions) {
        auto *action = new QAction(localizedString(row.text), this);
        const QString name = QString::fromLatin1(row.name);
        action->setObjectName(name);
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        action->setProperty(kCommandProperty, *row.command ? QString::fromLatin1(row.command) : name);
        action->setProperty(kTagProperty, row.tag);
        m_actions.insert(name, action);
        m_ordered.append(action);
    }
    for (const char *tab : {"addressItem", "itemsItem", "infoItem"})
        action(QLatin1String(tab))->setCheckable(true);
}

QAction *ActionRegistry::action(const QString &name) const
{
    QAction *found = m_actions.value(name);
    Q_ASSERT_X(found, "ActionRegistry::action", qPrintable(name));
    return found;
}

QString ActionRegistry::command(const QAction *action)
{
    return action->property(kCommandProperty).toString();
}

int ActionRegistry::tag(const QAction *action)
{
    return action->property(kTagProperty).toInt();
}

} // namespace keft
