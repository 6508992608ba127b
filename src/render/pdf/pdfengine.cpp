#include "render/pdf/pdfengine.h"

#include "records/helpers/exportfile.h"
#include "render/pdf/localonlyinterceptor.h"
#include "render/pdf/printonlypage.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace keft {

namespace {

// setHtml hands the page over as a percent-encoded data URL, which the engine refuses above 2 MB.
constexpr qsizetype kMaxDataUrlSize = 2 * 1024 * 1024;
constexpr qsizetype kDataUrlPrefixSize = sizeof("data:text/html;charset=UTF-8,") - 1;
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'
        || c == '_' || c == '~';
}

// Markup and non-ASCII text take three characters a byte in the data URL, so the page's own size is not enough
// to know whether it passes.
bool passesInline(const QByteArray &utf8)
{
    if (utf8.size() > kMaxDataUrlSize)
        return false;
    qsizetype urlSize = kDataUrlPrefixSize;
    for (const char c : utf8)
        urlSize += isUnreserved(c) ? 1 : 3;
    return urlSize <= kMaxDataUrlSize;
}

// The page is read as UTF-8 whatever it declares, as setHtml would read it: a byte order mark outranks any
// charset a design names, and it does not count as content before the doctype.
QByteArray stagedBytes(const QString &html)
{
    QByteArray bytes = html.toUtf8();
    if (!bytes.startsWith(kUtf8Bom))
        bytes.prepend(kUtf8Bom);
    return bytes;
}

// Beside the working files, so that the page's relative references resolve as they would inline.
std::unique_ptr<QTemporaryFile> stagePage(const QString &folder, const QString &html, QString *error)
{
    const QByteArray bytes = stagedBytes(html);
    auto file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.keft-page-XXXXXX.html"));
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush()) {
        *error = file->errorString();
        return nullptr;
    }
    file->close();
    return file;
}

// A page that only goes where it is sent: a design's meta refresh or link cannot replace the document
// between its load and its print.
class DocumentPage final : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    void expectLoad() { m_expectLoad = true; }

protected:
    bool acceptNavigationRequest(const QUrl &, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return false;
        return std::exchange(m_expectLoad, false);
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int, const QString &) override {}

private:
    bool m_expectLoad = false;
};

// A working PDF is made anew with every rendering from records the store holds, so a power cut can cost it but
// never the user's data: it is written whole under a temporary name beside it and renamed over the old one,
// without waiting for the disk.
bool writeWorkingPdf(const QString &path, const QByteArray &pdf, QString *error)
{
    QTemporaryFile file(QFileInfo(path).absolutePath() + QStringLiteral("/.keft-pdf-XXXXXX"));
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    // Not QFile::rename, which refuses to replace a file: this one replaces it in one step.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    file.setAutoRemove(false);
    return true;
}

// Whole or not at all, under a temporary name; an export waits for the disk only when it replaces a file. Exports
// go to Keft's working folder, where another program picks them up: they are Keft's files, the user's alone.
bool writePdf(const PdfJob &job, const QByteArray &pdf, QString *error)
{
    if (job.isExport)
        return writeExportFile(job.outputPath, pdf, FileMode::Private, error);
    return writeWorkingPdf(job.outputPath, pdf, error);
}

void applyDocumentSettings(QWebEngineSettings &settings)
{
    settings.setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings.setAttribute(QWebEngineSettings::PrintElementBackgrounds, true);
    settings.setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings.setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings.setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings.setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings.setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings.setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
}

// The engine reads its switches once, when the first profile starts it. Its pages are never on screen, so it
// would treat their renderer as a background tab's and lower its priority: on a busy computer a document's load
// then takes up to twice as long. The user's own switches come first and are kept; the variable is restored so
// that no program started from here inherits ours.
class RendererSwitches
{
public:
    RendererSwitches()
        : m_wasSet(qEnvironmentVariableIsSet(kVariable))
        , m_previous(qgetenv(kVariable))
    {
        QByteArray switches = m_previous.trimmed();
        if (!switches.isEmpty())
            switches += ' ';
        qputenv(kVariable, switches + "--disable-renderer-backgrounding");
    }
    ~RendererSwitches()
    {
        if (m_wasSet)
            qputenv(kVariable, m_previous);
        else
            qunsetenv(kVariable);
    }
    RendererSwitches(const RendererSwitches &) = delete;
    RendererSwitches &operator=(const RendererSwitches &) = delete;

private:
    static constexpr const char *kVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
    bool m_wasSet;
    QByteArray m_previous;
};

} // namespace

struct PdfEngine::Slot
{
    enum State { Idle, Loading, Printing };

    std::unique_ptr<DocumentPage> page;
    State state = Idle;
    quint64 jobId = 0;
    bool cancelled = false;
    PdfJob job;
    Done done;
    std::unique_ptr<QTemporaryFile> staged; // the page the engine loads
    QTimer watchdog;
};

PdfEngine::PdfEngine(QObject *parent)
    : QObject(parent)
{
}

QWebEngineProfile &PdfEngine::profile()
{
    // Made with the first page: the first profile starts the whole HTML engine, which takes long, and the
    // application holds its PDF engine from its start on.
    if (!m_profile) {
        {
            const RendererSwitches switches;
            m_profile = std::make_unique<QWebEngineProfile>(); // no storage name: off the record, nothing on disk
        }
        auto *interceptor = new LocalOnlyInterceptor(m_profile.get());
        m_profile->setUrlRequestInterceptor(interceptor);
        m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        applyDocumentSettings(*m_profile->settings());
    }
    return *m_profile;
}

PdfEngine::~PdfEngine()
{
    // The profile must see every page of it deleted first.
    for (auto &slot : m_slots)
        slot->page.reset();
    for (const QPointer<QWebEnginePage> &page : m_discarded)
        delete page.data();
}

quint64 PdfEngine::render(PdfJob job, Done done)
{
    const quint64 id = ++m_lastId;
    m_queue.push_back({id, std::move(job), std::move(done)});
    schedulePump();
    return id;
}

void PdfEngine::cancel(quint64 jobId)
{
    auto queued = std::find_if(m_queue.begin(), m_queue.end(), [jobId](const Queued &q) { return q.id == jobId; });
    if (queued != m_queue.end()) {
        Done done = std::move(queued->done);
        m_queue.erase(queued);
        answer(std::move(done), {PdfResult::Cancelled, {}});
        schedulePump();
        return;
    }
    for (auto &slot : m_slots) {
        if (slot->state != Slot::Idle && slot->jobId == jobId && !slot->cancelled) {
            slot->cancelled = true;
            answer(std::move(slot->done), {PdfResult::Cancelled, {}});
        }
    }
}

int PdfEngine::pendingCount() const
{
    const auto running = std::count_if(m_slots.begin(), m_slots.end(),
                                       [](const auto &slot) { return slot->state != Slot::Idle; });
    return int(m_queue.size() + running);
}

void PdfEngine::setMaxPages(int count)
{
    m_maxPages = std::max(1, count);
    schedulePump();
}

void PdfEngine::setTimeout(int msecs)
{
    m_timeoutMsecs = std::max(1, msecs);
}

void PdfEngine::warmUp()
{
    // A job without an output path only loads; like any job it keeps its page until the load has ended, so
    // that no document's load is mistaken for it.
    if (m_slots.empty() && m_queue.empty())
        render({QString(), QDir::tempPath(), QPageLayout(), QString()}, nullptr);
}

bool PdfEngine::hasFreeSlot() const
{
    return int(m_slots.size()) < m_maxPages
        || std::any_of(m_slots.begin(), m_slots.end(), [](const auto &slot) { return slot->state == Slot::Idle; });
}

PdfEngine::Slot &PdfEngine::freeSlot()
{
    // Prefer a slot whose page is already running.
    for (auto &slot : m_slots)
        if (slot->state == Slot::Idle && slot->page)
            return *slot;
    for (auto &slot : m_slots)
        if (slot->state == Slot::Idle)
            return *slot;
    auto &slot = m_slots.emplace_back(std::make_unique<Slot>());
    slot->watchdog.setSingleShot(true);
    Slot *raw = slot.get();
    connect(&slot->watchdog, &QTimer::timeout, this, [this, raw] {
        finish(*raw, {PdfResult::Failed, tr("The document took too long to load and print.")}, true);
    });
    return *slot;
}

QWebEnginePage &PdfEngine::pageOf(Slot &slot)
{
    if (!slot.page) {
        slot.page = std::make_unique<DocumentPage>(&profile());
        Slot *raw = &slot;
        QWebEnginePage *page = slot.page.get();
        connect(page, &QWebEnginePage::loadFinished, this, [this, raw, page](bool ok) {
            if (raw->page.get() == page)
                onLoadFinished(*raw, ok);
        });
        connect(page, &QWebEnginePage::renderProcessTerminated, this, [this, raw, page] {
            if (raw->page.get() == page && raw->state != Slot::Idle)
                finish(*raw, {PdfResult::Failed, tr("The document renderer stopped.")}, true);
        });
    }
    return *slot.page;
}

void PdfEngine::start(Slot &slot, Queued queued)
{
    slot.state = Slot::Loading;
    slot.jobId = queued.id;
    slot.cancelled = false;
    slot.job = std::move(queued.job);
    slot.done = std::move(queued.done);
    slot.watchdog.start(m_timeoutMsecs);

    if (!slot.job.layout.isValid() && !slot.job.outputPath.isEmpty()) {
        // The engine would never answer such a print.
        finish(slot, {PdfResult::Failed, tr("No paper to print the document on.")}, false);
        return;
    }
    auto &page = static_cast<DocumentPage &>(pageOf(slot));
    const QString folder = QDir(slot.job.baseFolder).absolutePath();
    const QString html = printOnlyPage(slot.job.html);
    // Every page loads from a staged file. A data URL costs more than the whole load of a long document (it is
    // copied and parsed several times on its way to the renderer), and switching a page between data URLs and
    // files moves it to another renderer, whose first print is slow.
    QString reason;
    slot.staged = stagePage(folder, html, &reason);
    if (slot.staged) {
        page.expectLoad();
        page.load(QUrl::fromLocalFile(slot.staged->fileName()));
        return;
    }
    // A folder that cannot take the file still prints what fits in a data URL.
    if (passesInline(html.toUtf8())) {
        page.expectLoad();
        page.setHtml(html, QUrl::fromLocalFile(folder + QLatin1Char('/')));
        return;
    }
    finish(slot, {PdfResult::Failed, tr("The page could not be staged for loading: %1").arg(reason)}, false);
}

void PdfEngine::onLoadFinished(Slot &slot, bool ok)
{
    if (slot.state != Slot::Loading)
        return;
    if (!ok) {
        finish(slot, {PdfResult::Failed, tr("The document page could not be loaded.")}, false);
        return;
    }
    if (slot.job.outputPath.isEmpty() || slot.cancelled) {
        finish(slot, {PdfResult::Written, {}}, false); // nobody waits for this answer
        return;
    }
    slot.state = Slot::Printing;
    QPointer<PdfEngine> self(this);
    const quint64 id = slot.jobId;
    slot.page->printToPdf(
        [self, id](const QByteArray &pdf) {
            if (self)
                self->onPrinted(id, pdf);
        },
        slot.job.layout);
}

void PdfEngine::onPrinted(quint64 jobId, const QByteArray &pdf)
{
    auto found = std::find_if(m_slots.begin(), m_slots.end(), [jobId](const auto &slot) {
        return slot->state == Slot::Printing && slot->jobId == jobId;
    });
    if (found == m_slots.end())
        return; // the watchdog or a crash has already ended it
    Slot &slot = **found;
    if (slot.cancelled) {
        finish(slot, {PdfResult::Cancelled, {}}, false);
        return;
    }
    if (pdf.isEmpty()) {
        finish(slot, {PdfResult::Failed, tr("The document could not be printed.")}, false);
        return;
    }
    QString error;
    if (!writePdf(slot.job, pdf, &error)) {
        finish(slot, {PdfResult::Failed, tr("The PDF file could not be written: %1").arg(error)}, false);
        return;
    }
    finish(slot, {PdfResult::Written, {}}, false);
}

void PdfEngine::finish(Slot &slot, PdfResult result, bool discardPage)
{
    slot.watchdog.stop();
    slot.staged.reset();
    slot.state = Slot::Idle;
    slot.jobId = 0;
    slot.job = {};
    if (!slot.cancelled)
        answer(std::move(slot.done), std::move(result));
    slot.done = nullptr;
    slot.cancelled = false;
    if (discardPage && slot.page) {
        // Possibly inside one of the page's own signals: let it return first.
        QWebEnginePage *page = slot.page.release();
        page->disconnect(this);
        m_discarded.emplace_back(page);
        page->deleteLater();
    }
    schedulePump();
}

void PdfEngine::answer(Done done, PdfResult result)
{
    if (!done)
        return;
    QMetaObject::invokeMethod(
        this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}

void PdfEngine::schedulePump()
{
    if (std::exchange(m_pumpScheduled, true))
        return;
    QMetaObject::invokeMethod(this, &PdfEngine::pump, Qt::QueuedConnection);
}

void PdfEngine::pump()
{
    m_pumpScheduled = false;
    std::erase_if(m_discarded, [](const QPointer<QWebEnginePage> &page) { return page.isNull(); });
    while (!m_queue.empty() && hasFreeSlot()) {
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        start(freeSlot(), std::move(next));
    }
    if (pendingCount() == 0)
        emit idle();
}

} // namespace keft
