#pragma once

#include "records/services/desktop.h"

#include <QStringList>

namespace keft {

// The desktop through the freedesktop tools: URLs and files open with the user's chosen application, programs
// start detached with an argument list, and the handler of a type is asked of xdg-mime.
class XdgDesktop final : public Desktop
{
public:
    // `applicationFolders` are where desktop entries are looked for; empty means the XDG applications folders.
    explicit XdgDesktop(QString xdgMimeProgram = QStringLiteral("xdg-mime"), QStringList applicationFolders = {});

    bool openUrl(const QUrl &url) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
    // The program of the default application for a MIME type ("text/vcard") or a URL scheme ("mailto"), read from
    // the Exec line of the desktop entry xdg-mime names; "" when none is set, xdg-mime is missing or fails, or the
    // entry cannot be found.
    QString handlerFor(const QString &mimeOrScheme) override;

private:
    QString defaultDesktopEntry(const QString &type) const;
    QString programOfDesktopEntry(const QString &entry) const;

    QString m_xdgMime;
    QStringList m_applicationFolders;
};

} // namespace keft
