/*
 * Connects the main window's preview, reminder, slip and design actions to rendering the current
 * document. The preview, the reminder and the slip all render into one preview window through one
 * WorkingPdf, while the design sheet renders through another into its own file. Each render starts
 * the window's busy state, builds the HTML from the session, the builder and the reminder and slip
 * sheet texts, and shows the written PDF, or none on failure, when the engine calls back. A signal
 * then reports that the page is shown.
 */
#include "app/preview/previewactions.h"

#include "app/mainwindow.h"
#include "app/mainwindow/textsheet.h"
#include "app/preview/designsheet.h"
#include "widgets/pdfcollectionview.h"
#include "widgets/screenfit.h"
#include "app/preview/previewwindow.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"
#include "render/html/htmlbuilder.h"
#include "render/pdf/workingpdf.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPdfView>
#include <QPushButton>
#include <QScreen>

namespace keft {

SheetTexts sheetTexts(const MainWindow &window)
{
    return {window.reminderSheet()->texts(), window.slipSheet()->texts()};
}

namespace {

void centreAndRaise(QWidget &window)
{
    // A window is centred only when it is not yet shown, so one the user moved stays where it is.
    if (!window.isVisible())
        centreOnScreen(window);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

bool designAvailableOrAlert(Session &session)
{
    // Without a design the alert runs modally and the false answer makes callers stop before
    // rendering.
    if (!currentDesign(session)) {
        session.services().alerts.runModal({localizedString("Error!"),
                                            localizedString("No design available. Please download or create a design."),
                                            {QStringLiteral("OK")}});
        return false;
    }
    return true;
}

PreviewActions::PreviewActions(MainWindow &window, DocumentOutput output, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_output(std::move(output))
    , m_preview(new PreviewWindow(&window))
    , m_designSheet(new DesignSheet(&window))
{
    Session &session = m_output.session;
    const Services &services = session.services();
    const QDir folder(m_output.workingFolder);
    // Each window renders into a file of its own, so one never replaces the page another shows or hands out.
    m_previewPdf = new WorkingPdf(m_output.engine, session.defaults(), services.alerts, services.log,
                                  folder.filePath(QStringLiteral("Preview.pdf")), m_output.workingFolder, this);
    m_templatePdf = new WorkingPdf(m_output.engine, session.defaults(), services.alerts, services.log,
                                   folder.filePath(QStringLiteral("DesignSheet.pdf")), m_output.workingFolder, this);
    // The main window holds this preview pointer until the destructor clears it.
    m_window.setPreviewWindow(m_preview);
    m_designSheet->setWindowModality(Qt::WindowModal);

    auto on = [this](ActionId id, void (PreviewActions::*slot)()) {
        connect(m_window.actions().action(id), &QAction::triggered, this, slot);
    };
    on(ActionId::showPreview, &PreviewActions::showPreview);
    on(ActionId::generateReminder, &PreviewActions::generateReminder);
    on(ActionId::generateSlip, &PreviewActions::generateSlip);
    on(ActionId::showTemplateSheet, &PreviewActions::showTemplateSheet);
    connect(m_designSheet, &DesignSheet::designChosen, this, &PreviewActions::selectDesign);
    connect(m_designSheet, &QDialog::accepted, this, &PreviewActions::closeTemplateSheet);
}

PreviewActions::~PreviewActions()
{
    // Undoes the constructor's setPreviewWindow, so the main window holds no preview once these
    // actions are gone.
    m_window.setPreviewWindow(nullptr);
}

QString PreviewActions::invoiceHTML() const
{
    return invoiceHTMLString(m_output.session, m_output.builder, sheetTexts(m_window));
}

void PreviewActions::showPreview()
{
    m_window.commitEditing();
    if (!designAvailableOrAlert(m_output.session))
        return;
    // The preview action toggles, so a visible preview is closed instead of being rendered again.
    if (m_preview->isVisible()) {
        m_preview->close();
        return;
    }
    centreAndRaise(*m_preview);
    generatePreview();
}

void PreviewActions::generatePreview()
{
    renderIntoPreview(false, false);
}

void PreviewActions::generateReminder()
{
    m_window.commitEditing();
    renderIntoPreview(true, false);
    // The action is made checkable on its first use, then marked checked.
    m_window.actions().action(ActionId::generateReminder)->setCheckable(true);
    m_window.actions().action(ActionId::generateReminder)->setChecked(true);
}

void PreviewActions::generateSlip()
{
    m_window.commitEditing();
    renderIntoPreview(false, true);
    m_window.actions().action(ActionId::generateSlip)->setCheckable(true);
    m_window.actions().action(ActionId::generateSlip)->setChecked(true);
}

void PreviewActions::renderIntoPreview(bool reminder, bool slip)
{
    Session &session = m_output.session;
    // Only the preview itself starts the strip's synchronisation; a reminder or slip leaves it as it is.
    if (!reminder && !slip)
        m_preview->strip()->setObservers();
    // The mode is set in the session before invoiceHTML builds the page from it.
    session.setRenderMode(renderModeFromFlags(reminder, slip));
    session.defaults().set(setting::isMainPreviewAction, true);
    centreAndRaise(*m_preview);
    m_preview->startRendering();
    // The callback tells whether the PDF was written; an empty path makes showPdf clear the view.
    m_previewPdf->createPDF(invoiceHTML(), [this](bool written) {
        m_preview->showPdf(written ? m_previewPdf->pdfPath() : QString());
        emit previewShown();
    });
}

void PreviewActions::showTemplateSheet()
{
    m_window.commitEditing();
    Session &session = m_output.session;
    if (!designAvailableOrAlert(session))
        return;
    QStringList titles;
    for (const Record *design : session.designArrayController.arrangedObjects())
        titles << design->text(attr::title);
    // OK is disabled before the sheet opens. setDesignTitles emits nothing, so selectDesign is
    // called right after to render the current selection.
    m_designSheet->okButton()->setEnabled(false);
    m_designSheet->setDesignTitles(titles, session.designArrayController.selectionIndex());
    m_designSheet->open();
    selectDesign(session.designArrayController.selectionIndex());
}

void PreviewActions::selectDesign(int index)
{
    Session &session = m_output.session;
    // A negative index means nothing is selected, and nothing is rendered.
    if (index < 0)
        return;
    session.designArrayController.setSelectionIndex(index);
    // The choice is saved at once, not only when OK is pressed.
    session.defaults().set(setting::selectedDesign, index);
    m_designSheet->startRendering();
    m_templatePdf->createTemplatePDF(invoiceHTML(), [this](bool written) {
        m_designSheet->showPdf(written ? m_templatePdf->pdfPath() : QString());
        emit templateShown();
    });
}

void PreviewActions::closeTemplateSheet()
{
    // The page is hidden and OK reset, so the next opening starts waiting for its render.
    m_designSheet->hide();
    m_designSheet->okButton()->setEnabled(false);
    m_designSheet->pdfView()->hide();
}

} // namespace keft
