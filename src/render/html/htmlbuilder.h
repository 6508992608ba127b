#pragma once

#include "render/html/rendermode.h"

#include <QList>
#include <QString>

namespace keft {

class Record;
class Session;
class UserDefaults;

// What one rendering of a document takes besides the builder's settings.
struct DocumentRendering
{
    const Record *design = nullptr; // null: no design, which renders the failure text
    const Record *document = nullptr;
    RenderMode mode = RenderMode::Normal;
    ModeTexts modeTexts;            // the reminder or slip sheet's fields, read in those modes only
    QList<Record *> items;          // the document's items in the items list's order
};

// Makes a document's HTML page from a design. Values are inserted as they stand (users may write HTML into
// their texts), so the page is rendered with JavaScript off and no network access. Nothing is kept between
// calls: settings, design and document are read afresh each time. The only lasting effect is the logo file.
class HtmlBuilder
{
public:
    // `localeName` is the ICU locale the numbers and dates are printed in (userLocaleName() in the
    // application); `workingFolder` receives "Logo.png".
    HtmlBuilder(const UserDefaults &settings, QString localeName, QString workingFolder);

    // The page, or the failure text when the design is missing or its page or CSS text has no value.
    QString invoiceHTMLStringFromInvoice(const DocumentRendering &rendering) const;
    // The item rows, or the failure text when the design is missing or its row text has no value.
    QString itemsListForInvoice(const Record *design, const Record &document, const QList<Record *> &items) const;

private:
    const UserDefaults &m_settings;
    QString m_localeName;
    QString m_workingFolder;
};

// The design selected in the session's design list; selects the first one when none is. Null without designs.
Record *currentDesign(Session &session);

// The rendering mode that the session's flags ask for.
RenderMode currentRenderMode(const Session &session);

// The current document through the current design in the current mode (with that mode's sheet texts), with its
// rows in the items list's order. Empty when no document is selected (the actions that render refuse earlier).
QString invoiceHTMLString(Session &session, const HtmlBuilder &builder, const SheetTexts &sheets);
QString itemsList(Session &session, const HtmlBuilder &builder);

// A given document (not necessarily the selected one) through the current design and the session's current
// mode (with that mode's sheet texts), with its rows in the order the items list sorts by (`itemSortOrder`).
QString invoiceHTMLStringFromInvoice(Session &session, const HtmlBuilder &builder, const Record &document,
                                     const SheetTexts &sheets);

// The document's items sorted as the session's items list sorts its own.
QList<Record *> itemsInListOrder(const Session &session, const Record &document);

} // namespace keft
