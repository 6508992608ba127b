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
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

ShippingPopover::ShippingPopover(Session &session, ShippingActions &actions, Perform perform, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_actions(actions)
    , m_perform(std::move(perform))
    , m_tabs(new QTabWidget(this))
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("shippingPopoverContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeading(localizedString("Shipping"), this));
    m_tabs->setObjectName(QStringLiteral("shippingTabView"));
    layout->addWidget(m_tabs);

    auto *page = new QWidget;
    auto *form = makeForm();
    page->setLayout(form);
    m_enabled = addCheckRow(form, "shippingPopoverEnabledButton", QT_TR_NOOP("Charge shipping"));
    m_title = addTextRow(form, "shippingPopoverTitleView", QT_TR_NOOP("Title"));
    m_subtitle = addTextRow(form, "shippingPopoverSubtitleView", QT_TR_NOOP("Subtitle"));
    m_hasSubtitle = addCheckRow(form, "shippingPopoverHasSubtitleButton", QT_TR_NOOP("Show subtitle"));
    m_amount = addNumberRow(form, "shippingPopoverAmountView", "Amount");
    addTaxRows(form, "shippingPopoverTax", m_taxes);
    labelTaxBoxes(m_taxes, session.defaults());
    m_note = addTextRow(form, "shippingPopoverNoteView", QT_TR_NOOP("Note"));
    m_tabs->addTab(page, localizedString("Charge"));

    m_catalogue = new CatalogueTable(session.recentShippingArrayController,
                                     {{attr::title, QStringLiteral("Title")},
                                      {attr::amount, QStringLiteral("Amount")}},
                                     "recentShippingTableView");
    m_catalogue->setDeletion([this] { return m_session.context(); });
    m_tabs->addTab(m_catalogue, localizedString("Catalogue"));
    connect(m_catalogue, &CatalogueTable::taken, this,
            [this] { m_perform([this] { m_actions.selectRecentShipping(); }); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_session.defaults().set(setting::shippingTabViewIndex, index);
    });

    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = makeButton("shippingPopoverOKButton", "OK", this);
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("shippingPopoverCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (const std::optional<ShippingForm> form = readForm())
            m_perform([this, form] { m_actions.closeShippingPopover(*form); });
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { m_actions.cancelShippingPopover(); });
    layout->addWidget(buttons);
    setMinimumWidth(380);
}

void ShippingPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        prepare();
}

void ShippingPopover::prepare()
{
    const Record *document = m_session.currentInvoice();
    const ShippingForm form = document ? ShippingForm::fromDocument(*document) : ShippingForm();
    labelTaxBoxes(m_taxes, m_session.defaults());
    m_enabled->setChecked(form.enabled);
    setFieldText(m_title, form.title);
    setFieldText(m_subtitle, form.subtitle);
    m_hasSubtitle->setChecked(form.hasSubtitle);
    m_amount->setText(displayNumber(form.amount));
    const bool taxes[] = {form.tax1, form.tax2, form.tax3};
    for (int n = 0; n < 3; ++n)
        m_taxes[n]->setChecked(taxes[n]);
    setFieldText(m_note, QString());
    m_hint->hide();
    m_catalogue->searchField()->clear();
    m_tabs->setCurrentIndex(m_session.defaults().value(setting::shippingTabViewIndex) == 1 ? 1 : 0);
}

std::optional<ShippingForm> ShippingPopover::readForm()
{
    const std::optional<float> amount = readNumberField(m_amount, m_hint, localizedString("Amount"));
    if (!amount) {
        m_tabs->setCurrentIndex(0);
        return std::nullopt;
    }
    ShippingForm form;
    form.enabled = m_enabled->isChecked();
    form.title = fieldText(m_title);
    form.subtitle = fieldText(m_subtitle);
    form.hasSubtitle = m_hasSubtitle->checkState() != Qt::Unchecked;
    form.amount = *amount;
    form.tax1 = m_taxes[0]->checkState() != Qt::Unchecked;
    form.tax2 = m_taxes[1]->checkState() != Qt::Unchecked;
    form.tax3 = m_taxes[2]->checkState() != Qt::Unchecked;
    form.note = fieldText(m_note);
    return form;
}

} // namespace keft
