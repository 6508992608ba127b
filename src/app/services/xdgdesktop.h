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
    // The default application's entry is in the WebBrowser category, handles web links, or starts the program
    // that handles them.
    bool isHandledByWebBrowser(const QString &mimeOrScheme) override;

private:
    struct Entry
    {
        QString program; // the first word of Exec, without the field codes the launcher fills in
        QStringList categories;
        QStringList mimeTypes;
    };

    // The main group of the default application's desktop entry; empty when there is none.
    Entry defaultEntry(const QString &mimeOrScheme) const;
    QString defaultDesktopEntry(const QString &type) const;
    Entry readDesktopEntry(const QString &entry) const;

    QString m_xdgMime;
    QStringList m_applicationFolders;
};

} // namespace keft
