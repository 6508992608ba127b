#pragma once

#include "app/mainwindow/popoverhost.h"

#include <functional>

class QWidget;

namespace keft {

class Session;

// The address, item, shipping and discount popovers as their toolbar buttons open them: a second click closes
// the popover; opening one closes the others; a sent document refuses them all with the "already sent" alert;
// each is prepared before it shows (the tab page its settings choose, the shipping and discount titles).
// `showAddressTab` switches the window to the address tab, which the address popover edits.
void togglePopover(Popover popover, Session &session, PopoverHost &host, QWidget *anchor,
                   const std::function<void()> &showAddressTab);

} // namespace keft
