/*
 * Builds every QAction of the main window from one constant table whose rows follow the ActionId
 * enum. Each row gives the action its objectName, its text passed through localizedString, an
 * optional shortcut and an integer tag kept as a dynamic property. A compile-time check keeps row
 * index and id equal, so action(id) can index the list directly. name() reads the table without
 * any registry, and tag() reads the property back from an action.
 */
#include "app/mainwindow/actionregistry.h"

#include "records/helpers/localizedstring.h"

#include <QAction>
#include <QKeySequence>

#include <iterator>

namespace keft {

namespace {

// One row of the table; the constructor turns each row into one QAction.
struct ActionEntry
{
    ActionId id;
    // The objectName, made by the macros from the id itself so the two cannot drift apart.
    const char *name;
    // Marked with QT_TR_NOOP only for extraction; the translation happens in the constructor.
    const char *text;
    // Empty means no shortcut, because the constructor tests only its first character.
    const char *shortcut = "";
    // For the tabs it is the tab index: addressItem 0, itemsItem 1, infoItem 2, as
    // setSelectedToolbarItem counts them.
    int tag = 0; // what tells apart two actions of one command
};

// A row names its id once: the objectName is the id with a colon (a tab's without, as its command is another).
#define ACTION(id, ...) {ActionId::id, #id ":", __VA_ARGS__}
// String-literal joining gives ACTION(undo, …) the name "undo:" and TAB(addressItem, …) the name
// "addressItem".
#define TAB(id, ...) {ActionId::id, #id, __VA_ARGS__}

// clang-format off
constexpr ActionEntry kActions[] = {
    // The application
    ACTION(showAbout, QT_TR_NOOP("&About Keft")),
    ACTION(showPreferences, QT_TR_NOOP("&Preferences…"), "Ctrl+,"),
    ACTION(checkForUpdates, QT_TR_NOOP("Check for &Updates…")),
    ACTION(openAssi, QT_TR_NOOP("&Setup Assistant…")),
    ACTION(freeCD, QT_TR_NOOP("&Import from Keft Free…")),
    ACTION(terminate, QT_TR_NOOP("&Quit Keft"), "Ctrl+Q"),
    // Documents
    ACTION(addInvoice, QT_TR_NOOP("&New Invoice"), "Ctrl+N"),
    ACTION(addQuote, QT_TR_NOOP("New &Quote"), "Ctrl+Shift+N"),
    ACTION(duplicateInvoice, QT_TR_NOOP("&Duplicate"), "Ctrl+D", 1),
    ACTION(duplicateInvoiceWithoutItems, QT_TR_NOOP("Duplicate &without Items"), "", 0), // duplicateInvoice: too
    ACTION(convertQuoteToInvoice, QT_TR_NOOP("Con&vert into Invoice")),
    ACTION(deleteInvoice, QT_TR_NOOP("De&lete Invoice"), "Ctrl+Backspace"),
    ACTION(importInvoice, QT_TR_NOOP("&Import Document…")),
    ACTION(exportInvoice, QT_TR_NOOP("&Document File…")),
    ACTION(exportItems, QT_TR_NOOP("&Listed Invoices as XML…")),
    ACTION(exportKeftDataXML, QT_TR_NOOP("&All Invoices as XML…")),
    ACTION(exportAsInvoiceFile, QT_TR_NOOP("Invoices D&ump…")),
    ACTION(backupCompleteKeftData, QT_TR_NOOP("&Database…")),
    ACTION(backupKeftData, QT_TR_NOOP("&Invoices…")),
    ACTION(backupItems, QT_TR_NOOP("I&tems…")),
    ACTION(backupCDAction, QT_TR_NOOP("&Store Copy…")),
    ACTION(restoreCompleteKeftData, QT_TR_NOOP("&Database…")),
    ACTION(restoreKeftData, QT_TR_NOOP("&Invoices…")),
    ACTION(restoreItems, QT_TR_NOOP("I&tems…")),
    ACTION(restoreCDAction, QT_TR_NOOP("&Store Copy…")),
    ACTION(printInvoice, QT_TR_NOOP("&Print…"), "Ctrl+P"),
    ACTION(pdfInvoice, QT_TR_NOOP("Save as PD&F…")),
    ACTION(emailInvoice, QT_TR_NOOP("&Mail as PDF…")),
    ACTION(printAccountBook, QT_TR_NOOP("Print &Account Book…")),
    ACTION(sendToLedvar, QT_TR_NOOP("&Ledvar…"), "", 0),
    ACTION(sendToBrimsell, QT_TR_NOOP("&Brimsell…"), "", 1), // sendToLedvar: too
    ACTION(newLedvarImportHint, QT_TR_NOOP("&Importing into Ledvar…")),
    // Editing
    ACTION(undo, QT_TR_NOOP("&Undo"), "Ctrl+Z"),
    ACTION(redo, QT_TR_NOOP("&Redo"), "Ctrl+Shift+Z"),
    ACTION(cut, QT_TR_NOOP("Cu&t"), "Ctrl+X"),
    ACTION(copy, QT_TR_NOOP("&Copy"), "Ctrl+C"),
    ACTION(paste, QT_TR_NOOP("&Paste"), "Ctrl+V"),
    ACTION(selectAll, QT_TR_NOOP("Select &All"), "Ctrl+A"),
    // The selected document
    ACTION(setDispatched, QT_TR_NOOP("Set &Dispatched")),
    ACTION(chooseStatus, QT_TR_NOOP("S&tatus…"), "Ctrl+Shift+T"),
    ACTION(openReminderSheet, QT_TR_NOOP("Payment &Reminder…")),
    ACTION(openSlipSheet, QT_TR_NOOP("Delivery S&lip…")),
    ACTION(generateReminder, QT_TR_NOOP("Create Reminder")),
    ACTION(generateSlip, QT_TR_NOOP("Create Slip")),
    ACTION(showTemplateSheet, QT_TR_NOOP("Desi&gn…")),
    ACTION(showPreview, QT_TR_NOOP("Pre&view"), "Ctrl+Shift+P"),
    ACTION(evoiceActionToolbar, QT_TR_NOOP("&E-Invoice…"), "Ctrl+Shift+E"),
    ACTION(openEnvoiceDetailsSheet, QT_TR_NOOP("E-&Invoice Details…")),
    ACTION(openXinvoiceDetailsSheet, QT_TR_NOOP("E-&Invoice Details…")),
    ACTION(openNotificationSheet, QT_TR_NOOP("&Notification…")),
    ACTION(showAddressPopover, QT_TR_NOOP("&Client"), "Ctrl+Shift+C"),
    ACTION(showItemPopover, QT_TR_NOOP("&Add Item"), "Ctrl+I"),
    ACTION(showShippingPopover, QT_TR_NOOP("&Shipping"), "Ctrl+Shift+S"),
    ACTION(showDiscountPopover, QT_TR_NOOP("Disc&ount"), "Ctrl+Shift+D"),
    ACTION(showTemplatePopover, QT_TR_NOOP("Te&mplates")),
    ACTION(openFilterPopover, QT_TR_NOOP("&Filter")),
    ACTION(showReportsWindow, QT_TR_NOOP("Re&port")),
    // The tabs
    TAB(addressItem, QT_TR_NOOP("&Address"), "Ctrl+1", 0),
    TAB(itemsItem, QT_TR_NOOP("&Items"), "Ctrl+2", 1),
    TAB(infoItem, QT_TR_NOOP("I&nfo"), "Ctrl+3", 2),
    // Windows and help
    ACTION(performClose, QT_TR_NOOP("&Close Window"), "Ctrl+W"),
    ACTION(calculatorButtonAction, QT_TR_NOOP("C&alculator")),
    ACTION(doYouKnowAction, QT_TR_NOOP("&Tips")),
    ACTION(showWelcome, QT_TR_NOOP("&Welcome")),
    ACTION(showScreenCast, QT_TR_NOOP("&Screencast")),
    ACTION(openManuals, QT_TR_NOOP("Keft &Help"), "F1"),
    ACTION(openSupport, QT_TR_NOOP("&Support")),
    ACTION(openFeedback, QT_TR_NOOP("&Feedback")),
    ACTION(openAppWebsite, QT_TR_NOOP("Keft &Website")),
    ACTION(openManualEN, QT_TR_NOOP("&Online Manual (English)")),
    ACTION(openManualDE, QT_TR_NOOP("Online Manual (&German)")),
    ACTION(openManual, QT_TR_NOOP("Manual as &PDF (English)")),
    ACTION(openAnleitung, QT_TR_NOOP("Manual as PDF (Ger&man)")),
    ACTION(openAppStore, QT_TR_NOOP("Keft in the Software &Centre")),
    ACTION(openTessu, QT_TR_NOOP("Zembrova &Website")),
    ACTION(openTessuSupport, QT_TR_NOOP("Zembrova &Support")),
    ACTION(openBlog, QT_TR_NOOP("Zembrova &Blog")),
    ACTION(openTwitter, QT_TR_NOOP("Zembrova on &Twitter")),
    ACTION(openADN, QT_TR_NOOP("Zembrova on &App.net")),
    ACTION(downloadKeft2, QT_TR_NOOP("Download &Keft 2")),
    ACTION(downloadLedvar2017, QT_TR_NOOP("Download &Ledvar 2017")),
    ACTION(openOrvald, QT_TR_NOOP("&Orvald Website")),
    ACTION(openACK, QT_TR_NOOP("&Acknowledgements")),
    ACTION(loadEvoiceAlertAction, QT_TR_NOOP("About &E-Invoicing")),
};
// clang-format on

#undef ACTION
#undef TAB

// Each id is the index of its row, so looking an action up cannot miss.
constexpr bool rowsFollowIds()
{
    // Runs at compile time through the static_assert, so a row moved out of enum order stops the
    // build.
    for (size_t row = 0; row < std::size(kActions); ++row)
        if (size_t(kActions[row].id) != row)
            return false;
    // The order check alone misses a dropped last row: without loadEvoiceAlertAction every row
    // still matches its id, but the size is Count - 1.
    return std::size(kActions) == size_t(ActionId::Count);
}
// Without this check, action(id) could hand back the wrong command, or at() could run past the
// list.
static_assert(rowsFollowIds(), "the action table has one row per ActionId, in the order of the enum");

// The tag lives on the QAction itself, so any code holding only the action can read it through
// tag().
const char kTagProperty[] = "keftTag";

} // namespace

// The actions are parented to the registry, so they are deleted with it.
ActionRegistry::ActionRegistry(QObject *parent)
    : QObject(parent)
{
    for (const ActionEntry &row : kActions) {
        auto *action = new QAction(localizedString(row.text), this);
        const QString name = QString::fromLatin1(row.name);
        action->setObjectName(name);
        // For "" the first char is '\0', so the action keeps no shortcut.
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        // Set on every row, tag 0 included, so tag() returns the row's value.
        action->setProperty(kTagProperty, row.tag);
        // Appending in table order keeps m_ordered in id order, which is what action() relies on.
        m_ordered.append(action);
    }
    // Must follow the loop, since action() reads m_ordered. Being checkable lets the three tab
    // actions show which tab is selected.
    for (ActionId tab : {ActionId::addressItem, ActionId::itemsItem, ActionId::infoItem})
        action(tab)->setCheckable(true);
}

QString ActionRegistry::name(ActionId id)
{
    // Needs only the constant table, so it works before any registry exists.
    return QString::fromLatin1(kActions[int(id)].name);
}

int ActionRegistry::tag(const QAction *action)
{
    // An action without the property gives an invalid QVariant, which converts to 0.
    return action->property(kTagProperty).toInt();
}

} // namespace keft
