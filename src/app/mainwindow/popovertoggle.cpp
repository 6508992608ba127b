/*
 * Opens or closes a main-window popover from its toolbar action. togglePopover deals with the
 * address popover's special cases first. A popover already shown is then closed; otherwise the
 * conflicting popovers close, a sent invoice stops the opening with an alert, and prepare()
 * updates settings and the document before the popover shows. prepare() copies the "always show
 * recent" settings into the tab index settings. For shipping and discount it fills an empty title
 * from the label setting, inside an undo step.
 */
#include "app/mainwindow/popovertoggle.h"

#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"
#include "records/store/objectcontext.h"
#include "records/calc/undostep.h"


namespace keft {

namespace {

// Address, Item, Shipping and Discount each close the other three plus Template and Filter.
QList<Popover> othersClosedBy(Popover popover)
{
    switch (popover) {
    case Popover::Address:
        return {Popover::Template, Popover::Item, Popover::Filter, Popover::Shipping, Popover::Discount};
    case Popover::Item:
        return {Popover::Template, Popover::Filter, Popover::Address, Popover::Shipping, Popover::Discount};
    case Popover::Shipping:
        return {Popover::Template, Popover::Item, Popover::Filter, Popover::Address, Popover::Discount};
    case Popover::Discount:
        return {Popover::Template, Popover::Item, Popover::Filter, Popover::Address, Popover::Shipping};
    // Template and Filter close no other popover.
    default:
        return {};
    }
}

// A document without the charge and without a title gets the label setting as its title.
void seedTitle(Session &session, const QString &enabled, const QString &title, const Setting<QString> &label)
{
    Record *document = session.currentInvoice();
    const QString text = session.defaults().value(label);
    // Nothing is written when there is no document, the charge is on, a title exists, or the label
    // setting is empty.
    if (!document || document->flag(enabled) || !document->text(title).isEmpty() || text.isEmpty())
        return;
    // The step is held while the title is written.
    UndoStep step(session.context());
    document->setValue(title, text);
}

void prepare(Popover popover, Session &session)
{
    UserDefaults &defaults = session.defaults();
    // The switch is a check box in the preferences, yet its stored number is copied as it stands.
    auto copySetting = [&defaults](const Setting<bool> &from, const Setting<qint64> &to) {
        // Whatever number the check box stored is copied as the tab index; a stored 1 selects tab
        // index 1.
        defaults.set(to, defaults.integer(from));
    };
    switch (popover) {
    case Popover::Address:
        copySetting(setting::alwaysShowRecentAddresses, setting::addressTabViewIndex);
        break;
    case Popover::Item:
        copySetting(setting::alwaysShowRecentItems, setting::itemTabViewIndex);
        break;
    case Popover::Shipping:
        seedTitle(session, attr::isShippingEnabled, attr::shippingTitle,
                  setting::locShipping);
        copySetting(setting::alwaysShowRecentShipping, setting::shippingTabViewIndex);
        break;
    case Popover::Discount:
        // Discount has no tab setting to copy.
        seedTitle(session, attr::isDiscountEnabled, attr::discountTitle,
                  setting::locDiscount);
        break;
    default:
        break;
    }
}

} // namespace

void togglePopover(Popover popover, Session &session, PopoverHost &host, QWidget *anchor, bool unreadableCardPicked,
                   const std::function<void()> &showAddressTab)
{
    if (popover == Popover::Address) {
        // The broken-card alert returns before any toggling, so the address popover can neither
        // open nor close while it applies.
        if (unreadableCardPicked) {
            session.services().alerts.runModal(
                {localizedString("Error!"),
                 localizedString(
                     "You have one ore more broken vcards in your Contacts.app; probably from a corrupted iCloud "
                     "sync.\n\nPlease open your Contacts.app and delete it or them. Usually, they are very easy to "
                     "spot. Just look for 'No Name' or '(null)' and you may need to do this on your others devices "
                     "as well, in case it is happening again.\n\nAfter doing that, just restart Keft and you will "
                     "be able to select people and addresses without any problems."),
                 {QStringLiteral("OK")}});
            return;
        }
        // The address popover belongs to the first main tab, so another tab is switched back
        // first.
        if (session.defaults().value(setting::mainTabIndex) != 0)
            showAddressTab();
    }
    // Closing comes before the sent check, so a shown popover can always be closed.
    if (host.isShown(popover)) {
        host.close(popover);
        return;
    }
    // The other popovers close even when the sent check below then refuses to open this one.
    for (Popover other : othersClosedBy(popover))
        host.close(other);
    if (session.isCurrentInvoiceSent()) {
        session.services().alerts.runModal(
            {localizedString("Error!"),
             localizedString("The selected invoice is marked as already sent. If you really need to make changes, "
                             "please set its status back to 'Created' first. Then you will also be able to resend "
                             "the modified invoice."),
             {QStringLiteral("OK")}});
        return;
    }
    // The settings are copied before showing, so the popover opens on the tab they name.
    prepare(popover, session);
    host.show(popover, anchor);
}

} // namespace keft
