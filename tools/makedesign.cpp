// Build tool: writes the built-in designs as design files from their sources.
//
//   makedesign DESIGNS_DIR OUTPUT_DIR
//
// DESIGNS_DIR/designs.json names the layouts (a page file, a row file and style files) and the designs (resource
// name, title, uniqueID, isDefault, layout, theme). A design's CSS is its theme followed by its layout's style
// files. A page or row file may take in a shared part with a line of its own:
//   <!--#include file="common/totals.htm" -->
// Each design becomes OUTPUT_DIR/<resource>.design: a keyed archive whose root dictionary holds the design's
// record dictionary under "designDic", the format design files are imported from.

#include "records/plist/keyedarchive.h"
#include "records/plist/plistfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "makedesign: %s\n", qPrintable(message));
    std::exit(1);
}

QString readText(const QDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
    return QString::fromUtf8(file.readAll());
}

// One level only: a shared part that includes another is refused, so a cycle cannot arise.
QString readWithIncludes(const QDir &dir, const QString &name)
{
    static const QRegularExpression include(QStringLiteral(R"re(^[ \t]*<!--#include file="([^"]+)" -->[ \t]*\n)re"),
                                            QRegularExpression::MultilineOption);
    const QString text = readText(dir, name);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : include.globalMatch(text)) {
        const QString part = readText(dir, match.captured(1));
        if (part.contains(QLatin1String("<!--#include")))
            fail(QStringLiteral("%1: the shared part %2 includes another part").arg(name, match.captured(1)));
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        result += part;
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    if (result.contains(QLatin1String("<!--#include")))
        fail(QStringLiteral("%1: an include must stand on a line of its own").arg(name));
    return result;
}

QString requiredString(const QJsonObject &object, const QString &key, const QString &where)
{
    const QString value = object.value(key).toString();
    if (value.isEmpty())
        fail(QStringLiteral("%1: \"%2\" is missing or empty").arg(where, key));
    return value;
}

QVariantMap designDictionary(const QDir &dir, const QJsonObject &design, const QJsonObject &layouts)
{
    const QString resource = requiredString(design, QStringLiteral("resource"), QStringLiteral("a design"));
    const QString layoutName = requiredString(design, QStringLiteral("layout"), resource);
    const QJsonObject layout = layouts.value(layoutName).toObject();
    if (layout.isEmpty())
        fail(QStringLiteral("%1: unknown layout %2").arg(resource, layoutName));
    if (!design.value(QStringLiteral("isDefault")).isBool())
        fail(QStringLiteral("%1: \"isDefault\" must be true or false").arg(resource));

    QStringList css{readText(dir, requiredString(design, QStringLiteral("theme"), resource))};
    for (const QJsonValue &file : layout.value(QStringLiteral("css")).toArray())
        css.append(readText(dir, file.toString()));

    return {
        {QStringLiteral("class"), QStringLiteral("Design")},
        {QStringLiteral("uniqueID"), requiredString(design, QStringLiteral("uniqueID"), resource)},
        {QStringLiteral("title"), requiredString(design, QStringLiteral("title"), resource)},
        {QStringLiteral("invoice"), readWithIncludes(dir, requiredString(layout, QStringLiteral("invoice"), layoutName))},
        {QStringLiteral("item"), readWithIncludes(dir, requiredString(layout, QStringLiteral("item"), layoutName))},
        {QStringLiteral("css"), css.join(QLatin1Char('\n'))},
        {QStringLiteral("isDefault"), design.value(QStringLiteral("isDefault")).toBool()},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        fail(QStringLiteral("usage: makedesign DESIGNS_DIR OUTPUT_DIR"));
    const QDir sources(args.at(1));
    const QDir output(args.at(2));
    if (!output.mkpath(QStringLiteral(".")))
        fail(QStringLiteral("cannot create %1").arg(output.path()));

    QJsonParseError parseError;
    const QJsonDocument manifest =
        QJsonDocument::fromJson(readText(sources, QStringLiteral("designs.json")).toUtf8(), &parseError);
    if (manifest.isNull())
        fail(QStringLiteral("designs.json: %1").arg(parseError.errorString()));
    const QJsonObject layouts = manifest.object().value(QStringLiteral("layouts")).toObject();

    for (const QJsonValue &entry : manifest.object().value(QStringLiteral("designs")).toArray()) {
        const QJsonObject design = entry.toObject();
        const QVariantMap root{{QStringLiteral("designDic"), designDictionary(sources, design, layouts)}};
        const QByteArray bytes = keft::plist::archive(root, true);
        if (bytes.isEmpty())
            fail(QStringLiteral("%1: the design could not be archived").arg(design.value(QStringLiteral("resource")).toString()));
        const QString path = output.filePath(design.value(QStringLiteral("resource")).toString() + QStringLiteral(".design"));
        QString error;
        if (!keft::plist::writeFileAtomically(path, bytes, &error))
            fail(QStringLiteral("cannot write %1: %2").arg(path, error));
    }
    return 0;
}
