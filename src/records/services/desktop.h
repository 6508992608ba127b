#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace keft {

// The desktop's facilities: opening URLs and files, starting programs. Programs get argument lists, never a
// shell string.
class Desktop
{
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // The program that handles `mimeOrScheme` (e.g. "text/vcard"), or "" when none is installed.
    virtual QString handlerFor(const QString &mimeOrScheme) = 0;
    // True when `mimeOrScheme` is handled by a web browser, as a web mailer handles "mailto": it gets the message
    // as a link, and a link carries no file.
    virtual bool isHandledByWebBrowser(const QString &mimeOrScheme) = 0;
};

} // namespace keft
