/*
 * Builds the About window. It has the name in large bold type, a version line when the application
 * has a version, the maker line, and a centred row of link buttons. Each button is named after its
 * action and shows its address as a tooltip.
 */
#include "app/smallwindows/aboutwindow.h"

#include "app/buttons/linkbutton.h"
#include "app/links/links.h"
#include "app/smallwindows/smallwindow.h"
#include "records/helpers/localizedstring.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace keft {

AboutWindow::AboutWindow(Desktop &desktop, QWidget *mainWindow)
{
    makeSmallWindow(*this, mainWindow, QStringLiteral("aboutWindow"), localizedString("About Keft"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 20);
    auto *name = new QLabel(QStringLiteral("Keft"), this);
    QFont big = name->font();
    // Twice the label's default point size.
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    name->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);
    // The version line shows once the application has told its version.
    if (const QString number = QCoreApplication::applicationVersion(); !number.isEmpty()) {
        auto *version = new QLabel(localizedString("Version %1").arg(number), this);
        version->setAlignment(Qt::AlignCenter);
        layout->addWidget(version);
    }
    auto *maker = new QLabel(localizedString("Invoicing for the Linux desktop by Zembrova."), this);
    maker->setAlignment(Qt::AlignCenter);
    layout->addWidget(maker);
    layout->addSpacing(12);

    // Titles are only marked for translation here; localizedString translates each one when its
    // button is made.
    const std::pair<ActionId, const char *> links[] = {
        {ActionId::openManuals, QT_TR_NOOP("Manuals")},
        {ActionId::openTessu, QT_TR_NOOP("Zembrova")},
        {ActionId::openSupport, QT_TR_NOOP("Support")},
        {ActionId::openACK, QT_TR_NOOP("Acknowledgements")},
    };
    // Stretches on both sides keep the buttons centred as a group at any window width.
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const auto &[action, title] : links) {
        auto *link = new ZKLinkButton(desktop, localizedString(title), this);
        // The object name is the action's registered name, so each button can be found by it.
        link->setObjectName(ActionRegistry::name(action));
        link->setAccessibleName(link->text());
        // The tooltip shows where the link leads before it is clicked.
        link->setToolTip(linkAddress(action).toString());
        row->addWidget(link);
    }
    row->addStretch();
    layout->addLayout(row);
}

} // namespace keft
