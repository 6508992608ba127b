#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;

namespace keft {

// Every command of the main window, one id a row of the action table in actionregistry.cpp and in its order (the
// build checks both). The action's objectName is the command's name: the id with its colon, "addInvoice:".
enum class ActionId {
    // The application
    showAbout, showPreferences, checkForUpdates, openAssi, freeCD, terminate,
    // Documents
    addInvoice, addQuote, duplicateInvoice, duplicateInvoiceWithoutItems, convertQuoteToInvoice, deleteInvoice,
    importInvoice, exportInvoice, exportItems, exportKeftDataXML, exportAsInvoiceFile,
    backupCompleteKeftData, backupKeftData, backupItems, backupCDAction,
    restoreCompleteKeftData, restoreKeftData, restoreItems, restoreCDAction,
    printInvoice, pdfInvoice, emailInvoice, printAccountBook, sendToLedvar, sendToBrimsell, newLedvarImportHint,
    // Editing
    undo, redo, cut, copy, paste, selectAll,
    // The selected document
    setDispatched, chooseStatus, openReminderSheet, openSlipSheet, generateReminder, generateSlip, showTemplateSheet,
    showPreview, evoiceActionToolbar, openEnvoiceDetailsSheet, openXinvoiceDetailsSheet, openNotificationSheet,
    showAddressPopover, showItemPopover, showShippingPopover, showDiscountPopover, showTemplatePopover,
    openFilterPopover, showReportsWindow,
    // The tabs (named without a colon: they share the command selectMainTabIndex:)
    addressItem, itemsItem, infoItem,
    // Windows and help
    performClose, calculatorButtonAction, doYouKnowAction, showWelcome, showScreenCast,
    openManuals, openSupport, openFeedback, openAppWebsite, openManualEN, openManualDE, openManual, openAnleitung,
    openAppStore, openTessu, openTessuSupport, openBlog, openTwitter, openADN, downloadKeft2, downloadLedvar2017,
    openOrvald, openACK, loadEvoiceAlertAction,
    Count // not an action: the number of ids
};

// Every command of the main window as one QAction, made once and shared by the menus and the toolbar. Its
// objectName is the command's name ("addInvoice:"); windows of later features connect to action(id)->triggered.
class ActionRegistry : public QObject
{
    Q_OBJECT
public:
    explicit ActionRegistry(QObject *parent = nullptr);

    QAction *action(ActionId id) const { return m_ordered.at(int(id)); }
    QList<QAction *> actions() const { return m_ordered; }

    // The objectName of the action of `id`, before any registry is made.
    static QString name(ActionId id);
    static int tag(const QAction *action);

private:
    // In the order of the ids.
    QList<QAction *> m_ordered;
};

} // namespace keft
