#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The content lines of a vCard file: splitting the file into lines, a line into group, name, parameters and value,
// and decoding values. The input comes from outside: everything here reads it in linear passes.
namespace keft::vcard {

struct Parameter
{
    QByteArray name;  // upper case; a 2.1 bare value ("WORK", "PREF") counts as TYPE
    QByteArray value; // quotes removed
};

struct ContentLine
{
    QByteArray group; // upper case
    QByteArray name;  // upper case
    QList<Parameter> parameters;
    QByteArray value;
};

// The file's lines, a UTF-8 byte order mark and line-end carriage returns removed; folded lines are not joined yet.
QList<QByteArray> physicalLines(QByteArray bytes);
// Where the value of `line` begins: the first colon outside double quotes, or -1.
qsizetype valueColon(const QByteArray &line);
// Reads the part before the value colon into `out`; false when the group or the name is no valid name.
bool parseHead(const QByteArray &head, ContentLine *out);
// Every value of parameter `name`, comma lists split, in upper case.
QList<QByteArray> parameterValues(const ContentLine &line, const char *name);
bool isQuotedPrintable(const ContentLine &line);
// The value as text: quoted-printable undone, decoded by its CHARSET (UTF-8 by default). False when the bytes are
// not text in that encoding.
bool decodeValue(const ContentLine &line, QString *out);
// Splits a structured value at unescaped semicolons and undoes the text escapes of each component.
QStringList components(const QString &value);
// The preference of a property: its PREF number, 1 for TYPE=pref or a bare PREF, else INT_MAX (none).
int preferenceRank(const ContentLine &line);

} // namespace keft::vcard
