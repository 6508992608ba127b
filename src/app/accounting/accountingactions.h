#pragma once

#include "app/accounting/generatingsheet.h"
#include "exchange/accounting/accountingimportpdfs.h"
#include "exchange/accounting/ledvarimportmode.h"
#include "exchange/accounting/ledvarsendto.h"
#include "render/html/htmlbuilder.h"
#include "render/pdf/accountingpdfwriter.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace keft {

class ApplicationControl;
class MainWindow;
class PdfEngine;
class Session;

// The two ways invoices reach the accounting applications, plugged into the main window: the import a keft://
// link asks for (the generating sheet, one PDF per invoice, the list file, the callback, then the end of the
// run), and the File menu's send-to sheet with its hint that sending is obsolete.
class AccountingActions : public QObject
{
    Q_OBJECT
public:
    // `workingFolder` receives the PDFs, the list file and the send-to files; `showMainWindow` brings the main
    // window to the front.
    AccountingActions(MainWindow &window, Session &session, PdfEngine &engine, ApplicationControl &application,
                      QString workingFolder, std::function<void()> showMainWindow, QObject *parent = nullptr);
    ~AccountingActions() override;

    // The request of a "ledvarimport" link: the generating sheet over the main window, then the import.
    void startImportMode(const LedvarRequest &request);
    // Tag 0 Ledvar, any other Brimsell.
    void sendToLedvar(int tag);
    void newLedvarImportHint();

    GeneratingSheet *generatingSheet() const { return m_generating; }

private:
    void endGeneratingSheet();

    MainWindow &m_window;
    Session &m_session;
    std::function<void()> m_showMainWindow;
    HtmlBuilder m_builder;
    AccountingPdfWriter m_writer;
    AccountingImportPdfs m_pdfs;
    LedvarImportMode m_importMode;
    LedvarSendTo m_sendTo;
    QPointer<GeneratingSheet> m_generating;
};

} // namespace keft
