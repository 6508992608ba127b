/*
 * Keeps the application's fixed web addresses in one table keyed by menu action, plus a few
 * addresses that no action opens. linkActions and linkAddress read that table, and openLink
 * combines the lookup with the desktop's URL opener. manualAddress passes its address through the
 * translation table, so a translated string can replace it.
 */
#include "app/links/links.h"

#include "records/helpers/localizedstring.h"
#include "records/services/desktop.h"

namespace keft {

namespace {

// One row of the table: the action and its address, read as Latin-1 text.
struct Link
{
    ActionId action;
    const char *address;
};

// Every address Keft opens or sends to, all on Keft's own site except the two profiles on other services and the
// desktop's software centre; a page that moves elsewhere is redirected there.
// clang-format off
const Link kLinks[] = {
    {ActionId::openManualEN,       "https://zembrova.com/keft/manual/en/"},
    {ActionId::openManualDE,       "https://zembrova.com/keft/manual/de/"},
    {ActionId::openTessuSupport,   "https://zembrova.com/support/"},
    {ActionId::downloadLedvar2017, "https://zembrova.com/downloads/ledvar-2017.zip"},
    {ActionId::openOrvald,         "https://zembrova.com/keft/partners/orvald/"},
    {ActionId::openBlog,           "https://zembrova.com/blog/"},
    {ActionId::openManual,         "https://zembrova.com/keft/manual/keft-manual-en.pdf"},
    {ActionId::openTwitter,        "https://twitter.com/zembrova"},
    {ActionId::openADN,            "https://app.net/zembrova"},
    {ActionId::openTessu,          "https://zembrova.com/"},
    {ActionId::openSupport,        "https://zembrova.com/keft/support/"},
    {ActionId::openFeedback,       "https://zembrova.com/contact/"},
    {ActionId::openAppWebsite,     "https://zembrova.com/keft/"},
    {ActionId::openAppStore,       "appstream://com.zembrova.Keft"},
    {ActionId::openAnleitung,      "https://zembrova.com/keft/manual/keft-anleitung-de.pdf"},
    {ActionId::downloadKeft2,      "https://zembrova.com/downloads/keft-2.zip"},
    {ActionId::openManuals,        "https://zembrova.com/manuals/"},
    {ActionId::openACK,            "https://zembrova.com/keft/acknowledgements/"},
};
// clang-format on

// The English manual; the German string table names the German one.
const char kManual[] = QT_TR_NOOP("https://zembrova.com/keft/manual/en/");
const char kScreencast[] = "https://zembrova.com/keft/screencast/";
const char kNewsletterEndpoint[] = "https://zembrova.com/api/newsletter.php";
const char kNewsletterRecipient[] = "newsletter@zembrova.com";

} // namespace

// One entry per row, in table order.
QList<ActionId> linkActions()
{
    QList<ActionId> actions;
    for (const Link &link : kLinks)
        actions << link.action;
    return actions;
}

QUrl linkAddress(ActionId action)
{
    // A linear search where the first row with the action wins; an action with no row gets a
    // default QUrl, which is invalid.
    for (const Link &link : kLinks)
        if (action == link.action)
            return QUrl(QString::fromLatin1(link.address));
    return {};
}

bool openLink(Desktop &desktop, ActionId action)
{
    const QUrl address = linkAddress(action);
    // For an action without an address, the isValid check returns false before the desktop is
    // asked to open anything.
    return address.isValid() && desktop.openUrl(address);
}

QUrl manualAddress()
{
    // QT_TR_NOOP only marks the text for extraction; the lookup happens here, through
    // localizedString.
    return QUrl(localizedString(kManual));
}

QUrl screencastPage()
{
    return QUrl(QString::fromLatin1(kScreencast));
}

// This is only the default address; a setting can move the endpoint.
QUrl newsletterEndpointDefault()
{
    return QUrl(QString::fromLatin1(kNewsletterEndpoint));
}

QString newsletterRecipient()
{
    return QString::fromLatin1(kNewsletterRecipient);
}

} // namespace keft
