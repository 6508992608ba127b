#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace keft {

class NewsletterRequest;
class Session;

// The first-run assistant: a sheet on the main window whose pages load the chosen language's defaults (and the
// built-in designs, once), take the company's name and contact (which also make the sender line), and offer the
// newsletter. Settings: `isAssiDone`, `assiIndex` (the page), `languageDefaults`, `isFirstStoreLoadEverDone`.
class AssistantSheet : public QDialog
{
    Q_OBJECT
public:
    enum Page { LanguagePage, CompanyPage, SubscribePage };

    // `quit` ends the application; `newsletterTimeoutMs` is how long the subscription waits for an answer.
    AssistantSheet(Session &session, QNetworkAccessManager &network, std::function<void()> quit,
                   QWidget *mainWindow, int newsletterTimeoutMs = 20000);

    // The defaults file of a `languageDefaults` value; "" for a value that names no language.
    static QString defaultsResource(qint64 languageDefaults);

    // At launch while it was never completed: from the first page, the subscription field empty.
    void beginAssistantSheet();
    // From the menu: only once it was completed, and after the user agrees to lose the customisations.
    void openAssi();

    void firstAssiTabAction();
    void subscribeAssiTabAction();
    void subscribeAction();
    void closeAssi();
    void quitAssi();

    int currentPage() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makeLanguagePage();
    QWidget *makeCompanyPage();
    QWidget *makeSubscribePage();
    void showFirstPage();
    void showPage(int page);
    void mergeLanguageDefaults();
    // Name and contact as typed, and the sender line made of them.
    void companyEdited();
    void subscriptionFinished(bool subscribed);
    void saveSettings();

    Session &m_session;
    std::function<void()> m_quit;
    NewsletterRequest *m_newsletter;
    QStackedWidget *m_pages;
    QComboBox *m_language = nullptr;
    QLineEdit *m_company = nullptr;
    QPlainTextEdit *m_contact = nullptr;
    QLineEdit *m_subscribe = nullptr;
    QPushButton *m_subscribeButton = nullptr;
    QProgressBar *m_spinner = nullptr;
    QPushButton *m_forward[3] = {};  // each page's forward button, the default button while the page shows
};

} // namespace keft
