/*
 * Builds Qt message boxes for alerts and reads back which alert button was chosen. Each button
 * stores its index in the alert's button list as a dynamic property. answerOf() maps the clicked
 * button back to that index, or the Escape button when no button was clicked.
 */
#include "app/services/alertbox.h"

#include "records/helpers/localizedstring.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace keft {

namespace {

const char kAnswerProperty[] = "keftAlertAnswer";

// The alert's default and alternate indices take the accept and reject roles; every other index
// becomes an action button.
QMessageBox::ButtonRole roleOf(int index)
{
    switch (index) {
    case DefaultButton:
        return QMessageBox::AcceptRole;
    case AlternateButton:
        return QMessageBox::RejectRole;
    default:
        return QMessageBox::ActionRole;
    }
}

bool isCancel(const QString &title)
{
    return title == u"Cancel" || title == localizedString(QStringLiteral("Cancel"));
}

int answerOfButton(const QAbstractButton *button)
{
    // A null button answers the default index.
    return button ? button->property(kAnswerProperty).toInt() : DefaultButton;
}

} // namespace

std::unique_ptr<QMessageBox> makeAlertBox(const Alert &alert, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(alert.title);
    box->setInformativeText(alert.message);
    // Qt's own label of the main text; plain text cannot carry the weight itself.
    if (auto *title = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }

    // An empty button list becomes a single OK button, which is then the default button.
    const QStringList titles = alert.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : alert.buttons;
    for (int i = 0; i < titles.size(); ++i) {
        QPushButton *button = box->addButton(titles[i], roleOf(i));
        button->setProperty(kAnswerProperty, i);
        if (i == DefaultButton)
            box->setDefaultButton(button);
        // Cancel is matched in English and in the user's language; if several buttons match, the
        // last one set becomes the Escape button.
        if (isCancel(titles[i]))
            box->setEscapeButton(button);
    }
    return box;
}

int answerOf(const QMessageBox &box)
{
    if (box.clickedButton())
        return answerOfButton(box.clickedButton());
    // With no click and no Escape button, escapeButton() is null, so the answer is the default
    // index.
    return answerOfButton(box.escapeButton());
}

} // namespace keft
