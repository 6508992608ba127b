#include "render/pdf/localonlyinterceptor.h"

namespace keft {

void LocalOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    info.block(!isAllowed(info.requestUrl(), info.resourceType()));
}

bool LocalOnlyInterceptor::isAllowed(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
    case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
        // A frame would print any local file it is pointed at into the document.
        return false;
    default:
        break;
    }
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("file") || scheme == QLatin1String("data") || scheme == QLatin1String("qrc");
}

} // namespace keft
