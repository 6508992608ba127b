#include "render/accountbook/accountbook.h"

#include "records/calc/fields.h"
#include "records/calc/listcounts.h"
#include "records/helpers/localizedstring.h"
#include "records/session/listcontroller.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"
#include "render/accountbook/accountbookfonts.h"
#include "render/html/valueformatter.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace keft {

namespace {

constexpr double kSideMargin = 40;
constexpr double kVerticalInset = 3;

// The block's HTML as styled text in the book's family; the sizes, bold and small styles of the HTML stay, and so
// do the light cells. The reader sizes "small" from the text's own font, not from the table's 7 px, so an entry
// table's text starts at the table's size.
constexpr double kTextPoints = 12;
constexpr double kTablePoints = 7;

std::unique_ptr<QTextDocument> styledText(const QString &html, double points = kTextPoints)
{
    auto text = std::make_unique<QTextDocument>();
    text->setUndoRedoEnabled(false);
    QFont font(accountBookFamily());
    font.setPointSizeF(points);
    text->setDefaultFont(font);
    text->setHtml(html);
    return text;
}

PrinterItem block(std::shared_ptr<QTextDocument> text, double topMargin, double bottomMargin,
                  const QColor &background = QColor())
{
    PrinterItem item;
    item.setAttributedString(std::move(text));
    item.setLeftMargin(kSideMargin);
    item.setRightMargin(kSideMargin);
    item.setVerticalInset(kVerticalInset);
    item.setTopMargin(topMargin);
    item.setBottomMargin(bottomMargin);
    item.setBackgroundColor(background);
    return item;
}

// Threads that read and lay out entries. A layout keeps pointers to the fonts of the thread that made it, and a
// thread's fonts go when it ends: so the threads, done with their work, wait until the last of their texts is gone.
class LayoutThreads
{
public:
    LayoutThreads(int count, const std::function<void()> &work)
    {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back(QThread::create([this, work] {
                work();
                std::unique_lock lock(m_mutex);
                ++m_finished;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return m_released; });
            }));
            m_threads.back()->start();
        }
    }

    void waitForWork()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_finished == m_threads.size(); });
    }

    ~LayoutThreads()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
        for (const auto &thread : m_threads)
            thread->wait();
    }

private:
    std::vector<std::unique_ptr<QThread>> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_finished = 0;
    bool m_released = false;
};

// The entries' styled texts, laid out at the width of their blocks. Reading and laying out thousands of tables is
// nearly all of the book's time, so it runs on every core; the texts then belong to this thread.
std::vector<std::shared_ptr<QTextDocument>> entryTexts(const std::vector<AccountBookEntry> &entries,
                                                       const AccountBookColumns &columns)
{
    const double width = PrinterDocument::kA4.width() - 2 * kSideMargin;
    std::vector<QTextDocument *> made(entries.size());
    QThread *owner = QThread::currentThread();
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < entries.size(); i = next++) {
            auto text = styledText(entryHtml(entries[i], columns), kTablePoints);
            PrinterTextView::layOutText(*text, width);
            text->moveToThread(owner);
            made[i] = text.release();
        }
    };
    const int helpers = std::min(QThread::idealThreadCount() - 1, int(entries.size() / 64));
    auto threads = std::make_shared<LayoutThreads>(std::max(0, helpers), work);
    work();
    threads->waitForWork();

    std::vector<std::shared_ptr<QTextDocument>> texts;
    texts.reserve(made.size());
    for (QTextDocument *text : made)
        texts.emplace_back(text, [threads](QTextDocument *gone) { delete gone; });
    return texts;
}

// The columns that the book's widest date and amount need. The table's lengths in px are laid out at 96 px per
// inch of the page's points, while its 7 px text keeps 7 page units: a text of w units takes w · 96 / 72 px, plus
// the cell's padding of 1 px on both sides and 1 px against rounding.
AccountBookColumns bookColumns(const std::vector<AccountBookEntry> &entries)
{
    QFont light(accountBookLightFamily());
    light.setWeight(QFont::ExtraLight);
    light.setPixelSize(int(kTablePoints));
    QFont bold(accountBookFamily());
    bold.setBold(true);
    bold.setPixelSize(int(kTablePoints));
    const QFontMetricsF dates(light);
    const QFontMetricsF amounts(bold);
    double widestDate = 0;
    double widestAmount = 0;
    for (const AccountBookEntry &entry : entries) {
        widestDate = std::max(widestDate, dates.horizontalAdvance(entry.date));
        widestAmount = std::max({widestAmount, amounts.horizontalAdvance(entry.amount),
                                 amounts.horizontalAdvance(entry.subAmount)});
    }
    const auto px = [](double units) { return units * 96 / 72 + 3; };
    return AccountBookColumns::fitting(px(widestDate), px(widestAmount));
}

std::unique_ptr<PrinterTextView> pageNumberFooter()
{
    auto footer = std::make_unique<PrinterTextView>(QRectF(40, 0, 584, 40));
    QTextDocument text;
    text.setDefaultFont(accountBookLightFont(6));
    text.setPlainText(QStringLiteral("<pageNumber/> / <pageCount/>"));
    footer->setText(text);
    return footer;
}

QString shortDate(const QLocale &locale, const QDateTime &date)
{
    return date.isValid() ? locale.toString(date.toLocalTime().date(), QLocale::ShortFormat) : QString();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        return false;
    // The book lists clients and amounts.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

QList<Record *> accountBookOrder(const QList<Record *> &documents)
{
    QList<Record *> sorted = documents;
    const int date = invoiceFields().date;
    std::stable_sort(sorted.begin(), sorted.end(), [date](const Record *a, const Record *b) {
        return compareByAttributeIndex(*a, *b, date) < 0;
    });
    return sorted;
}

std::unique_ptr<PrinterDocument> accountBookDocument(const QList<Record *> &documents, const AccountBookTexts &texts)
{
    const QLocale locale(texts.localeName);
    const ValueFormatter amounts(texts.localeName, QString());
    std::vector<AccountBookEntry> entries;
    entries.reserve(size_t(documents.size()));
    for (const Record *document : documents) {
        AccountBookEntry &entry = entries.emplace_back();
        entry.number = int(entries.size());
        entry.date = shortDate(locale, document->date(attr::date));
        entry.due = shortDate(locale, document->date(attr::due));
        entry.documentNumber = document->text(attr::number);
        entry.title = document->text(attr::title);
        entry.subject = document->text(attr::subject);
        entry.clientNumber = document->text(attr::clientNumber);
        entry.address = document->text(attr::address);
        entry.amount = amounts.stringFromNumber(document->value(attr::amount));
        entry.subAmount = amounts.stringFromNumber(document->value(attr::subAmount));
    }

    std::vector<PrinterItem> items;
    items.reserve(entries.size() + 3);
    items.push_back(block(styledText(companyNameHtml(texts.companyName)), 0, 0));
    const AccountBookColumns columns = bookColumns(entries);
    items.push_back(block(styledText(columnHeaderHtml(texts.labels, columns), kTablePoints), 10, 0));
    items.push_back(block(styledText(ruleHtml()), -20, 20));
    const QColor shade = QColor::fromRgbF(0.98f, 0.98f, 0.98f);
    std::vector<std::shared_ptr<QTextDocument>> entryBlocks = entryTexts(entries, columns);
    for (size_t i = 0; i < entries.size(); ++i)
        items.push_back(block(std::move(entryBlocks[i]), 0, -6, entries[i].number % 2 == 0 ? shade : QColor()));

    auto book = std::make_unique<PrinterDocument>(std::move(items));
    book->setPageSize(PrinterDocument::kA4);
    book->setTopMargin(60);
    book->setBottomMargin(40);
    book->setFooterView(pageNumberFooter());
    return book;
}

bool printAccountBook(Session &session, PdfPrintPanel &panel, const QString &localeName)
{
    UserDefaults &settings = session.defaults();
    Alerts &alerts = session.services().alerts;
    if (!settings.value(setting::isAccountBookPrintHintShown)) {
        alerts.runModal({localizedString("Hint!"),
                         localizedString(
                             "This feature is bound to the arranged invoices in Keft's main window. This means you "
                             "can, for example, search for a client and therefore print out the account book just "
                             "for this single client or you can pre-filter all your invoices to print out the "
                             "account book only for paid or overdue invoices."),
                         {QStringLiteral("OK")}});
        settings.set(setting::isAccountBookPrintHintShown, true);
    }
    calculateDatabase(session);

    const AccountBookTexts texts{settings.value(setting::prefsName),
                                 {settings.value(setting::locInvoiceNumber),
                                  settings.value(setting::locInvoice),
                                  settings.value(setting::locTotal),
                                  settings.value(setting::locSubtotal),
                                  settings.value(setting::locDescription),
                                  settings.value(setting::locDue)},
                                 localeName};
    const auto book =
        accountBookDocument(accountBookOrder(session.invoicesController.arrangedObjects()), texts);
    const QString title = localizedString("Account Book");
    const QString path = QFileInfo(session.pdfPath()).dir().filePath(QStringLiteral("AccountBook.pdf"));
    const QByteArray pdf = book->PDFDocument(title);
    if (pdf.isEmpty() || !writeFile(path, pdf)) {
        alerts.runModal({localizedString("Error!"),
                         localizedString("The account book could not be written to %1.").arg(path),
                         {QStringLiteral("OK")}});
        return false;
    }
    panel.printPdf(path, title);
    return true;
}

} // namespace keft
