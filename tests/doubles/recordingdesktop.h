/*
 * Stands in for the desktop. It records URLs opened and programs started, and its answers come
 * from public fields a test can set.
 */
#pragma once

#include "records/services/desktop.h"

#include <vector>

namespace keft {

// Records what was opened and started; answers as its fields say.
class RecordingDesktop final : public Desktop
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
    };

    bool openUrl(const QUrl &url) override
    {
        opened.push_back(url);
        // Returns `succeed` after recording, so a test can make opening fail while still seeing
        // what was tried.
        return succeed;
    }
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        launched.push_back({program, arguments});
        return succeed;
    }
    QString handlerFor(const QString &) override { return handler; }
    bool isHandledByWebBrowser(const QString &) override { return handledByWebBrowser; }

    std::vector<QUrl> opened;
    std::vector<Launch> launched;
    QString handler;
    bool handledByWebBrowser = false;
    bool succeed = true;
};

} // namespace keft
