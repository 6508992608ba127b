/*
 * Presents the list controller's arranged records as a read-only seven-column table. The
 * constructor copies the controller's arranged objects into the base model and keeps them in step
 * on every change. data() formats each column from its record; the net column also needs the
 * defaults and formatter that setDefaults() supplies. refresh() repaints only the visible rows
 * whose values changed since the last call, remembered in m_shown. After a drop, keepMovedOrder()
 * hands the items' order dates out again in the new row order and asks the controller to
 * rearrange.
 */
#include "app/mainwindow/itemstablemodel.h"

#include "app/transformers/valuetransformers.h"
#include "records/settings/userdefaults.h"
#include "render/html/valueformatter.h"

#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"
#include "records/store/record.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>

#include <algorithm>

namespace keft {

namespace {

// The date attribute that orders the items; keepMovedOrder reads and rewrites it.
const QString &kCreated = attr::misc5;

// The order here must match the Column enum below, which data() uses to index the columns.
QList<ZKDragAndDropArrayController::Column> columns()
{
    return {{attr::title, QStringLiteral(QT_TR_NOOP("Item"))},
            {attr::unitCount, QStringLiteral("Quantity")},
            {attr::unit, QStringLiteral("Unit")},
            {attr::baseAmount, QStringLiteral("Price")},
            {attr::subAmount, QStringLiteral(QT_TR_NOOP("Net"))},
            {attr::tax1Amount, QStringLiteral(QT_TR_NOOP("Tax"))},
            {attr::amount, QStringLiteral("Amount")}};
}

enum Column { Title, Quantity, Unit, Price, Net, Tax, Amount };

// The three tax amounts together. The Tax column shows this sum, and refresh compares it.
double taxSum(const Record &item)
{
    return item.real(attr::tax1Amount) + item.real(attr::tax2Amount)
           + item.real(attr::tax3Amount);
}

} // namespace

ItemsTableModel::ItemsTableModel(ListController &items, std::function<ObjectContext *()> context, QObject *parent)
    : ZKDragAndDropArrayController(columns(), parent)
    , m_items(items)
    , m_context(std::move(context))
{
    // Every new arrangement replaces the model's rows, so the table follows the items list's
    // sorting and filtering.
    connect(&m_items, &ListController::arrangedObjectsChanged, this,
            [this] { setArrangedObjects(m_items.arrangedObjects()); });
    connect(this, &ZKDragAndDropArrayController::dropped, this, &ItemsTableModel::keepMovedOrder);
    setArrangedObjects(m_items.arrangedObjects());
}

ItemsTableModel::~ItemsTableModel() = default;

void ItemsTableModel::setDefaults(const UserDefaults *defaults)
{
    m_defaults = defaults;
    // The formatter is made once, on the first non-null defaults, and kept if the defaults are
    // later removed.
    if (defaults && !m_format)
        m_format = std::make_unique<ValueFormatter>(userLocaleName(), QString());
    if (!defaults)
        return;
    connect(defaults, &UserDefaults::changed, this, [this](const QString &key) {
        // Only columns Net through Tax depend on these two settings. Nothing is emitted for an
        // empty table, where index(-1, …) would be invalid.
        if ((key == setting::showItemSubAmount.key() || key == setting::showSingleTaxAmounts.key()) && rowCount())
            emit dataChanged(index(0, Net), index(rowCount() - 1, Tax));
    });
}

QVariant ItemsTableModel::data(const QModelIndex &index, int role) const
{
    // The row bound also protects the arrangedObjects lookup below.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() == Title || index.column() == Unit ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                                  : int(Qt::AlignRight | Qt::AlignVCenter);
    const Record &item = *arrangedObjects()[index.row()];
    // The tax amounts are faint while the documents do not print them.
    if (role == Qt::ForegroundRole && index.column() == Tax && m_defaults)
        return taxAmountColorTransformer(*m_defaults, QGuiApplication::palette());
    if (role != Qt::DisplayRole)
        return {};
    const QLocale locale;
    switch (index.column()) {
    case Title:
        return item.text(attr::title);
    case Quantity:
        // Up to six significant digits with no fixed decimals, so a quantity of 2.50 shows as 2.5.
        return locale.toString(item.real(attr::unitCount), 'g', 6);
    case Unit:
        return item.text(attr::unit);
    case Price:
        return locale.toString(item.real(attr::baseAmount), 'f', 2);
    case Net:
        // Without defaults there is no formatter either, so the net cell stays empty.
        if (!m_defaults)
            return {};
        return numberToSubAmountStringTransformer(item.value(attr::subAmount), *m_defaults, *m_format);
    case Tax:
        return locale.toString(taxSum(item), 'f', 2);
    case Amount:
        return locale.toString(item.real(attr::amount), 'f', 2);
    }
    return {};
}

Qt::ItemFlags ItemsTableModel::flags(const QModelIndex &index) const
{
    // Cells are never edited in place, whatever the base class allows.
    Qt::ItemFlags flags = ZKDragAndDropArrayController::flags(index) & ~Qt::ItemIsEditable;
    if (!m_reorderable)
        flags &= ~Qt::ItemIsDropEnabled;
    return flags;
}

void ItemsTableModel::setReorderable(bool reorderable)
{
    m_reorderable = reorderable;
    // Under a sorted order a row has nowhere to go. It can still be dragged, so that the cursor refuses the drop and
    // the tip says why, where a press that only moved the selection would say nothing.
    if (QTableView *table = tableView())
        table->setToolTip(reorderable ? QString()
                                      : localizedString("Choose the order “In the order added” to drag "
                                                        "items into an order of your own."));
}

ItemsTableModel::Shown ItemsTableModel::shownValues(const Record &item)
{
    return {item.text(attr::title), item.real(attr::unitCount),
            item.text(attr::unit),  item.real(attr::baseAmount),
            item.real(attr::subAmount), taxSum(item),
            item.real(attr::amount)};
}

void ItemsTableModel::refresh()
{
    QTableView *table = tableView();
    // Without a view there is nothing to measure, so every cell is reported changed.
    if (!table) {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // A view reads the rows it paints afresh, so only the rows on screen can show an old value, and of those only
    // the ones whose values differ from what they showed at the last refresh need painting again.
    if (!table->isVisible() || table->viewport()->height() <= 0) {
        // Forgetting the rows makes the next refresh on a visible table repaint all the rows it
        // shows.
        m_shown.clear();
        return;
    }
    // rowAt returns -1 above the first row or on an empty table, which is clamped to 0.
    const int first = qMax(0, table->rowAt(0));
    int last = table->rowAt(table->viewport()->height() - 1);
    // When the viewport reaches past the last row, its bottom pixel hits no row; the last row is
    // used instead.
    if (last < 0)
        last = rowCount() - 1;
    QHash<const Record *, Shown> shown;
    const QList<Record *> &rows = arrangedObjects();
    for (int row = first; row <= last && row < rows.size(); ++row) {
        Shown values = shownValues(*rows[row]);
        const auto before = m_shown.constFind(rows[row]);
        // The comparison is exact, field by field, so any change to a shown number repaints the
        // row.
        if (before == m_shown.cend() || !(*before == values))
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        shown.insert(rows[row], std::move(values));
    }
    // Replacing the map drops rows that have scrolled out of view, so they count as new when they
    // come back.
    m_shown = std::move(shown);
}

void ItemsTableModel::keepMovedOrder()
{
    const QList<Record *> moved = arrangedObjects();
    // A drop under a sorted order must not rewrite the dates.
    if (!m_reorderable || moved.isEmpty())
        return;
    QList<QDateTime> times;
    for (const Record *item : moved)
        times.append(item->date(kCreated));
    // The same set of dates, sorted ascending, is dealt out in row order. Rows C, A, B that held
    // 3, 1, 2 get 1, 2, 3.
    std::sort(times.begin(), times.end());
    // The same times in the new order; items made in the same millisecond are set apart so the order is kept.
    UndoStep step(m_context ? m_context() : nullptr);
    QDateTime previous;
    for (int row = 0; row < moved.size(); ++row) {
        QDateTime time = times[row];
        if (!time.isValid())
            time = previous.isValid() ? previous.addMSecs(1) : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
        else if (previous.isValid() && time <= previous)
            time = previous.addMSecs(1);
        moved[row]->setValue(kCreated, time);
        previous = time;
    }
    // The controller re-sorts with the new dates.
    m_items.rearrange();
}

} // namespace keft
