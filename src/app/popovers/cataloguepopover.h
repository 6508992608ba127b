#pragma once

#include "app/popovers/perform.h"
#include "records/settings/settingkeys.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace keft {

class CatalogueTable;
class Session;

// What the item and shipping popovers share: a heading over two pages, a form and its catalogue (the page shown
// is remembered in a setting), the line that says why a typed value was refused, the buttons, and the form's three
// tax boxes, which name each tax with the rate it charges the current document and follow the settings.
class CataloguePopover : public QWidget
{
    Q_OBJECT
public:
    // The popover as it opens (the show of the popover calls it).
    virtual void prepare() = 0;
    CatalogueTable *catalogue() const { return m_catalogue; }

protected:
    // `outlet` names the popover's content, `tabsOutlet` its pages; `page` remembers the page shown.
    CataloguePopover(Session &session, Perform perform, const char *outlet, const QString &heading,
                     const char *tabsOutlet, const Setting<qint64> &page, QWidget *parent);

    // The form page titled `formTitle`, then the catalogue page.
    void addPages(QWidget *form, const QString &formTitle, CatalogueTable *catalogue);
    // The hint line and the buttons under the pages; the accepting button is the default.
    void addButtons(const char *acceptOutlet, const char *acceptLabel, const char *cancelOutlet,
                    const std::function<void()> &accepted, const std::function<void()> &cancelled);
    void setTaxBoxes(QCheckBox *const (&boxes)[3]);
    // The popover as it opens: no hint, an empty search, the remembered page, the tax boxes named anew.
    void prepareFrame();
    void labelTaxBoxes();
    void showEvent(QShowEvent *event) override;

    Session &m_session;
    Perform m_perform;
    QTabWidget *m_tabs;
    QLabel *m_hint;
    CatalogueTable *m_catalogue = nullptr;

private:
    QVBoxLayout *m_layout;
    const Setting<qint64> &m_page;
    QCheckBox *const (*m_taxBoxes)[3] = nullptr;
};

} // namespace keft
