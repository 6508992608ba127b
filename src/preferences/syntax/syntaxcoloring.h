#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace keft {

// One coloured stretch of text: its colour and the name of the component that matched it (the mode).
struct SyntaxRun {
    int start = 0;
    int length = 0;
    QColor color;
    QString mode;

    bool operator==(const SyntaxRun &other) const = default;
};

// Reads a setting by key (the application's user defaults, or a table in tests).
using SettingLookup = std::function<QVariant(const QString &key)>;

// The colouring rules of the design editors, independent of any widget: a syntax definition (the "Components"
// form, or the earlier flat form when it has none) applied to a text gives its coloured runs, in text order.
// Characters of no run keep the editor's plain text colour.
QList<SyntaxRun> colorSyntax(const QString &text, const QVariantMap &definition, const SettingLookup &settings);

// The definition resource "CSS" or "HTML"; a missing or unreadable one counts as empty.
QVariantMap syntaxDefinition(const QString &name);

// The colour defaults of the "SyntaxColoring:Color:" settings, from the resource "SyntaxColorDefaults".
QVariantMap syntaxColorDefaults();

// The colour of a colour array [r, g, b] or [r, g, b, a] (numbers from 0 to 1); invalid for anything else.
QColor colorFromArray(const QVariant &value);

// The spaces and tabs to insert after a line break typed at breakPosition: the leading white space of the line
// that ends there ("" when that line starts with anything else or is empty).
QString indentationToKeep(const QString &text, int breakPosition);

} // namespace keft
