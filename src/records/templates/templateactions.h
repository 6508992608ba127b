#pragma once

#include <QString>

namespace keft {

class Session;

// The fields of the template popover.
struct TemplateForm
{
    QString name;
    QString notes;
};

class TemplatesView
{
public:
    virtual ~TemplatesView() = default;
    virtual void closeTemplatePopover() {}
};

// The popover's state as it opens: the name emptied, the current document's notes (when it has any) in the notes
// field, and the setting templatesTabViewIndex from alwaysShowRecentTemplates. Returns whether the name field takes
// the focus (the new-template page shows).
bool prepareTemplatePopover(Session &session, TemplateForm &form);

// Saving the current document as a named template and applying a template to the current document.
class TemplateActions
{
public:
    TemplateActions(Session &session, TemplatesView &view);

    // A new template from the current document; the settings templateInclude… choose the client, title, items,
    // shipping and discount groups.
    void createNewTemplate(const TemplateForm &form);
    // Applies the first selected template: copies of its items replace (and delete) the document's items, its
    // texts, shipping, discount and tax settings are taken over, and the document is computed again. Refused for a
    // document that counts as sent; nothing happens without a selected template.
    void selectTemplate();
    void cancelTemplatePopover();

private:
    Session &m_session;
    TemplatesView &m_view;
};

} // namespace keft
