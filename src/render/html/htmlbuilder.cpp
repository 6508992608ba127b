/*
 * Turns a design and a document record into HTML. invoiceHTMLStringFromInvoice checks the design,
 * builds a formatter and a DocumentPage context, and runs the page steps over a copy of the
 * design's page text. The rows come from documentRows only when the items-list step calls back
 * into the context. The free functions gather the design, document, mode, sheet texts and items
 * from a Session and hand them to a builder.
 */
#include "render/html/htmlbuilder.h"

#include "render/html/designtexts.h"
#include "render/html/documentpage.h"
#include "render/html/itemrow.h"
#include "render/html/logoelement.h"
#include "render/html/valueformatter.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

namespace keft {

namespace {

using namespace Qt::Literals::StringLiterals;

QString documentRows(const UserDefaults &settings, const ValueFormatter &formats, const DesignTexts &design,
                     const Record &document, const QList<Record *> &items)
{
    // The failure text replaces the whole row list once, not once per item, and appears even when
    // there are no items.
    if (!design.row)
        return brokenDesignText();
    // The currency and the tax-amount switch are read once and shared by every row.
    const QString currency = document.text(u"currency"_s);
    const bool showsTaxAmounts = settings.value(setting::showSingleTaxAmounts);
    QString rows;
    // Rows are numbered in the order of `items`; the pre-increment gives the first item 1.
    qint64 position = 0;
    for (const Record *item : items) {
        const ItemRow row{
            settings,
            formats,
            [item](const QString &attribute) { return item->value(attribute); },
            ++position,
            currency,
            {item->flag(attr::isTax1Applied), item->flag(attr::isTax2Applied), item->flag(attr::isTax3Applied)},
            {item->text(attr::tax1Title), item->text(attr::tax2Title), item->text(attr::tax3Title)},
            showsTaxAmounts,
        };
        // Each row substitutes into its own copy of the row text; the Document order fills the
        // taxes' label after the column labels.
        rows += itemRowText(*design.row, row, RowStepOrder::Document);
    }
    return rows;
}

} // namespace

HtmlBuilder::HtmlBuilder(const UserDefaults &settings, QString localeName, QString workingFolder)
    : m_settings(settings)
    , m_localeName(std::move(localeName))
    , m_workingFolder(std::move(workingFolder))
{
}

QString HtmlBuilder::invoiceHTMLStringFromInvoice(const DocumentRendering &rendering) const
{
    const DesignTexts design = DesignTexts::of(rendering.design);
    // A missing page or CSS text, or no document, returns before the logo file is written or any
    // step runs.
    if (design.isPageBroken() || !rendering.document)
        return brokenDesignText();
    const Record &document = *rendering.document;
    const ValueFormatter formats(m_localeName, m_settings.value(setting::prefsDatePattern));
    // The rows callback refers to locals by reference, so it is valid only until this function
    // returns; substitute calls it within that span. prepareLogoElement runs here, so the logo
    // file is rewritten on every page that renders.
    const DocumentPage page{
        document,
        rendering.mode,
        rendering.modeTexts,
        m_settings,
        formats,
        *design.css,
        [&] { return documentRows(m_settings, formats, design, document, rendering.items); },
        prepareLogoElement(m_settings, m_workingFolder),
    };
    QString html = *design.page;
    substitute(html, documentPageSteps(), page);
    return html;
}

QString HtmlBuilder::itemsListForInvoice(const Record *design, const Record &document,
                                         const QList<Record *> &items) const
{
    const ValueFormatter formats(m_localeName, m_settings.value(setting::prefsDatePattern));
    return documentRows(m_settings, formats, DesignTexts::of(design), document, items);
}

Record *currentDesign(Session &session)
{
    ListController &designs = session.designArrayController;
    // Selecting index 0 changes the session's selection as a side effect; with an empty list the
    // selection stays empty and null is returned.
    if (designs.selectedObjects().isEmpty())
        designs.setSelectionIndex(0);
    const QList<Record *> selected = designs.selectedObjects();
    return selected.isEmpty() ? nullptr : selected.first();
}

RenderMode currentRenderMode(const Session &session)
{
    return session.renderMode();
}

QString invoiceHTMLString(Session &session, const HtmlBuilder &builder, const SheetTexts &sheets)
{
    const Record *document = session.currentInvoice();
    if (!document)
        return {};
    const RenderMode mode = currentRenderMode(session);
    return builder.invoiceHTMLStringFromInvoice({currentDesign(session), document, mode, sheets.forMode(mode),
                                                 session.itemsController.arrangedObjects()});
}

QString itemsList(Session &session, const HtmlBuilder &builder)
{
    const Record *document = session.currentInvoice();
    if (!document)
        return {};
    return builder.itemsListForInvoice(currentDesign(session), *document, session.itemsController.arrangedObjects());
}

QString invoiceHTMLStringFromInvoice(Session &session, const HtmlBuilder &builder, const Record &document,
                                     const SheetTexts &sheets)
{
    const RenderMode mode = currentRenderMode(session);
    return builder.invoiceHTMLStringFromInvoice({currentDesign(session), &document, mode, sheets.forMode(mode),
                                                 itemsInListOrder(session, document)});
}

QList<Record *> itemsInListOrder(const Session &session, const Record &document)
{
    ListController items;
    // A local list controller sorts the document's related items with the session list's sort
    // keys, and the session's own controller is left untouched.
    items.setContentSource([&document] { return document.relatedSet(relation::items); });
    items.setSortKeys(session.itemsController.sortKeys());
    items.rearrange();
    return items.arrangedObjects();
}

} // namespace keft
