#pragma once

// A whole record as "name=value" lines, so one comparison checks every attribute a creating operation sets, and
// every one it must leave unset, and a failure names the attribute.

#include "records/store/record.h"

#include <QStringList>

#include <charconv>

namespace keft::test {

// 17 significant digits: equal texts mean equal doubles, and a failing comparison shows the last digit.
inline QString exact(double value)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17).ptr;
    return QString::fromLatin1(text, end - text);
}

// `value` as an attribute of `kind` holds it: texts quoted, numbers to the last bit (a single-precision
// attribute as the float it keeps), dates in UTC to the millisecond.
inline QString shownAs(AttrKind kind, const QVariant &value)
{
    switch (kind) {
    case AttrKind::Text:
        return u'"' + value.toString() + u'"';
    case AttrKind::Integer:
        return QString::number(value.toLongLong());
    case AttrKind::Bool:
        return value.toBool() ? QStringLiteral("YES") : QStringLiteral("NO");
    case AttrKind::Float:
        return exact(double(float(value.toDouble())));
    case AttrKind::Double:
        return exact(value.toDouble());
    case AttrKind::Date:
        return value.toDateTime().toUTC().toString(Qt::ISODateWithMs);
    }
    return {};
}

// The set attributes of `record`, in the entity's order; those named in `skipped` are left out.
inline QStringList attributeLines(const Record &record, const QStringList &skipped = {})
{
    QStringList lines;
    for (const AttributeDef &attribute : record.entity().attributes())
        if (record.isSet(attribute.name) && !skipped.contains(attribute.name))
            lines << attribute.name + u'=' + shownAs(attribute.kind, record.value(attribute.name));
    return lines;
}

// The lines a record of `entity` gives when it holds exactly `values`; a name the entity lacks gets a line no
// record gives.
inline QStringList attributeLines(const EntityDef &entity, const QVariantMap &values)
{
    QStringList lines;
    for (const AttributeDef &attribute : entity.attributes())
        if (values.contains(attribute.name))
            lines << attribute.name + u'=' + shownAs(attribute.kind, values.value(attribute.name));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (entity.attributeIndex(it.key()) < 0)
            lines << it.key() + QStringLiteral(" is no attribute of ") + entity.name();
    return lines;
}

// The lines only one side holds, each named "unexpected" or "missing": empty when the records agree.
inline QString mismatches(const QStringList &actual, const QStringList &expected)
{
    QStringList lines;
    for (const QString &line : actual)
        if (!expected.contains(line))
            lines << QStringLiteral("unexpected ") + line;
    for (const QString &line : expected)
        if (!actual.contains(line))
            lines << QStringLiteral("missing ") + line;
    return lines.join(u'\n');
}

} // namespace keft::test
