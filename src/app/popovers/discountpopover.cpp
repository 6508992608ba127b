/*
 * Shows the discount settings of the current invoice and writes them back. Each show that the
 * program asks for refills the fields through prepare. OK calls closeDiscountPopover, which
 * refuses a value that is no number. Otherwise it writes every field through m_perform into the
 * invoice inside an undo step, then rearranges the invoice list and recomputes the document. The
 * closed signal is sent by Cancel at once, and by OK only after the value was accepted.
 */
#include "app/popovers/discountpopover.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/formparts.h"
#include "app/popovers/typednumber.h"
#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <cmath>

namespace keft {

DiscountPopover::DiscountPopover(Session &session, Perform perform, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_perform(std::move(perform))
    , m_kind(new QComboBox)
    , m_hint(makeHint(this))
{
    setObjectName(QStringLiteral("discountPopoverContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeading(localizedString("Discount"), this));
    auto *form = makeForm();
    layout->addLayout(form);
    m_enabled = addCheckRow(form, "discountPopoverEnabledButton", QT_TR_NOOP("Give a discount"));
    m_kind->setObjectName(QStringLiteral("discountPopoverKindPopUp"));
    m_kind->setAccessibleName(localizedString("Kind"));
    // The order matters: index 0 is a fixed amount and index 1 a percentage, as prepare and
    // closeDiscountPopover read it.
    m_kind->addItems({localizedString("Fixed amount"), localizedString("Percentage")});
    form->addRow(localizedString("Kind") + QLatin1Char(':'), m_kind);
    m_value = addNumberRow(form, "discountPopoverValueView", "Value");
    m_title = addTextRow(form, "discountPopoverTitleView", QT_TR_NOOP("Title"));
    m_subtitle = addTextRow(form, "discountPopoverSubtitleView", QT_TR_NOOP("Subtitle"));
    m_hasSubtitle = addCheckRow(form, "discountPopoverHasSubtitleButton", QT_TR_NOOP("Show subtitle"));
    layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = makeButton("discountPopoverOKButton", "OK", this);
    // makeButton turns auto-default off, so this is the one button that Return presses.
    ok->setDefault(true);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton("discountPopoverCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    // On a refused value the popover stays open and the hint explains why.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (closeDiscountPopover())
            emit closed();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &DiscountPopover::closed);
    layout->addWidget(buttons);
    setMinimumWidth(340);
}

void DiscountPopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show sent by the window system, such as on restoring the window, keeps what the user has
    // typed; only a show from the program refills the fields.
    if (!event->spontaneous())
        prepare();
}

void DiscountPopover::prepare()
{
    const Record *document = m_session.currentInvoice();
    // With no current invoice the fields keep what they showed last.
    if (!document)
        return;
    // Any nonzero kind counts as a percentage.
    const bool percentage = document->integer(attr::discountKind) != 0;
    m_enabled->setChecked(document->flag(attr::isDiscountEnabled));
    m_kind->setCurrentIndex(percentage ? 1 : 0);
    // The percentage is kept as a fraction; the user reads and types it in per cent.
    m_value->setText(percentage ? displayNumber(document->real(attr::discountPercent) * 100)
                                : displayNumber(document->real(attr::discountAmount)));
    setFieldText(m_title, document->text(attr::discountTitle));
    setFieldText(m_subtitle, document->text(attr::discountSubtitle));
    m_hasSubtitle->setChecked(document->flag(attr::hasDiscountSubtitle));
    m_hint->hide();
}

bool DiscountPopover::closeDiscountPopover()
{
    const std::optional<float> value = readNumberField(m_value, m_hint, localizedString("Value"));
    // With no number, nothing is written and false keeps the popover open.
    if (!value)
        return false;
    m_hint->hide();
    // The fields are read when the closure runs, not when OK was clicked.
    m_perform([this, value] {
        // The invoice is looked up again inside the closure and skipped if it is gone.
        Record *document = m_session.currentInvoice();
        if (!document)
            return;
        // The step lives to the end of the block, so all writes below belong to it.
        UndoStep step(m_session.context());
        const bool percentage = m_kind->currentIndex() == 1;
        document->setValue(attr::isDiscountEnabled, m_enabled->isChecked());
        document->setValue(attr::discountKind, percentage ? 1 : 0);
        if (percentage)
            document->setValue(attr::discountPercent, std::round(double(*value) * 100.0) / 10000.0);
        else
            document->setValue(attr::discountAmount, *value);
        document->setValue(attr::discountTitle, fieldText(m_title));
        document->setValue(attr::discountSubtitle, fieldText(m_subtitle));
        document->setValue(attr::hasDiscountSubtitle, m_hasSubtitle->isChecked());
        // The invoice list is rearranged first, then the document is recomputed with the new
        // discount.
        m_session.invoicesController.rearrange();
        calculateInvoice(m_session, *document);
    });
    return true;
}

} // namespace keft
