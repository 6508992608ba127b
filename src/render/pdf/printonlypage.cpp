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

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// HTML and CSS keywords ignore the case of ASCII letters only.
bool startsWithKeyword(QStringView text, QLatin1String keyword)
{
    if (text.size() < keyword.size())
        return false;
    for (qsizetype i = 0; i < keyword.size(); ++i) {
        if (asciiLower(text[i].unicode()) != keyword[i].unicode())
            return false;
    }
    return true;
}

// The markers' first characters, so that most of a page is passed over at a glance.
constexpr auto kMarkerStarts = [] {
    std::array<bool, 128> starts{};
    for (const QLatin1String marker : kRenderedResources)
        starts[marker.front().unicode()] = true;
    return starts;
}();

// One pass over the page, not one per marker: a long document's page is searched at every rendering.
bool namesRenderedResources(QStringView html)
{
    for (qsizetype at = 0; at < html.size(); ++at) {
        const char16_t c = asciiLower(html[at].unicode());
        if (c >= kMarkerStarts.size() || !kMarkerStarts[c])
            continue;
        for (const QLatin1String marker : kRenderedResources) {
            if (c == marker.front().unicode() && startsWithKeyword(html.mid(at), marker))
                return true;
        }
    }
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
