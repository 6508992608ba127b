#pragma once

// Reading an e-invoice's elements, and the official XRechnung validation (../shared/validation/validate-xrechnung)
// over e-invoice files.

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

namespace einvoicetest {

// The text and attributes of the first element at `path` ("cac:A/cbc:B" below the root), or nothing.
struct Found
{
    bool exists = false;
    QString text;
    QXmlStreamAttributes attributes;
};

inline Found find(const QString &xml, const QString &path)
{
    QXmlStreamReader reader(xml);
    QStringList stack;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            stack.append(reader.qualifiedName().toString());
            if (stack.mid(1).join(u'/') == path) {
                Found found{true, {}, reader.attributes()};
                found.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                return found;
            }
        } else if (reader.isEndElement()) {
            stack.removeLast();
        }
    }
    return {};
}

inline QString validatorPath()
{
    for (const char *relative : {"/../shared/validation/validate-xrechnung",
                                 "/../../shared/validation/validate-xrechnung"}) {
        const QFileInfo candidate(QStringLiteral(KEFT_SOURCE_DIR) + QLatin1String(relative));
        if (candidate.isExecutable())
            return candidate.canonicalFilePath();
    }
    return {};
}

// Runs the validator once over `files` (it starts a JVM, so one run for all). Returns what is wrong: the findings
// of every file not accepted with 0 errors, or why the validator gave no answer; "" when every file passes.
// Files accepted with warnings are reported through `warned`.
inline QString validationFailures(const QStringList &files, QStringList *warned = nullptr)
{
    const QString validator = validatorPath();
    if (validator.isEmpty())
        return QStringLiteral("validate-xrechnung not found beside the source tree (../shared/validation)");
    QProcess process;
    process.start(validator, files);
    if (!process.waitForFinished(540000))
        return QStringLiteral("validator did not finish");
    const QString report = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit)
        return QString::fromUtf8(process.readAllStandardError());

    // Per file: "== <path>", its findings, and a line "RESULT ACCEPT|REJECT ... <path>".
    QStringList failures;
    for (const QString &path : files) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        const qsizetype start = report.indexOf(QStringLiteral("== ") + canonical);
        const qsizetype resultAt = report.indexOf(QStringLiteral("RESULT "), start);
        if (start < 0 || resultAt < 0) {
            failures.append(QStringLiteral("no result for %1:\n%2").arg(path, report));
            continue;
        }
        const QString findings = report.mid(start, report.indexOf(u'\n', resultAt) - start);
        if (!findings.contains(QStringLiteral("RESULT ACCEPT  0 errors")))
            failures.append(findings);
        else if (warned && !findings.contains(QStringLiteral(" 0 warnings")))
            warned->append(findings);
    }
    if (failures.isEmpty() && process.exitCode() != 0)
        failures.append(QStringLiteral("validator exit code %1:\n%2").arg(process.exitCode()).arg(report));
    return failures.join(u'\n');
}

} // namespace einvoicetest
