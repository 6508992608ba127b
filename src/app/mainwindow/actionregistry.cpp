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
    {"showPreferences:", QT_TR_NOOP("Preferences…"), "Ctrl+,"},
    {"checkForUpdates:", QT_TR_NOOP("Check for Updates…")},
    {"openAssi:", QT_TR_NOOP("Setup Assistant…")},
    {"freeCD:", QT_TR_NOOP("Import from Keft Free…")},
    {"terminate:", QT_TR_NOOP("Quit Keft"), "Ctrl+Q"},
    // Documents
    {"addInvoice:", QT_TR_NOOP("New Invoice"), "Ctrl+N"},
    {"addQuote:", QT_TR_NOOP("New Quote"), "Ctrl+Shift+N"},
    {"duplicateInvoice:", QT_TR_NOOP("Duplicate"), "Ctrl+D", "", 1},
    {"duplicateInvoiceWithoutItems:", QT_TR_NOOP("Duplicate without Items"), "", "duplicateInvoice:", 0},
    {"convertQuoteToInvoice:", QT_TR_NOOP("Convert into Invoice")},
    {"deleteInvoice:", "Delete Invoice", "Ctrl+Backspace"},
    {"importInvoice:", QT_TR_NOOP("Import Document…")},
    {"exportInvoice:", QT_TR_NOOP("Document File…")},
    {"exportItems:", QT_TR_NOOP("Listed Invoices as XML…")},
    {"exportKeftDataXML:", QT_TR_NOOP("All Invoices as XML…")},
    {"exportAsInvoiceFile:", QT_TR_NOOP("Invoices Dump…")},
    {"backupCompleteKeftData:", QT_TR_NOOP("Database…")},
    {"backupKeftData:", QT_TR_NOOP("Invoices…")},
    {"backupItems:", QT_TR_NOOP("Items…")},
    {"backupCDAction:", QT_TR_NOOP("Store Copy…")},
    {"restoreCompleteKeftData:", QT_TR_NOOP("Database…")},
    {"restoreKeftData:", QT_TR_NOOP("Invoices…")},
    {"restoreItems:", QT_TR_NOOP("Items…")},
    {"restoreCDAction:", QT_TR_NOOP("Store Copy…")},
    {"printInvoice:", "Print…", "Ctrl+P"},
    {"pdfInvoice:", QT_TR_NOOP("Save as PDF…")},
    {"emailInvoice:", QT_TR_NOOP("Mail as PDF…")},
    {"printAccountBook:", QT_TR_NOOP("Print Account Book…")},
    {"sendToLedvar:", QT_TR_NOOP("Ledvar…"), "", "", 0},
    {"sendToBrimsell:", QT_TR_NOOP("Brimsell…"), "", "sendToLedvar:", 1},
    {"newLedvarImportHint:", QT_TR_NOOP("Importing into Ledvar…")},
    // Editing
    {"undo:", QT_TR_NOOP("Undo"), "Ctrl+Z"},
    {"redo:", QT_TR_NOOP("Redo"), "Ctrl+Shift+Z"},
    {"cut:", QT_TR_NOOP("Cut"), "Ctrl+X"},
    {"copy:", QT_TR_NOOP("Copy"), "Ctrl+C"},
    {"paste:", QT_TR_NOOP("Paste"), "Ctrl+V"},
    {"selectAll:", QT_TR_NOOP("Select All"), "Ctrl+A"},
    // The selected document
    {"setDispatched:", QT_TR_NOOP("Set Dispatched")},
    {"chooseStatus:", QT_TR_NOOP("Status…"), "Ctrl+Shift+T"},
    {"openReminderSheet:", QT_TR_NOOP("Payment Reminder…")},
    {"openSlipSheet:", QT_TR_NOOP("Delivery Slip…")},
    {"generateReminder:", QT_TR_NOOP("Create Reminder")},
    {"generateSlip:", QT_TR_NOOP("Create Slip")},
    {"showTemplateSheet:", QT_TR_NOOP("Design…")},
    {"showPreview:", "Preview", "Ctrl+Shift+P"},
    {"evoiceActionToolbar:", QT_TR_NOOP("E-Invoice…"), "Ctrl+Shift+E"},
    {"openEnvoiceDetailsSheet:", QT_TR_NOOP("E-Invoice Details…")},
    {"openXinvoiceDetailsSheet:", QT_TR_NOOP("E-Invoice Details…")},
    {"openNotificationSheet:", QT_TR_NOOP("Notification…")},
    {"showAddressPopover:", "Client", "Ctrl+Shift+C"},
    {"showItemPopover:", "Add Item", "Ctrl+I"},
    {"showShippingPopover:", "Shipping", "Ctrl+Shift+S"},
    {"showDiscountPopover:", "Discount", "Ctrl+Shift+D"},
    {"showTemplatePopover:", "Templates"},
    {"openFilterPopover:", "Filter"},
    {"showReportsWindow:", "Report"},
    // The tabs
    {"addressItem", QT_TR_NOOP("Address"), "Ctrl+1", "selectMainTabIndex:", 0},
    {"itemsItem", "Items", "Ctrl+2", "selectMainTabIndex:", 1},
    {"infoItem", QT_TR_NOOP("Info"), "Ctrl+3", "selectMainTabIndex:", 2},
    // Windows and help
    {"performClose:", QT_TR_NOOP("Close Window"), "Ctrl+W"},
    {"calculatorButtonAction:", QT_TR_NOOP("Calculator")},
    {"doYouKnowAction:", QT_TR_NOOP("Tips")},
    {"showWelcome:", QT_TR_NOOP("Welcome")},
    {"showScreenCast:", "Screencast"},
    {"openManuals:", QT_TR_NOOP("Keft Help"), "F1"},
    {"openSupport:", QT_TR_NOOP("Support")},
    {"openFeedback:", QT_TR_NOOP("Feedback")},
    {"openAppWebsite:", "Keft Website"},
    {"openManualEN:", QT_TR_NOOP("Online Manual (English)")},
    {"openManualDE:", QT_TR_NOOP("Online Manual (German)")},
    {"openManual:", QT_TR_NOOP("Manual as PDF (English)")},
    {"openAnleitung:", QT_TR_NOOP("Manual as PDF (German)")},
    {"openAppStore:", QT_TR_NOOP("Keft in the Software Centre")},
    {"openTessu:", QT_TR_NOOP("Zembrova Website")},
    {"openTessuSupport:", QT_TR_NOOP("Zembrova Support")},
    {"openBlog:", QT_TR_NOOP("Zembrova Blog")},
    {"openTwitter:", QT_TR_NOOP("Zembrova on Twitter")},
    {"openADN:", QT_TR_NOOP("Zembrova on App.net")},
    {"downloadKeft2:", QT_TR_NOOP("Download Keft 2")},
    {"downloadLedvar2017:", QT_TR_NOOP("Download Ledvar 2017")},
    {"openOrvald:", QT_TR_NOOP("Orvald Website")},
    {"openACK:", QT_TR_NOOP("Acknowledgements")},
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
