// qpdf's headers first: they must not see Qt's keyword macros.
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "render/pdf/qpdffile.h"

#include "records/helpers/localizedstring.h"

#include <QFile>
#include <QSaveFile>

#include <exception>

namespace keft {

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

bool rewritePdf(const QString &source, const QString &destination, const std::function<QString(QPDF &pdf)> &change,
                FileMode mode, QString *error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return fail(error, localizedString("The PDF file could not be read: %1").arg(input.errorString()));
    const QByteArray original = input.readAll(); // qpdf reads the streams from it until the document is written
    input.close();

    std::shared_ptr<Buffer> written;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile(QFile::encodeName(source).constData(), original.constData(), size_t(original.size()));
        if (const QString problem = change(pdf); !problem.isEmpty())
            return fail(error, problem);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        written = writer.getBufferSharedPointer();
    } catch (const std::exception &e) {
        return fail(error, localizedString("The PDF file could not be read: %1").arg(QString::fromLocal8Bit(e.what())));
    }

    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly) || !applyFileMode(output, mode)
        || output.write(reinterpret_cast<const char *>(written->getBuffer()), qint64(written->getSize()))
            != qint64(written->getSize())
        || !output.commit())
        return fail(error, localizedString("The PDF file could not be written: %1").arg(output.errorString()));
    return true;
}

} // namespace keft
