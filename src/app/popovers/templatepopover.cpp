/*
 * Builds the template popover directly on QWidget, with one tab to create a template from the
 * current document and one to list the saved templates and apply or delete them. The five include
 * boxes read and write their settings at once, so their state lasts between openings without being
 * part of the form. Create and Apply go through the perform callback to the template actions,
 * while Cancel calls the actions directly. Every show started by the program prepares the popover
 * anew, and the chosen tab is saved in the settings each time it changes.
 */
#include "app/popovers/templatepopover.h"

#include "app/mainwindow/textfields.h"
#include "app/popovers/cataloguetable.h"
#include "app/popovers/formparts.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/templates/templateactions.h"

#include <QLabel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

namespace {

// One include box: its object name, its label and the setting it mirrors.
struct IncludeEntry
{
    const char *outlet;
    const char *label;
    Setting<bool> setting;
};

const IncludeEntry kIncludes[] = {
    {"templateIncludeClientButton", "Client", setting::templateIncludeClient},
    {"templateIncludeTitleButton", QT_TR_NOOP("Title and subject"), setting::templateIncludeTitle},
    {"templateIncludeItemsButton", "Items", setting::templateIncludeItems},
    {"templateIncludeShippingButton", "Shipping", setting::templateIncludeShipping},
    {"templateIncludeDiscountButton", "Discount", setting::templateIncludeDiscount}};

} // namespace

TemplatePopover::TemplatePopover(Session &session, TemplateActions &actions, Perform perform, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_actions(actions)
    , m_perform(std::move(perform))
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("templatePopoverContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeading(localizedString("Templates"), this));
    m_tabs->setObjectName(QStringLiteral("templatesTabView"));
    layout->addWidget(m_tabs);

    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    auto *form = makeForm();
    pageLayout->addLayout(form);
    m_name = addTextRow(form, "templateNameField", QT_TR_NOOP("Name"));
    m_notes = addTextRow(form, "templateNotesField", QT_TR_NOOP("Notes"));
    for (const IncludeEntry &entry : kIncludes) {
        QCheckBox *box = addCheckRow(form, entry.outlet, entry.label);
        // The setting is copied into the lambda, so each box keeps writing its own setting after
        // the loop moves on.
        const Setting<bool> setting = entry.setting;
        box->setChecked(session.defaults().value(setting));
        connect(box, &QCheckBox::toggled, this,
                [this, setting](bool on) { m_session.defaults().set(setting, on); });
    }
    QPushButton *create = makeButton("createTemplateButton", "Create", page);
    pageLayout->addWidget(create, 0, Qt::AlignRight);
    m_tabs->addTab(page, localizedString("New Template"));
    create->setDefault(true);

    auto *listPage = new QWidget;
    auto *listLayout = new QVBoxLayout(listPage);
    m_templates = new CatalogueTable(session.templatesController,
                                     {{attr::uniqueID, QStringLiteral("Name")},
                                      {attr::notes, QStringLiteral("Notes")}},
                                     "templatesTableView");
    // Deletion asks for the session's context each time, not once at construction.
    m_templates->setDeletion([this] { return m_session.context(); });
    listLayout->addWidget(m_templates, 1);
    QPushButton *apply = makeButton("applyTemplateButton", QT_TR_NOOP("Apply"), listPage);
    // Both pages have a default button; pressButtonForKey takes the first one that is visible and
    // enabled, so Return presses the one on the current tab.
    apply->setDefault(true);
    listLayout->addWidget(apply, 0, Qt::AlignRight);
    m_tabs->addTab(listPage, localizedString("Templates"));

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(makeButton("templatePopoverCancelButton", "Cancel", this), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    // A template is found and applied by its name: a nameless one could not be told from the others.
    const auto nameGiven = [this, create] { create->setEnabled(!fieldText(m_name).trimmed().isEmpty()); };
    // m_name is held as a plain QWidget, so it is cast to reach textChanged.
    connect(qobject_cast<QLineEdit *>(m_name), &QLineEdit::textChanged, this, nameGiven);
    // Called once here so that Create starts disabled while the name is empty.
    nameGiven();
    connect(create, &QPushButton::clicked, this, [this] {
        // The form is built when Create is pressed and copied into the command.
        const TemplateForm form{fieldText(m_name), fieldText(m_notes)};
        m_perform([this, form] { m_actions.createNewTemplate(form); });
    });
    auto applySelected = [this] { m_perform([this] { m_actions.selectTemplate(); }); };
    connect(apply, &QPushButton::clicked, this, applySelected);
    // A double click in the table and the Apply button both apply the selected template.
    connect(m_templates, &CatalogueTable::taken, this, applySelected);
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { m_actions.cancelTemplatePopover(); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        m_session.defaults().set(setting::templatesTabViewIndex, index);
    });
    setMinimumWidth(400);
}

void TemplatePopover::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show, such as a window the system restores, keeps what the user typed; only a
    // show started by the program prepares again.
    if (!event->spontaneous())
        prepare();
}

void TemplatePopover::prepare()
{
    // The notes typed so far are handed in. prepareTemplatePopover may replace them and the name,
    // and its answer says whether the name field takes the focus.
    TemplateForm form{QString(), fieldText(m_notes)};
    const bool focusName = prepareTemplatePopover(m_session, form);
    setFieldText(m_name, form.name);
    setFieldText(m_notes, form.notes);
    m_templates->searchField()->clear();
    // Any saved index other than 1 opens the first tab, so an out-of-range value falls back to it.
    m_tabs->setCurrentIndex(m_session.defaults().value(setting::templatesTabViewIndex) == 1 ? 1 : 0);
    if (focusName)
        m_name->setFocus(Qt::PopupFocusReason);
}

} // namespace keft
