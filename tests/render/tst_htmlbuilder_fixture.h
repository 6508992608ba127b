#pragma once

#include "../records/sessionfixture.h"

#include "render/html/htmlbuilder.h"

namespace keft::test {

// A store, settings and a working folder for rendering designs; the locale is an input like in the application.
struct RenderFixture : SessionFixture
{
    QString locale = QStringLiteral("en_US");

    HtmlBuilder builder() const { return HtmlBuilder(defaults, locale, dir.path()); }

    Record *design(const QString &page, const QString &row = QString(), const QString &css = QString())
    {
        return insert(QStringLiteral("Design"), {{QStringLiteral("title"), QStringLiteral("Test")},
                                                 {QStringLiteral("invoice"), page},
                                                 {QStringLiteral("item"), row},
                                                 {QStringLiteral("css"), css}});
    }

    Record *item(Record *document, const QVariantMap &values)
    {
        Record *line = insert(QStringLiteral("Item"), values);
        document->addToSet(QStringLiteral("items"), line);
        return line;
    }

    // `page` through a fresh design, with the document's items in their creation order.
    QString render(const QString &page, const Record *document, RenderMode mode = RenderMode::Normal,
                   const ModeTexts &modeTexts = {}, const QString &row = QString())
    {
        return builder().invoiceHTMLStringFromInvoice(
            {design(page, row), document, mode, modeTexts, document->relatedSet(QStringLiteral("items"))});
    }

    void setSettings(const QVariantMap &values) { defaults.merge(values); }
};

} // namespace keft::test
