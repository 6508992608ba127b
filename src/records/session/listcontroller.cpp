/*
 * Keeps a filtered, sorted list of records and a selection within it. rearrange pulls records from
 * the content source, drops those the filter rejects, and stably sorts the rest by each sort key
 * in turn. Only setFilterPredicate calls rearrange itself; a new source or new sort keys take
 * effect at the next rearrange. The selection is always a duplicate-free subset of the arranged
 * list, pruned on each rearrange.
 */
#include "records/session/listcontroller.h"

#include <algorithm>

namespace keft {

ListController::ListController(QObject *parent)
    : QObject(parent)
{
}

void ListController::setContentSource(ContentSource source)
{
    m_source = std::move(source);
}

// Only stores the keys; the arranged list keeps its old order until rearrange runs.
void ListController::setSortKeys(std::vector<SortKey> keys)
{
    m_sortKeys = std::move(keys);
}

void ListController::setFilterPredicate(Predicate predicate)
{
    m_filter = std::move(predicate);
    rearrange();
}

namespace {

// A record's value under one sort key, read once before sorting rather than at each of the n·log n comparisons.
struct SortValue
{
    bool set = false;
    qint64 integer = 0; // dates, integers and flags alike are kept as 64-bit integers
    double real = 0.0;
    QString text;
};

// An unset attribute returns with set false. Text and real kinds fill their own member, and every
// other kind is read as an integer.
SortValue sortValue(const Record &record, int index, AttrKind kind)
{
    SortValue value;
    value.set = record.isSet(index);
    if (!value.set)
        return value;
    switch (kind) {
    case AttrKind::Text:
        value.text = record.text(index);
        break;
    case AttrKind::Float:
    case AttrKind::Double:
        value.real = record.real(index);
        break;
    default:
        value.integer = record.integer(index);
        break;
    }
    return value;
}

// Unset values sort before set ones: a unset and b set gives 0 - 1 = -1, and two unset values are
// equal.
int compareSortValues(const SortValue &a, const SortValue &b, AttrKind kind, bool localized)
{
    if (!a.set || !b.set)
        return int(a.set) - int(b.set);
    switch (kind) {
    case AttrKind::Text:
        return localized ? a.text.localeAwareCompare(b.text) : a.text.compare(b.text);
    case AttrKind::Float:
    case AttrKind::Double:
        return a.real < b.real ? -1 : (a.real > b.real ? 1 : 0);
    default:
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    }
}

} // namespace

int compareByAttributeIndex(const Record &a, const Record &b, int index, bool localized)
{
    if (index < 0)
        return 0;
    // b is read with a's attribute kind, so both records are expected to be of one entity. An
    // unknown attribute (index -1) compares as equal.
    const AttrKind kind = a.entity().attributes()[size_t(index)].kind;
    return compareSortValues(sortValue(a, index, kind), sortValue(b, index, kind), kind, localized);
}

int compareByAttribute(const Record &a, const Record &b, const QString &attribute, bool localized)
{
    return compareByAttributeIndex(a, b, a.entity().attributeIndex(attribute), localized);
}

void ListController::rearrange()
{
    // Without a source the list is empty.
    QList<Record *> content = m_source ? m_source() : QList<Record *>{};
    if (m_filter)
        content.removeIf([this](Record *r) { return !m_filter(*r); });
    if (!m_sortKeys.empty() && !content.isEmpty()) {
        // Attribute indexes and kinds come from the first record's entity and are used for every
        // record.
        const EntityDef &entity = content.first()->entity();
        const size_t keys = m_sortKeys.size();
        std::vector<int> indexes;
        std::vector<AttrKind> kinds;
        for (const SortKey &key : m_sortKeys) {
            indexes.push_back(entity.attributeIndex(key.attribute));
            // An unknown attribute keeps index -1 and a placeholder kind. Its values stay default
            // and unset, so that key never separates two records.
            kinds.push_back(indexes.back() < 0 ? AttrKind::Integer : entity.attributes()[size_t(indexes.back())].kind);
        }
        // A flat row-major table: with 3 keys, record 2's value for key 1 sits at 2 * 3 + 1 = 7.
        std::vector<SortValue> values(size_t(content.size()) * keys);
        for (qsizetype r = 0; r < content.size(); ++r)
            for (size_t k = 0; k < keys; ++k)
                if (indexes[k] >= 0)
                    values[size_t(r) * keys + k] = sortValue(*content[r], indexes[k], kinds[k]);
        std::vector<qsizetype> order(size_t(content.size()));
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = qsizetype(i);
        // Sorting a permutation keeps records with equal keys in source order, and a descending
        // key flips the comparison.
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            for (size_t k = 0; k < keys; ++k) {
                const int c = compareSortValues(values[size_t(a) * keys + k], values[size_t(b) * keys + k], kinds[k],
                                                m_sortKeys[k].localized);
                if (c != 0)
                    return m_sortKeys[k].ascending ? c < 0 : c > 0;
            }
            // Returning false when all keys tie keeps the comparison a strict weak ordering.
            return false;
        });
        QList<Record *> sorted;
        sorted.reserve(content.size());
        for (const qsizetype i : order)
            sorted.append(content[i]);
        content = std::move(sorted);
    }
    m_arranged = std::move(content);
    const qsizetype before = m_selected.size();
    // arrangedObjectsChanged is always emitted, but selectionChanged only when pruning removed a
    // record.
    m_selected.removeIf([this](Record *r) { return !m_arranged.contains(r); });
    emit arrangedObjectsChanged();
    if (m_selected.size() != before)
        emit selectionChanged();
}

void ListController::setSelectedObjects(const QList<Record *> &records)
{
    QList<Record *> selected;
    // Drops records outside the arranged list and repeats, keeping the given order; no signal
    // fires when the result matches the current selection.
    for (Record *r : records)
        if (m_arranged.contains(r) && !selected.contains(r))
            selected.append(r);
    if (selected == m_selected)
        return;
    m_selected = std::move(selected);
    emit selectionChanged();
}

bool ListController::setSelectionIndex(int index)
{
    // Out-of-range indexes leave the selection untouched.
    if (index < 0 || index >= m_arranged.size())
        return false;
    setSelectedObjects({m_arranged[index]});
    return true;
}

int ListController::selectionIndex() const
{
    // The position of the first selected record in arranged order, or -1 when nothing is selected.
    return m_selected.isEmpty() ? -1 : int(m_arranged.indexOf(m_selected.first()));
}

qint64 ListController::storedSelectionIndex() const
{
    const int index = selectionIndex();
    // Maps the -1 for no selection to kNotFound.
    return index < 0 ? kNotFound : qint64(index);
}

} // namespace keft
