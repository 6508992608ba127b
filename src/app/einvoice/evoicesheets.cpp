/*
 * Drives the two e-invoice dialogs of the main window. The generate sheet offers saving or mailing
 * the XML, and the details sheet edits the buyer fields of the current invoice. Toolbar and menu
 * actions open them. Both check the current invoice, which may have changed between steps, and
 * refuse sent invoices. Work after a sheet closes runs through the session scheduler after short
 * delays, so the sheet has gone before a save panel or the mail program appears. The details sheet
 * can chain into the generate sheet by scheduling its opening and then its action.
 */
#include "app/einvoice/evoicesheets.h"

#include "app/mainwindow.h"
#include "exchange/einvoice/evoicerequirements.h"
#include "exchange/mail/mailer.h"
#include "records/calc/invoicecalculation.h"
#include "records/calc/undostep.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/store/record.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

// The attribute is held by reference, so the table relies on the attribute constants living for
// the whole program.
struct FieldEntry
{
    const QString &attribute;
    const char *label;
};

// The order here is the order of the line edits and of detailFields(), and index i pairs them in
// fillDetails and closeEvoiceDetailsSheet.
const FieldEntry kDetailFields[] = {{attr::emailAddress, QT_TR_NOOP("Mail Address")},
                                    {attr::evoiceLegalName, QT_TR_NOOP("Legal Name")},
                                    {attr::customerVATID, QT_TR_NOOP("VAT ID")},
                                    {attr::evoiceCurrency, QT_TR_NOOP("Currency")},
                                    {attr::evoiceTaxScheme, QT_TR_NOOP("Tax Scheme")},
                                    {attr::evoiceCountryCode, QT_TR_NOOP("Country Code")},
                                    {attr::evoiceStreet, QT_TR_NOOP("Street")},
                                    {attr::evoicePostalCode, QT_TR_NOOP("Postal Code")},
                                    {attr::evoiceCity, QT_TR_NOOP("City")}};

QPushButton *addButton(QHBoxLayout *row, const char *name, const char *text, QWidget *parent)
{
    auto *button = new QPushButton(localizedString(text), parent);
    // The object name identifies the button independently of its translated text.
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(button->text());
    row->addWidget(button);
    return button;
}

// Runs `task` on the main loop after `seconds` while `owner` lives.
void later(Session &session, double seconds, QObject *owner, std::function<void()> task)
{
    session.services().scheduler.schedule(seconds, std::move(task), owner);
}

} // namespace

EvoiceSheets::EvoiceSheets(MainWindow &window, Session &session, Mailer &mailer, QString workingFolder,
                           QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_session(session)
    , m_mailer(mailer)
    , m_workingFolder(std::move(workingFolder))
{
    // Both sheets exist before any action can fire, so the slots never meet a null dialog.
    buildGenerateSheet();
    buildDetailsSheet();
    connect(m_window.actions().action(ActionId::evoiceActionToolbar), &QAction::triggered, this,
            &EvoiceSheets::evoiceActionToolbar);
    connect(m_window.actions().action(ActionId::openEnvoiceDetailsSheet), &QAction::triggered, this,
            &EvoiceSheets::openEnvoiceDetailsSheet);
    connect(m_window.actions().action(ActionId::openXinvoiceDetailsSheet), &QAction::triggered, this,
            &EvoiceSheets::openXinvoiceDetailsSheet);
}

bool EvoiceSheets::eventFilter(QObject *watched, QEvent *event)
{
    // The generate sheet's own close button ends it and brings it back at once: only its buttons dismiss it.
    if (watched == m_generate && event->type() == QEvent::Close && m_generate->isVisible()) {
        event->ignore();
        closeEvoiceGenerateSheet();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

const QStringList &EvoiceSheets::detailFields()
{
    // Built once on first use from kDetailFields.
    static const QStringList fields = [] {
        QStringList names;
        for (const FieldEntry &row : kDetailFields)
            names << row.attribute;
        return names;
    }();
    return fields;
}

EvoiceEnvironment EvoiceSheets::environment()
{
    const Services &services = m_session.services();
    return EvoiceEnvironment{m_session.defaults(), services.clock, services.alerts, services.filePanels, services.log,
                             m_workingFolder, [this](Record &invoice) {
                                 m_session.invoicesController.rearrange();
                                 calculateInvoice(m_session, invoice);
                             }};
}

void EvoiceSheets::buildGenerateSheet()
{
    m_generate = new QDialog(&m_window);
    m_generate->setObjectName(QStringLiteral("generateEvoiceSheet"));
    m_generate->setWindowTitle(localizedString("E-Invoice"));
    m_generate->setAccessibleName(m_generate->windowTitle());
    // Window modality blocks only the main window, and open() returns at once instead of running a
    // nested loop.
    m_generate->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(m_generate);
    auto *heading = new QLabel(localizedString("Create an E-Invoice (XRechnung) of this invoice."), m_generate);
    heading->setWordWrap(true);
    layout->addWidget(heading);
    auto *row = new QHBoxLayout;
    QPushButton *cancel = addButton(row, "cancelEvoiceGenerateSheet:", "Cancel", m_generate);
    row->addStretch();
    QPushButton *save = addButton(row, "exportEvoiceAction:", QT_TR_NOOP("Save XML File…"), m_generate);
    QPushButton *mail = addButton(row, "mailEvoiceAction:", QT_TR_NOOP("Send per Mail…"), m_generate);
    mail->setDefault(true);
    layout->addLayout(row);
    // The filter is what turns the sheet's own close request into closeEvoiceGenerateSheet.
    m_generate->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this, &EvoiceSheets::cancelEvoiceGenerateSheet);
    connect(save, &QPushButton::clicked, this, &EvoiceSheets::exportEvoiceAction);
    connect(mail, &QPushButton::clicked, this, &EvoiceSheets::mailEvoiceAction);
}

void EvoiceSheets::buildDetailsSheet()
{
    m_details = new QDialog(&m_window);
    m_details->setObjectName(QStringLiteral("eInvoiceDetailsSheet"));
    m_details->setWindowTitle(localizedString("E-Invoice Details"));
    m_details->setAccessibleName(m_details->windowTitle());
    m_details->setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(m_details);
    auto *heading = new QLabel(localizedString("The buyer's information of this invoice's E-Invoice:"), m_details);
    layout->addWidget(heading);
    auto *form = new QFormLayout;
    for (const FieldEntry &row : kDetailFields) {
        auto *field = new QLineEdit(m_details);
        // Naming each edit after its attribute ties the widget to the field it edits.
        field->setObjectName(row.attribute);
        field->setAccessibleName(localizedString(row.label));
        m_detailEdits.append(field);
        form->addRow(localizedString(row.label) + QLatin1Char(':'), field);
    }
    layout->addLayout(form);
    auto *row = new QHBoxLayout;
    QPushButton *cancel = addButton(row, "cancelEvoiceDetailsSheet:", "Cancel", m_details);
    row->addStretch();
    QPushButton *save = addButton(row, "exportEvoiceActionFromDetails:", QT_TR_NOOP("Save XML File…"), m_details);
    QPushButton *mail = addButton(row, "sendEvoiceActionFromDetails:", QT_TR_NOOP("Send per Mail…"), m_details);
    QPushButton *ok = addButton(row, "closeEvoiceDetailsSheet:", "OK", m_details);
    ok->setDefault(true);
    layout->addLayout(row);
    // The width is fixed at 460 and the height follows the form's hint.
    m_details->resize(460, m_details->sizeHint().height());
    connect(cancel, &QPushButton::clicked, this, &EvoiceSheets::cancelEvoiceDetailsSheet);
    connect(save, &QPushButton::clicked, this, &EvoiceSheets::exportEvoiceActionFromDetails);
    connect(mail, &QPushButton::clicked, this, &EvoiceSheets::sendEvoiceActionFromDetails);
    connect(ok, &QPushButton::clicked, this, &EvoiceSheets::closeEvoiceDetailsSheet);
    // Whichever way the sheet ends (code 0 or 1), the button that opened it is usable again.
    connect(m_details, &QDialog::finished, this, [this] { m_window.tabs().evoiceDetails->setEnabled(true); });
}

bool EvoiceSheets::refusedWhenSent()
{
    // No current invoice counts as refused, but without an alert.
    if (!m_session.currentInvoice())
        return true;
    if (!m_session.isCurrentInvoiceSent())
        return false;
    m_session.services().alerts.runModal(
        {localizedString("Error!"),
         localizedString("The selected invoice is marked as already sent. If you really need to make changes, please "
                         "set its status back to 'Created' first. Then you will also be able to resend the modified "
                         "invoice."),
         {QStringLiteral("OK")}});
    // The edit button is enabled so the user can follow the alert's advice and change the status.
    m_window.tabs().editItem->setEnabled(true);
    return true;
}

void EvoiceSheets::evoiceActionToolbar()
{
    // Pending edits are committed first so the possibility check sees them.
    m_window.commitEditing();
    Record *invoice = m_session.currentInvoice();
    if (!invoice)
        return;
    QString failure;
    if (isEvoiceActionPossible(*invoice, environment(), &failure))
        openEnvoiceGenerateSheet();
    else
        showEvoiceActionErrorAlert(m_session.services().alerts, failure);
}

void EvoiceSheets::openEnvoiceGenerateSheet()
{
    m_session.services().log.line(QStringLiteral("openEnvoiceGenerateSheet"));
    if (refusedWhenSent())
        return;
    m_generate->open();
}

void EvoiceSheets::closeEvoiceGenerateSheet()
{
    // Accepting ends the sheet and emits finished; open() then shows it again, so a close request
    // leaves it on screen.
    m_generate->accept();
    m_generate->open();
}

void EvoiceSheets::cancelEvoiceGenerateSheet()
{
    m_generate->reject();
}

void EvoiceSheets::exportEvoiceAction()
{
    // The sheet is dismissed now, and the export waits 0.35 seconds. The invoice is looked up
    // again when the export runs, and the list criteria are refreshed even if no invoice remains.
    m_generate->accept();
    later(m_session, 0.35, this, [this] {
        if (Record *invoice = m_session.currentInvoice())
            keft::exportEvoiceAction(*invoice, environment());
        m_window.changedInvoiceCriteria();
    });
}

void EvoiceSheets::mailEvoiceAction()
{
    m_generate->accept();
    Record *invoice = m_session.currentInvoice();
    if (!invoice)
        return;
    // The XML is written now, while the current invoice is known. Only the mail hand-off is
    // delayed, and the path is copied into the closure.
    const std::optional<QString> path = writeEvoiceForMail(*invoice, environment());
    if (!path)
        return;
    later(m_session, 0.36, this, [this, xmlPath = *path] { sendEvoicePerMailApp(xmlPath); });
}

void EvoiceSheets::sendEvoicePerMailApp(const QString &xmlPath)
{
    Record *invoice = m_session.currentInvoice();
    if (!invoice)
        return;
    m_mailer.handOff(mailMessage(*invoice, m_session.defaults(), xmlPath),
                     [this, invoice](bool handedOver) {
                         // The selection may have moved on while the mail program started.
                         if (handedOver && m_session.context()
                             && m_session.context()->fetchAll(QStringLiteral("Invoice")).contains(invoice)) {
                             markEvoiceSent(*invoice, environment());
                             m_window.changedInvoiceCriteria();
                         }
                         emit mailHandedOut(handedOver);
                     });
}

void EvoiceSheets::fillDetails()
{
    Record *invoice = m_session.currentInvoice();
    // Without a current invoice every field is cleared.
    for (qsizetype i = 0; i < m_detailEdits.size(); ++i)
        m_detailEdits[i]->setText(invoice ? invoice->text(detailFields()[i]) : QString());
}

void EvoiceSheets::openEnvoiceDetailsSheet()
{
    m_window.commitEditing();
    if (refusedWhenSent())
        return;
    fillDetails();
    // The opening button stays disabled until the sheet's finished signal re-enables it.
    m_window.tabs().evoiceDetails->setEnabled(false);
    m_details->open();
}

void EvoiceSheets::openXinvoiceDetailsSheet()
{
    m_session.services().log.line(QStringLiteral("openEInvoiceDetailsSheet"));
    openEnvoiceDetailsSheet();
}

void EvoiceSheets::closeEvoiceDetailsSheet()
{
    Record *invoice = m_session.currentInvoice();
    if (invoice && m_session.context()) {
        // All attribute writes below happen while `step` is alive in this block.
        UndoStep step(m_session.context());
        for (qsizetype i = 0; i < m_detailEdits.size(); ++i) {
            const QString &attribute = detailFields()[i];
            const QString value = m_detailEdits[i]->text();
            // Only fields whose text differs are written, so an unchanged sheet sets no values.
            if (invoice->text(attribute) != value)
                invoice->setValue(attribute, value);
        }
    }
    // The sheet is accepted and the criteria refreshed even without an invoice or context.
    m_details->accept();
    m_window.changedInvoiceCriteria();
}

void EvoiceSheets::cancelEvoiceDetailsSheet()
{
    m_details->reject();
}

void EvoiceSheets::exportEvoiceActionFromDetails()
{
    closeEvoiceDetailsSheet();
    later(m_session, 0.36, this, [this] { openEnvoiceGenerateSheet(); });
    // The action runs only if the generate sheet is actually showing by then. If
    // openEnvoiceGenerateSheet refused a sent invoice 0.36 seconds earlier, nothing is exported.
    later(m_session, 0.72, this, [this] {
        if (m_generate->isVisible())
            exportEvoiceAction();
    });
}

void EvoiceSheets::sendEvoiceActionFromDetails()
{
    closeEvoiceDetailsSheet();
    later(m_session, 0.36, this, [this] { openEnvoiceGenerateSheet(); });
    // As with saving, mailing waits until 0.72 seconds and is skipped unless the generate sheet is
    // visible.
    later(m_session, 0.72, this, [this] {
        if (m_generate->isVisible())
            mailEvoiceAction();
    });
}

} // namespace keft
