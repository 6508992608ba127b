#pragma once

#include "records/services/desktop.h"

namespace keft {

// The desktop through the freedesktop tools: URLs and files open with the user's chosen application, programs
// start detached with an argument list, and the handler of a type is asked of xdg-mime.
class XdgDesktop final : public Desktop
{
public:
    explicit XdgDesktop(QString xdgMimeProgram = QStringLiteral("xdg-mime"))
        : m_xdgMime(std::move(xdgMimeProgram))
    {
    }

    bool openUrl(const QUrl &url) override;
    bool startDetached(const QString &program, const QStringList &arguments) override;
    // The desktop file of the default application for a MIME type ("text/vcard") or a URL scheme ("mailto"),
    // e.g. "org.gnome.Evolution.desktop"; "" when none is set or xdg-mime is missing or fails.
    QString handlerFor(const QString &mimeOrScheme) override;

private:
    QString m_xdgMime;
};

} // namespace keft
