/*
 * The part the item and shipping popovers share. A subclass constructor calls addPages and
 * addButtons, which stack heading, pages, hint and buttons in that order, and setTaxBoxes for its
 * three check boxes. showEvent calls the subclass's prepare on each show the program makes;
 * prepareFrame is the shared part of it. The tax boxes are labelled from the settings and the
 * current invoice, and labelled again whenever a changed setting is one namesTaxBoxes picks out.
 */
#include "app/popovers/cataloguepopover.h"

#include "app/popovers/cataloguetable.h"
#include "app/popovers/formparts.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

CataloguePopover::CataloguePopover(Session &session, Perform perform, const char *outlet, const QString &heading,
                                   const char *tabsOutlet, const Setting<qint64> &page, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_perform(std::move(perform))
    , m_tabs(new QTabWidget(this))
    , m_hint(makeHint(this))
    , m_layout(new QVBoxLayout(this))
    , m_page(page)
{
    setObjectName(QLatin1String(outlet));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(makeHeading(heading, this));
    m_tabs->setObjectName(QLatin1String(tabsOutlet));
    m_layout->addWidget(m_tabs);
    setMinimumWidth(380);
    // A title or rate changed in the preferences shows at once, also while the popover is open.
    connect(&session.defaults(), &UserDefaults::changed, this, [this](const QString &key) {
        // Until setTaxBoxes has run there are no boxes, so changes before then are ignored.
        if (m_taxBoxes && namesTaxBoxes(key))
            labelTaxBoxes();
    });
}

void CataloguePopover::addPages(QWidget *form, const QString &formTitle, CatalogueTable *catalogue)
{
    m_tabs->addTab(form, formTitle);
    // prepareFrame clears this catalogue's search, so addPages must run before the popover is
    // first shown.
    m_catalogue = catalogue;
    m_catalogue->setDeletion([this] { return m_session.context(); });
    m_tabs->addTab(m_catalogue, localizedString("Catalogue"));
    // Each change of page is stored in the popover's own setting.
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { m_session.defaults().set(m_page, index); });
}

void CataloguePopover::addButtons(const char *acceptOutlet, const char *acceptLabel, const char *cancelOutlet,
                                  const std::function<void()> &accepted, const std::function<void()> &cancelled)
{
    // The hint sits between the pages and the buttons.
    m_layout->addWidget(m_hint);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *accept = makeButton(acceptOutlet, acceptLabel, this);
    accept->setDefault(true);
    buttons->addButton(accept, QDialogButtonBox::AcceptRole);
    buttons->addButton(makeButton(cancelOutlet, "Cancel", this), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, accepted);
    connect(buttons, &QDialogButtonBox::rejected, this, cancelled);
    m_layout->addWidget(buttons);
}

void CataloguePopover::setTaxBoxes(QCheckBox *const (&boxes)[3])
{
    // The caller's array itself is kept, not a copy, so it must live as long as the popover.
    m_taxBoxes = &boxes;
    labelTaxBoxes();
}

void CataloguePopover::prepareFrame()
{
    m_hint->hide();
    // Labels the boxes without checking for them: setTaxBoxes must have run before the popover
    // opens.
    labelTaxBoxes();
    m_catalogue->searchField()->clear();
    // A stored 1 opens the catalogue; any other value opens the form.
    m_tabs->setCurrentIndex(m_session.defaults().value(m_page) == 1 ? 1 : 0);
}

void CataloguePopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        prepare();
}

void CataloguePopover::labelTaxBoxes()
{
    keft::labelTaxBoxes(*m_taxBoxes, m_session.defaults(), m_session.currentInvoice());
}

} // namespace keft
