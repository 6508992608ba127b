#pragma once

#include <QPageLayout>
#include <QPointer>
#include <QWidget>

#include <memory>

class QPrinter;
class QProgressBar;
class QPushButton;
class QWebEngineProfile;
class QWebEngineView;

namespace keft {

class LocalOnlyInterceptor;
class ReportDatePopover;
class Session;

// The report of the documents the main list shows: counts, sums and charts as a page in a web view that runs
// the chart script but reaches no network. The main window calls showReportsWindow() from its action
// "showReportsWindow:" and listChanged() whenever its list is arranged anew or its selection changes.
class ReportWindow final : public QWidget
{
    Q_OBJECT
public:
    // `printSettings` is the application's shared print settings; printing the report changes them for the rest
    // of the run.
    ReportWindow(Session &session, QPageLayout &printSettings, QWidget *parent = nullptr);
    ~ReportWindow() override;

    QWebEngineView *reportView() const { return m_view; }

public slots:
    // Hides the window when it is shown; otherwise shows the hint once, then the window, blank and busy, with the
    // report 0.3 s later.
    void showReportsWindow();
    // Blank and busy, then the report 0.3 s later.
    void generateReportAction();
    // The main list changed: the report follows while the window is visible.
    void listChanged();
    void printReport();
    void showDatePopover();

public:
    // Prints the report on `printer` (chosen in the print panel) with the report's margins, which become the
    // shared print settings; printEnded() follows.
    void printReportTo(std::unique_ptr<QPrinter> printer);

signals:
    // The page has loaded (ok: it loaded completely).
    void reportLoaded(bool ok);
    void printEnded(bool ok);

private:
    void startReport();
    void generateReport();
    void printEnd(bool ok);
    void showPrintState(bool on);

    Session &m_session;
    QPageLayout &m_printSettings;
    LocalOnlyInterceptor *m_interceptor;
    QWebEngineProfile *m_profile;
    QWebEngineView *m_view;
    QProgressBar *m_progress;
    QPushButton *m_dateButton;
    QPushButton *m_printButton;
    bool m_showingPrintState = false;
    QPointer<ReportDatePopover> m_popover;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace keft
