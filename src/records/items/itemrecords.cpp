/*
 * Builds item records and recent-item catalogue records from the popover's form, and finds
 * catalogue entries that match a form. Both kinds share the fields that setCommon sets, with misc5
 * holding the creation time that the item sort order uses. Items add the quantity, a title, rate
 * and amount for each tax, and the compound flags. Catalogue entries keep only the tax flags that
 * the settings allow. All amounts start at zero and are filled by calculateInvoice, which addItem
 * calls next.
 */
#include "records/items/itemrecords.h"

#include "records/lifecycle/newdocument.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

namespace keft {

namespace {

void setCommon(Record &record, const ItemForm &form, const QDateTime &now)
{
    // Every new record gets a fresh unique ID, including a catalogue copy of an item.
    record.setValue(attr::uniqueID, newUniqueID());
    record.setValue(attr::title, form.title);
    record.setValue(attr::subtitle, form.subtitle);
    record.setValue(attr::unit, form.unit);
    record.setValue(attr::sku, form.sku);
    record.setValue(attr::note, form.note);
    record.setValue(attr::baseAmount, form.price);
    record.setValue(attr::subAmount, 0.0);
    record.setValue(attr::misc1, QString(QLatin1String("")));
    record.setValue(attr::misc2, 0);
    record.setValue(attr::misc3, 0.0);
    record.setValue(attr::misc4, false);
    record.setValue(attr::misc5, now);
}

// numbered("tax%1Title", 2) gives "tax2Title".
QString numbered(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

} // namespace

float newLineTaxRate(const Record &document, const UserDefaults &defaults, int n)
{
    const QString &rate = attr::taxPercent[size_t(n - 1)];
    // A rate set on the document wins over the setting: with the document's first tax rate set to
    // 7 and the setting at 19, new lines get 7.
    return document.isSet(rate) ? float(document.real(rate)) : float(defaults.value(setting::taxRate(n)));
}

Record *insertItem(ObjectContext &context, const ItemForm &form, const Record &document, const UserDefaults &defaults,
                   const QDateTime &now)
{
    Record *item = context.insert(entity::Item);
    setCommon(*item, form, now);
    item->setValue(attr::unitCount, form.quantity);
    // ticked is indexed from 0 while the taxes are numbered from 1, hence n - 1.
    const bool ticked[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 1; n <= 3; ++n) {
        item->setValue(numbered("isTax%1Applied", n), ticked[n - 1]);
        item->setValue(numbered("tax%1Title", n), defaults.object(setting::taxTitle(n)));
        item->setValue(attr::taxPercent[size_t(n - 1)], newLineTaxRate(document, defaults, n));
        item->setValue(numbered("tax%1Amount", n), 0.0);
    }
    item->setValue(attr::isTax2Compound, defaults.value(setting::tax2IsCompound));
    item->setValue(attr::isTax3Compound, defaults.value(setting::tax3IsCompound));
    item->setValue(attr::amount, 0.0);
    return item;
}

Record *insertRecentItem(ObjectContext &context, const ItemForm &form, const UserDefaults &defaults,
                         const QDateTime &now)
{
    Record *entry = context.insert(entity::RecentItem);
    setCommon(*entry, form, now);
    const bool ticked[] = {form.tax1, form.tax2, form.tax3};
    // A catalogue entry keeps a tax flag only when that tax is enabled in the settings as well as
    // ticked in the form.
    for (int n = 1; n <= 3; ++n)
        entry->setValue(numbered("isTax%1Applied", n),
                        defaults.value(setting::taxEnabled(n)) && ticked[n - 1]);
    return entry;
}

Record *findRecentItemDuplicate(const QList<Record *> &entries, const ItemForm &form)
{
    for (Record *entry : entries) {
        // A match is the same set title and the same price, or the same non-empty SKU. An entry
        // with a different price but the same SKU still matches. The stored price is narrowed to
        // float before comparing, because form.price is a float.
        const bool sameTitleAndPrice = entry->isSet(attr::title) && entry->text(attr::title) == form.title
                                       && float(entry->real(attr::baseAmount)) == form.price;
        const bool sameSku =
            !form.sku.isEmpty() && entry->isSet(attr::sku) && entry->text(attr::sku) == form.sku;
        // The first matching entry in the given order is returned.
        if (sameTitleAndPrice || sameSku)
            return entry;
    }
    return nullptr;
}

} // namespace keft
