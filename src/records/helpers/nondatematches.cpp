#include "records/helpers/nondatematches.h"

#include <QRegularExpression>

namespace keft {

namespace {

constexpr auto kAnyCase = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
constexpr auto kExactCase = QRegularExpression::UseUnicodePropertiesOption;

// Digit groups joined by spaces, dashes, slashes and brackets, as numbers are dialled; dots never join them, so a
// dotted date next to a number stays a date.
const QString kDialled = QStringLiteral(R"(\d(?:[ \t\-/()]{0,3}\d){4,})");

// Each expression's first group, or its whole match when it has none, is the stretch taken from the dates.
const QList<QRegularExpression> &expressions()
{
    static const QList<QRegularExpression> list{
        // Links and mail addresses.
        QRegularExpression(
            QStringLiteral(R"((?<![\w@.])(?:(?:https?|ftp|file|mailto):|www\.)[^\s<>"]+|[\w.+-]+@[\w-]+(?:\.[\w-]+)+)"),
            kAnyCase),
        // An international number.
        QRegularExpression(QStringLiteral(R"((?<![\w+])\+\s?)") + kDialled, kAnyCase),
        // A number after its label: "Tel. 030 1234567", "call 030/1234567".
        QRegularExpression(QStringLiteral(R"((?<!\p{L})(?:tel|telefon|telephone|phone|fon|fax|mobil|mobile|handy|)"
                                          R"(call|anrufen|ruf)\b\.?:?\s*(?:unter\s+|us\s+at\s+|at\s+)?\(?()")
                               + kDialled + QStringLiteral(")"),
                           kAnyCase),
        // An area code in brackets: "(030) 123456".
        QRegularExpression(QStringLiteral(R"((?<![\w)])\(\d{2,5}\)\s?\d[\d \-/]{3,}\d)"), kAnyCase),
        // The North American form: "555-123-4567".
        QRegularExpression(QStringLiteral(R"((?<![\w\-])\d{3}-\d{3}-\d{4}(?![\w\-]))"), kAnyCase),
        // A street and its number: "Hauptstr. 1", "Lindenallee 12a".
        QRegularExpression(QStringLiteral(R"((?<!\p{L})\p{L}*(?:straße|strasse|str\.|weg|gasse|platz|allee|ring|damm|)"
                                          R"(ufer|chaussee)\s*\d+\s?[a-z]?(?![\w.]))"),
                           kAnyCase),
        // A number and its street: "221 Baker Street", "12 Main St."
        QRegularExpression(QStringLiteral(R"((?<![\w.])\d+\s+(?:\p{Lu}\p{L}*\s+){1,3})"
                                          R"((?:Street|St\.|Avenue|Ave\.|Road|Rd\.|Lane|Boulevard|Blvd\.|Drive|Way|)"
                                          R"(Place|Court)(?!\p{L}))"),
                           kExactCase),
        // A postal code and its town: "10115 Berlin", "D-10115 Berlin"; "10000 EUR" is no town.
        QRegularExpression(QStringLiteral(R"((?<![\w.\-/])(?:[A-Z]{1,2}-)?\d{5}\s+\p{Lu}\p{Ll}[\p{L}\-]*)"), kExactCase),
        // A state and its ZIP code: "Springfield, IL 62704", "NY 10001-1234".
        QRegularExpression(QStringLiteral(R"(,\s+([A-Z]{2}\s+\d{5}(?:-\d{4})?)(?!\d))"), kExactCase),
    };
    return list;
}

} // namespace

QList<TextSpan> nonDateMatches(const QString &text)
{
    QList<TextSpan> spans;
    for (const QRegularExpression &expression : expressions()) {
        const int group = expression.captureCount() > 0 ? 1 : 0;
        for (const QRegularExpressionMatch &m : expression.globalMatch(text))
            spans.append({m.capturedStart(group), m.capturedEnd(group)});
    }
    return spans;
}

} // namespace keft
