/*
 * Builds the main window's menu bar from one static table. Each row of kMenus names a top-level
 * menu and lists its entries. buildMenus adds the registry's action for each ActionId and reads
 * the string markers as separators, or as the opening and closing of a submenu. QT_TR_NOOP only
 * marks the titles; localizedString translates them while the bar is built. An F10 shortcut on the
 * bar's window then opens the first menu.
 */
#include "app/mainwindow/menus.h"

#include "app/mainwindow/actionregistry.h"
#include "records/helpers/localizedstring.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace keft {

namespace {

using A = ActionId;

// One entry of a menu: an action, or a marker: "-" for a separator, ">Title" opening a submenu and "<" closing it.
struct MenuItem
{
    // Both constructors are implicit, so one braced list can mix ActionIds and string markers.
    constexpr MenuItem(ActionId id) : action(id) {}
    constexpr MenuItem(const char *marker) : marker(marker) {}
    // Count marks "no action"; a marker entry keeps this value and is recognised by its non-null
    // marker.
    ActionId action = ActionId::Count;
    const char *marker = nullptr;
};

struct MenuEntry
{
    const char *objectName;
    const char *title;
    // A row's entries in order, as buildMenus reads them.
    std::initializer_list<MenuItem> entries;
};

// clang-format off
const MenuEntry kMenus[] = {
    {"keftMenu", QT_TR_NOOP("&Keft"), {A::showAbout, "-", A::showPreferences, A::checkForUpdates, A::openAssi, A::freeCD,
                                      "-", A::terminate}},
    {"fileMenu", QT_TR_NOOP("&File"), {A::addInvoice, A::addQuote, A::duplicateInvoice, A::duplicateInvoiceWithoutItems,
                          A::convertQuoteToInvoice, A::deleteInvoice, "-", A::importInvoice,
                          ">" QT_TR_NOOP("&Export"), A::exportInvoice, A::exportItems, A::exportKeftDataXML, A::exportAsInvoiceFile, "<",
                          ">" QT_TR_NOOP("&Backup"), A::backupCompleteKeftData, A::backupKeftData, A::backupItems, A::backupCDAction, "<",
                          ">" QT_TR_NOOP("&Restore"), A::restoreCompleteKeftData, A::restoreKeftData, A::restoreItems, A::restoreCDAction,
                          "<", "-", A::printInvoice, A::pdfInvoice, A::emailInvoice, A::printAccountBook, "-",
                          ">" QT_TR_NOOP("&Send To"), A::sendToLedvar, A::sendToBrimsell, "-", A::newLedvarImportHint, "<"}},
    {"editMenu", QT_TR_NOOP("&Edit"), {A::undo, A::redo, "-", A::cut, A::copy, A::paste, A::selectAll}},
    {"documentMenu", QT_TR_NOOP("&Document"), {A::setDispatched, A::chooseStatus, A::openReminderSheet, A::openSlipSheet, "-", A::showTemplateSheet,
                                  A::showPreview, "-", A::evoiceActionToolbar, A::openXinvoiceDetailsSheet,
                                  A::openNotificationSheet, "-", A::showAddressPopover, A::showItemPopover,
                                  A::showShippingPopover, A::showDiscountPopover, A::showTemplatePopover,
                                  A::openFilterPopover, "-", A::showReportsWindow}},
    {"viewMenu", QT_TR_NOOP("&View"), {A::addressItem, A::itemsItem, A::infoItem}},
    {"windowMenu", QT_TR_NOOP("&Window"), {A::performClose, "-", A::calculatorButtonAction, "-", A::doYouKnowAction,
                              A::showWelcome, A::showScreenCast}},
    {"helpMenu", QT_TR_NOOP("&Help"), {A::openManuals,
                          ">" QT_TR_NOOP("&Manuals"), A::openManualEN, A::openManualDE, A::openManual,
                          A::openAnleitung, "<", A::openSupport, A::openFeedback, A::openAppWebsite, A::openAppStore,
                          "-",
                          ">" QT_TR_NOOP("&Zembrova"), A::openTessu, A::openTessuSupport, A::openBlog, A::openTwitter,
                          A::openADN, "<",
                          ">" QT_TR_NOOP("&Downloads"), A::downloadKeft2, A::downloadLedvar2017, "<", A::openOrvald,
                          A::openACK, "-", A::loadEvoiceAlertAction}},
};
// clang-format on

} // namespace

void buildMenus(QMenuBar &bar, const ActionRegistry &actions)
{
    for (const MenuEntry &row : kMenus) {
        QMenu *menu = bar.addMenu(localizedString(row.title));
        menu->setObjectName(QLatin1String(row.objectName));
        // The menu that takes the next entries. It is the top menu again after "<".
        QMenu *current = menu;
        for (const MenuItem &entry : row.entries) {
            if (!entry.marker) {
                // Each ActionId is resolved through the registry when the menu is built.
                current->addAction(actions.action(entry.action));
                continue;
            }
            const QString text = QString::fromUtf8(entry.marker);
            // ">" QT_TR_NOOP("&Export") joins into ">&Export" at compile time, so one string both
            // opens the submenu and names it.
            if (text == QLatin1String("-"))
                current->addSeparator();
            else if (text.startsWith(QLatin1Char('>')))
                current = current->addMenu(localizedString(text.mid(1)));
            else if (text == QLatin1String("<"))
                current = menu;
        }
    }
    // Alt and the titles' letters open the menus by themselves; F10 opens the first, as in the desktop's programs.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar.window());
    // WindowShortcut makes F10 work only while the bar's own window is active.
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        // A bar with no menus has nothing to open.
        if (!bar.actions().isEmpty())
            bar.setActiveAction(bar.actions().constFirst());
    });
}

} // namespace keft
