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

void ListController::setSortKeys(std::vector<SortKey> keys)
{
    m_sortKeys = std::move(keys);
}

void ListController::setFilterPredicate(Predicate predicate)
{
    m_filter = std::move(predicate);
    rearrange();
}

int compareByAttributeIndex(const Record &a, const Record &b, int index, bool localized)
{
    const bool setA = a.isSet(index), setB = b.isSet(index);
    if (!setA || !setB)
        return int(setA) - int(setB);
    switch (a.entity().attributes()[size_t(index)].kind) {
    case AttrKind::Text:
        return localized ? a.text(index).localeAwareCompare(b.text(index)) : a.text(index).compare(b.text(index));
    case AttrKind::Float:
    case AttrKind::Double: {
        const double x = a.real(index), y = b.real(index);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default: {
        // Dates, integers and flags alike are kept as 64-bit integers.
        const qint64 x = a.integer(index), y = b.integer(index);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
}

int compareByAttribute(const Record &a, const Record &b, const QString &attribute, bool localized)
{
    return compareByAttributeIndex(a, b, a.entity().attributeIndex(attribute), localized);
}

void ListController::rearrange()
{
    QList<Record *> content = m_source ? m_source() : QList<Record *>{};
    if (m_filter)
        content.removeIf([this](Record *r) { return !m_filter(*r); });
    if (!m_sortKeys.empty() && !content.isEmpty()) {
        std::vector<int> indexes;
        for (const SortKey &key : m_sortKeys)
            indexes.push_back(content.first()->entity().attributeIndex(key.attribute));
        std::stable_sort(content.begin(), content.end(), [&](Record *a, Record *b) {
            for (size_t k = 0; k < m_sortKeys.size(); ++k) {
                const int c = compareByAttributeIndex(*a, *b, indexes[k], m_sortKeys[k].localized);
                if (c != 0)
                    return m_sortKeys[k].ascending ? c < 0 : c > 0;
            }
            return false;
        });
    }
    m_arranged = std::move(content);
    const qsizetype before = m_selected.size();
    m_selected.removeIf([this](Record *r) { return !m_arranged.contains(r); });
    emit arrangedObjectsChanged();
    if (m_selected.size() != before)
        emit selectionChanged();
}

void ListController::setSelectedObjects(const QList<Record *> &records)
{
    QList<Record *> selected;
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
    if (index < 0 || index >= m_arranged.size())
        return false;
    setSelectedObjects({m_arranged[index]});
    return true;
}

int ListController::selectionIndex() const
{
    return m_selected.isEmpty() ? -1 : int(m_arranged.indexOf(m_selected.first()));
}

} // namespace keft
