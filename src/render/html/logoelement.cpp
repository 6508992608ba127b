/*
 * Turns the logo setting into HTML. The image bytes are decoded, saved as PNG into the working
 * folder and referenced through an encoded file URL in an <img> element; when no logo is set, a
 * localized hint is returned instead.
 */
#include "render/html/logoelement.h"

#include "records/helpers/localizedstring.h"
#include "records/helpers/privatefiles.h"
#include "records/settings/userdefaults.h"

#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QUrl>
#include <QtDebug>

namespace keft {

namespace {

void writeLogo(const QByteArray &data, const QString &path)
{
    QImage image;
    // An undecodable logo leaves any earlier Logo.png at the path untouched.
    if (!image.loadFromData(data))
        return;
    QSaveFile file(path);
    // Writing goes through QSaveFile, so Logo.png is replaced only on a successful commit; the
    // first failing step stops the chain and is logged with the file's error text.
    if (!file.open(QIODevice::WriteOnly) || !applyFileMode(file, FileMode::Private) || !image.save(&file, "PNG")
        || !file.commit())
        qWarning("Could not write the logo file %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

} // namespace

QString prepareLogoElement(const UserDefaults &settings, const QString &workingFolder)
{
    const QByteArray logo = settings.value(setting::prefsLogo);
    if (logo.isEmpty()) {
        return QStringLiteral("<small><small>") +
            localizedString("Please provide a 'Logo Image' in the Preferences<br />or remove the 'LOGO' "
                            "substitute from the design/template.") +
            QStringLiteral("</small></small>");
    }
    const QString path = QDir(workingFolder).filePath(QStringLiteral("Logo.png"));
    writeLogo(logo, path);
    // Encoded, so a space or a quotation mark in the path neither breaks the URL nor ends the attribute.
    const QString url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    return QStringLiteral("<img src=\"") + url + QStringLiteral("\" alt=\"logo\">");
}

} // namespace keft
