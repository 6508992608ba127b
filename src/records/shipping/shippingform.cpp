/*
 * Copies the shipping fields of a document record into a ShippingForm and back again. The form's
 * note is neither read nor written here, so fromDocument leaves it empty.
 */
#include "records/shipping/shippingform.h"

#include "records/store/record.h"

namespace keft {

ShippingForm ShippingForm::fromDocument(const Record &document)
{
    ShippingForm form;
    form.enabled = document.flag(attr::isShippingEnabled);
    form.title = document.text(attr::shippingTitle);
    form.subtitle = document.text(attr::shippingSubtitle);
    form.hasSubtitle = document.flag(attr::hasShippingSubtitle);
    // The stored real is narrowed to float. A value that float cannot hold exactly reads back
    // slightly changed.
    form.amount = float(document.real(attr::shippingAmount));
    form.tax1 = document.flag(attr::isShippingTax1Enabled);
    form.tax2 = document.flag(attr::isShippingTax2Enabled);
    form.tax3 = document.flag(attr::isShippingTax3Enabled);
    return form;
}

// Each field is written with setValue, one field at a time; the record decides what an unchanged
// value costs.
void ShippingForm::writeTo(Record &document) const
{
    document.setValue(attr::isShippingEnabled, enabled);
    document.setValue(attr::shippingTitle, title);
    document.setValue(attr::shippingSubtitle, subtitle);
    document.setValue(attr::hasShippingSubtitle, hasSubtitle);
    document.setValue(attr::shippingAmount, amount);
    document.setValue(attr::isShippingTax1Enabled, tax1);
    document.setValue(attr::isShippingTax2Enabled, tax2);
    document.setValue(attr::isShippingTax3Enabled, tax3);
}

} // namespace keft
