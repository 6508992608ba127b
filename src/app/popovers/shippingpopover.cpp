/*
 * Builds the shipping popover: a form page with the current document's shipping charge beside a
 * table of recent shipping entries. prepare fills the fields from the current invoice, or from a
 * default ShippingForm when there is none. OK reads the fields back into a ShippingForm and passes
 * it to closeShippingPopover through the perform callback. Taking a catalogue entry runs
 * selectRecentShipping the same way, while Cancel calls cancelShippingPopover directly, without
 * the callback.
 */
#include "app/popovers/shippingpopover.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/cataloguetable.h"
#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/shipping/shippingactions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>

namespace keft {

ShippingPopover::ShippingPopover(Session &session, ShippingActions &actions, Perform perform, QWidget *parent)
    : CataloguePopover(session, std::move(perform), "shippingPopoverContent", localizedString("Shipping"),
                       "shippingTabView", setting::shippingTabViewIndex, parent)
    , m_actions(actions)
{
    auto *page = new QWidget;
    auto *form = makeForm();
    page->setLayout(form);
    m_enabled = addCheckRow(form, "shippingPopoverEnabledButton", QT_TR_NOOP("Charge shipping"));
    m_title = addTextRow(form, "shippingPopoverTitleView", QT_TR_NOOP("Title"));
    m_subtitle = addTextRow(form, "shippingPopoverSubtitleView", QT_TR_NOOP("Subtitle"));
    m_hasSubtitle = addCheckRow(form, "shippingPopoverHasSubtitleButton", QT_TR_NOOP("Show subtitle"));
    m_amount = addNumberRow(form, "shippingPopoverAmountView", "Amount");
    // m_taxes is passed in for addTaxRows to fill with the three boxes, which setTaxBoxes then
    // hands to the frame.
    addTaxRows(form, "shippingPopoverTax", m_taxes);
    m_note = addTextRow(form, "shippingPopoverNoteView", QT_TR_NOOP("Note"));
    addPages(page, localizedString("Charge"),
             new CatalogueTable(session.recentShippingArrayController,
                                {{attr::title, QStringLiteral("Title")},
                                 {attr::amount, QStringLiteral("Amount")}},
                                "recentShippingTableView"));
    connect(m_catalogue, &CatalogueTable::taken, this,
            [this] { m_perform([this] { m_actions.selectRecentShipping(); }); });
    setTaxBoxes(m_taxes);
    addButtons(
        "shippingPopoverOKButton", "OK", "shippingPopoverCancelButton",
        [this] {
            // If the form fails to read, the popover stays open with its hint and nothing is
            // performed.
            if (const std::optional<ShippingForm> form = readForm())
                m_perform([this, form] { m_actions.closeShippingPopover(*form); });
        },
        [this] { m_actions.cancelShippingPopover(); });
}

void ShippingPopover::prepare()
{
    const Record *document = m_session.currentInvoice();
    // With no current invoice, the fields show the values of a default ShippingForm.
    const ShippingForm form = document ? ShippingForm::fromDocument(*document) : ShippingForm();
    m_enabled->setChecked(form.enabled);
    setFieldText(m_title, form.title);
    setFieldText(m_subtitle, form.subtitle);
    m_hasSubtitle->setChecked(form.hasSubtitle);
    m_amount->setText(displayNumber(form.amount));
    const bool taxes[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 0; n < 3; ++n)
        m_taxes[n]->setChecked(taxes[n]);
    // The note starts empty on every opening, whatever the document holds.
    setFieldText(m_note, QString());
    prepareFrame();
}

std::optional<ShippingForm> ShippingPopover::readForm()
{
    // The amount is read first, so a bad amount returns before any other field is read.
    const std::optional<float> amount = readNumberField(m_amount, m_hint, localizedString("Amount"));
    if (!amount) {
        // This goes back to the first page, where the amount field sits.
        m_tabs->setCurrentIndex(0);
        return std::nullopt;
    }
    ShippingForm form;
    form.enabled = m_enabled->isChecked();
    form.title = fieldText(m_title);
    form.subtitle = fieldText(m_subtitle);
    // Anything other than Unchecked counts as on, so a partially checked box reads as true.
    form.hasSubtitle = m_hasSubtitle->checkState() != Qt::Unchecked;
    form.amount = *amount;
    form.tax1 = m_taxes[0]->checkState() != Qt::Unchecked;
    form.tax2 = m_taxes[1]->checkState() != Qt::Unchecked;
    form.tax3 = m_taxes[2]->checkState() != Qt::Unchecked;
    form.note = fieldText(m_note);
    return form;
}

} // namespace keft
