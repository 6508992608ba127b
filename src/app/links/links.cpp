#include "app/links/links.h"

#include "records/helpers/localizedstring.h"
#include "records/services/desktop.h"

namespace keft {

namespace {

struct Link
{
    const char *action;
    const char *address;
};

// Every address Keft opens or sends to, all on Keft's own site except the two profiles on other services and the
// desktop's software centre; a page that moves elsewhere is redirected there.
// clang-format off
const Link kLinks[] = {
    {"openManualEN:",       "https://zembrova.com/keft/manual/en/"},
    {"openManualDE:",       "https://zembrova.com/keft/manual/de/"},
    {"openTessuSupport:",   "https://zembrova.com/support/"},
    {"downloadLedvar2017:", "https://zembrova.com/downloads/ledvar-2017.zip"},
    {"openOrvald:",         "https://zembrova.com/keft/partners/orvald/"},
    {"openBlog:",           "https://zembrova.com/blog/"},
    {"openManual:",         "https://zembrova.com/keft/manual/keft-manual-en.pdf"},
    {"openTwitter:",        "https://twitter.com/zembrova"},
    {"openADN:",            "https://app.net/zembrova"},
    {"openTessu:",          "https://zembrova.com/"},
    {"openSupport:",        "https://zembrova.com/keft/support/"},
    {"openFeedback:",       "https://zembrova.com/contact/"},
    {"openAppWebsite:",     "https://zembrova.com/keft/"},
    {"openAppStore:",       "appstream://com.zembrova.Keft"},
    {"openAnleitung:",      "https://zembrova.com/keft/manual/keft-anleitung-de.pdf"},
    {"downloadKeft2:",      "https://zembrova.com/downloads/keft-2.zip"},
    {"openManuals:",        "https://zembrova.com/manuals/"},
    {"openACK:",            "https://zembrova.com/keft/acknowledgements/"},
};
// clang-format on

// The English manual; the German string table names the German one.
const char kManual[] = QT_TR_NOOP("https://zembrova.com/keft/manual/en/");
const char kScreencast[] = "https://zembrova.com/keft/screencast/";
const char kNewsletterEndpoint[] = "https://zembrova.com/api/newsletter.php";
const char kNewsletterRecipient[] = "newsletter@zembrova.com";

} // namespace

QStringList linkActions()
{
    QStringList names;
    for (const Link &link : kLinks)
        names << QString::fromLatin1(link.action);
    return names;
}

QUrl linkAddress(const QString &action)
{
    for (const Link &link : kLinks)
        if (action == QLatin1String(link.action))
            return QUrl(QString::fromLatin1(link.address));
    return {};
}

bool openLink(Desktop &desktop, const QString &action)
{
    const QUrl address = linkAddress(action);
    return address.isValid() && desktop.openUrl(address);
}

QUrl manualAddress()
{
    return QUrl(localizedString(kManual));
}

QUrl screencastPage()
{
    return QUrl(QString::fromLatin1(kScreencast));
}

QUrl newsletterEndpointDefault()
{
    return QUrl(QString::fromLatin1(kNewsletterEndpoint));
}

QString newsletterRecipient()
{
    return QString::fromLatin1(kNewsletterRecipient);
}

} // namespace keft
