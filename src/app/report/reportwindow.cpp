/*
 * Shows and prints a report of the main list's documents in a web view. The view runs on a private
 * profile whose interceptor and settings let the chart script run while the page stays local.
 * Every refresh goes through startReport(): first showing, the Refresh button, a date popover
 * edit, and a list change while the window is visible. startReport() blanks the view, shows the
 * busy indicator and schedules generateReport() 0.3 s later, which loads the generated page.
 * Printing goes from the print panel to printReportTo(), which fits the report's margins to the
 * chosen printer and stores them as the shared print settings. It ends in printEnd(), which resets
 * the print button and emits printEnded().
 */
#include "app/report/reportwindow.h"

#include "app/export/printtofile.h"
#include "app/helpers/namedwebview.h"
#include "app/report/reportdatepopover.h"
#include "records/helpers/exportfile.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "render/html/valueformatter.h"
#include "render/pdf/localonlyinterceptor.h"
#include "render/report/reportgenerator.h"
#include "render/report/reportprintmargins.h"
#include "widgets/busyindicator.h"
#include "widgets/closekeys.h"
#include "widgets/screenfit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace keft {

namespace {

// The object name carries the action string, for example "printReport:", and the label doubles as
// the accessible name.
QPushButton *button(const char *name, const QString &label, QWidget *parent)
{
    auto *b = new QPushButton(label, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(label);
    return b;
}

// The printer's imageable area as the margins arithmetic reads it: from the paper's bottom-left corner.
QRectF imageableFromBottom(const QPrinter &printer)
{
    // Worked example: Letter paper of 612×792 points with minimum margins of left 18, right 18,
    // top 18 and bottom 36 gives the rectangle (18, 36, 576, 738). Its origin uses the bottom
    // margin because y is counted up from the paper's bottom.
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRectPoints();
    const QMarginsF minimum = layout.minimumMargins();
    return QRectF(minimum.left(), minimum.bottom(), paper.width() - minimum.left() - minimum.right(),
                  paper.height() - minimum.top() - minimum.bottom());
}

} // namespace

ReportWindow::ReportWindow(Session &session, QPageLayout &printSettings, QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session), m_printSettings(printSettings)
{
    setObjectName(QStringLiteral("reportWindow"));
    setWindowTitle(localizedString("Report"));
    setAccessibleName(windowTitle());
    closeWithKeys(*this);
    resize(760, 720);

    // The page needs its chart script, but nothing it shows may reach the network.
    m_interceptor = new LocalOnlyInterceptor(this);
    // The window owns this profile, so the interceptor and these settings apply only to the
    // report's page; there is no HTTP cache and no persistent cookies.
    m_profile = new QWebEngineProfile(this);
    m_profile->setUrlRequestInterceptor(m_interceptor);
    m_profile->setHttpCacheType(QWebEngineProfile::NoCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    QWebEngineSettings *settings = m_profile->settings();
    // Scripts stay on for the charts. The other attributes shut off remote and file access,
    // plugins, DNS prefetch and hyperlink auditing, and turn on printing of element backgrounds.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);

    m_view = new QWebEngineView(this);
    m_view->setObjectName(QStringLiteral("reportView"));
    nameWebView(*m_view, localizedString("Report"));
    // The page is built on the private profile; a view's default page would use the default
    // profile and bypass the interceptor.
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    // The view's loadFinished is forwarded directly as the reportLoaded() signal, and
    // printFinished from printing through the view goes to printEnd().
    connect(m_view, &QWebEngineView::loadFinished, this, &ReportWindow::reportLoaded);
    connect(m_view, &QWebEngineView::printFinished, this, &ReportWindow::printEnd);

    m_progress = makeBusyIndicator(this, QStringLiteral("progressIndicator"), localizedString("Report"), 120);

    m_dateButton = button("showDatePopover:", localizedString("Date Range"), this);
    auto *refresh = button("generateReportAction:", localizedString("Refresh"), this);
    m_printButton = button("printReport:", localizedString("Print"), this);
    m_printButton->setCheckable(true);
    connect(m_dateButton, &QPushButton::clicked, this, &ReportWindow::showDatePopover);
    connect(refresh, &QPushButton::clicked, this, &ReportWindow::generateReportAction);
    // On its state, not on clicks: a screen reader's "Toggle" flips the state without a click.
    connect(m_printButton, &QPushButton::toggled, this, [this] {
        // Any state flip made by the user starts a print. showPrintState() sets the flag around
        // its own flips, so resetting the button never triggers one.
        if (!m_showingPrintState)
            printReport();
    });

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_dateButton);
    bar->addWidget(refresh);
    bar->addStretch();
    bar->addWidget(m_progress);
    bar->addWidget(m_printButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);
}

// Left to QObject, children are destroyed in creation order, and the profile was created before
// the view; deleting the view here also deletes its child page first.
ReportWindow::~ReportWindow()
{
    // The page must go before the profile it was made with.
    delete m_view;
}

void ReportWindow::showReportsWindow()
{
    // The same action toggles the window: a visible window is hidden and nothing is regenerated.
    if (isVisible()) {
        hide();
        return;
    }
    UserDefaults &settings = m_session.defaults();
    // On the first showing only: after the hint, both ends of the date range are set to the same
    // moment from the session clock, and the flag keeps this from happening again.
    if (!settings.value(setting::isReportHintShown)) {
        m_session.services().alerts.runModal(
            {localizedString("Hint!"),
             localizedString("The report is bound to the arranged invoices in Keft's main window. This means you can, "
                             "for example, search for a client and therefore see the report just for this single "
                             "client or you can pre-filter all your invoices to see a report only for overdue "
                             "invoices."),
             {QStringLiteral("OK")}});
        const QDateTime now = m_session.services().clock.now();
        settings.set(setting::reportDateL, now);
        settings.set(setting::reportDateR, now);
        settings.set(setting::isReportHintShown, true);
    }
    // The report is rebuilt on every opening, because listChanged() ignores changes made while the
    // window is hidden.
    startReport();
    centreOnScreen(*this);
    show();
    raise();
    activateWindow();
}

void ReportWindow::generateReportAction()
{
    startReport();
}

void ReportWindow::listChanged()
{
    // A hidden window skips the work; the next showReportsWindow() regenerates the report.
    if (isVisible())
        startReport();
}

void ReportWindow::startReport()
{
    // Hidden, the view shows nothing; so the only page it loads is a report, and reportLoaded() is its load.
    m_view->hide();
    m_progress->show();
    // The 0.3 s delay lets the blank view and the busy indicator appear before the report is
    // generated.
    m_session.services().scheduler.schedule(0.3, [this] { generateReport(); }, this);
}

void ReportWindow::generateReport()
{
    const QString page = generateReportPage(m_session, userLocaleName());
    m_progress->hide();
    // A null page means no report was produced: the indicator goes away and the view stays hidden.
    // An empty but non-null page still loads.
    if (page.isNull())
        return;
    m_view->show();
    m_view->setHtml(page);
}

void ReportWindow::printReport()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The panel opens with the shared settings, so the paper and margins of the last report print
    // are proposed again.
    printer->setPageLayout(m_printSettings);
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("printPanel"));
    if (dialog.exec() != QDialog::Accepted) {
        // A cancelled panel leaves the button unchecked without starting another print.
        showPrintState(false);
        return;
    }
    printReportTo(std::move(printer));
}

void ReportWindow::printReportTo(std::unique_ptr<QPrinter> printer)
{
    QPageLayout layout = printer->pageLayout();
    layout.setUnits(QPageLayout::Point);
    // In standard mode, margins are checked against the printer's minimum margins, which is why
    // the imageable area goes into the calculation.
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(reportPrintMargins(imageableFromBottom(*printer), layout.fullRectPoints().size()));
    printer->setPageLayout(layout);
    // Writing back to the shared settings makes the next print panel in this run start from this
    // paper and these margins.
    m_printSettings = layout;
    if (printsToPdfFile(*printer)) {
        // The page's own PDF, whose text stays text: the view prints onto a printer in pictures.
        m_view->page()->printToPdf(
            [this, file = printer->outputFileName()](const QByteArray &pdf) {
                // An empty byte array means the page produced no PDF; this failure and a failed
                // write both reach printEnd() as false.
                printEnd(!pdf.isEmpty() && writeExportFile(file, pdf, FileMode::UsersChoice, nullptr));
            },
            layout, chosenPages(*printer));
        return;
    }
    // The view prints in the background: the printer lives until the next print.
    m_printer = std::move(printer);
    // Completion arrives through printFinished, which the constructor connects to printEnd().
    m_view->print(m_printer.get());
}

void ReportWindow::showDatePopover()
{
    // The button toggles the popover. It is created once and kept; because m_popover is a
    // QPointer, a destroyed popover is rebuilt on the next click.
    if (m_popover && m_popover->isVisible()) {
        m_popover->close();
        return;
    }
    if (!m_popover) {
        m_popover = new ReportDatePopover(m_session.defaults(), this);
        // Each range edit regenerates the report the same way the Refresh button does.
        connect(m_popover, &ReportDatePopover::rangeChanged, this, &ReportWindow::generateReportAction);
    }
    m_popover->showBelow(m_dateButton);
}

void ReportWindow::showPrintState(bool on)
{
    m_showingPrintState = true;
    m_printButton->setChecked(on);
    m_showingPrintState = false;
}

void ReportWindow::printEnd(bool ok)
{
    // Every end of printing, whether it succeeded or failed, leaves the button checked before the
    // signal goes out.
    showPrintState(true);
    emit printEnded(ok);
}

} // namespace keft
