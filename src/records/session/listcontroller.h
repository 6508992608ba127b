#pragma once

#include "records/store/record.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace keft {

struct SortKey
{
    QString attribute;
    bool ascending = true;
    // Text compares as the user's language orders it; off, character by character (neither folded nor localised).
    bool localized = true;
};

// The headless part of a list of records as a window shows it: content, sort order, filter, the arranged
// records and the selection. The window's table reads arrangedObjects() and reports its selection here.
class ListController : public QObject
{
    Q_OBJECT
public:
    using Predicate = std::function<bool(const Record &)>;
    using ContentSource = std::function<QList<Record *>()>;

    explicit ListController(QObject *parent = nullptr);

    // Where the content comes from (for example every Invoice of the context); read again by rearrange().
    void setContentSource(ContentSource source);
    void setSortKeys(std::vector<SortKey> keys);
    const std::vector<SortKey> &sortKeys() const { return m_sortKeys; }
    // A null predicate lists everything.
    void setFilterPredicate(Predicate predicate);
    bool hasFilter() const { return bool(m_filter); }

    // Reads the content again, filters and sorts it; the selection keeps the records still listed.
    void rearrange();
    const QList<Record *> &arrangedObjects() const { return m_arranged; }

    QList<Record *> selectedObjects() const { return m_selected; }
    void setSelectedObjects(const QList<Record *> &records);
    bool setSelectionIndex(int index);
    int selectionIndex() const;
    // NSNotFound's value: what a stored selection index holds when nothing is selected.
    static constexpr qint64 kNotFound = 0x7fffffffffffffffLL;
    // The selection index as settings keep it: kNotFound without a selection.
    qint64 storedSelectionIndex() const;

signals:
    void arrangedObjectsChanged();
    void selectionChanged();

private:
    ContentSource m_source;
    std::vector<SortKey> m_sortKeys;
    Predicate m_filter;
    QList<Record *> m_arranged;
    QList<Record *> m_selected;
};

// Compares two records by one attribute the way the lists sort: unset first, then by value.
int compareByAttribute(const Record &a, const Record &b, const QString &attribute, bool localized = true);
int compareByAttributeIndex(const Record &a, const Record &b, int attribute, bool localized = true);

} // namespace keft
