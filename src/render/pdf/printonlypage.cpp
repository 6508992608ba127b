#include "render/pdf/printonlypage.h"

#include <QLatin1String>

#include <array>

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QLatin1String kScreenHidden = "<style>@media screen { html { display: none !important; } }</style>"_L1;

// Resources that the engine fetches only for elements it renders, or style sheets that may ask for them.
constexpr std::array kRenderedResources = {"url("_L1, "image-set("_L1, "@import"_L1, "@font-face"_L1,
                                           "<link"_L1, "loading="_L1, "<iframe"_L1, "<object"_L1, "<embed"_L1};

bool namesRenderedResources(const QString &html)
{
    for (const QLatin1String marker : kRenderedResources)
        if (html.contains(marker, Qt::CaseInsensitive))
            return true;
    return false;
}

// Where the rule can go without changing how the page parses: after a leading doctype (anything before it would
// put the page into quirks mode), or at the start of a page that begins with an element. -1 otherwise (a page
// that opens with a comment may have its doctype after it).
qsizetype insertionPoint(const QString &html)
{
    qsizetype start = 0;
    while (start < html.size() && (html[start].isSpace() || html[start] == QChar(0xFEFF)))
        ++start;
    const QStringView rest = QStringView(html).mid(start);
    if (rest.startsWith("<!doctype"_L1, Qt::CaseInsensitive)) {
        const qsizetype end = html.indexOf(u'>', start);
        return end < 0 ? -1 : end + 1;
    }
    if (rest.size() > 1 && rest[0] == u'<' && rest[1].isLetter())
        return start;
    return -1;
}

} // namespace

QString printOnlyPage(const QString &html)
{
    if (namesRenderedResources(html))
        return html;
    const qsizetype at = insertionPoint(html);
    if (at < 0)
        return html;
    QString page;
    page.reserve(html.size() + kScreenHidden.size());
    page.append(QStringView(html).left(at)).append(kScreenHidden).append(QStringView(html).mid(at));
    return page;
}

} // namespace keft
