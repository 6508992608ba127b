/*
 * Builds the greeting window under the main window: makeSmallWindow receives the object name
 * "welcomeWindow" and the localized title. A vertical layout then stacks an enlarged bold title, a
 * wrapped introduction, a row of two round buttons and a left-aligned link button. placeBoxBehind
 * adds the welcome box behind the content. The screencast button runs the caller's callback, and
 * the manual and website open through the desktop by action id.
 */
#include "app/smallwindows/welcomewindow.h"

#include "app/buttons/hoverbutton.h"
#include "app/buttons/linkbutton.h"
#include "app/links/links.h"
#include "app/look/gradientbox.h"
#include "app/smallwindows/smallwindow.h"
#include "records/helpers/localizedstring.h"
#include "records/services/desktop.h"

#include <QLabel>
#include <QVBoxLayout>

namespace keft {

WelcomeWindow::WelcomeWindow(Desktop &desktop, std::function<void()> showScreenCast, QWidget *mainWindow)
{
    makeSmallWindow(*this, mainWindow, QStringLiteral("welcomeWindow"), localizedString("Welcome to Keft"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    auto *title = new QLabel(localizedString("Welcome to Keft"), this);
    QFont big = title->font();
    // The title is 1.6 times the label's default size, so a 10 pt font becomes 16 pt.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto *text = new QLabel(localizedString("Create your first invoice in a minute: pick a client, add items, and "
                                            "save it as PDF or send it by mail. The screencast shows how, the "
                                            "manual explains every detail."),
                            this);
    text->setWordWrap(true);
    // With word wrap on, the label's width could otherwise shrink freely; 380 keeps the paragraph
    // from wrapping into a tall narrow column.
    text->setMinimumWidth(380);
    layout->addWidget(text);
    layout->addSpacing(8);

    auto *row = new QHBoxLayout;
    // The round buttons put their titles into the desktop's language themselves when shown.
    auto *screencast = new ZKHoverRoundedButton(QStringLiteral(QT_TR_NOOP("Watch the Screencast")), this);
    screencast->setObjectName(QStringLiteral("showScreenCast:"));
    // showScreenCast is copied into the lambda, so it stays callable after the constructor
    // returns.
    connect(screencast, &QPushButton::clicked, this, [showScreenCast] { showScreenCast(); });
    auto *manual = new ZKHoverRoundedButton(QStringLiteral(QT_TR_NOOP("Open the Manual")), this);
    manual->setObjectName(QStringLiteral("openManual:"));
    // desktop is captured by reference, so it must outlive this window and its buttons.
    connect(manual, &QPushButton::clicked, this,
            [&desktop] { openLink(desktop, ActionId::openManual); });
    for (QPushButton *button : {screencast, manual}) {
        button->setMinimumHeight(32);
        row->addWidget(button);
    }
    layout->addLayout(row);
    auto *site = new ZKLinkButton(desktop, localizedString("Keft Website"), this);
    site->setObjectName(QStringLiteral("openAppWebsite:"));
    site->setAccessibleName(site->text());
    // The tooltip shows the address the link opens, and the accessible name repeats the visible
    // title.
    site->setToolTip(linkAddress(ActionId::openAppWebsite).toString());
    layout->addWidget(site, 0, Qt::AlignLeft);
    placeBoxBehind(*this, BoxKind::Welcome);
}

} // namespace keft
