#include "app/mainwindow/menus.h"

#include "app/mainwindow/actionregistry.h"
#include "records/helpers/localizedstring.h"

#include <QMenu>
#include <QMenuBar>

namespace keft {

namespace {

// One menu as a list of entries: an action's name, "-" for a separator, ">Title" opening a submenu and "<"
// closing it.
struct MenuEntry
{
    const char *objectName;
    const char *title;
    std::initializer_list<const char *> entries;
};

// clang-format off
const MenuEntry kMenus[] = {
    {"keftMenu", QT_TR_NOOP("Keft"), {"showAbout:", "-", "showPreferences:", "checkForUpdates:", "openAssi:", "freeCD:",
                                      "-", "terminate:"}},
    {"fileMenu", QT_TR_NOOP("File"), {"addInvoice:", "addQuote:", "duplicateInvoice:", "duplicateInvoiceWithoutItems:",
                          "convertQuoteToInvoice:", "deleteInvoice:", "-", "importInvoice:",
                          ">Export", "exportInvoice:", "exportItems:", "exportKeftDataXML:", "exportAsInvoiceFile:", "<",
                          ">" QT_TR_NOOP("Backup"), "backupCompleteKeftData:", "backupKeftData:", "backupItems:", "backupCDAction:", "<",
                          ">" QT_TR_NOOP("Restore"), "restoreCompleteKeftData:", "restoreKeftData:", "restoreItems:", "restoreCDAction:",
                          "<", "-", "printInvoice:", "pdfInvoice:", "emailInvoice:", "printAccountBook:", "-",
                          ">" QT_TR_NOOP("Send To"), "sendToLedvar:", "sendToBrimsell:", "-", "newLedvarImportHint:", "<"}},
    {"editMenu", QT_TR_NOOP("Edit"), {"undo:", "redo:", "-", "cut:", "copy:", "paste:", "selectAll:"}},
    {"documentMenu", "Document", {"setDispatched:", "chooseStatus:", "openReminderSheet:", "openSlipSheet:", "-", "showTemplateSheet:",
                                  "showPreview:", "-", "evoiceActionToolbar:", "openXinvoiceDetailsSheet:",
                                  "openNotificationSheet:", "-", "showAddressPopover:", "showItemPopover:",
                                  "showShippingPopover:", "showDiscountPopover:", "showTemplatePopover:",
                                  "openFilterPopover:", "-", "showReportsWindow:"}},
    {"viewMenu", QT_TR_NOOP("View"), {"addressItem", "itemsItem", "infoItem"}},
    {"windowMenu", QT_TR_NOOP("Window"), {"performClose:", "-", "calculatorButtonAction:", "-", "doYouKnowAction:",
                              "showWelcome:", "showScreenCast:"}},
    {"helpMenu", QT_TR_NOOP("Help"), {"openManuals:",
                          ">" QT_TR_NOOP("Manuals"), "openManualEN:", "openManualDE:", "openManual:",
                          "openAnleitung:", "<", "openSupport:", "openFeedback:", "openAppWebsite:", "openAppStore:",
                          "-",
                          ">" QT_TR_NOOP("Zembrova"), "openTessu:", "openTessuSupport:", "openBlog:", "openTwitter:",
                          "openADN:", "<",
                          ">" QT_TR_NOOP("Downloads"), "downloadKeft2:", "downloadLedvar2017:", "<", "openOrvald:",
                          "openACK:", "-", "loadEvoiceAlertAction:"}},
};
// clang-format on

} // namespace

void buildMenus(QMenuBar &bar, const ActionRegistry &actions)
{
    for (const MenuEntry &row : kMenus) {
        QMenu *menu = bar.addMenu(localizedString(row.title));
        menu->setObjectName(QLatin1String(row.objectName));
        QMenu *current = menu;
        for (const char *entry : row.entries) {
            const QString text = QString::fromUtf8(entry);
            if (text == QLatin1String("-"))
                current->addSeparator();
            else if (text.startsWith(QLatin1Char('>')))
                current = current->addMenu(localizedString(text.mid(1)));
            else if (text == QLatin1String("<"))
                current = menu;
            else
                current->addAction(actions.action(text));
        }
    }
}

} // namespace keft
