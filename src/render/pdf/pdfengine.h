#pragma once

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QWebEngineProfile;
class QWebEnginePage;

namespace keft {

// One document page to turn into a PDF file.
struct PdfJob
{
    QString html;
    QString baseFolder; // relative references of the page resolve here (the working folder, with the logo)
    QPageLayout layout;
    QString outputPath;
    // A copy of records the store keeps, made again whenever it is asked for: written without waiting for the
    // disk unless it replaces a file (writeExportFile).
    bool isExport = false;
};

struct PdfResult
{
    enum Outcome { Written, Failed, Cancelled };
    Outcome outcome = Failed;
    QString error; // for the log; empty when written

    bool written() const { return outcome == Written; }
};

// The off-screen HTML engine that prints document pages to PDF files. It keeps a few pages of one private,
// off-the-record profile alive and reuses them, so that a rendering after the first costs a load and a print,
// not an engine start. A page prints as soon as it has loaded, never after a guessed delay; a failed load, a
// crashed renderer or the watchdog ends the job as Failed, and a file is only ever written whole (a temporary
// name renamed into place). Document pages run without JavaScript and reach nothing outside the computer.
class PdfEngine : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const PdfResult &)>;

    explicit PdfEngine(QObject *parent = nullptr);
    ~PdfEngine() override;

    // Queues the job; it runs once a page is free. `done` is called exactly once, later, on the main loop.
    quint64 render(PdfJob job, Done done);
    // The job is answered as Cancelled at once; one already printing writes nothing.
    void cancel(quint64 jobId);
    // Jobs queued or still running.
    int pendingCount() const;

    // How many documents load and print side by side.
    void setMaxPages(int count);
    // How long one job may take from the start of its load to the end of its print.
    void setTimeout(int msecs);
    // Starts the engine (its renderer) now, so that the first document the user asks for does not wait for it.
    void warmUp();

signals:
    // Every job has been answered.
    void idle();

private:
    struct Slot;
    struct Queued
    {
        quint64 id;
        PdfJob job;
        Done done;
    };

    QWebEngineProfile &profile();
    Slot &freeSlot();
    bool hasFreeSlot() const;
    QWebEnginePage &pageOf(Slot &slot);
    void start(Slot &slot, Queued queued);
    void onLoadFinished(Slot &slot, bool ok);
    void onPrinted(quint64 jobId, const QByteArray &pdf);
    void finish(Slot &slot, PdfResult result, bool discardPage);
    void answer(Done done, PdfResult result);
    void schedulePump();
    void pump();

    std::unique_ptr<QWebEngineProfile> m_profile; // outlives every page
    std::vector<std::unique_ptr<Slot>> m_slots;
    std::vector<QPointer<QWebEnginePage>> m_discarded;
    std::deque<Queued> m_queue;
    quint64 m_lastId = 0;
    int m_maxPages = 4;
    int m_timeoutMsecs = 30000;
    bool m_pumpScheduled = false;
};

} // namespace keft
