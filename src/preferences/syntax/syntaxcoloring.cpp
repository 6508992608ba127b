/*
 * Colours a text by a syntax definition. The definition's "Components" list, or else its older
 * flat keys, becomes a list of Component values, each colour taken from the settings first and the
 * definition second. A Painter applies the components in order to one style per character, so a
 * later component overwrites what an earlier one painted. runs() then merges neighbouring
 * characters of equal style into SyntaxRun ranges. Helper functions parse colour arrays, load
 * definitions from the resources and find the indentation to keep when a line breaks.
 */
#include "preferences/syntax/syntaxcoloring.h"

#include "records/plist/plistfile.h"

#include <QFile>

#include <algorithm>
#include <optional>

#include <vector>

namespace keft {

namespace {

// The style of uncoloured characters; runs() emits nothing for them.
constexpr qint16 kPlain = -1;

enum class ComponentType { BlockComment, OneLineComment, String, Tag, Keywords };

// A component ready to apply; its colour is already resolved (invalid: the matches lose all attributes).
struct Component {
    ComponentType type;
    QString mode;
    QColor color;
    QString start;
    QString end;
    QChar escape;           // null: no escaping
    QString ignoredMode;    // Tag only
    QStringList keywords;   // Keywords only
    QString charset;        // Keywords only; empty: every occurrence counts
};

// The working text and, per character, the style its last matching component gave it.
class Painter {
public:
    // m_text is a reference, so the text must outlive the painter. Every character starts as
    // kPlain.
    explicit Painter(const QString &text) : m_text(text), m_styles(size_t(text.size()), kPlain) {}

    void apply(const Component &component)
    {
        // Each component gets its own palette entry, even when colours repeat. Two neighbouring
        // components of equal colour therefore stay separate runs with separate modes.
        m_current = styleOf(component);
        switch (component.type) {
        case ComponentType::BlockComment: blockComments(component); break;
        case ComponentType::OneLineComment: oneLineComments(component); break;
        case ComponentType::String: strings(component); break;
        case ComponentType::Tag: tags(component); break;
        case ComponentType::Keywords: keywords(component); break;
        }
    }

    // Scans for maximal stretches of one style. Styles [-1, 0, 0, 1] give a run at 1 of length 2
    // and one at 3 of length 1.
    QList<SyntaxRun> runs() const
    {
        QList<SyntaxRun> result;
        const int n = int(m_styles.size());
        for (int i = 0; i < n;) {
            int j = i + 1;
            while (j < n && m_styles[size_t(j)] == m_styles[size_t(i)])
                ++j;
            if (const qint16 style = m_styles[size_t(i)]; style != kPlain)
                result.append({i, j - i, m_palette[size_t(style)].first, m_palette[size_t(style)].second});
            i = j;
        }
        return result;
    }

private:
    // Delimiters and keywords match regardless of case.
    int find(const QString &what, int from) const
    {
        // An empty delimiter never matches; otherwise the search loops, which resume at the match,
        // would never advance.
        if (what.isEmpty() || from >= m_text.size())
            return -1;
        return int(m_text.indexOf(what, from, Qt::CaseInsensitive));
    }

    qint16 styleOf(const Component &component)
    {
        if (!component.color.isValid())
            return kPlain;
        // The palette index is the style value; the mode is kept beside the colour so that
        // carriesMode can test it.
        m_palette.emplace_back(component.color, component.mode);
        return qint16(m_palette.size() - 1);
    }

    bool carriesMode(int position, const QString &mode) const
    {
        const qint16 style = m_styles[size_t(position)];
        return style != kPlain && m_palette[size_t(style)].second == mode;
    }

    // Paints the half-open range [from, to).
    void paint(int from, int to) { std::fill(m_styles.begin() + from, m_styles.begin() + to, m_current); }

    void blockComments(const Component &c)
    {
        for (int at = find(c.start, 0); at >= 0;) {
            const int close = find(c.end, at + int(c.start.size()));
            const int stop = close < 0 ? int(m_text.size()) : close + int(c.end.size());
            paint(at, stop);
            at = find(c.start, stop);
        }
    }

    void oneLineComments(const Component &c)
    {
        for (int at = find(c.start, 0); at >= 0;) {
            // Only a line feed ends the comment, and the line feed itself is not painted.
            const int lineFeed = int(m_text.indexOf(QLatin1Char('\n'), at + c.start.size()));
            const int stop = lineFeed < 0 ? int(m_text.size()) : lineFeed;
            paint(at, stop);
            at = find(c.start, stop);
        }
    }

    void strings(const Component &c)
    {
        for (int at = find(c.start, 0); at >= 0;) {
            int searchFrom = at + int(c.start.size());
            int close = find(c.end, searchFrom);
            // A closing delimiter preceded by the escape character inside the string is skipped.
            // In "a\"b" (quotes included), with escape '\', the quote at 3 is skipped, and the one
            // at 5 closes, painting 0 to 6.
            while (close > 0 && !c.escape.isNull() && m_text.at(close - 1) == c.escape && close - 1 >= searchFrom) {
                searchFrom = close + int(c.end.size());
                close = find(c.end, searchFrom);
            }
            if (close < 0) {
                // An open string reaches the end only when nothing but white space follows it.
                if (QStringView(m_text).mid(searchFrom).trimmed().isEmpty())
                    paint(at, int(m_text.size()));
                // Returning here also ends the search for any later strings of this component.
                return;
            }
            const int stop = close + int(c.end.size());
            paint(at, stop);
            at = find(c.start, stop);
        }
    }

    void tags(const Component &c)
    {
        const bool ignoring = !c.ignoredMode.isEmpty();
        for (int at = find(c.start, 0); at >= 0;) {
            // A tag start already painted by the ignored mode, for example inside an earlier
            // comment, is skipped. Closings in that mode are passed over the same way. The test
            // looks at the mode of the last component that painted the position.
            if (ignoring && carriesMode(at, c.ignoredMode)) {
                at = find(c.start, at + int(c.start.size()));
                continue;
            }
            int close = find(c.end, at + int(c.start.size()));
            while (ignoring && close >= 0 && carriesMode(close, c.ignoredMode))
                close = find(c.end, close + int(c.end.size()));
            // An unclosed tag paints to the end of the text.
            const int stop = close < 0 ? int(m_text.size()) : close + int(c.end.size());
            paint(at, stop);
            at = find(c.start, stop);
        }
    }

    void keywords(const Component &c)
    {
        const auto isWordCharacter = [&](int position) { return c.charset.contains(m_text.at(position)); };
        int first = 0;
        if (!c.charset.isEmpty()) {
            while (first < m_text.size() && !isWordCharacter(first))
                ++first;
        }
        for (const QString &keyword : c.keywords) {
            const int length = int(keyword.size());
            for (int at = find(keyword, first); at >= 0; at = find(keyword, at + length)) {
                // With a charset, a match touching a charset character on either side is part of a
                // longer word. With letters as the charset, "div" is painted in "<div>" but not in
                // "divide". Without a charset both are painted.
                const bool partOfLongerWord =
                    !c.charset.isEmpty() && ((at > 0 && isWordCharacter(at - 1))
                                             || (at + length < m_text.size() && isWordCharacter(at + length)));
                if (!partOfLongerWord)
                    paint(at, at + length);
            }
        }
    }

    const QString &m_text;
    std::vector<qint16> m_styles;
    std::vector<std::pair<QColor, QString>> m_palette;
    qint16 m_current = kPlain;
};

// Entries that are not strings are silently dropped.
QStringList stringList(const QVariant &value)
{
    QStringList list;
    for (const QVariant &entry : value.toList())
        if (entry.typeId() == QMetaType::QString)
            list.append(entry.toString());
    return list;
}

QString text(const QVariantMap &map, const char *key)
{
    const QVariant value = map.value(QLatin1String(key));
    // A value that is not a string reads as empty, like a missing key, so the feature that needs
    // it stays off.
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

// Only the first character of EscapeChar counts; an empty one yields a null QChar, meaning no
// escaping.
QChar firstCharacter(const QString &string) { return string.isEmpty() ? QChar() : string.front(); }

std::optional<ComponentType> componentType(const QString &name)
{
    static const QList<std::pair<QString, ComponentType>> types = {
        {"BlockComment", ComponentType::BlockComment}, {"OneLineComment", ComponentType::OneLineComment},
        {"String", ComponentType::String},             {"Tag", ComponentType::Tag},
        {"Keywords", ComponentType::Keywords}};
    // Names match exactly and case-sensitively; an entry of unknown Type is skipped by the caller.
    for (const auto &[typeName, type] : types)
        if (typeName == name)
            return type;
    return std::nullopt;
}

QList<Component> componentsForm(const QVariantList &entries, const SettingLookup &settings)
{
    QList<Component> components;
    for (const QVariant &entry : entries) {
        const QVariantMap map = entry.toMap();
        const auto type = componentType(text(map, "Type"));
        if (!type)
            continue;
        Component c{*type, text(map, "Name"), {}, text(map, "Start"), text(map, "End"), firstCharacter(text(map, "EscapeChar")),
                    text(map, "IgnoredComponent"), {}, text(map, "Charset")};
        // A setting "SyntaxColoring:Color:<Name>" overrides the entry's own "Color". When neither
        // gives a valid colour, the component paints plain and erases earlier styles under its
        // matches.
        const QVariant setColor = settings(QStringLiteral("SyntaxColoring:Color:") + c.mode);
        c.color = colorFromArray(setColor.isValid() ? setColor : map.value(QStringLiteral("Color")));
        if (c.type == ComponentType::Keywords) {
            // Keywords come from the entry's own list, else from the setting
            // "SyntaxColoring:Keywords:<Name>". A "UserIdentifiers" component without either falls
            // back to the user's identifier list.
            if (map.contains(QStringLiteral("Keywords")))
                c.keywords = stringList(map.value(QStringLiteral("Keywords")));
            else if (const QVariant set = settings(QStringLiteral("SyntaxColoring:Keywords:") + c.mode); set.isValid())
                c.keywords = stringList(set);
            else if (c.mode == QLatin1String("UserIdentifiers"))
                c.keywords = stringList(settings(QStringLiteral("SyntaxColoring:UserIdentifiers")));
        }
        components.append(c);
    }
    return components;
}

// The earlier definition form: fixed keys, colours from the settings only.
QList<Component> flatForm(const QVariantMap &definition, const SettingLookup &settings)
{
    // Colours are looked up by the short names ("Strings", "Tags"…), while the modes carry the
    // long "SyntaxColoring:" names.
    const auto colour = [&](const char *name) {
        return colorFromArray(settings(QStringLiteral("SyntaxColoring:Color:") + QLatin1String(name)));
    };
    QList<Component> components;
    const auto keywords = [&](const QStringList &list, const QString &charset, const char *color, const char *mode) {
        Component c{ComponentType::Keywords, QLatin1String(mode), colour(color), {}, {}, {}, {}, list, charset};
        components.append(c);
    };
    const auto delimited = [&](ComponentType type, const QString &start, const QString &end, const char *color,
                               const char *mode) {
        Component c{type, QLatin1String(mode), colour(color), start, end, {}, {}, {}, {}};
        components.append(c);
        // The pointer lets the caller set escape or ignoredMode at once. It is valid only until
        // the next append.
        return &components.last();
    };

    // Order matters, because later components overwrite earlier ones: identifiers, then strings
    // and tags, then comments last. A keyword inside a block comment ends up in the comment's
    // colour.
    keywords(stringList(definition.value(QStringLiteral("Identifiers"))), text(definition, "Identifiers:Charset"),
             "Identifiers", "SyntaxColoring:Identifier");
    // The second identifier list comes from the definition when it has one, else from the user's
    // setting.
    const QStringList second = definition.contains(QStringLiteral("Identifiers2"))
                                   ? stringList(definition.value(QStringLiteral("Identifiers2")))
                                   : stringList(settings(QStringLiteral("SyntaxColoring:UserIdentifiers")));
    keywords(second, {}, "Identifiers2", "SyntaxColoring:Identifier2");
    delimited(ComponentType::String, QStringLiteral("\""), QStringLiteral("\""), "Strings",
              "SyntaxColoring:DoubleQuotedString")
        ->escape = firstCharacter(text(definition, "String:EscapeChar"));
    // A tag component exists only when the definition gives a start delimiter.
    if (const QString tagStart = text(definition, "Tag:Start"); !tagStart.isEmpty())
        delimited(ComponentType::Tag, tagStart, text(definition, "Tag:End"), "Tags", "SyntaxColoring:Tag")
            ->ignoredMode = text(definition, "Tag:IgnoredStyle");
    if (!second.isEmpty())
        for (const QString &directive : stringList(definition.value(QStringLiteral("PreprocessorDirectives"))))
            delimited(ComponentType::OneLineComment, directive, {}, "Preprocessor", "SyntaxColoring:Preprocessor");
    if (const QString start = text(definition, "OneLineComment:Start"); !start.isEmpty())
        delimited(ComponentType::OneLineComment, start, {}, "Comments", "SyntaxColoring:OneLineComment");
    if (const QString start = text(definition, "BlockComment:Start"); !start.isEmpty())
        delimited(ComponentType::BlockComment, start, text(definition, "BlockComment:End"), "Comments",
                  "SyntaxColoring:MultiLineComment");
    if (const QString start = text(definition, "BlockComment2:Start"); !start.isEmpty())
        delimited(ComponentType::BlockComment, start, text(definition, "BlockComment2:End"), "Comments2",
                  "SyntaxColoring:MultiLineComment2");
    return components;
}

QVariantMap resourcePlist(const QString &name)
{
    // Definitions are read from ":/syntax/<name>.plist". An unreadable or unparsable file yields
    // an empty map.
    QFile file(QStringLiteral(":/syntax/%1.plist").arg(name));
    QVariant value;
    if (!file.open(QIODevice::ReadOnly) || !plist::readAny(file.readAll(), &value, nullptr))
        return {};
    return value.toMap();
}

} // namespace

QColor colorFromArray(const QVariant &value)
{
    // Needs a list of at least three numbers, read as red, green, blue and optional alpha (default
    // 1); entries beyond four are ignored.
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList parts = value.toList();
    if (parts.size() < 3)
        return {};
    float rgba[4] = {0, 0, 0, 1};
    for (int i = 0; i < std::min<int>(4, int(parts.size())); ++i) {
        bool ok = false;
        // Values are clamped into 0…1, so [2, 0.5, 0] becomes opaque (1, 0.5, 0). A string entry
        // is refused even when it holds a number.
        rgba[i] = std::clamp(parts.at(i).toFloat(&ok), 0.0f, 1.0f);
        if (!ok || parts.at(i).typeId() == QMetaType::QString)
            return {};
    }
    return QColor::fromRgbF(rgba[0], rgba[1], rgba[2], rgba[3]);
}

QList<SyntaxRun> colorSyntax(const QString &text, const QVariantMap &definition, const SettingLookup &settings)
{
    const QVariant components = definition.value(QStringLiteral("Components"));
    // An empty definition takes the flat form. That form still always adds a double-quoted string
    // component, plus the user's identifiers from the settings.
    const QList<Component> list = components.isValid() ? componentsForm(components.toList(), settings)
                                                       : flatForm(definition, settings);
    Painter painter(text);
    // Applied in list order, so the last matching component decides a character's colour.
    for (const Component &component : list)
        painter.apply(component);
    return painter.runs();
}

QVariantMap syntaxDefinition(const QString &name) { return resourcePlist(name); }

QVariantMap syntaxColorDefaults() { return resourcePlist(QStringLiteral("SyntaxColorDefaults")); }

QString indentationToKeep(const QString &text, int breakPosition)
{
    // The break position is clamped into the text. The scan then walks back to the start of its
    // line, where a line feed, carriage return or paragraph separator ends the previous line.
    int lineStart = std::clamp(breakPosition, 0, int(text.size()));
    while (lineStart > 0 && text.at(lineStart - 1) != QLatin1Char('\n') && text.at(lineStart - 1) != QLatin1Char('\r')
           && text.at(lineStart - 1) != QChar::ParagraphSeparator)
        --lineStart;
    int end = lineStart;
    // Collects spaces and tabs only up to the break. In "x\n\t  y", a break at 5 keeps "\t  ", and
    // a break at 3 keeps only "\t".
    while (end < breakPosition && (text.at(end) == QLatin1Char(' ') || text.at(end) == QLatin1Char('\t')))
        ++end;
    return text.mid(lineStart, end - lineStart);
}

} // namespace keft
