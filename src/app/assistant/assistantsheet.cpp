/*
 * A three-page first-run assistant shown as a window-modal sheet over the main window. The
 * language page stores the chosen language, and leaving it loads the built-in designs and merges
 * that language's defaults file. The company page writes the name and contact into the settings
 * with every edit, and rewrites the sender line along with them. The subscribe page sends an
 * optional newsletter request and waits for its finished signal. Each page change records the page
 * in `assiIndex` and makes that page's forward button the default, so Return always moves forward.
 * Only Done sets `isAssiDone`, and Quit hands control to the `quit` callback.
 */
#include "app/assistant/assistantsheet.h"

#include "app/assistant/newsletterrequest.h"
#include "app/assistant/senderline.h"
#include "app/buttons/linkbutton.h"
#include "app/links/links.h"
#include "app/services/sheetframe.h"
#include "app/services/sheetqueue.h"
#include "records/helpers/localizedstring.h"
#include "records/plist/plistfile.h"
#include "records/services/alerts.h"
#include "records/services/desktop.h"
#include "records/services/log.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "render/seeding/builtindesigns.h"
#include "widgets/busyindicator.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace keft {

namespace {

// The order here is the `languageDefaults` value and the combo box index. The untranslated names
// are matched against the desktop's language name and also form the defaults file names, so
// reordering or renaming an entry changes all three.
const char *const kLanguages[] = {QT_TR_NOOP("English"), QT_TR_NOOP("German"), QT_TR_NOOP("French"),
                                  QT_TR_NOOP("Spanish")};

// The object name carries the action string and the accessible name the translated text, so a
// button can be found by either.
QPushButton *actionButton(const char *text, const char *action, QWidget *parent)
{
    auto *button = new QPushButton(localizedString(text), parent);
    button->setObjectName(QString::fromLatin1(action));
    button->setAccessibleName(button->text());
    return button;
}

// Quit never answers Return, not even with the keyboard focus on it: Return moves the assistant forward. It is
// clicked, pressed with Space, or reached by the application's own Quit key.
QPushButton *quitButton(QWidget *parent)
{
    // Quit is built by one helper for all three pages, so each page's Quit behaves the same way
    // with the keyboard.
    QPushButton *quit = actionButton(QT_TR_NOOP("Quit"), "quitAssi:", parent);
    // A QDialog makes an auto-default button the default while it has focus. Turning this off
    // keeps Return from quitting when Quit is focused.
    quit->setAutoDefault(false);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // the menu's Quit key
    return quit;
}

QLabel *heading(const char *text, QWidget *parent)
{
    auto *label = new QLabel(localizedString(text), parent);
    QFont font = label->font();
    // Scales whatever size the label's font already has: a 12 pt font becomes a 16.8 pt bold
    // heading.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *paragraph(const char *text, QWidget *parent)
{
    auto *label = new QLabel(localizedString(text), parent);
    label->setWordWrap(true);
    return label;
}

// The field has no visible label of its own; the text is only its accessible name, and the caller
// places a form label beside it.
QLineEdit *field(const char *name, const char *label, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(localizedString(label));
    return edit;
}

} // namespace

AssistantSheet::AssistantSheet(Session &session, QNetworkAccessManager &network, std::function<void()> quit,
                               QWidget *mainWindow, int newsletterTimeoutMs)
    : QDialog(mainWindow)
    , m_session(session)
    , m_quit(std::move(quit))
    , m_newsletter(new NewsletterRequest(network, newsletterEndpoint(session.defaults()), newsletterTimeoutMs, this))
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("assi"));
    setWindowTitle(localizedString("Setup Assistant"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    m_pages->setObjectName(QStringLiteral("assiTabView"));
    // The pages must be added in the order of the `Page` enum, because `showPage` uses the enum
    // value both as the stack index and as the index into `m_forward`.
    m_pages->addWidget(makeLanguagePage());
    m_pages->addWidget(makeCompanyPage());
    m_pages->addWidget(makeSubscribePage());
    layout->addWidget(m_pages);
    dressAsSheet(*this, mainWindow);
    // `subscriptionFinished` is the only place the spinner is hidden and the Subscribe button
    // enabled again after `subscribeAction`.
    connect(m_newsletter, &NewsletterRequest::finished, this, &AssistantSheet::subscriptionFinished);
    resize(560, 360);
}

QWidget *AssistantSheet::makeLanguagePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QT_TR_NOOP("Welcome to Keft!"), page));
    layout->addWidget(
        paragraph(QT_TR_NOOP("This assistant sets up Keft in a few steps. First choose the language of your "
                             "invoices: Keft fills in the texts, labels and number patterns for it."),
                  page));
    m_language = new QComboBox(page);
    m_language->setObjectName(setting::languageDefaults.key());
    m_language->setAccessibleName(localizedString("Language of the invoices"));
    for (const char *language : kLanguages)
        m_language->addItem(localizedString(language));
    auto *form = new QFormLayout;
    form->addRow(localizedString("Language of the invoices:"), m_language);
    layout->addLayout(form);
    // `activated` fires only on a user choice, so the programmatic `setCurrentIndex` in
    // `showFirstPage` does not write the setting again.
    connect(m_language, &QComboBox::activated, this,
            [this](int index) { m_session.defaults().set(setting::languageDefaults, index); });
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    QPushButton *quit = quitButton(page);
    QPushButton *next = actionButton(QT_TR_NOOP("Continue"), "firstAssiTabAction:", page);
    m_forward[LanguagePage] = next;
    connect(quit, &QPushButton::clicked, this, &AssistantSheet::quitAssi);
    connect(next, &QPushButton::clicked, this, &AssistantSheet::firstAssiTabAction);
    buttons->addWidget(quit);
    buttons->addStretch();
    buttons->addWidget(next);
    layout->addLayout(buttons);
    return page;
}

QWidget *AssistantSheet::makeCompanyPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QT_TR_NOOP("Your Company"), page));
    layout->addWidget(
        paragraph(QT_TR_NOOP("Who sends the invoices? Name and contact appear on every document; you can change "
                             "them later in the preferences."),
                  page));
    m_company = field("assiCompanyField", QT_TR_NOOP("Company"), page);
    // The contact runs over several lines (address, telephone, mail); a one-line field would join them.
    m_contact = new QPlainTextEdit(page);
    m_contact->setObjectName(QStringLiteral("assiContactField"));
    m_contact->setAccessibleName(localizedString("Contact"));
    // Without this, Tab would insert a tab character instead of moving on to the next control.
    m_contact->setTabChangesFocus(true);
    // Four text lines plus 12 pixels for the frame: with a 15-pixel line spacing the field is 72
    // pixels high.
    m_contact->setFixedHeight(m_contact->fontMetrics().lineSpacing() * 4 + 12);
    auto *form = new QFormLayout;
    form->addRow(localizedString("Company:"), m_company);
    form->addRow(localizedString("Contact:"), m_contact);
    layout->addLayout(form);
    // `textEdited` fires only on typing, so the `setText` in `firstAssiTabAction` does not trigger
    // `companyEdited`. `textChanged` below has no such distinction and needs the signal blocker
    // there.
    connect(m_company, &QLineEdit::textEdited, this, &AssistantSheet::companyEdited);
    connect(m_contact, &QPlainTextEdit::textChanged, this, &AssistantSheet::companyEdited);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    QPushButton *quit = quitButton(page);
    QPushButton *next = actionButton(QT_TR_NOOP("Continue"), "subscribeAssiTabAction:", page);
    m_forward[CompanyPage] = next;
    connect(quit, &QPushButton::clicked, this, &AssistantSheet::quitAssi);
    connect(next, &QPushButton::clicked, this, &AssistantSheet::subscribeAssiTabAction);
    buttons->addWidget(quit);
    buttons->addStretch();
    buttons->addWidget(next);
    layout->addLayout(buttons);
    return page;
}

QWidget *AssistantSheet::makeSubscribePage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading(QT_TR_NOOP("Stay Informed"), page));
    layout->addWidget(
        paragraph(QT_TR_NOOP("Subscribe to the newsletter for tips and news about Keft. This is optional: leave "
                             "the field empty to skip it."),
                  page));
    m_subscribe = field("assiSubscribeField", "Email address", page);
    m_subscribe->setPlaceholderText(localizedString("Email address"));
    m_subscribeButton = actionButton(QT_TR_NOOP("Subscribe"), "subscribeAction:", page);
    m_spinner = makeBusyIndicator(page, QStringLiteral("subscribeSpinner"), localizedString("Subscribing"), 60);
    auto *row = new QHBoxLayout;
    row->addWidget(m_subscribe, 1);
    row->addWidget(m_subscribeButton);
    row->addWidget(m_spinner);
    layout->addLayout(row);
    connect(m_subscribeButton, &QPushButton::clicked, this, &AssistantSheet::subscribeAction);
    layout->addStretch();
    auto *buttons = new QHBoxLayout;
    QPushButton *quit = quitButton(page);
    QPushButton *done = actionButton(QT_TR_NOOP("Done"), "closeAssi:", page);
    m_forward[SubscribePage] = done;
    // Return subscribes a typed address and otherwise ends the assistant, as the field is optional.
    connect(m_subscribe, &QLineEdit::textChanged, this, [this, done](const QString &address) {
        (address.isEmpty() ? done : m_subscribeButton)->setDefault(true);
    });
    connect(quit, &QPushButton::clicked, this, &AssistantSheet::quitAssi);
    connect(done, &QPushButton::clicked, this, &AssistantSheet::closeAssi);
    buttons->addWidget(quit);
    buttons->addStretch();
    buttons->addWidget(done);
    layout->addLayout(buttons);
    return page;
}

QString AssistantSheet::defaultsResource(qint64 languageDefaults)
{
    // Anything outside 0..3 yields the empty string, which `mergeLanguageDefaults` treats as
    // nothing to merge.
    if (languageDefaults < 0 || languageDefaults >= qint64(std::size(kLanguages)))
        return {};
    // The untranslated name becomes part of the resource name, so 1 gives
    // ":/defaults/defaultPrefsGerman.plist".
    return QStringLiteral(":/defaults/defaultPrefs%1.plist").arg(QLatin1String(kLanguages[languageDefaults]));
}

int AssistantSheet::currentPage() const
{
    return m_pages->currentIndex();
}

void AssistantSheet::showPage(int page)
{
    m_pages->setCurrentIndex(page);
    // Every page change is written to the settings at once, so the stored page always matches the
    // one shown.
    m_session.defaults().set(setting::assiIndex, page);
    // `page` must be a `Page` value; `m_forward` holds exactly three buttons, and any other index
    // reads past them.
    m_forward[page]->setDefault(true);
}

void AssistantSheet::beginAssistantSheet()
{
    // One sheet at a time on the window: a notice due meanwhile waits until the assistant is closed.
    SheetQueue::of(parentWidget())->presentKept(this, [this] { showFirstPage(); });
}

void AssistantSheet::showFirstPage()
{
    // Clearing the field also fires its `textChanged` handler, which makes Done the default button
    // again.
    m_subscribe->clear();
    // Until the user has chosen, the desktop's language is the one proposed and loaded.
    if (!m_session.defaults().contains(setting::languageDefaults)) {
        // `languageToString` gives the English language name, the form used in `kLanguages`. A
        // German desktop therefore finds index 1, while a Dutch one finds nothing and falls back
        // to 0, English.
        const QString desktop = QLocale::languageToString(QLocale().language());
        const auto *found =
            std::find_if(std::begin(kLanguages), std::end(kLanguages),
                         [&desktop](const char *language) { return desktop == QLatin1String(language); });
        m_session.defaults().set(setting::languageDefaults,
                                 found == std::end(kLanguages) ? 0 : int(found - kLanguages));
    }
    const qint64 language = m_session.defaults().value(setting::languageDefaults);
    // A stored value that is out of range, for example from a hand-edited settings file, shows the
    // first language instead of an empty combo box.
    m_language->setCurrentIndex(language >= 0 && language < m_language->count() ? int(language) : 0);
    showPage(LanguagePage);
    // Centres the sheet on the main window before it is shown; without a parent it stays where Qt
    // puts it.
    if (auto *host = parentWidget())
        move(host->geometry().center() - rect().center());
    show();
    raise();
    m_language->setFocus();
}

void AssistantSheet::openAssi()
{
    // Before the first completion the call returns without asking, so from the menu the assistant
    // can only be run again, never for the first time.
    if (!m_session.defaults().value(setting::isAssiDone))
        return;
    const Alert warning{localizedString("Warning!"),
                        localizedString("It seems that you've already setup Pelvo and have run the setup assistant "
                                        "at least once before. Doing this again will delete all your "
                                        "customizations and replace them with the default values. Do you really "
                                        "want to continue?"),
                        {localizedString("Continue…"), localizedString("Cancel")}};
    // Only the first button, Continue, restarts the assistant; Cancel leaves the settings
    // untouched.
    if (m_session.services().alerts.runModal(warning) == DefaultButton)
        beginAssistantSheet();
}

void AssistantSheet::mergeLanguageDefaults()
{
    UserDefaults &settings = m_session.defaults();
    const QString resource = defaultsResource(settings.value(setting::languageDefaults));
    if (resource.isEmpty())
        return;
    QFile file(resource);
    QVariant values;
    QString error;
    // The defaults file must hold a dictionary at its top level. A missing file, a parse error or
    // any other root value is logged, and the settings stay as they were.
    if (!file.open(QIODevice::ReadOnly) || !plist::readAny(file.readAll(), &values, &error)
        || values.typeId() != QMetaType::QVariantMap) {
        m_session.services().log.line(QStringLiteral("cannot read the defaults %1: %2").arg(resource, error));
        return;
    }
    // The merged values are synchronised to disk at once, so a quit on a later page does not lose
    // them.
    settings.merge(values.toMap());
    saveSettings();
}

void AssistantSheet::saveSettings()
{
    QString error;
    // A failed write is shown to the user with the error text below the message, and the assistant
    // goes on regardless.
    if (!m_session.defaults().synchronize(&error))
        m_session.services().alerts.runModal({localizedString("Error!"),
                                              localizedString("The settings could not be saved.") + QLatin1Char('\n')
                                                  + error,
                                              {QStringLiteral("OK")}});
}

void AssistantSheet::firstAssiTabAction()
{
    // The built-in designs are loaded only while the session has an object context; without one
    // this step is skipped and only the defaults are merged.
    if (ObjectContext *context = m_session.context())
        loadTemplates(*context, m_session.defaults(), m_session.services().log);
    mergeLanguageDefaults();
    const UserDefaults &settings = m_session.defaults();
    // The fields are filled from the settings after the merge, so they show whatever name and
    // contact the settings hold at this point.
    m_company->setText(settings.value(setting::prefsName));
    {
        // Blocks `textChanged` while the stored contact is put in, so displaying it does not run
        // `companyEdited` and rewrite the sender line.
        const QSignalBlocker shownOnly(m_contact);
        m_contact->setPlainText(settings.value(setting::prefsContact));
    }
    showPage(CompanyPage);
    m_company->setFocus();
    m_company->selectAll();  // a name from an earlier run is replaced by what the user types, not extended
}

void AssistantSheet::companyEdited()
{
    UserDefaults &settings = m_session.defaults();
    const QString name = m_company->text();
    const QString contact = m_contact->toPlainText();
    // The sender line follows name and contact while it is empty or still what they made of it; a sender line the
    // user wrote in the preferences stays.
    const QString senderLine = settings.value(setting::prefsLetterbox);
    // The comparison uses the stored name and contact from before this edit, so the two sets below
    // must come after it. If the user had typed "Acme" and then "Acme Ltd", the sender line
    // composed from "Acme" is still recognised and replaced.
    if (senderLine.isEmpty()
        || senderLine == composedSenderLine(settings.value(setting::prefsName), settings.value(setting::prefsContact)))
        settings.set(setting::prefsLetterbox, composedSenderLine(name, contact));
    settings.set(setting::prefsName, name);
    settings.set(setting::prefsContact, contact);
}

void AssistantSheet::subscribeAssiTabAction()
{
    showPage(SubscribePage);
    m_subscribe->setFocus();
}

void AssistantSheet::subscribeAction()
{
    // A second click while a request is running is ignored, so at most one request is in flight.
    if (m_newsletter->isRunning())
        return;
    const QString address = m_subscribe->text();
    if (address.size() <= 6) {
        QApplication::beep();
        m_session.services().alerts.runModal(
            {localizedString("Error!"), localizedString("Please provide a valid email address."), {QStringLiteral("OK")}});
        return;
    }
    // The spinner shows and the button stays disabled until `finished` calls
    // `subscriptionFinished`.
    m_spinner->show();
    m_subscribeButton->setEnabled(false);
    m_newsletter->send(address);
}

void AssistantSheet::subscriptionFinished(bool subscribed)
{
    m_spinner->hide();
    // The button is enabled again on success as well, so another address can be sent afterwards.
    m_subscribeButton->setEnabled(true);
    if (subscribed)
        m_session.services().alerts.runModal({localizedString("Success!"),
                                              localizedString("Thanks for subscribing. And yes, it is much more "
                                                              "than just boring spam for Tessu Apps. I promise."),
                                              {QStringLiteral("OK")}});
    else
        m_session.services().alerts.runModal({localizedString("Error!"),
                                              localizedString("Please check your internet connection and try again."),
                                              {QStringLiteral("OK")}});
}

void AssistantSheet::closeAssi()
{
    UserDefaults &settings = m_session.defaults();
    // The completion flag is saved before the sheet hides and before the manual question, so
    // closing the application at that question still counts the assistant as done.
    settings.set(setting::isAssiDone, true);
    saveSettings();
    hide();
    const Alert rtfm{localizedString("RTFM"),
                     localizedString("Would you like to take a quick look at the illustrated and easy-to-understand "
                                     "instructions before you create your first invoice?"),
                     {localizedString("Yes, please!"), localizedString("No, I prefer to suffer in silence.")}};
    // Only the first answer opens the manual in the desktop's browser; the second just ends the
    // assistant.
    if (m_session.services().alerts.runModal(rtfm) == DefaultButton)
        m_session.services().desktop.openUrl(manualAddress());
}

void AssistantSheet::quitAssi()
{
    // The sheet is hidden before `m_quit` runs, and nothing sets `isAssiDone`, so the assistant
    // begins again at the next launch.
    if (isVisible())
        hide();
    m_quit();
}

void AssistantSheet::keyPressEvent(QKeyEvent *event)
{
    // Escape would close the sheet without a decision; the assistant ends only through its buttons.
    if (event->key() == Qt::Key_Escape)
        return;
    // Every other key, Return included, goes to QDialog, whose Return handling presses the current
    // default button.
    QDialog::keyPressEvent(event);
}

} // namespace keft
