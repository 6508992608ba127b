#pragma once

#include "app/mainwindow/actionregistry.h"
#include "app/mainwindow/documentbindings.h"
#include "app/mainwindow/documenttabs.h"
#include "app/mainwindow/popoverhost.h"
#include "records/lifecycle/documentwindow.h"

#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>

#include <functional>

class QLabel;
class QListView;
class QSplitter;
class QToolBar;

namespace keft {

class DocumentEditing;
class DocumentListModel;
class ListFiguresBar;
class ItemsTableModel;
class Session;
class TextSheet;

// The main window: the document list beside the selected document's three tabs, the toolbar and the menus, all
// sending the commands of one action registry. Edits of the fields go through the store's context (so they can
// be undone) and the list, its figures and the menus follow them.
class MainWindow : public QMainWindow, public DocumentWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the session's documents; the selection of the list is the session's current document. Null detaches
    // the window from a session that is going away.
    void setSession(Session *session);

    // Every command of the window, for menus, toolbar and the features that plug in later.
    ActionRegistry &actions() { return *m_actions; }
    PopoverHost &popovers() { return *m_popovers; }
    const DocumentTabs &tabs() const { return m_tabs; }
    // The popovers, item sheet and items controls of the session shown; null without one.
    DocumentEditing *editing() const { return m_editing; }
    TextSheet *reminderSheet() const { return m_reminderSheet; }
    TextSheet *slipSheet() const { return m_slipSheet; }

    // Windows of later features that the main window closes, refreshes or opens.
    void setPreviewWindow(QWidget *window) { m_previewWindow = window; }
    void setReportWindow(QWidget *window, std::function<void()> generateReportAction);
    void setPreferencesWindowFactory(std::function<QWidget *()> factory) { m_preferencesFactory = std::move(factory); }

    // Shows tab `index` (0 address, 1 items, 2 info) with its toolbar image and stores it in "mainTabIndex".
    void setSelectedToolbarItem(int index);
    // The filter button's image ("torchGlow" or "torchTemplate").
    QString filterImageName() const { return m_filterImage; }

    // Hands the edits still in a field to the document, as leaving the field would.
    void commitEditing();
    // Enables and titles every action for the current document.
    void validateActions();
    void delayedToolbarLabel();
    void changedInvoiceCriteria();
    void setDesignInt();

    // DocumentWindow
    void showFilterImage(const QString &imageName) override;
    void showAddressTab() override;
    void focusClientName() override;
    void focusDocumentList() override;
    void focusDispatchNumber() override;
    void showPopoverClientNumber(const QString &number) override;

signals:
    // The user asked to quit: the Quit command, or closing the main window.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolbar();
    void connectActions();
    void perform(const std::function<void()> &command);
    void showAfterChange();
    void scheduleShowAfterChange();
    void onSelectionChanged();
    void selectRowsOfSelection();
    void showFigures();
    void showStatus();
    void selectMainTabIndex(int tag);
    void toggle(Popover popover, ActionId command);
    void openFilterPopover();
    void selectFilterAction(quint64 filterTag);
    void openTextSheet(TextSheet *sheet);
    void showPreferences();
    void undoOrRedo(bool undo);
    void writeEdit(Record &document, const QString &attribute, const QVariant &value, EditEffect effect);
    void watchContext();

    Session *m_session = nullptr;
    ActionRegistry *m_actions;
    PopoverHost *m_popovers;
    DocumentBindings *m_bindings;
    DocumentTabs m_tabs;
    QSplitter *m_splitter;
    QListView *m_list;
    ListFiguresBar *m_figures;
    QToolBar *m_toolbar;
    QAction *m_reminderButton = nullptr;
    TextSheet *m_reminderSheet;
    TextSheet *m_slipSheet;
    DocumentListModel *m_model = nullptr;
    ItemsTableModel *m_itemsModel = nullptr;
    DocumentEditing *m_editing = nullptr;
    QList<QMetaObject::Connection> m_sessionConnections;
    QMetaObject::Connection m_contextConnection;
    QPointer<QWidget> m_previewWindow;
    QPointer<QWidget> m_reportWindow;
    std::function<void()> m_generateReport;
    std::function<QWidget *()> m_preferencesFactory;
    QPointer<QWidget> m_preferences;
    QString m_filterImage = QStringLiteral("torchTemplate");
    int m_handleWidth = 0;
    bool m_syncingSelection = false;
    bool m_showPending = false;
};

} // namespace keft
