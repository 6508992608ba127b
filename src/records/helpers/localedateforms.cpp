/*
 * Derives from ICU's date patterns the all-digit date orders that a locale writes, and gathers
 * month names for reading dates. numericDateForms asks ICU for the short and the medium pattern.
 * numericFormOf splits each pattern into runs of letters and the literal text between them,
 * keeping only patterns with exactly one day field, one numeric month field and one year field.
 * monthNames merges the month names of three fixed locales and the given one into a single
 * lower-case table.
 */
#include "records/helpers/localedateforms.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace keft {

namespace {

// The locale's own date pattern (UTS #35), e.g. "M/d/yy" for en_US short.
QString icuDatePattern(const QLocale &locale, icu::DateFormat::EStyle style)
{
    // ICU takes the locale by Qt's name for it, e.g. "de_DE". A formatter that is not a
    // SimpleDateFormat has no pattern to read, so it yields an empty string, which in turn yields
    // no form.
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(style, icu::Locale(locale.name().toLatin1().constData())));
    auto *simple = dynamic_cast<icu::SimpleDateFormat *>(format.get());
    if (!simple)
        return {};
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    // UnicodeString stores UTF-16 code units, as QChar does, so the buffer is copied as it stands.
    return QString(reinterpret_cast<const QChar *>(pattern.getBuffer()), pattern.length());
}

// One run of a repeated pattern letter: "yy" gives letter y with width 2.
struct PatternField
{
    QChar letter;
    int width;
};

std::optional<NumericDateForm> numericFormOf(const QString &pattern)
{
    QList<PatternField> fields;
    // literals always has one entry more than fields: the text before the first field, then the
    // text after each field.
    QList<QString> literals{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // A doubled quote is a literal quote, both inside and outside quoted text; a single
            // quote toggles quoting.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                literals.last() += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            // A letter extends the current run only when no literal text came between, so "d.d"
            // makes two fields.
            if (!fields.isEmpty() && fields.last().letter == c && literals.last().isEmpty()) {
                ++fields.last().width;
            } else {
                fields.append({c, 1});
                literals.append(QString());
            }
        } else {
            literals.last() += c;
        }
    }
    // Example: "M/d/yy" gives fields M(1), d(1) and y(2), with literals "", "/", "/" and "". A
    // pattern that also has a weekday has four fields and is rejected.
    if (fields.size() != 3)
        return std::nullopt;

    NumericDateForm form;
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        const PatternField &f = fields[i];
        NumericDateForm::Field kind;
        // M with width 3 or more spells the month as a name, so it falls through to rejection as
        // not numeric.
        if (f.letter == u'd')
            kind = NumericDateForm::Day;
        else if (f.letter == u'M' && f.width <= 2)
            kind = NumericDateForm::Month;
        else if (f.letter == u'y')
            kind = NumericDateForm::Year;
        else
            return std::nullopt;
        // A second field of the same kind, such as two day fields, rejects the pattern.
        if (seen[kind])
            return std::nullopt;
        seen[kind] = true;
        form.fields[i] = kind;
    }
    // literals[0] precedes the first field; literals[1] and [2] separate the fields.
    for (int i = 0; i < 2; ++i) {
        // Fields written together, as in "yyyyMMdd", leave an empty separator, and the pattern is
        // rejected.
        form.separators[i] = literals[i + 1].trimmed();
        if (form.separators[i].isEmpty())
            return std::nullopt;
    }
    return form;
}

void addNames(QHash<QString, int> &names, const QLocale &locale)
{
    for (int month = 1; month <= 12; ++month) {
        for (QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (QString name : {locale.monthName(month, type), locale.standaloneMonthName(month, type)}) {
                // A trailing full stop is dropped, so "Jan." is stored as "jan".
                if (name.endsWith(u'.'))
                    name.chop(1);
                const bool letters = !name.isEmpty()
                    && std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); });
                if (letters)
                    names.insert(name.toLower(), month);
            }
        }
    }
}

} // namespace

QList<NumericDateForm> numericDateForms(const QLocale &locale)
{
    QList<NumericDateForm> forms;
    for (auto style : {icu::DateFormat::kShort, icu::DateFormat::kMedium}) {
        const auto form = numericFormOf(icuDatePattern(locale, style));
        // The short and medium patterns can yield the same form; it is listed once.
        if (form && !forms.contains(*form))
            forms.append(*form);
    }
    return forms;
}

QHash<QString, int> monthNames(const QLocale &locale)
{
    QHash<QString, int> names;
    // British English adds "Sept"; the locale's own names come last so that they win a clash.
    for (const QLocale &source : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::German, QLocale::Germany), locale})
        addNames(names, source);
    return names;
}

} // namespace keft
