#include "records/items/itemrecords.h"

#include "records/lifecycle/newdocument.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"

namespace keft {

namespace {

void setCommon(Record &record, const ItemForm &form, const QDateTime &now)
{
    record.setValue(QStringLiteral("uniqueID"), newUniqueID());
    record.setValue(QStringLiteral("title"), form.title);
    record.setValue(QStringLiteral("subtitle"), form.subtitle);
    record.setValue(QStringLiteral("unit"), form.unit);
    record.setValue(QStringLiteral("sku"), form.sku);
    record.setValue(QStringLiteral("note"), form.note);
    record.setValue(QStringLiteral("baseAmount"), form.price);
    record.setValue(QStringLiteral("subAmount"), 0.0);
    record.setValue(QStringLiteral("misc1"), QString(QLatin1String("")));
    record.setValue(QStringLiteral("misc2"), 0);
    record.setValue(QStringLiteral("misc3"), 0.0);
    record.setValue(QStringLiteral("misc4"), false);
    record.setValue(QStringLiteral("misc5"), now);
}

QString numbered(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

} // namespace

Record *insertItem(ObjectContext &context, const ItemForm &form, const Record &document, const UserDefaults &defaults,
                   const QDateTime &now)
{
    Record *item = context.insert(entity::Item);
    setCommon(*item, form, now);
    item->setValue(QStringLiteral("unitCount"), form.quantity);
    const bool ticked[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 1; n <= 3; ++n) {
        item->setValue(numbered("isTax%1Applied", n), ticked[n - 1]);
        item->setValue(numbered("tax%1Title", n), defaults.object(setting::taxTitle(n)));
        const QString documentRate = numbered("tax%1Percent", n);
        item->setValue(documentRate, document.isSet(documentRate) ? float(document.real(documentRate))
                                                                   : float(defaults.value(setting::taxRate(n))));
        item->setValue(numbered("tax%1Amount", n), 0.0);
    }
    item->setValue(QStringLiteral("isTax2Compound"), defaults.value(setting::tax2IsCompound));
    item->setValue(QStringLiteral("isTax3Compound"), defaults.value(setting::tax3IsCompound));
    item->setValue(QStringLiteral("amount"), 0.0);
    return item;
}

Record *insertRecentItem(ObjectContext &context, const ItemForm &form, const UserDefaults &defaults,
                         const QDateTime &now)
{
    Record *entry = context.insert(entity::RecentItem);
    setCommon(*entry, form, now);
    const bool ticked[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 1; n <= 3; ++n)
        entry->setValue(numbered("isTax%1Applied", n),
                        defaults.value(setting::taxEnabled(n)) && ticked[n - 1]);
    return entry;
}

Record *findRecentItemDuplicate(const QList<Record *> &entries, const ItemForm &form)
{
    const QString title = QStringLiteral("title"), sku = QStringLiteral("sku");
    for (Record *entry : entries) {
        const bool sameTitleAndPrice = entry->isSet(title) && entry->text(title) == form.title
                                       && float(entry->real(QStringLiteral("baseAmount"))) == form.price;
        const bool sameSku = !form.sku.isEmpty() && entry->isSet(sku) && entry->text(sku) == form.sku;
        if (sameTitleAndPrice || sameSku)
            return entry;
    }
    return nullptr;
}

} // namespace keft
