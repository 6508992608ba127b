/*
 * Renders the design preview's sample invoice. SampleDocument holds references to the settings and
 * the clock, which must outlive it. On each call it builds a ValueFormatter, reads the sample
 * items and runs the design's page and row texts through the sample substitution steps. A design
 * whose texts are missing gives the failure text instead.
 */
#include "render/sample/sampledocument.h"

#include "render/html/designtexts.h"
#include "render/html/itemrow.h"
#include "render/html/logoelement.h"
#include "render/html/valueformatter.h"
#include "render/sample/samplepage.h"
#include "records/lifecycle/numbering.h"
#include "records/services/clock.h"
#include "records/settings/userdefaults.h"

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;

// A sample tax shows only while the settings switch that tax on, with the settings' title or a stand-in.
struct SampleTax
{
    bool applies;
    QString title;
};

// `index` counts from 0 while the settings keys count from 1, so index 0 reads isTax1Applied,
// taxTitle(1) and taxEnabled(1). A tax applies only when both the item and the settings switch it
// on.
SampleTax sampleTax(const UserDefaults &settings, const QVariantMap &entry, int index)
{
    static const QString fallbackTitles[] = {u"Federal Tax"_s, u"State Tax"_s, u"Third Tax"_s};
    const QString title = settings.value(setting::taxTitle(index + 1));
    return {entry.value(u"isTax"_s + QString::number(index + 1) + "Applied"_L1).toBool()
                && settings.value(setting::taxEnabled(index + 1)),
            title.isEmpty() ? fallbackTitles[index] : title};
}

QString sampleRows(const UserDefaults &settings, const ValueFormatter &formats, const DesignTexts &design,
                   const QList<QVariantMap> &entries)
{
    // This is checked before the row text is dereferenced below.
    if (!design.row)
        return brokenDesignText();
    const QString currency = settings.value(setting::prefsCurrency);
    QString rows;
    // Rows are numbered from 1, because position is incremented before each use.
    qint64 position = 0;
    for (const QVariantMap &entry : entries) {
        const SampleTax taxes[] = {sampleTax(settings, entry, 0), sampleTax(settings, entry, 1),
                                   sampleTax(settings, entry, 2)};
        const ItemRow row{
            settings,
            formats,
            [&entry](const QString &key) { return entry.value(key); },
            ++position,
            currency,
            {taxes[0].applies, taxes[1].applies, taxes[2].applies},
            {taxes[0].title, taxes[1].title, taxes[2].title},
            true,
        };
        rows += itemRowText(*design.row, row, RowStepOrder::Sample);
    }
    return rows;
}

} // namespace

SampleDocument::SampleDocument(const UserDefaults &settings, const Clock &clock, QString localeName,
                               QString workingFolder, QString previewItemsPath)
    : m_settings(settings)
    , m_clock(clock)
    , m_localeName(std::move(localeName))
    , m_workingFolder(std::move(workingFolder))
    , m_previewItemsPath(std::move(previewItemsPath))
{
}

QString SampleDocument::invoiceHTMLString(const Record *design) const
{
    const DesignTexts texts = DesignTexts::of(design);
    // This is checked before the page and CSS texts are dereferenced.
    if (texts.isPageBroken())
        return brokenDesignText();
    const ValueFormatter formats(m_localeName, m_settings.value(setting::prefsDatePattern));
    // One clock reading serves the date, the due date and the invoice number, so all three agree.
    const QDateTime now = m_clock.now();
    const SamplePage page{
        m_settings,
        formats,
        *texts.css,
        now,
        invoiceNumberOn(now),
        [&] { return sampleRows(m_settings, formats, texts, previewItems()); },
        prepareLogoElement(m_settings, m_workingFolder),
    };
    QString html = *texts.page;
    substitute(html, samplePageSteps(), page);
    return html;
}

QString SampleDocument::itemsList(const Record *design) const
{
    const ValueFormatter formats(m_localeName, m_settings.value(setting::prefsDatePattern));
    // Unlike invoiceHTMLString, only the row text is checked here.
    return sampleRows(m_settings, formats, DesignTexts::of(design), previewItems());
}

QList<QVariantMap> SampleDocument::previewItems() const
{
    return readPreviewItems(m_previewItemsPath);
}

QString SampleDocument::invoiceNumberString() const
{
    return invoiceNumberOn(m_clock.now());
}

// The date is the local one, as on the page's own dates, whatever time zone the clock reports in.
QString SampleDocument::invoiceNumberOn(const QDateTime &now) const
{
    // The pattern receives the stored count plus one, so a count of 41 gives number 42, and the
    // setting is only read.
    return numberFromPattern(m_settings.value(setting::invPattern), m_settings.value(setting::invCount) + 1,
                             now.toLocalTime().date());
}

} // namespace keft
