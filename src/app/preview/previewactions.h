#pragma once

#include "app/preview/documentoutput.h"
#include "render/html/rendermode.h"

#include <QObject>

namespace keft {

class DesignSheet;
class MainWindow;
class PreviewWindow;
class WorkingPdf;

// The reminder and slip sheets' fields, which a rendering in those modes shows.
SheetTexts sheetTexts(const MainWindow &window);

// True when there is a design to render with; otherwise tells the user ("No design available") and answers false.
bool designAvailableOrAlert(Session &session);

// The main window's rendering actions: the preview toggle, the reminder and slip renderings into the preview,
// and the design sheet. Each rendering sets the mode that stays in force for the export sheet; the page shows
// as soon as the engine has written it, and a newer rendering supersedes one still under way.
class PreviewActions : public QObject
{
    Q_OBJECT
public:
    PreviewActions(MainWindow &window, DocumentOutput output, QObject *parent = nullptr);
    ~PreviewActions() override;

    PreviewWindow *previewWindow() const { return m_preview; }
    DesignSheet *designSheet() const { return m_designSheet; }

    void showPreview();
    void generatePreview();
    void generateReminder();
    void generateSlip();
    void showTemplateSheet();
    void selectDesign(int index);
    void closeTemplateSheet();

    // The current document's page in the mode in force, with the reminder and slip sheets' texts.
    QString invoiceHTML() const;

signals:
    // A rendering has been shown (written or failed).
    void previewShown();
    void templateShown();

private:
    void renderIntoPreview(bool reminder, bool slip);

    MainWindow &m_window;
    DocumentOutput m_output;
    PreviewWindow *m_preview;
    DesignSheet *m_designSheet;
    WorkingPdf *m_previewPdf;
    WorkingPdf *m_templatePdf;
};

} // namespace keft
