#pragma once

#include "app/mainwindow/popoverhost.h"

#include <functional>

class QWidget;

namespace keft {

class Session;

// The address, item, shipping and discount popovers as their toolbar buttons open them: a second click closes
// the popover; opening one closes the others; a sent document refuses them all with the "already sent" alert;
// each is prepared before it shows (the tab page its settings choose, the shipping and discount titles).
// `showAddressTab` switches the window to the address tab, which the address popover edits; after an unreadable
// card was picked (`unreadableCardPicked`) the address popover is refused with a hint on repairing the contacts.
void togglePopover(Popover popover, Session &session, PopoverHost &host, QWidget *anchor, bool unreadableCardPicked,
                   const std::function<void()> &showAddressTab);

} // namespace keft
