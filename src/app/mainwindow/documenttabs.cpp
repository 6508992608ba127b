/*
 * Builds the selected document's three pages into a stacked widget and fills a DocumentTabs with
 * the widgets the window drives. FieldEntry tables create the text fields, bind them through
 * DocumentBindings and lay them out with buddy labels. An entry's kept member pointer also stores
 * its field in DocumentTabs. Buttons on the info page trigger registry actions and follow their
 * enabled state. Pages enter the stack as address, items and info, so those are indexes 0, 1 and
 * 2.
 */
#include "app/mainwindow/documenttabs.h"

#include "app/mainwindow/actionregistry.h"
#include "app/mainwindow/documentbindings.h"
#include "app/mainwindow/textfields.h"
#include "app/views/stampimage.h"
#include "app/views/stampstyle.h"
#include "app/views/steadyscrollbar.h"
#include "records/helpers/localizedstring.h"
#include "records/store/documentstatus.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace keft {

namespace {

using Kind = DocumentBindings::Kind;

// One bound text field: its object name, its untranslated label, the attribute it shows, and how
// its value parses, spreads and locks. Entries written by position leave kind, effect and lock at
// Text, Repaint and WhenSent.
struct FieldEntry
{
    const char *outlet;
    const char *label;
    QString attribute;
    Kind kind = Kind::Text;
    EditEffect effect = EditEffect::Repaint;
    DocumentBindings::Lock lock = DocumentBindings::Lock::WhenSent;
    // Where the window keeps the field, for those it moves the focus to.
    QWidget *DocumentTabs::*kept = nullptr;
};

QLabel *labelFor(const QString &text, QWidget *buddy, QWidget *parent)
{
    // The colon is added here, and the buddy lets the label's mnemonic move the focus to the
    // field.
    auto *label = new QLabel(text + QLatin1Char(':'), parent);
    label->setBuddy(buddy);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *boundField(const FieldEntry &entry, DocumentBindings &bindings, QWidget *parent)
{
    // The same localized label names the field and is quoted in the bindings' refusal messages.
    const QString label = localizedString(entry.label);
    QWidget *field = makeTextField(QLatin1String(entry.outlet), label, parent);
    bindings.bind(field, entry.attribute, entry.kind, entry.effect, label, entry.lock);
    return field;
}

// A button that sends a registry action, labelled as the action.
QPushButton *actionButton(const char *outlet, const ActionRegistry &actions, ActionId command, QWidget *parent)
{
    // The registry must hold an action for command; the pointer is used without a check.
    QAction *action = actions.action(command);
    // The menu's letter stays in the menu: on the tab it would take the Alt key from the menu bar.
    auto *button = new QPushButton(action->iconText(), parent);
    button->setObjectName(QLatin1String(outlet));
    button->setAccessibleName(action->iconText());
    button->setAutoDefault(false);
    // Clicks trigger the action, and later changes to the action's enabled state are copied onto
    // the button.
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
    return button;
}

QWidget *page(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QWidget *addressPage(DocumentTabs &tabs, DocumentBindings &bindings, QWidget *parent)
{
    // clang-format off
    const FieldEntry fields[] = {
        {"numberView", QT_TR_NOOP("Number"), "number"},
        {.outlet = "clientName", .label = "Client", .attribute = "customerName", .kept = &DocumentTabs::clientName},
        {"addressView", QT_TR_NOOP("Address"), "address"},
        {"clientNumberView", QT_TR_NOOP("Client Number"), "clientNumber"},
        {"titleView", QT_TR_NOOP("Title"), "title"},
        {.outlet = "subjectView", .label = QT_TR_NOOP("Subject"), .attribute = "subject", .kept = &DocumentTabs::subject},
    };
    // clang-format on
    QWidget *widget = page(parent, "addressTab");
    auto *grid = new QGridLayout(widget);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    int row = 0;
    for (const FieldEntry &entry : fields) {
        QWidget *field = boundField(entry, bindings, widget);
        // Only client name and subject carry a member pointer, so only they are stored in the
        // tabs.
        if (entry.kept)
            tabs.*entry.kept = field;
        QLabel *label = labelFor(localizedString(entry.label), field, widget);
        // Fields of several lines get a top-aligned label and a height fixed from the font. With a
        // line spacing of 17 pixels, the address gets 6 × 17 + 12 = 114 and the others 2 × 17 + 12
        // = 46.
        if (insertsLineBreak(QLatin1String(entry.outlet))) {
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
            // An address block has a handful of lines, a client number one or two.
            const int lines = entry.outlet == QLatin1String("addressView") ? 6 : 2;
            field->setFixedHeight(field->fontMetrics().lineSpacing() * lines + 12);
        }
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    }
    // Column 1, the fields, takes all spare width, and the empty row after the last field takes
    // the spare height, so the fields stay at the top.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    return widget;
}

QWidget *itemsPage(DocumentTabs &tabs, QWidget *parent)
{
    QWidget *widget = page(parent, "itemsTab");
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(16, 16, 16, 16);
    tabs.items = new QTableView(widget);
    tabs.items->setObjectName(QStringLiteral("itemsTableView"));
    tabs.items->setAccessibleName(localizedString("Items"));
    // The table only shows items, and a click selects a whole row; editing goes through the
    // buttons below it.
    tabs.items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs.items->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabs.items->verticalHeader()->hide();
    tabs.items->setShowGrid(false);
    tabs.items->setAlternatingRowColors(true);
    tabs.items->setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical));
    tabs.items->horizontalHeader()->setHighlightSections(false);
    layout->addWidget(tabs.items);
    auto *controls = new QHBoxLayout;
    auto button = [widget](const char *outlet, const char *text) {
        auto *b = new QPushButton(localizedString(text), widget);
        b->setObjectName(QLatin1String(outlet));
        b->setAccessibleName(b->text());
        b->setAutoDefault(false);
        return b;
    };
    tabs.editItem = button("editItemButton", QT_TR_NOOP("Edit Item…"));
    tabs.deleteItem = button("deleteItemButton", "Delete Item");
    controls->addWidget(tabs.editItem);
    controls->addWidget(tabs.deleteItem);
    controls->addStretch();
    tabs.itemSortOrder = new QComboBox(widget);
    tabs.itemSortOrder->setObjectName(QStringLiteral("itemSortOrderPopUp"));
    tabs.itemSortOrder->setAccessibleName(localizedString("Order"));
    // The setting's values: 0 none, 1 creation, 2 title, 3 amount.
    for (const char *order :
         {QT_TR_NOOP("Unsorted"), QT_TR_NOOP("In the order added"), QT_TR_NOOP("By title"), QT_TR_NOOP("By amount")})
        tabs.itemSortOrder->addItem(localizedString(order));
    auto *orderLabel = new QLabel(localizedString("Order") + QLatin1Char(':'), widget);
    orderLabel->setBuddy(tabs.itemSortOrder);
    controls->addWidget(orderLabel);
    controls->addWidget(tabs.itemSortOrder);
    layout->addLayout(controls);
    tabs.totals = new QLabel(widget);
    tabs.totals->setObjectName(QStringLiteral("itemsTotals"));
    tabs.totals->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Plain text, so the totals are shown exactly as set and never read as markup.
    tabs.totals->setTextFormat(Qt::PlainText);
    layout->addWidget(tabs.totals);
    return widget;
}

QWidget *infoPage(DocumentTabs &tabs, DocumentBindings &bindings, const ActionRegistry &actions, QWidget *parent)
{
    QWidget *widget = page(parent, "infoTab");
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);

    // The top grid holds label and field pairs in columns 0–1 and 2–3, with the stamp in column 4
    // over rows 0 to 3. place returns the label, so a Labelled pair can hide both.
    auto *top = new QGridLayout;
    top->setHorizontalSpacing(12);
    top->setVerticalSpacing(10);
    auto place = [&](QWidget *field, const char *label, int row, int column) {
        QLabel *shown = labelFor(localizedString(label), field, widget);
        top->addWidget(shown, row, column);
        top->addWidget(field, row, column + 1);
        return shown;
    };
    // Paid amount, dispatch number and paid date use Never, so they stay editable once an invoice
    // is sent; date and due date keep the default WhenSent.
    constexpr auto open = DocumentBindings::Lock::Never;
    // The date's Rearrange tells the writer that the list's order and filter may change; due date
    // and paid amount pass Figures.
    QWidget *date = boundField({"dateView", "Date", attr::date, Kind::Date, EditEffect::Rearrange}, bindings, widget);
    place(date, "Date", 0, 0);
    tabs.status = new QComboBox(widget);
    tabs.status->setObjectName(QStringLiteral("statusPopUp"));
    tabs.status->setAccessibleName(localizedString("Status"));
    // The statuses read as the stamps that show them.
    for (int status = int(DocumentStatus::Created); status <= int(DocumentStatus::PartlyPaid); ++status)
        tabs.status->addItem(stampWord(status));
    // There is one item per status from Created to PartlyPaid, so an item's index is the status
    // minus Created. The control starts disabled, like the bound fields.
    tabs.status->setEnabled(false);
    place(tabs.status, "Status", 0, 2);
    QWidget *due = boundField({"dueDateView", QT_TR_NOOP("Due Date"), attr::due, Kind::Date, EditEffect::Figures}, bindings, widget);
    place(due, QT_TR_NOOP("Due Date"), 1, 0);
    // Payment and dispatch come after sending: a sent invoice keeps them open.
    QWidget *paidAmount = boundField(
        {"paidAmountViewView", QT_TR_NOOP("Paid Amount"), attr::paidAmount, Kind::Amount, EditEffect::Figures, open}, bindings,
        widget);
    tabs.paidAmount = {paidAmount, place(paidAmount, QT_TR_NOOP("Paid Amount"), 1, 2)};
    QWidget *dispatch =
        boundField({"dispatchedNumberView", QT_TR_NOOP("Dispatch Number"), attr::dispatchNumber, Kind::Text, EditEffect::Repaint, open},
                   bindings, widget);
    place(dispatch, QT_TR_NOOP("Dispatch Number"), 2, 0);
    tabs.dispatchNumber = dispatch;
    QWidget *paidDate =
        boundField({"paidDateView", QT_TR_NOOP("Paid On"), attr::paid, Kind::Date, EditEffect::Repaint, open}, bindings, widget);
    tabs.paidDate = {paidDate, place(paidDate, QT_TR_NOOP("Paid On"), 2, 2)};
    auto *dispatchRow = new QHBoxLayout;
    dispatchRow->addWidget(actionButton("setDispatchedButton", actions, ActionId::setDispatched, widget));
    tabs.dispatchedDate = new QLabel(widget);
    tabs.dispatchedDate->setObjectName(QStringLiteral("dispatchedDateLabel"));
    dispatchRow->addWidget(tabs.dispatchedDate, 1);
    // The dispatch button and the dispatched date label share row 3 across columns 1 to 3.
    top->addLayout(dispatchRow, 3, 1, 1, 3);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);

    tabs.stamp = new QLabel(widget);
    tabs.stamp->setObjectName(QStringLiteral("stampImageView"));
    tabs.stamp->setAlignment(Qt::AlignCenter);
    // At least the large stamp's size, so the grid keeps room for the stamp even while the label
    // is empty.
    tabs.stamp->setMinimumSize(int(stamp::kLargeWidth), int(stamp::kLargeHeight));
    top->addWidget(tabs.stamp, 0, 4, 4, 1);
    layout->addLayout(top);

    // clang-format off
    const FieldEntry texts[] = {
        {"notesView", QT_TR_NOOP("Notes"), attr::notes},
        {"conditionsView", QT_TR_NOOP("Conditions"), attr::conditions},
        {"miscView", QT_TR_NOOP("Miscellaneous"), attr::misc1},
        {"footerView", QT_TR_NOOP("Footer"), attr::footer},
    };
    // clang-format on
    auto *textGrid = new QGridLayout;
    textGrid->setHorizontalSpacing(16);
    textGrid->setVerticalSpacing(4);
    int index = 0;
    for (const FieldEntry &entry : texts) {
        QWidget *field = boundField(entry, bindings, widget);
        auto *label = new QLabel(localizedString(entry.label) + QLatin1Char(':'), widget);
        label->setBuddy(field);
        // Two texts per row: entry i puts its label at row (i / 2) × 2, column i % 2, with its
        // field one row below. Footer, the fourth, puts its label at row 2, column 1 and its field
        // at row 3. Only field rows stretch.
        const int row = (index / 2) * 2, column = index % 2;
        textGrid->addWidget(label, row, column);
        textGrid->addWidget(field, row + 1, column);
        textGrid->setRowStretch(row + 1, 1);
        ++index;
    }
    // The text grid takes the page's spare height.
    layout->addLayout(textGrid, 1);

    auto *buttons = new QHBoxLayout;
    // The stretch splits the row: the document buttons stay at the left, and the calculator's sits
    // alone at the right end.
    tabs.evoiceDetails = actionButton("eInvoiceDetailsButton", actions, ActionId::openEnvoiceDetailsSheet, widget);
    buttons->addWidget(tabs.evoiceDetails);
    buttons->addWidget(actionButton("notificationButton", actions, ActionId::openNotificationSheet, widget));
    buttons->addStretch();
    buttons->addWidget(actionButton("calculatorButton", actions, ActionId::calculatorButtonAction, widget));
    layout->addLayout(buttons);

    // Tab moves down the left column (date, due date, dispatch number), then down the right one
    // (status, paid amount, paid date).
    QWidget::setTabOrder(date, due);
    QWidget::setTabOrder(due, dispatch);
    QWidget::setTabOrder(dispatch, tabs.status);
    QWidget::setTabOrder(tabs.status, paidAmount);
    QWidget::setTabOrder(paidAmount, paidDate);
    return widget;
}

} // namespace

void DocumentTabs::Labelled::setHidden(bool hidden) const
{
    // Hides or shows the label together with its field, so no label is left standing without one.
    field->setHidden(hidden);
    label->setHidden(hidden);
}

DocumentTabs buildDocumentTabs(DocumentBindings &bindings, const ActionRegistry &actions, QWidget *parent)
{
    // Every widget is created with a parent inside the pane, so Qt's parent chain owns it; the
    // returned struct only holds pointers.
    DocumentTabs tabs;
    tabs.pane = new QWidget(parent);
    tabs.pane->setObjectName(QStringLiteral("documentPane"));
    tabs.stack = new QStackedWidget(tabs.pane);
    tabs.stack->setObjectName(QStringLiteral("mainTabView"));
    tabs.stack->addWidget(addressPage(tabs, bindings, tabs.stack));
    tabs.stack->addWidget(itemsPage(tabs, tabs.stack));
    tabs.stack->addWidget(infoPage(tabs, bindings, actions, tabs.stack));
    // Why a typed value was not taken, under whichever tab it was typed in.
    tabs.hint = new QLabel(tabs.pane);
    tabs.hint->setObjectName(QStringLiteral("fieldHint"));
    // Red text that wraps, hidden at first; it sits under whichever page is shown.
    tabs.hint->setStyleSheet(QStringLiteral("color: #b3261e;"));
    tabs.hint->setWordWrap(true);
    tabs.hint->hide();
    auto *layout = new QVBoxLayout(tabs.pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabs.stack, 1);
    auto *hintRow = new QHBoxLayout;
    // The row gets the pages' side margin of 24, so the hint lines up with the fields above it.
    hintRow->setContentsMargins(24, 0, 24, 8);
    hintRow->addWidget(tabs.hint);
    layout->addLayout(hintRow);
    return tabs;
}

} // namespace keft
