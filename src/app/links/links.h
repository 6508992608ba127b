#pragma once

#include "app/mainwindow/actionregistry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace keft {

class Desktop;

// The web pages, downloads and manuals the menus and small windows open, by the name of their action.
QList<ActionId> linkActions();
// The address of a link action; an empty URL for an action that opens none.
QUrl linkAddress(ActionId action);
// Opens the action's address in the desktop's browser; false for an action without one or when the desktop refuses.
bool openLink(Desktop &desktop, ActionId action);

// The manual the assistant offers at its end. The address goes through the string table, so each language's
// file points at its own manual.
QUrl manualAddress();

// Our addresses that no menu item opens: the page the screencast window shows, the endpoint the newsletter form
// goes to (unless a setting moves it) and the mailbox named in that form.
QUrl screencastPage();
QUrl newsletterEndpointDefault();
QString newsletterRecipient();

} // namespace keft
