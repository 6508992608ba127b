#include "preferences/window/preferenceswindow.h"

#include "preferences/designs/designlibrary.h"
#include "preferences/preview/designpreview.h"
#include "preferences/window/boundcontrols.h"
#include "preferences/window/designpane.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "widgets/tintedimage.h"

#include "widgets/closekeys.h"
#include "widgets/panekeys.h"
#include "widgets/screenfit.h"

#include <QAction>
#include <QEvent>
#include <QActionGroup>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QWindow>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace keft {

namespace {

std::optional<QString> fontFromDialog(QWidget *parent, const QFont &initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, localizedString("Footer Font"));
    return ok ? std::optional<QString>(font.family()) : std::nullopt;
}

// A pane's template image in the colour of the toolbar's text, so that it reads in light and dark themes alike.
QIcon paneIcon(const char *name, const QColor &ink)
{
    QIcon icon;
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 2 ? QStringLiteral("@2x") : QString();
        const QImage shape(QStringLiteral(":/images/%1%2.png").arg(QLatin1String(name), suffix));
        if (shape.isNull())
            continue;
        QImage tinted = tintedImageWithColor(shape, ink);
        tinted.setDevicePixelRatio(scale);
        icon.addPixmap(QPixmap::fromImage(tinted));
    }
    return icon;
}

QLabel *sectionHeading(const char *text, QWidget *parent)
{
    auto *label = new QLabel(localizedString(text), parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setContentsMargins(0, 10, 0, 0);
    return label;
}

QPushButton *actionButton(const char *text, const char *action, QWidget *parent)
{
    auto *b = new QPushButton(localizedString(text), parent);
    b->setObjectName(QLatin1String(action));
    b->setAccessibleName(b->text());
    return b;
}

} // namespace

PreferencesWindow::PreferencesWindow(Session &session, Hooks hooks, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_hooks(std::move(hooks)),
      m_alerts(m_hooks.windowAlerts ? m_hooks.windowAlerts(this) : nullptr),
      m_library(new DesignLibrary(session, this, m_alerts.get())), m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    if (!m_hooks.chooseFont)
        m_hooks.chooseFont = [this](const QFont &initial) { return fontFromDialog(this, initial); };

    auto *toolbar = new QToolBar(this);
    m_toolbar = toolbar;
    toolbar->setObjectName(QStringLiteral("Keft.zkpreferencepanel.toolbar"));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(24, 24));  // the images' own size: drawn pixel for pixel
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(toolbar);
    auto *group = new QActionGroup(this);
    for (const PreferencePane &pane : preferencePanes()) {
        // Checkable before its button is made: a screen reader learns at once what kind of button it is.
        auto *item = new QAction(localizedString(pane.label), this);
        item->setObjectName(QLatin1String(pane.identifier));
        item->setCheckable(true);
        item->setData(pane.tag);
        group->addAction(item);
        toolbar->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag = pane.tag] { changePanes(tag); });
    }
    switchPanesWithKeys(*this, *toolbar);
    setAccessibleName(localizedString("Preferences"));
    closeWithKeys(*this);
    tintPaneImages();

    setCentralWidget(m_stack);
    for (const PreferencePane &pane : preferencePanes()) {
        QWidget *widget = buildPane(pane.tag);
        m_panes.insert(pane.tag, widget);
        m_stack->addWidget(widget);
    }
    // Before the first choice the Company pane shows under no title.
    changePanes(0);
    setWindowTitle(QString());
}

PreferencesWindow::~PreferencesWindow() = default;

Alerts &PreferencesWindow::alerts() const
{
    return m_alerts ? *m_alerts : m_session.services().alerts;
}

QWidget *PreferencesWindow::buildPane(int tag)
{
    if (tag == 4) {
        if (m_hooks.engine)
            m_preview = new DesignPreview(m_session, *m_library, *m_hooks.engine, m_hooks.pdfPath, m_hooks.print, this);
        m_designPane = new DesignPane(m_session, *m_library);
        if (m_preview)
            m_designPane->offerPreview([this] { m_preview->previewDesign(); });
        m_designPane->setObjectName(QStringLiteral("view5"));
        m_paneSizes.insert(tag, QSize(760, 460));
        return m_designPane;
    }
    static const QHash<int, const char *> viewNames = {{0, "view1"}, {1, "view2"}, {2, "view3"}, {3, "view4"},
                                                       {5, "view6"}, {6, "view7"}, {8, "view9"}};
    auto *pane = new QWidget;
    pane->setObjectName(QLatin1String(viewNames.value(tag)));
    auto *form = new QFormLayout(pane);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const PreferenceField &field : preferenceFields()) {
        if (field.pane != tag)
            continue;
        for (const PreferenceSection &section : preferenceSections())
            if (qstrcmp(section.firstKey, field.key()) == 0)
                form->addRow(sectionHeading(section.heading, pane));
        QWidget *control = boundControl(field, m_session, pane);
        if (field.kind == PreferenceField::Check)
            form->addRow(QString(), control);
        else
            form->addRow(localizedString(field.label), control);
    }
    if (tag == 3)
        form->addRow(localizedString("Footer font:"), buildTemplateFontRow(pane));
    if (tag == 8)
        form->addRow(QString(), buildDataPane(pane));
    // A pane scrolls rather than outgrow a small screen; the long ones always do.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(pane->objectName() + QStringLiteral("Scroll"));
    // The keyboard stops on the pane to scroll it: it reads as the pane.
    for (const PreferencePane &entry : preferencePanes())
        if (entry.tag == tag)
            scroll->setAccessibleName(localizedString(entry.title));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(pane);
    scroll->setWidgetResizable(true);
    m_paneSizes.insert(tag, tag != 5 && tag != 1 && tag != 0 ? pane->sizeHint().expandedTo(QSize(560, 0)) : QSize(600, 520));
    return scroll;
}

QWidget *PreferencesWindow::buildTemplateFontRow(QWidget *pane)
{
    auto *row = new QWidget(pane);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(row);
    name->setObjectName(QStringLiteral("tempBorderFontLabel"));
    const auto show = [name, this] { name->setText(m_session.defaults().value(setting::tempBorderFont)); };
    show();
    connect(&m_session.defaults(), &UserDefaults::changed, name, [show](const QString &key) {
        if (key == setting::tempBorderFont.key())
            show();
    });
    QPushButton *choose = actionButton(QT_TR_NOOP("Choose Font…"), "chooseFont:", row);
    connect(choose, &QPushButton::clicked, this, &PreferencesWindow::chooseFont);
    layout->addWidget(name, 1);
    layout->addWidget(choose);
    return row;
}

QWidget *PreferencesWindow::buildDataPane(QWidget *pane)
{
    auto *box = new QWidget(pane);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *folder = new QLabel(box);
    folder->setObjectName(setting::customDatabasePath.key());
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const auto show = [folder, this] { folder->setText(m_session.defaults().value(setting::customDatabasePath)); };
    show();
    connect(&m_session.defaults(), &UserDefaults::changed, folder, [show](const QString &key) {
        if (key == setting::customDatabasePath.key())
            show();
    });
    QPushButton *backup = actionButton(QT_TR_NOOP("Back Up Data…"), "backupKeftData:", box);
    QPushButton *restore = actionButton(QT_TR_NOOP("Restore Data…"), "restoreKeftData:", box);
    layout->addWidget(folder);
    auto *backups = new QHBoxLayout;
    backups->addWidget(backup);
    backups->addWidget(restore);
    backups->addStretch();
    layout->addLayout(backups);
    connect(backup, &QPushButton::clicked, this, [this] { if (m_hooks.backup) m_hooks.backup(); });
    connect(restore, &QPushButton::clicked, this, [this] { if (m_hooks.restore) m_hooks.restore(); });
    // The own-folder switch is the command itself: turning it moves the data there (or back), so the setting never
    // names a folder that the data did not go to. Turned by a click, a key or an assistive tool's toggle alike;
    // the switch following the setting is silent.
    if (auto *own = pane->findChild<QAbstractButton *>(setting::useCustomPath.key()))
        connect(own, &QAbstractButton::toggled, this, &PreferencesWindow::chooseCustomPath);
    // The cloud switch takes effect through the store as soon as it is turned.
    if (auto *cloud = pane->findChild<QAbstractButton *>(setting::isICloudAllowed.key()))
        connect(cloud, &QAbstractButton::clicked, this, [this] { if (m_hooks.iCloudChanged) m_hooks.iCloudChanged(); });
    return box;
}

QRect PreferencesWindow::frameForPane(const QSize &pane) const
{
    const QRect now = geometry();
    const int extra = height() - centralWidget()->height();
    const QMargins decoration = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect area = screenAreaFor(*this) - decoration;
    return fittedFrame(QRect(now.x(), now.y(), pane.width(), pane.height() + extra), minimumSizeHint(), area);
}

QSize PreferencesWindow::paneSizeOnScreen(int tag) const
{
    // What the window adds around the pane (toolbar, title bar) comes off the screen's height.
    const QMargins decoration = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int chrome = height() - centralWidget()->height() + decoration.top() + decoration.bottom();
    const QSize screen = screenAreaFor(*this).size() - QSize(decoration.left() + decoration.right(), chrome);
    return m_paneSizes.value(tag).boundedTo(screen);
}

void PreferencesWindow::changePanes(int tag)
{
    QWidget *pane = m_panes.value(tag);
    if (!pane)
        return;
    for (const PreferencePane &entry : preferencePanes())
        if (entry.tag == tag)
            setWindowTitle(localizedString(entry.title));
    m_current = tag;
    // The toolbar marks the pane shown, however it was chosen.
    for (QAction *item : m_toolbar->actions())
        if (item->data().toInt() == tag)
            item->setChecked(true);
    // The stack is as large as its largest page unless the hidden pages give up their size.
    for (auto it = m_panes.cbegin(); it != m_panes.cend(); ++it) {
        const bool shown = it.value() == pane;
        it.value()->setSizePolicy(shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                                  shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
        it.value()->setMinimumSize(shown ? paneSizeOnScreen(it.key()) : QSize(0, 0));
    }
    m_stack->setCurrentWidget(pane);
    m_stack->layout()->activate();
    layout()->activate();  // the window's minimum size follows the new pane before the resize
    const QRect target = frameForPane(paneSizeOnScreen(tag));
    if (!isVisible()) {
        setGeometry(target);
        return;
    }
    auto *animation = new QPropertyAnimation(this, "geometry", this);
    animation->setDuration(150);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PreferencesWindow::chooseFont()
{
    setFocus();  // ends the editing of any field first
    QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (const std::optional<QString> family = m_hooks.chooseFont(system))
        m_session.defaults().set(setting::tempBorderFont, *family);
}

void PreferencesWindow::chooseCustomPath()
{
    UserDefaults &settings = m_session.defaults();
    alerts().runModal({localizedString("Hint!"),
                       localizedString("For your own safety Keft will create a backup of your current data before "
                                       "moving your database to the changed location. You may want to save it "
                                       "temporarily on your desktop.\n\nAfterwards Keft will automatically restart."),
                       {localizedString("OK")}});
    // The settings reach the disk only once the data has moved (or are put back when it could not): a start in
    // between opens the data where it still is.
    if (settings.value(setting::useCustomPath)) {
        const OpenPanelRequest request{localizedString("Choose Custom Database Path"), {}, true, {}};
        if (const std::optional<QString> folder = m_session.services().filePanels.askOpenPath(request))
            settings.set(setting::customDatabasePath, *folder);
        else
            settings.set(setting::useCustomPath, false);
    }
    if (m_hooks.customPathChanged)
        m_hooks.customPathChanged();
}

void PreferencesWindow::hideEvent(QHideEvent *event)
{
    m_library->storeSelection();
    QMainWindow::hideEvent(event);
}

void PreferencesWindow::tintPaneImages()
{
    // The window's own palette: a new one reaches the window before its toolbar.
    const QColor ink = palette().color(QPalette::ButtonText);
    const QList<QAction *> items = m_toolbar->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setIcon(paneIcon(preferencePanes()[i].icon, ink));
}

void PreferencesWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_toolbar)  // not while the window is being built
        tintPaneImages();
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_library->storeSelection();
    QMainWindow::changeEvent(event);
}

} // namespace keft
