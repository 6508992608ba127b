/*
 * The main document window: a splitter holding the document list and the editing tabs, a figures
 * bar below, and a toolbar and menus driven by an action registry. The constructor builds the
 * widgets. setSession attaches models, an editing helper and signal connections to a Session, and
 * removes all of them again when the session changes or the window is destroyed. Commands run
 * through perform, which commits pending edits, runs the command and calls showAfterChange to
 * refresh the bindings, models, status, figures and action states. Context changes reach the same
 * refresh through one queued call per burst. A flag keeps the view's selection and the
 * controller's selection from echoing into each other.
 */
#include "app/mainwindow.h"

#include "app/documentlistmodel.h"
#include "app/look/flatviews.h"
#include "app/mainwindow/calculator.h"
#include "app/mainwindow/filterchoices.h"
#include "app/mainwindow/itemstabledelegate.h"
#include "app/mainwindow/itemstablemodel.h"
#include "app/mainwindow/menus.h"
#include "app/mainwindow/namedimage.h"
#include "app/mainwindow/popovertoggle.h"
#include "app/mainwindow/textsheet.h"
#include "app/mainwindow/validation.h"
#include "app/mainwindow/windowmanagerclose.h"
#include "app/popovers/addresspopover.h"
#include "app/popovers/documentediting.h"
#include "app/services/sheetframe.h"
#include "app/transformers/valuetransformers.h"
#include "app/views/listfiguresbar.h"
#include "app/views/simpletableviewcell.h"
#include "app/views/stampimage.h"
#include "records/calc/invoicecalculation.h"
#include "records/calc/listcounts.h"
#include "records/calc/undostep.h"
#include "records/filter/listfilter.h"
#include "records/helpers/localizedstring.h"
#include "records/lifecycle/documentcommands.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/documentkind.h"
#include "records/store/documentstatus.h"
#include "records/store/objectcontext.h"
#include "widgets/mnemonic.h"
#include "widgets/screenfit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QHeaderView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace keft {

namespace {

// The document list is at least this much wider than its narrowest and never wider than the maximum.
constexpr int kListMinimumExtra = 222;
// Caps the list's width within the splitter.
constexpr int kListMaximum = 359;

// kTabItems and kTabImages run in parallel: tab index 0, 1 or 2 picks both the action and its
// image-name prefix. selectMainTabIndex and setSelectedToolbarItem rely on this order.
constexpr ActionId kTabItems[] = {ActionId::addressItem, ActionId::itemsItem, ActionId::infoItem};
const char *const kTabImages[] = {"toolbarAddress", "toolbarArticles", "toolbarInfo"};

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_actions(new ActionRegistry(this))
    , m_popovers(new PopoverHost(this))
    , m_bindings(new DocumentBindings(
          [this](Record &document, const QString &attribute, const QVariant &value, EditEffect effect) {
              // Every edit from the tab controls goes through writeEdit, which wraps it in an undo
              // step and refreshes the window.
              writeEdit(document, attribute, value, effect);
          },
          this))
    , m_splitter(new ZKSplitView(Qt::Horizontal, this))
    , m_list(new QListView)
    , m_figures(new ListFiguresBar(BottomBar::Regular))
    , m_toolbar(new QToolBar(this))
    , m_reminderSheet(new TextSheet(TextSheet::Reminder, this))
    , m_slipSheet(new TextSheet(TextSheet::Slip, this))
{
    setObjectName(QStringLiteral("window"));
    setWindowTitle(QStringLiteral("Keft"));
    // Adding the registry's actions to the window makes their shortcuts work whenever it has
    // focus, not only through menus.
    addActions(m_actions->actions());
    // The close box is Quit, as in closeEvent(), also while a sheet or a dialog keeps Qt's close event away.
    new WindowManagerClose(*this, [this] { m_actions->action(ActionId::terminate)->trigger(); });
    for (TextSheet *sheet : {m_reminderSheet, m_slipSheet})
        dressAsSheet(*sheet, this);
    dressSheetsOf(*this);

    m_list->setObjectName(QStringLiteral("invoicesTableView"));
    m_list->setAccessibleName(localizedString("Documents"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setUniformItemSizes(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSpacing(0);
    m_list->setMinimumWidth(kListMinimumExtra);
    m_list->setMaximumWidth(kListMaximum);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setItemDelegate(new ZKSimpleTableViewCell(m_list));

    m_tabs = buildDocumentTabs(*m_bindings, *m_actions, this);
    m_tabs.items->setItemDelegate(new ItemsTableDelegate(m_tabs.items));
    m_splitter->setObjectName(QStringLiteral("mainSplitView"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_list);
    m_splitter->addWidget(m_tabs.pane);
    // Extra width when the window grows goes to the tabs pane; the list keeps its size within its
    // width limits.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({300, 900});
    // The style's handle width is saved before it is zeroed, so onSelectionChanged can restore it
    // once a document is shown. Until then the divider is hidden and disabled.
    m_handleWidth = m_splitter->handleWidth();
    m_splitter->setHandleWidth(0);
    m_splitter->handle(1)->setEnabled(false);

    m_figures->setObjectName(QStringLiteral("bottomBar"));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_splitter, 1);
    layout->addWidget(m_figures);
    setCentralWidget(central);

    buildMenus(*menuBar(), *m_actions);
    // Each menu, submenus included, revalidates the actions just before it opens, so enabled
    // states and titles are current.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::validateActions);
    buildToolbar();
    connectActions();

    auto *filter = new FilterChoices;
    m_popovers->setContent(Popover::Filter, filter);
    connect(filter, &FilterChoices::selectFilterAction, this, &MainWindow::selectFilterAction);

    // A refused edit shows the bindings' reason in the hint label; the next accepted edit hides it
    // again.
    connect(m_bindings, &DocumentBindings::refused, this, [this](const QString &reason) {
        m_tabs.hint->setText(reason);
        m_tabs.hint->show();
    });
    connect(m_bindings, &DocumentBindings::accepted, m_tabs.hint, &QWidget::hide);
    // activated fires only on a user's choice, not on showStatus's setCurrentIndex, so displaying
    // a status never writes it back.
    connect(m_tabs.status, &QComboBox::activated, this, [this](int status) {
        perform([this, status] {
            Record *document = m_bindings->document();
            // Combo item i stands for DocumentStatus(i), the same mapping showStatus uses.
            // Choosing the status the document already has changes nothing.
            if (!document || documentStatus(*document) == DocumentStatus(status))
                return;
            // The step lives until the lambda returns, so the status write and the rearranging
            // after it fall inside it.
            UndoStep step(m_session->context());
            setDocumentStatus(*document, DocumentStatus(status));
            changedInvoiceCriteria();
        });
    });

    // Tab 0 is selected before any session exists; without a session nothing is written to the
    // defaults.
    const int tab = 0;
    setSelectedToolbarItem(tab);
    showFilterImage(m_filterImage);
    setMinimumSize(900, 560);
    // Wide enough for every toolbar item in the user's language, the reminder button included, where the screen
    // allows: an item behind the overflow button is one the user does not find.
    const int spacing = style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, m_toolbar);
    // The toolbar's frame, margin and handle are counted once per side; then each item's size hint
    // plus spacing is added.
    int toolbarWidth = 2 * (style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, m_toolbar)
                            + style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, m_toolbar)
                            + style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, m_toolbar));
    for (QAction *action : m_toolbar->actions())
        if (const QWidget *item = m_toolbar->widgetForAction(action))
            toolbarWidth += item->sizeHint().width() + spacing;
    const QScreen *screen = QApplication::primaryScreen();
    // Without a primary screen, the toolbar width itself serves as the upper bound.
    const int screenWidth = screen ? screen->availableGeometry().width() : toolbarWidth;
    // The width is at least 1240 and at most the screen's, where that is larger. A toolbar of 1400
    // on a 1920 screen gives 1400; 2100 gives 1920; 1000 gives 1240.
    resize(qBound(1240, toolbarWidth, qMax(1240, screenWidth)), 780);
}

MainWindow::~MainWindow()
{
    // Disconnects and deletes the session-bound models and the editing helper while the views they
    // refer to still exist.
    setSession(nullptr);
}

void MainWindow::buildToolbar()
{
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(28, 28));
    addToolBar(Qt::TopToolBarArea, m_toolbar);
    // Each added action gets its own toolbar button, found again later through widgetForAction.
    auto add = [this](ActionId id) { m_toolbar->addAction(m_actions->action(id)); };
    for (ActionId id : {ActionId::addInvoice, ActionId::addQuote, ActionId::deleteInvoice})
        add(id);
    m_toolbar->addSeparator();
    for (ActionId id : kTabItems)
        add(id);
    m_toolbar->addSeparator();
    for (ActionId id : {ActionId::showAddressPopover, ActionId::showItemPopover, ActionId::showShippingPopover,
                        ActionId::showDiscountPopover, ActionId::showTemplatePopover})
        add(id);
    m_toolbar->addSeparator();
    add(ActionId::openFilterPopover);
    add(ActionId::showPreview);
    // The reminder button comes and goes with the document's status; its menu item stays.
    auto *reminder = new QToolButton(m_toolbar);
    reminder->setObjectName(QStringLiteral("reminderButton"));
    reminder->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Its own short label: a default action would put the menu item's longer one on it.
    QAction *openReminder = m_actions->action(ActionId::openReminderSheet);
    connect(reminder, &QToolButton::clicked, openReminder, &QAction::trigger);
    // The button's enabled state follows the action. Its visibility is set separately by
    // delayedToolbarLabel.
    connect(openReminder, &QAction::enabledChanged, reminder, &QWidget::setEnabled);
    reminder->setText(localizedString("Reminder"));
    reminder->setAccessibleName(reminder->text());
    // The returned action wraps the widget; hiding that action hides the button while the menu
    // item remains.
    m_reminderButton = m_toolbar->addWidget(reminder);
    m_reminderButton->setVisible(false);
    auto *exportButton = new QToolButton(m_toolbar);
    exportButton->setObjectName(QStringLiteral("exportToolbarItem"));
    exportButton->setText(localizedString("Export"));
    exportButton->setAccessibleName(exportButton->text());
    exportButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // With no action of its own, the button opens its menu straight away on a click.
    exportButton->setPopupMode(QToolButton::InstantPopup);
    auto *exportMenu = new QMenu(exportButton);
    for (ActionId id : {ActionId::printInvoice, ActionId::pdfInvoice, ActionId::emailInvoice, ActionId::exportInvoice})
        exportMenu->addAction(m_actions->action(id));
    exportButton->setMenu(exportMenu);
    m_toolbar->addWidget(exportButton);
    add(ActionId::evoiceActionToolbar);
    add(ActionId::showReportsWindow);
    // A button reads as its action's label, which changes with the document (Delete Invoice or Quote, Filter On).
    for (QAction *action : m_toolbar->actions()) {
        QWidget *button = m_toolbar->widgetForAction(action);
        // Buttons that already carry an accessible name, the reminder and export ones, keep it.
        if (!button || !button->accessibleName().isEmpty())
            continue;
        button->setObjectName(action->objectName());
        // For example, "Preview…" gets icon text "Preview" once the mnemonic marker is stripped.
        // Setting the same icon text again emits no change, so the connection below does not loop.
        auto follow = [button, action] {
            // A toolbar button does what it says at once or opens its popover: no ellipsis under the icon.
            if (const QString label = withoutMnemonic(action->text()); label.endsWith(QChar(0x2026)))
                action->setIconText(label.chopped(1));
            button->setAccessibleName(action->iconText());
        };
        follow();
        // The button's context stops the connection once the button is gone.
        connect(action, &QAction::changed, button, follow);
    }
    // Starts with the invoice icon; delayedToolbarLabel switches to the quote icon for a selected
    // quote.
    m_actions->action(ActionId::deleteInvoice)->setIcon(namedImage(QStringLiteral("tb_delete_invoice_Template")));
}

void MainWindow::connectActions()
{
    // With the window as context, every slot stops when the window is destroyed.
    auto on = [this](ActionId id, std::function<void()> slot) {
        connect(m_actions->action(id), &QAction::triggered, this, std::move(slot));
    };
    // Document commands go through perform: they need a session, see committed edits and end with
    // a refresh.
    on(ActionId::addInvoice, [this] { perform([this] { addInvoice(*m_session, *this); }); });
    on(ActionId::addQuote, [this] { perform([this] { addQuote(*m_session, *this); }); });
    for (ActionId id : {ActionId::duplicateInvoice, ActionId::duplicateInvoiceWithoutItems}) {
        // The tag is read once, when connecting, and tells the two duplicate variants apart.
        const int tag = ActionRegistry::tag(m_actions->action(id));
        on(id, [this, tag] { perform([this, tag] { duplicateInvoice(*m_session, *this, tag); }); });
    }
    on(ActionId::convertQuoteToInvoice, [this] { perform([this] { convertQuoteToInvoice(*m_session, *this); }); });
    on(ActionId::deleteInvoice, [this] { perform([this] { deleteInvoice(*m_session, *this); }); });
    on(ActionId::setDispatched, [this] { perform([this] { setDispatched(*m_session, *this); }); });
    // The status control sits on the info tab; from anywhere the keyboard goes there with its choices open.
    on(ActionId::chooseStatus, [this] {
        if (!m_session || !m_tabs.status->isEnabled())
            return;
        // Index 2 is the info tab, where the status control lives.
        selectMainTabIndex(2);
        m_tabs.status->setFocus(Qt::ShortcutFocusReason);
        m_tabs.status->showPopup();
    });
    on(ActionId::undo, [this] { undoOrRedo(true); });
    on(ActionId::redo, [this] { undoOrRedo(false); });
    const std::pair<ActionId, const char *> edits[] = {
        {ActionId::cut, "cut"}, {ActionId::copy, "copy"}, {ActionId::paste, "paste"}, {ActionId::selectAll, "selectAll"}};
    for (const auto &edit : edits)
        on(edit.first, [slot = edit.second] {
            // The named slot is invoked on whatever widget has focus. A focus widget without such
            // a slot is left unchanged.
            if (QWidget *focus = QApplication::focusWidget())
                QMetaObject::invokeMethod(focus, slot);
        });
    on(ActionId::terminate, [this] {
        // Commits first, so an edit still open in a field is not lost on quitting.
        commitEditing();
        emit quitRequested();
    });
    on(ActionId::performClose, [this] {
        // Closes the active window, such as a sheet or the preferences, or else this one, whose
        // closeEvent turns into a quit request.
        QWidget *window = QApplication::activeWindow();
        (window ? window : this)->close();
    });
    for (int tab = 0; tab < 3; ++tab)
        on(kTabItems[tab], [this, tab] { selectMainTabIndex(tab); });
    on(ActionId::showAddressPopover, [this] { toggle(Popover::Address, ActionId::showAddressPopover); });
    on(ActionId::showItemPopover, [this] { toggle(Popover::Item, ActionId::showItemPopover); });
    on(ActionId::showShippingPopover, [this] { toggle(Popover::Shipping, ActionId::showShippingPopover); });
    on(ActionId::showDiscountPopover, [this] { toggle(Popover::Discount, ActionId::showDiscountPopover); });
    // The template button stays pressed while its popover is open and is back at rest however the popover closes.
    QAction *templates = m_actions->action(ActionId::showTemplatePopover);
    // Checkable, so the button shows pressed while the template popover is open.
    templates->setCheckable(true);
    connect(m_popovers, &PopoverHost::willClose, templates, [templates](Popover popover) {
        if (popover == Popover::Template)
            templates->setChecked(false);
    });
    on(ActionId::showTemplatePopover, [this, templates] {
        // The template popover goes with the address tab; any other stored tab is switched back to
        // 0 first.
        if (m_session && m_session->defaults().value(setting::mainTabIndex) != 0)
            setSelectedToolbarItem(0);
        // A second click while the popover is shown closes it instead.
        if (m_popovers->isShown(Popover::Template))
            return m_popovers->close(Popover::Template);
        // The other popovers close first, so only the template popover is open.
        for (Popover other : {Popover::Address, Popover::Item, Popover::Shipping, Popover::Discount, Popover::Filter})
            m_popovers->close(other);
        m_popovers->show(Popover::Template, m_toolbar->widgetForAction(templates));
        templates->setChecked(true);
    });
    on(ActionId::openFilterPopover, [this] { openFilterPopover(); });
    on(ActionId::openReminderSheet, [this] { openTextSheet(m_reminderSheet); });
    on(ActionId::openSlipSheet, [this] { openTextSheet(m_slipSheet); });
    on(ActionId::showPreferences, [this] { showPreferences(); });
    on(ActionId::calculatorButtonAction, [this] {
        if (m_session)
            calculatorButtonAction(m_session->services().desktop, m_session->services().alerts);
    });
    for (TextSheet *sheet : {m_reminderSheet, m_slipSheet}) {
        const ActionId command = sheet == m_reminderSheet ? ActionId::generateReminder : ActionId::generateSlip;
        connect(sheet, &TextSheet::okClicked, this, [this, sheet, command] {
            // The sheet is accepted before its command is triggered, so the command runs with the
            // sheet already closed.
            sheet->accept();
            m_actions->action(command)->trigger();
        });
        connect(sheet, &TextSheet::cancelClicked, sheet, &QDialog::reject);
    }
}

void MainWindow::setSession(Session *session)
{
    // Every connection to the previous session goes before its models are deleted, so no signal
    // reaches a deleted model or an old session.
    for (const QMetaObject::Connection &connection : m_sessionConnections)
        disconnect(connection);
    m_sessionConnections.clear();
    disconnect(m_contextConnection);
    // The bindings drop their document before the editing helper and the models go.
    m_bindings->setDocument(nullptr);
    delete m_editing;
    m_editing = nullptr;
    // The views lose their models before the models are deleted, so no view keeps a pointer to
    // one.
    if (m_model) {
        m_list->setModel(nullptr);
        delete m_model;
        m_model = nullptr;
        m_tabs.items->setModel(nullptr);
        delete m_itemsModel;
        m_itemsModel = nullptr;
    }
    m_session = session;
    // A null session leaves the window empty; the destructor relies on this.
    if (!session)
        return;
    m_model = new DocumentListModel(session->invoicesController, this);
    m_list->setModel(m_model);
    // The context is fetched through a lambda on each use, because a session can replace its
    // context (contextChanged).
    m_itemsModel = new ItemsTableModel(
        session->itemsController, [this] { return m_session ? m_session->context() : nullptr; }, this);
    m_itemsModel->setDefaults(&session->defaults());
    m_itemsModel->setTableView(m_tabs.items);
    m_tabs.items->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_editing = new DocumentEditing(*session, *this, *m_popovers, m_tabs, *m_itemsModel,
                                    [this](const std::function<void()> &command) { perform(command); }, this);

    ListController &list = session->invoicesController;
    // View to controller: selected rows map to arranged objects, and rows past the arranged list
    // are skipped. Ignored while selectRowsOfSelection is writing the view's selection.
    m_sessionConnections << connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_syncingSelection)
            return;
        QList<Record *> selected;
        const auto &arranged = m_session->invoicesController.arrangedObjects();
        for (const QModelIndex &row : m_list->selectionModel()->selectedRows())
            if (row.row() < arranged.size())
                selected.append(arranged[row.row()]);
        m_session->invoicesController.setSelectedObjects(selected);
    });
    // The figures count what is listed: a store read at start lists its documents with nothing selected yet.
    m_sessionConnections << connect(&list, &ListController::arrangedObjectsChanged, this, [this] {
        // After a rearrangement the view reselects the controller's selection, the database is
        // recalculated and the figures are shown.
        selectRowsOfSelection();
        calculateDatabase(*m_session);
        showFigures();
    });
    m_sessionConnections << connect(&list, &ListController::selectionChanged, this, &MainWindow::onSelectionChanged);
    m_sessionConnections << connect(session, &Session::contextChanged, this, &MainWindow::watchContext);
    m_sessionConnections << connect(&session->defaults(), &UserDefaults::changed, this, [this](const QString &key) {
        // Only the main-tab key matters here; a stored index outside 0–2 leaves the tab stack as
        // it is.
        if (key != setting::mainTabIndex.key())
            return;
        const qint64 index = m_session->defaults().value(setting::mainTabIndex);
        if (index >= 0 && index <= 2)
            m_tabs.stack->setCurrentIndex(int(index));
    });
    // The design chosen last time is selected again once the design list has first been filled.
    auto designs = std::make_shared<QMetaObject::Connection>();
    *designs = connect(&session->designArrayController, &ListController::selectionChanged, this, [this, designs] {
        // The shared connection lets the lambda disconnect itself: it acts on the first
        // design-selection change only, then schedules setDesignInt with a 0.35 delay.
        disconnect(*designs);
        m_session->services().scheduler.schedule(0.35, [this] { setDesignInt(); }, this);
    });
    // Also kept with the session's connections, so a session change before that first selection
    // drops it.
    m_sessionConnections << *designs;
    // The tab stored last time is restored. An index outside 0–2 changes no icons or pages but is
    // written back to the defaults.
    setSelectedToolbarItem(int(session->defaults().value(setting::mainTabIndex)));
    // Hooks up the current context and refreshes; then the view takes over the controller's
    // selection and the window fills in the current document.
    watchContext();
    selectRowsOfSelection();
    onSelectionChanged();
}

void MainWindow::watchContext()
{
    // Only one context connection exists at a time; a session without a context gets none.
    disconnect(m_contextConnection);
    if (m_session && m_session->context())
        m_contextConnection = connect(m_session->context(), &ObjectContext::changed, this,
                                      &MainWindow::scheduleShowAfterChange);
    // Refreshes at once, so the window matches the newly watched context.
    showAfterChange();
}

void MainWindow::perform(const std::function<void()> &command)
{
    if (!m_session)
        return;
    // Commits first, so the command sees values typed into fields but not yet written.
    commitEditing();
    command();
    showAfterChange();
}

void MainWindow::commitEditing()
{
    m_bindings->commitEditing();
}

void MainWindow::writeEdit(Record &document, const QString &attribute, const QVariant &value, EditEffect effect)
{
    if (!m_session)
        return;
    {
        // The step's scope closes before showAfterChange, so the refresh happens after the step
        // ends.
        UndoStep step(m_session->context());
        document.setValue(attribute, value);
        // Rearrange reorders the list and recalculates; Repaint does neither; any other effect
        // recalculates only.
        if (effect == EditEffect::Rearrange)
            m_session->invoicesController.rearrange();
        if (effect != EditEffect::Repaint)
            calculateDatabase(*m_session);
    }
    showAfterChange();
}

void MainWindow::scheduleShowAfterChange()
{
    // Changes come in bursts (a pass over the list writes many documents): the window catches up once.
    if (m_showPending)
        return;
    // Later changes in the same burst return early until the queued call has run.
    m_showPending = true;
    // A command that showed its result itself has caught up already.
    QMetaObject::invokeMethod(
        this, [this] {
            // showAfterChange clears the flag, so if a direct refresh came first the queued call
            // does nothing.
            if (m_showPending)
                showAfterChange();
        },
        Qt::QueuedConnection);
}

void MainWindow::showAfterChange()
{
    // Cleared first, so a queued call arriving after this refresh is skipped.
    m_showPending = false;
    // The bindings follow the session's current invoice whenever it has changed since the last
    // refresh.
    if (m_session && m_bindings->document() != m_session->currentInvoice())
        m_bindings->setDocument(m_session->currentInvoice());
    m_bindings->refresh();
    if (m_model)
        m_model->refresh();
    if (m_itemsModel)
        m_itemsModel->refresh();
    showStatus();
    showFigures();
    // Validation comes last, so action states reflect the refreshed document.
    validateActions();
}

void MainWindow::undoOrRedo(bool undo)
{
    if (!m_session || !m_session->context())
        return;
    // Commits before asking canUndo, so a pending edit becomes part of the history the step walks.
    commitEditing();
    ObjectContext *context = m_session->context();
    // Nothing to undo or redo leaves the window as it is, with no refresh.
    if (undo ? !context->canUndo() : !context->canRedo())
        return;
    undo ? context->undo() : context->redo();
    // A document that came or went with the step joins or leaves the list.
    m_session->invoicesController.rearrange();
    m_session->itemsController.rearrange();
    calculateDatabase(*m_session);
    showAfterChange();
}

void MainWindow::selectRowsOfSelection()
{
    if (!m_session || !m_model)
        return;
    // While the flag is set, the view's selectionChanged handler does not write a half-built
    // selection back to the controller.
    m_syncingSelection = true;
    QItemSelection selection;
    const auto &arranged = m_session->invoicesController.arrangedObjects();
    for (Record *record : m_session->invoicesController.selectedObjects()) {
        // A selected object missing from the arranged list, for example one filtered out, gets no
        // row.
        const int row = int(arranged.indexOf(record));
        if (row >= 0)
            selection.select(m_model->index(row), m_model->index(row));
    }
    m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!selection.isEmpty()) {
        // NoUpdate moves the current index to the first selected row without altering the
        // selection.
        m_list->selectionModel()->setCurrentIndex(selection.first().topLeft(), QItemSelectionModel::NoUpdate);
        m_list->scrollTo(selection.first().topLeft());
    }
    m_syncingSelection = false;
}

void MainWindow::onSelectionChanged()
{
    if (!m_session)
        return;
    // Commits before the bindings switch documents, so the edit lands on the document it was made
    // on.
    commitEditing();
    selectRowsOfSelection();
    Record *current = m_session->currentInvoice();
    m_bindings->setDocument(current);
    m_tabs.hint->hide();
    // Without a document there is nothing to make room for: no divider.
    m_splitter->handle(1)->setEnabled(current != nullptr);
    m_splitter->setHandleWidth(current ? m_handleWidth : 0);

    // An open preview shows the previous document and is closed.
    if (m_previewWindow)
        m_previewWindow->close();
    // An empty list resets the delete label and clears the figures. Otherwise the database is
    // recalculated, and the toolbar label follows after a 0.03 delay.
    if (m_session->invoicesController.arrangedObjects().isEmpty()) {
        m_actions->action(ActionId::deleteInvoice)->setText(localizedString("De&lete Invoice"));
        m_session->setFigures({});
    } else {
        calculateDatabase(*m_session);
        m_session->services().scheduler.schedule(0.03, [this] { delayedToolbarLabel(); }, this);
        // The report is regenerated only when its window is visible and a generating action has
        // been set.
        if (m_reportWindow && m_reportWindow->isVisible() && m_generateReport)
            m_generateReport();
    }
    showAfterChange();
}

void MainWindow::showFigures()
{
    // Without a session the bar is emptied.
    if (!m_session)
        return m_figures->setFigures({});
    m_figures->setFigures(m_session->figures());
}

void MainWindow::showStatus()
{
    Record *document = m_bindings->document();
    m_tabs.status->setEnabled(document != nullptr);
    const QVariant status = document ? document->value(attr::status) : QVariant();
    // The transformers decide from the status whether the paid date and paid amount show; without
    // a document they get a null value.
    m_tabs.paidDate.setHidden(intToDateBoolTransformer(status));
    m_tabs.paidAmount.setHidden(intToAmountBoolTransformer(status));
    if (!document) {
        m_tabs.stamp->clear();
        m_tabs.dispatchedDate->clear();
        m_tabs.totals->clear();
        return;
    }
    // Clamped into the combo's range from Created to PartlyPaid; item i stands for status i.
    m_tabs.status->setCurrentIndex(
        int(qBound(DocumentStatus::Created, documentStatus(*document), DocumentStatus::PartlyPaid)));
    // The large stamp of the info tab matches the list's small one.
    m_tabs.stamp->setPixmap(stampPixmap(entityToImageTransformer({document}), devicePixelRatioF()));
    m_tabs.stamp->setAccessibleName(stampWord(stampIndex(*document)));
    const QDateTime dispatched = document->date(attr::dispatched);
    m_tabs.dispatchedDate->setText(
        dispatched.isValid() ? localizedString("Dispatched on %1").arg(DocumentBindings::displayDate(dispatched))
                             : QString());
    const QLocale locale;
    const QString currency = document->text(attr::currency);
    // %3, the currency, appears twice. With 100 and 119 in EUR the text reads "Subtotal 100.00 EUR
    // · Total 119.00 EUR" in the locale's number format; trimmed drops the trailing space when the
    // currency is empty.
    m_tabs.totals->setText(localizedString("Subtotal %1 %3 · Total %2 %3")
                               .arg(locale.toString(document->real(attr::subAmount), 'f', 2),
                                    locale.toString(document->real(attr::amount), 'f', 2), currency)
                               .trimmed());
}

void MainWindow::validateActions()
{
    Record *current = m_session ? m_session->currentInvoice() : nullptr;
    // Every action up to Count is validated against the current invoice; an empty title keeps the
    // action's present text.
    for (int id = 0; id < int(ActionId::Count); ++id) {
        const ItemValidation validation = validateUserInterfaceItem(ActionId(id), current);
        QAction *action = m_actions->action(ActionId(id));
        action->setEnabled(validation.enabled);
        if (!validation.title.isEmpty())
            action->setText(validation.title);
    }
    ObjectContext *context = m_session ? m_session->context() : nullptr;
    // Undo and redo are then set from the context, overriding whatever validation said.
    m_actions->action(ActionId::undo)->setEnabled(context && context->canUndo());
    m_actions->action(ActionId::redo)->setEnabled(context && context->canRedo());
}

void MainWindow::delayedToolbarLabel()
{
    Record *current = m_session ? m_session->currentInvoice() : nullptr;
    QAction *remove = m_actions->action(ActionId::deleteInvoice);
    // With no document the delete action reads and looks as for an invoice.
    const bool invoice = !current || isInvoice(documentKind(*current));
    remove->setText(invoice ? localizedString("De&lete Invoice") : localizedString("De&lete Quote"));
    remove->setIcon(namedImage(invoice ? QStringLiteral("tb_delete_invoice_Template")
                                       : QStringLiteral("tb_delete_quote_Template")));
    // Without a document the reminder button keeps its last visibility.
    if (!current)
        return;
    m_reminderButton->setVisible(invoice && countsAsDue(documentStatus(*current)));
}

void MainWindow::changedInvoiceCriteria()
{
    if (!m_session)
        return;
    m_session->invoicesController.rearrange();
    if (Record *current = m_session->currentInvoice())
        calculateInvoice(*m_session, *current);
    else
        calculateDatabase(*m_session);
}

void MainWindow::setDesignInt()
{
    if (!m_session)
        return;
    // Without a selection the preferences store NSNotFound, the largest 64-bit integer: it, and any index off the
    // list, selects no design (and must not be cut to an int, where it would name a row).
    ListController &designs = m_session->designArrayController;
    const qint64 stored = m_session->defaults().value(setting::selectedDesign);
    // A stored 3 with five designs selects row 3; 5 or a negative value clears the selection.
    if (stored >= 0 && stored < designs.arrangedObjects().size())
        designs.setSelectionIndex(int(stored));
    else
        designs.setSelectedObjects({});
}

void MainWindow::setReportWindow(QWidget *window, std::function<void()> generateReportAction)
{
    m_reportWindow = window;
    // onSelectionChanged calls this callback while the report window is visible.
    m_generateReport = std::move(generateReportAction);
}

void MainWindow::selectMainTabIndex(int tag)
{
    for (int tab = 0; tab < 3; ++tab)
        m_actions->action(kTabItems[tab])->setChecked(tab == (tag == 1 || tag == 2 ? tag : 0));
    setSelectedToolbarItem(tag);
}

void MainWindow::setSelectedToolbarItem(int index)
{
    if (index >= 0 && index <= 2)
        for (int tab = 0; tab < 3; ++tab) {
            QAction *item = m_actions->action(kTabItems[tab]);
            // Image name = prefix + "Selected" or "Template", e.g. "toolbarArticlesSelected" for
            // tab 1 when it is selected.
            item->setIcon(namedImage(QLatin1String(kTabImages[tab])
                                     + (tab == index ? QStringLiteral("Selected") : QStringLiteral("Template"))));
            item->setChecked(tab == index);
        }
    // The index is stored even when out of range; the defaults handler in setSession ignores such
    // values.
    if (m_session)
        m_session->defaults().set(setting::mainTabIndex, index);
    if (index >= 0 && index <= 2)
        m_tabs.stack->setCurrentIndex(index);
}

void MainWindow::toggle(Popover popover, ActionId command)
{
    if (!m_session)
        return;
    commitEditing();
    QWidget *anchor = m_toolbar->widgetForAction(m_actions->action(command));
    const AddressPopover *address = m_editing ? m_editing->addressPopover() : nullptr;
    // The address popover's unreadable-card state is passed on, and the callback switches back to
    // tab 0 when togglePopover calls it.
    togglePopover(popover, *m_session, *m_popovers, anchor, address && address->unreadableCardPicked(),
                  [this] { setSelectedToolbarItem(0); });
    showAfterChange();
}

void MainWindow::openFilterPopover()
{
    if (!m_session)
        return;
    // With a filter on, the button clears it instead of opening the popover.
    if (m_session->filterTag() != 0) {
        perform([this] { clearListFilter(*m_session, *this); });
        return;
    }
    for (Popover other : {Popover::Item, Popover::Address, Popover::Shipping, Popover::Discount})
        m_popovers->close(other);
    m_popovers->show(Popover::Filter,
                     m_toolbar->widgetForAction(m_actions->action(ActionId::openFilterPopover)));
}

void MainWindow::selectFilterAction(quint64 filterTag)
{
    if (!m_session)
        return;
    // The tag is stored before perform, so the command reads the new value through the session.
    m_session->setFilterTag(filterTag);
    m_popovers->close(Popover::Filter);
    perform([this] {
        showFilterImage(selectFilter(m_session->filterTag()));
        setFilterPredicate(*m_session);
    });
}

void MainWindow::openTextSheet(TextSheet *sheet)
{
    if (!m_session)
        return;
    commitEditing();
    if (m_previewWindow && m_previewWindow->isVisible()) {
        // The preview shows a rendering of its own; a reminder starts from a closed preview.
        m_previewWindow->close();
        return;
    }
    sheet->fill(m_session->defaults(), m_session->currentInvoice());
    // Window-modal: it blocks only this window. open() returns at once, and the outcome arrives
    // through okClicked or cancelClicked.
    sheet->setWindowModality(Qt::WindowModal);
    sheet->open();
}

void MainWindow::showPreferences()
{
    // Built on first request through the factory. A null result shows nothing, and the factory is
    // tried again next time.
    if (!m_preferences && m_preferencesFactory) {
        m_preferences = m_preferencesFactory();
        if (!m_preferences)
            return;
        centreOnScreen(*m_preferences);
    }
    if (!m_preferences)
        return;
    m_preferences->show();
    m_preferences->raise();
    m_preferences->activateWindow();
}

void MainWindow::showFilterImage(const QString &imageName)
{
    // The name is kept, so the constructor can apply the current image again.
    m_filterImage = imageName;
    QAction *filter = m_actions->action(ActionId::openFilterPopover);
    filter->setIcon(namedImage(imageName));
    // Without the image, the label tells that a filter is on.
    filter->setText(imageName == QLatin1String("torchGlow") ? localizedString("&Filter On") : localizedString("&Filter"));
}

void MainWindow::showAddressTab()
{
    selectMainTabIndex(0);
}

void MainWindow::focusClientName()
{
    m_tabs.clientName->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusDocumentList()
{
    m_list->setFocus(Qt::OtherFocusReason);
}

void MainWindow::focusDispatchNumber()
{
    m_tabs.dispatchNumber->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showPopoverClientNumber(const QString &number)
{
    if (AddressPopover *popover = m_editing ? m_editing->addressPopover() : nullptr)
        popover->showClientNumber(number);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the only window of the application is asking it to quit; the quit decides.
    event->ignore();
    // Commits first, so the quit that follows sees every edit.
    commitEditing();
    emit quitRequested();
}

} // namespace keft
