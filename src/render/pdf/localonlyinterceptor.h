#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace keft {

// Document pages come from designs that users import from anywhere: they may show local images (the logo) but
// reach no network, open no frames or plug-ins, and so cannot send out or embed what they should not.
class LocalOnlyInterceptor final : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    static bool isAllowed(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type);
};

} // namespace keft
