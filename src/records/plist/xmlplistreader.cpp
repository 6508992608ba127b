/*
 * Parses an XML property list by hand into plist QVariants. readXml converts the input to UTF-8,
 * then a Reader walks it with one cursor: readDocument skips the prolog and reads the root,
 * readValue dispatches on the element name, and readDict and readArray recurse through
 * readNextValue with a depth count. Character data goes through readText, which returns a view
 * either into the input or into the shared m_scratch buffer, so each view must be used before the
 * next text is read. The first error is kept, with its line.
 */
#include "records/plist/xmlplist.h"

#include "records/plist/plistvalue.h"
#include "records/plist/xmlscalars.h"
#include "records/plist/xmltext.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace keft::plist {

namespace {

using namespace std::string_view_literals;
using namespace xmlscalars;
using xmltext::appendUtf8;
using xmltext::isSpace;
using xmltext::trimmed;

// Bytes from 0x80 up are accepted, so UTF-8 names pass byte by byte.
bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// Works on one contiguous UTF-8 buffer that must outlive the reader, since tag names and text
// views point into it.
class Reader {
public:
    Reader(const char *begin, const char *end) : m_begin(begin), m_p(begin), m_end(end) { }

    bool readDocument(QVariant *out);
    const QString &error() const { return m_error; }

private:
    // A start tag's name, as a view into the input, and whether the tag closed itself with "/>".
    struct Tag {
        std::string_view name;
        bool empty = false;
    };

    bool fail(const QString &what);
    bool startsWith(std::string_view s) const
    {
        return std::size_t(m_end - m_p) >= s.size() && std::memcmp(m_p, s.data(), s.size()) == 0;
    }
    bool skipPast(std::string_view terminator, const char *what);
    bool skipMisc();
    bool skipDoctype();
    bool readName(std::string_view *name);
    bool readStartTag(Tag *tag);
    bool readEndTag(std::string_view name);
    bool readReference();
    bool readText(std::string_view name, std::string_view *text);
    bool readElementText(const Tag &tag, std::string_view *text);
    bool readValue(const Tag &tag, QVariant *out, int depth);
    bool readNextValue(const char *container, QVariant *out, int depth);
    bool readDict(QVariant *out, int depth);
    bool readArray(QVariant *out, int depth);

    const char *const m_begin;
    const char *m_p;
    const char *const m_end;
    QString m_error;
    // Holds text that needed rewriting (references, CDATA, line ends); it is cleared at each
    // slow-path readText, so views into it are short-lived.
    QByteArray m_scratch;
};

bool Reader::fail(const QString &what)
{
    if (m_error.isEmpty()) {
        const auto line = std::count(m_begin, std::min(m_p, m_end), '\n') + 1;
        m_error = QStringLiteral("line %1: %2").arg(line).arg(what);
    }
    return false;
}

// Advances past the first occurrence of terminator; when there is none, the cursor stays put and
// the failure names the construct.
bool Reader::skipPast(std::string_view terminator, const char *what)
{
    const auto found = std::search(m_p, m_end, terminator.begin(), terminator.end());
    if (found == m_end)
        return fail(QStringLiteral("unterminated %1").arg(QLatin1String(what)));
    m_p = found + terminator.size();
    return true;
}

// White space, comments and processing instructions between elements.
bool Reader::skipMisc()
{
    for (;;) {
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        // The search for "-->" begins after the opening "<!--", so "<!-->" does not close itself
        // and fails as unterminated.
        if (startsWith("<!--"sv)) {
            m_p += 4;
            if (!skipPast("-->"sv, "comment"))
                return false;
        } else if (startsWith("<?"sv)) {
            if (!skipPast("?>"sv, "processing instruction"))
                return false;
        } else {
            return true;
        }
    }
}

// The plist DOCTYPE names an external DTD that is never fetched; an internal subset could declare entities
// (exponential expansion, external files), so it is refused outright.
bool Reader::skipDoctype()
{
    // Steps over "<!DOCTYPE", whose nine characters the caller has matched.
    m_p += 9;
    while (m_p < m_end) {
        const char c = *m_p;
        // Quoted literals are jumped over whole, so a '[' or '>' inside an identifier does not
        // count; an unclosed quote ends as an unterminated DOCTYPE.
        if (c == '"' || c == '\'') {
            const char *close = static_cast<const char *>(std::memchr(m_p + 1, c, std::size_t(m_end - m_p - 1)));
            if (!close)
                break;
            m_p = close + 1;
        } else if (c == '[') {
            return fail(QStringLiteral("a document type with an internal subset (entity declarations) is refused"));
        } else if (c == '>') {
            ++m_p;
            return true;
        } else {
            ++m_p;
        }
    }
    return fail(QStringLiteral("unterminated DOCTYPE"));
}

bool Reader::readName(std::string_view *name)
{
    const char *start = m_p;
    while (m_p < m_end && isNameChar(*m_p))
        ++m_p;
    if (m_p == start)
        return fail(QStringLiteral("expected a name"));
    *name = std::string_view(start, std::size_t(m_p - start));
    return true;
}

// At "<": the element's name and whether it is empty ("<x/>"). Attributes are checked for form and ignored.
bool Reader::readStartTag(Tag *tag)
{
    // Steps over the '<' that the caller has matched.
    ++m_p;
    if (!readName(&tag->name))
        return false;
    for (;;) {
        const char *beforeSpace = m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p >= m_end)
            return fail(QStringLiteral("unterminated tag"));
        if (*m_p == '>') {
            ++m_p;
            tag->empty = false;
            return true;
        }
        if (startsWith("/>"sv)) {
            m_p += 2;
            tag->empty = true;
            return true;
        }
        std::string_view attribute;
        // An attribute must follow white space, so "<a b='1'c='2'>" is refused at c.
        if (m_p == beforeSpace || !readName(&attribute))
            return fail(QStringLiteral("malformed attribute"));
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || *m_p != '=')
            return fail(QStringLiteral("malformed attribute"));
        ++m_p;
        while (m_p < m_end && isSpace(*m_p))
            ++m_p;
        if (m_p >= m_end || (*m_p != '"' && *m_p != '\''))
            return fail(QStringLiteral("malformed attribute"));
        const char quote = *m_p++;
        // A '<' inside a value stops the scan and then fails the closing-quote check; references
        // in values are not resolved, since attributes are ignored.
        while (m_p < m_end && *m_p != quote && *m_p != '<')
            ++m_p;
        if (m_p >= m_end || *m_p != quote)
            return fail(QStringLiteral("malformed attribute"));
        ++m_p;
    }
}

bool Reader::readEndTag(std::string_view name)
{
    if (!startsWith("</"sv))
        return fail(QStringLiteral("expected </%1>").arg(QLatin1String(name)));
    m_p += 2;
    std::string_view found;
    if (!readName(&found))
        return false;
    // Names must match byte for byte; white space is allowed before the closing '>' but not right
    // after "</".
    if (found != name)
        return fail(QStringLiteral("expected </%1>, found </%2>").arg(QLatin1String(name), QLatin1String(found)));
    while (m_p < m_end && isSpace(*m_p))
        ++m_p;
    if (m_p >= m_end || *m_p != '>')
        return fail(QStringLiteral("malformed end tag"));
    ++m_p;
    return true;
}

// At "&": XML's five named entities and character references; any other entity is refused.
bool Reader::readReference()
{
    // The ';' must lie within 16 bytes of the '&', which bounds the scan; longer references, such
    // as ones padded with many leading zeros, are refused.
    const std::size_t room = std::min<std::size_t>(std::size_t(m_end - m_p), 16);
    const char *semicolon = static_cast<const char *>(std::memchr(m_p, ';', room));
    if (!semicolon)
        return fail(QStringLiteral("malformed entity reference"));
    const std::string_view name(m_p + 1, std::size_t(semicolon - m_p - 1));
    m_p = semicolon + 1;
    static constexpr std::pair<std::string_view, char> named[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto &[entity, c] : named) {
        if (name == entity) {
            m_scratch.append(c);
            return true;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return fail(QStringLiteral("entity &%1; is not supported").arg(QLatin1String(name)));
    // Only a lowercase 'x' marks hexadecimal, so "&#X41;" fails the decimal parse; "&#x41;" gives
    // digits "41", code 65, appended as 'A'.
    const bool hex = name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    quint32 code = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    // All digits must be consumed and name a Unicode scalar value: zero, surrogates and anything
    // above U+10FFFF are refused.
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() || code == 0
        || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return fail(QStringLiteral("invalid character reference &%1;").arg(QLatin1String(name)));
    appendUtf8(m_scratch, char32_t(code));
    return true;
}

// After a start tag: the element's character data up to and through its end tag, with references resolved,
// CDATA sections taken literally and line ends normalised as XML requires. The view lives until the next call.
bool Reader::readText(std::string_view name, std::string_view *text)
{
    const char *lt = static_cast<const char *>(std::memchr(m_p, '<', std::size_t(m_end - m_p)));
    if (!lt)
        return fail(QStringLiteral("unterminated <%1>").arg(QLatin1String(name)));
    const std::size_t length = std::size_t(lt - m_p);
    // Fast path: text with no reference or carriage return, followed directly by an end tag, is
    // returned as a view into the input and not copied into m_scratch.
    if (!std::memchr(m_p, '&', length) && !std::memchr(m_p, '\r', length) && lt + 1 < m_end && lt[1] == '/') {
        *text = std::string_view(m_p, length);
        m_p = lt;
        return readEndTag(name);
    }
    m_scratch.clear();
    // "\r\n" becomes "\n" and a lone "\r" becomes "\n"; the rule runs per chunk, so a "\r" at the
    // end of a chunk always counts as lone.
    auto appendNormalised = [this](const char *from, const char *to) {
        for (const char *c = from; c < to; ++c) {
            if (*c != '\r')
                m_scratch.append(*c);
            else if (c + 1 >= to || c[1] != '\n')
                m_scratch.append('\n');
        }
    };
    for (;;) {
        const char *stop = m_p;
        while (stop < m_end && *stop != '<' && *stop != '&')
            ++stop;
        appendNormalised(m_p, stop);
        m_p = stop;
        if (m_p >= m_end)
            return fail(QStringLiteral("unterminated <%1>").arg(QLatin1String(name)));
        if (*m_p == '&') {
            if (!readReference())
                return false;
        } else if (startsWith("<![CDATA["sv)) {
            m_p += 9;
            const char *start = m_p;
            if (!skipPast("]]>"sv, "CDATA section"))
                return false;
            // CDATA content leaves out the "]]>" just passed and is copied without resolving
            // references; only its line ends are normalised.
            appendNormalised(start, m_p - 3);
        } else if (startsWith("<!--"sv)) {
            m_p += 4;
            if (!skipPast("-->"sv, "comment"))
                return false;
        } else if (startsWith("<?"sv)) {
            if (!skipPast("?>"sv, "processing instruction"))
                return false;
        } else if (startsWith("</"sv)) {
            *text = std::string_view(m_scratch.constData(), std::size_t(m_scratch.size()));
            // The view into m_scratch is taken before readEndTag, which does not touch the buffer;
            // a mismatched end tag still fails there.
            return readEndTag(name);
        } else {
            // Child elements are not allowed in text, so mixed content such as
            // "<string>a<b/></string>" is refused.
            return fail(QStringLiteral("unexpected element inside <%1>").arg(QLatin1String(name)));
        }
    }
}

bool Reader::readElementText(const Tag &tag, std::string_view *text)
{
    // A self-closing element reads as empty text.
    if (tag.empty) {
        *text = {};
        return true;
    }
    return readText(tag.name, text);
}

bool Reader::readValue(const Tag &tag, QVariant *out, int depth)
{
    const std::string_view name = tag.name;
    std::string_view text;
    if (name == "dict"sv || name == "array"sv) {
        // The depth check comes before the empty case, so even "<dict/>" at the limit is refused.
        if (depth >= maxDepth)
            return fail(QStringLiteral("nested deeper than %1 levels").arg(maxDepth));
        if (tag.empty) {
            *out = name == "dict"sv ? QVariant(QVariantMap()) : QVariant(QVariantList());
            return true;
        }
        return name == "dict"sv ? readDict(out, depth) : readArray(out, depth);
    }
    if (name == "string"sv) {
        if (!readElementText(tag, &text))
            return false;
        *out = QString::fromUtf8(text.data(), qsizetype(text.size()));
        return true;
    }
    if (name == "true"sv || name == "false"sv) {
        if (!readElementText(tag, &text))
            return false;
        // White space between "<true>" and "</true>" is tolerated, but any other text is not.
        if (!trimmed(text).empty())
            return fail(QStringLiteral("<%1> holds text").arg(QLatin1String(name)));
        *out = QVariant(name == "true"sv);
        return true;
    }
    using Parser = bool (*)(std::string_view, QVariant *);
    // The remaining scalar elements share one shape: their text goes to the xmlscalars parser for
    // that element, and a false return becomes an error at the current line.
    static constexpr std::pair<std::string_view, Parser> scalars[] = {
        {"integer", parseInteger}, {"real", parseReal}, {"date", parseDate}, {"data", parseData}};
    for (const auto &[element, parse] : scalars) {
        if (name == element) {
            if (!readElementText(tag, &text))
                return false;
            if (!parse(text, out))
                return fail(QStringLiteral("invalid <%1> value").arg(QLatin1String(name)));
            return true;
        }
    }
    if (name == "key"sv)
        return fail(QStringLiteral("<key> outside a <dict>"));
    return fail(QStringLiteral("unknown element <%1>").arg(QLatin1String(name)));
}

// Inside a container: the next value element, or false with out untouched at the container's end tag.
bool Reader::readNextValue(const char *container, QVariant *out, int depth)
{
    if (!skipMisc())
        return false;
    if (m_p >= m_end)
        return fail(QStringLiteral("unterminated <%1>").arg(QLatin1String(container)));
    if (*m_p != '<')
        return fail(QStringLiteral("text inside <%1>").arg(QLatin1String(container)));
    // Comments were already skipped above, so "<!" here is a CDATA section or a declaration
    // between values, and it is refused.
    if (startsWith("<!"sv))
        return fail(QStringLiteral("unexpected markup inside <%1>").arg(QLatin1String(container)));
    Tag tag;
    return readStartTag(&tag) && readValue(tag, out, depth);
}

bool Reader::readDict(QVariant *out, int depth)
{
    QVariantMap map;
    for (;;) {
        if (!skipMisc())
            return false;
        if (startsWith("</"sv)) {
            if (!readEndTag("dict"sv))
                return false;
            break;
        }
        if (m_p >= m_end || *m_p != '<' || startsWith("<!"sv))
            return fail(QStringLiteral("expected <key> inside <dict>"));
        Tag tag;
        if (!readStartTag(&tag))
            return false;
        // Only "<key>" may start an entry, so a value without a key is refused here.
        if (tag.name != "key"sv)
            return fail(QStringLiteral("expected <key> inside <dict>, found <%1>").arg(QLatin1String(tag.name)));
        std::string_view keyText;
        // A self-closing "<key/>" gives the empty key.
        if (!readElementText(tag, &keyText))
            return false;
        const QString key = QString::fromUtf8(keyText.data(), qsizetype(keyText.size()));
        if (!skipMisc())
            return false;
        // A key followed directly by the dict's end tag has no value.
        if (startsWith("</"sv))
            return fail(QStringLiteral("<key> without a value"));
        QVariant value;
        // The value sits one level below the dict; when a key repeats, the later value replaces
        // the earlier one in the map.
        if (!readNextValue("dict", &value, depth + 1))
            return false;
        // Keys mostly come sorted (every writer sorts them), so the end is the right hint.
        map.insert(map.cend(), key, value);
    }
    // A dict holding only "CF$UID" with a non-negative integer becomes a reference, e.g.
    // {"CF$UID": 3} reads as Uid 3; a negative number or any second key leaves it a plain dict.
    if (map.size() == 1) {
        const auto it = map.constFind(QStringLiteral("CF$UID"));
        const bool isCount = it != map.cend()
                             && ((it->typeId() == QMetaType::LongLong && it->toLongLong() >= 0)
                                 || it->typeId() == QMetaType::ULongLong);
        if (isCount) {
            *out = QVariant::fromValue(Uid{it->toULongLong()});
            return true;
        }
    }
    *out = std::move(map);
    return true;
}

bool Reader::readArray(QVariant *out, int depth)
{
    QVariantList list;
    for (;;) {
        if (!skipMisc())
            return false;
        if (startsWith("</"sv)) {
            if (!readEndTag("array"sv))
                return false;
            break;
        }
        QVariant value;
        if (!readNextValue("array", &value, depth + 1))
            return false;
        list.append(std::move(value));
    }
    *out = std::move(list);
    return true;
}

bool Reader::readDocument(QVariant *out)
{
    // The XML declaration is optional and is accepted only at the very start, before any white
    // space.
    if (startsWith("<?xml"sv) && !skipPast("?>"sv, "XML declaration"))
        return false;
    if (!skipMisc())
        return false;
    if (startsWith("<!DOCTYPE"sv)) {
        if (!skipDoctype() || !skipMisc())
            return false;
    }
    if (m_p >= m_end)
        return fail(QStringLiteral("no root element"));
    if (*m_p != '<' || startsWith("</"sv) || startsWith("<!"sv))
        return fail(QStringLiteral("expected the root element"));
    Tag root;
    if (!readStartTag(&root))
        return false;
    // Under "<plist>" exactly one value must follow, then the end tag; any other root element is
    // read as a bare value.
    if (root.name == "plist"sv) {
        if (root.empty)
            return fail(QStringLiteral("empty <plist>"));
        if (!skipMisc())
            return false;
        if (startsWith("</"sv))
            return fail(QStringLiteral("empty <plist>"));
        if (!readNextValue("plist", out, 0) || !skipMisc() || !readEndTag("plist"sv))
            return false;
    } else if (!readValue(root, out, 0)) {
        return false;
    }
    if (!skipMisc())
        return false;
    // Only white space, comments and processing instructions may follow the root.
    if (m_p != m_end)
        return fail(QStringLiteral("content after the root element"));
    return true;
}

} // namespace

bool readXml(const QByteArray &bytes, QVariant *out, QString *error)
{
    QString problem;
    QByteArray utf8;
    // The input is converted to UTF-8 first, and a failure there is reported in the same way as a
    // parse error.
    bool ok = xmltext::toUtf8(bytes, &utf8, &problem);
    QVariant value;
    if (ok) {
        Reader reader(utf8.constData(), utf8.constData() + utf8.size());
        ok = reader.readDocument(&value);
        problem = reader.error();
    }
    if (!ok) {
        if (error)
            *error = QStringLiteral("Not a valid XML property list: %1").arg(problem);
        return false;
    }
    // out is written only on success and may be null, as may error.
    if (out)
        *out = std::move(value);
    return true;
}

} // namespace keft::plist
