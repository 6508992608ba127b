#include "records/shipping/shippingform.h"

#include "records/store/record.h"

namespace keft {

ShippingForm ShippingForm::fromDocument(const Record &document)
{
    ShippingForm form;
    form.enabled = document.flag(QStringLiteral("isShippingEnabled"));
    form.title = document.text(QStringLiteral("shippingTitle"));
    form.subtitle = document.text(QStringLiteral("shippingSubtitle"));
    form.hasSubtitle = document.flag(QStringLiteral("hasShippingSubtitle"));
    form.amount = float(document.real(QStringLiteral("shippingAmount")));
    form.tax1 = document.flag(QStringLiteral("isShippingTax1Enabled"));
    form.tax2 = document.flag(QStringLiteral("isShippingTax2Enabled"));
    form.tax3 = document.flag(QStringLiteral("isShippingTax3Enabled"));
    return form;
}

void ShippingForm::writeTo(Record &document) const
{
    document.setValue(QStringLiteral("isShippingEnabled"), enabled);
    document.setValue(QStringLiteral("shippingTitle"), title);
    document.setValue(QStringLiteral("shippingSubtitle"), subtitle);
    document.setValue(QStringLiteral("hasShippingSubtitle"), hasSubtitle);
    document.setValue(QStringLiteral("shippingAmount"), amount);
    document.setValue(QStringLiteral("isShippingTax1Enabled"), tax1);
    document.setValue(QStringLiteral("isShippingTax2Enabled"), tax2);
    document.setValue(QStringLiteral("isShippingTax3Enabled"), tax3);
}

} // namespace keft
