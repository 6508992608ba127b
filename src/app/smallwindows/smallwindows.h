#pragma once

#include "app/links/links.h"
#include "app/smallwindows/aboutwindow.h"
#include "app/smallwindows/screencastwindow.h"
#include "app/smallwindows/tipswindow.h"
#include "app/smallwindows/welcomewindow.h"

#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QWidget;

namespace keft {

class Desktop;

// The about, welcome, tips and screencast windows of the main window's menus, each made on first use and kept
// for the rest of the run.
class SmallWindows
{
public:
    SmallWindows(Desktop &desktop, QNetworkAccessManager &network, QWidget *mainWindow,
                 QUrl screencast = screencastPage());
    ~SmallWindows();

    void showAbout();
    void showWelcome();
    void doYouKnowAction();
    void showScreenCast();

    AboutWindow *about() const { return m_about; }
    WelcomeWindow *welcome() const { return m_welcome; }
    TipsWindow *tips() const { return m_tips; }
    ScreencastWindow *screencast() const { return m_screencast; }

private:
    Desktop &m_desktop;
    QNetworkAccessManager &m_network;
    QWidget *m_mainWindow;
    QUrl m_screencastPage;
    QPointer<AboutWindow> m_about;
    QPointer<WelcomeWindow> m_welcome;
    QPointer<TipsWindow> m_tips;
    QPointer<ScreencastWindow> m_screencast;
};

} // namespace keft
