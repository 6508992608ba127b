#pragma once

#include "app/popovers/perform.h"

#include <QWidget>

class QTabWidget;

namespace keft {

class CatalogueTable;
class Session;
class TemplateActions;

// The template popover: the saved templates (Apply or a double click applies the selected one to the current
// document) and a new template from the current document, with its name, notes and the five groups it includes.
class TemplatePopover : public QWidget
{
    Q_OBJECT
public:
    TemplatePopover(Session &session, TemplateActions &actions, Perform perform, QWidget *parent = nullptr);

    void prepare();
    CatalogueTable *templates() const { return m_templates; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Session &m_session;
    TemplateActions &m_actions;
    Perform m_perform;
    QTabWidget *m_tabs;
    CatalogueTable *m_templates;
    QWidget *m_name;
    QWidget *m_notes;
};

} // namespace keft
