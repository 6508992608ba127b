/*
 * Builds the Design pane. It has a list of the library's designs, a row of buttons, and three
 * tabbed editors coloured by SyntaxColorizer. A selection flows from the list into
 * designsController and then into showSelected, which loads the selected record's page, row and
 * CSS texts into the editors. Edits in those editors are written back to m_shown. m_filling is
 * raised whenever the pane itself refills the list or the editors. The list and editor handlers
 * check it, so the pane's own changes never write into records or move the controller's selection.
 */
#include "preferences/window/designpane.h"

#include "preferences/designs/designlibrary.h"
#include "preferences/syntax/designtextview.h"
#include "preferences/syntax/syntaxcolorizer.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace keft {

namespace {

QPushButton *button(const char *text, const char *action, QWidget *parent)
{
    auto *b = new QPushButton(localizedString(text), parent);
    b->setObjectName(QLatin1String(action));
    b->setAccessibleName(b->text());
    return b;
}

} // namespace

DesignPane::DesignPane(Session &session, DesignLibrary &library, QWidget *parent)
    : QWidget(parent), m_session(session), m_library(library), m_list(new QListWidget(this)),
      m_buttons(new QHBoxLayout), m_page(new DesignTextView(this)), m_row(new DesignTextView(this)), m_css(new DesignTextView(this))
{
    m_list->setObjectName(QStringLiteral("designsTableView"));
    m_list->setAccessibleName(localizedString("Designs"));
    m_list->setMaximumWidth(220);
    const struct
    {
        DesignTextView *view;
        const char *name;
        const char *label;
        const char *definition;
    } editors[] = {{m_page, "invoiceTextView", QT_TR_NOOP("Page"), "HTML"},
                   {m_row, "itemTextView", QT_TR_NOOP("Row"), "HTML"},
                   {m_css, "cssTextView", QT_TR_NOOP("CSS"), "CSS"}};
    auto *tabs = new QTabWidget(this);
    for (const auto &editor : editors) {
        editor.view->setObjectName(QLatin1String(editor.name));
        editor.view->setAccessibleName(localizedString(editor.label));
        tabs->addTab(editor.view, localizedString(editor.label));
        // The colourer is parented to its view, so it is deleted with it. It registers the colour
        // defaults on the session's settings the first time.
        new SyntaxColorizer(editor.view, QLatin1String(editor.definition), &session.defaults(), editor.view);
    }

    QHBoxLayout *buttons = m_buttons;
    QPushButton *add = button("Add", "addDesign:", this);
    QPushButton *remove = button("Delete", "deleteDesign:", this);
    QPushButton *makeDefault = button(QT_TR_NOOP("Make Default"), "makeDefaultDesign:", this);
    QPushButton *import = button("Import…", "importDesign:", this);
    QPushButton *exportButton = button(QT_TR_NOOP("Export…"), "exportDesign:", this);
    for (QPushButton *b : {add, remove, makeDefault, import, exportButton})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(m_list);
    top->addWidget(tabs, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // After adding, the list is rebuilt and whichever row fillList made current is opened for
    // renaming.
    connect(add, &QPushButton::clicked, this, [this] {
        m_library.addDesign();
        fillList();
        if (QListWidgetItem *item = m_list->currentItem())
            m_list->editItem(item);
    });
    // The list is rebuilt from the library's designDeleted signal rather than here.
    connect(remove, &QPushButton::clicked, this, [this] { m_library.deleteDesign(); });
    connect(&m_library, &DesignLibrary::designDeleted, this, &DesignPane::fillList);
    connect(makeDefault, &QPushButton::clicked, this, [this] {
        m_library.makeDefaultDesign();
        fillList();
    });
    connect(import, &QPushButton::clicked, this, [this] {
        m_library.importDesign();
        fillList();
    });
    connect(exportButton, &QPushButton::clicked, this, [this] { m_library.exportDesign(); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_filling)
            return;
        m_library.designsController.setSelectionIndex(row);
        showSelected();
    });
    connect(m_list, &QListWidget::itemChanged, this, &DesignPane::titleEdited);
    // The attribute references a shared name constant. The lambda's init-capture copies it, so
    // nothing refers back to this local array.
    const struct { DesignTextView *view; const QString &attribute; } bound[] = {
        {m_page, attr::invoice}, {m_row, attr::item}, {m_css, attr::css}};
    for (const auto &b : bound)
        connect(b.view, &QPlainTextEdit::textChanged, this, [this, view = b.view, attribute = b.attribute] {
            // Writes are skipped while the pane fills the editors, when no design is shown, and
            // once the shown design is deleted.
            if (m_shown && !m_filling && !m_shown->isDeleted())
                m_shown->setValue(attribute, view->toPlainText());
        });
    // This runs last, so every connection above is in place before the first fill.
    reload();
}

void DesignPane::offerPreview(std::function<void()> preview)
{
    QPushButton *b = button("Preview", "previewDesign:", this);
    // Inserting at count() - 1 places the button before the stretch added in the constructor,
    // beside the others.
    m_buttons->insertWidget(m_buttons->count() - 1, b);
    connect(b, &QPushButton::clicked, this, std::move(preview));
}

void DesignPane::reload()
{
    m_library.reload();
    const qint64 stored = m_session.defaults().value(setting::selectedDesign);
    // The stored index is used only when it names an existing design. Otherwise the selection that
    // reload left stands.
    if (stored >= 0 && stored < m_library.designsController.arrangedObjects().size())
        m_library.designsController.setSelectionIndex(int(stored));
    fillList();
}

Record *DesignPane::selectedDesign() const
{
    const QList<Record *> selected = m_library.designsController.selectedObjects();
    return selected.isEmpty() ? nullptr : selected.first();
}

void DesignPane::fillList()
{
    // Clearing and refilling emit currentRowChanged and itemChanged, and the flag makes their
    // handlers ignore them. The editors are then updated explicitly by showSelected.
    m_filling = true;
    m_list->clear();
    for (Record *design : m_library.designsController.arrangedObjects()) {
        auto *item = new QListWidgetItem(design->text(attr::title), m_list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (design->flag(attr::isDefault)) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    m_list->setCurrentRow(m_library.designsController.selectionIndex());
    m_filling = false;
    showSelected();
}

void DesignPane::showSelected()
{
    Record *design = selectedDesign();
    // m_shown is set before the texts are replaced, and m_filling stops the editors' textChanged
    // handlers from writing those texts back.
    m_shown = design;
    m_filling = true;
    m_page->setPlainText(design ? design->text(attr::invoice) : QString());
    m_row->setPlainText(design ? design->text(attr::item) : QString());
    m_css->setPlainText(design ? design->text(attr::css) : QString());
    for (DesignTextView *view : {m_page, m_row, m_css})
        view->setReadOnly(!design);
    m_filling = false;
}

void DesignPane::titleEdited(QListWidgetItem *item)
{
    if (m_filling)
        return;
    const int row = m_list->row(item);
    const QList<Record *> &designs = m_library.designsController.arrangedObjects();
    if (row < 0 || row >= designs.size())
        return;
    Record *design = designs.at(row);
    design->setValue(attr::title, item->text());
    // After re-sorting, the design is reselected by object rather than by row, so it stays
    // selected at its new position.
    m_library.designsController.rearrange();
    m_library.designsController.setSelectedObjects({design});
    // Re-sorting moves the row; do it after the editor has closed.
    QMetaObject::invokeMethod(this, [this] { fillList(); }, Qt::QueuedConnection);
}

} // namespace keft
