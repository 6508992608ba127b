#include "app/preview/previewwindow.h"

#include "app/services/sheetframe.h"

#include "widgets/pdfcollectionview.h"
#include "records/helpers/localizedstring.h"
#include "widgets/closekeys.h"

#include <QCloseEvent>
#include "widgets/fittedpdfview.h"

#include <QProgressBar>
#include <QPushButton>

namespace keft {

PreviewWindow::PreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_parts(*this)
{
    setObjectName(QStringLiteral("previewWindow"));
    setWindowTitle(localizedString("Preview"));
    setAccessibleName(windowTitle());
    closeWithKeys(*this);
    // The export sheet opened from its buttons belongs over it, as every sheet over its window.
    dressSheetsOf(*this);

    QList<QWidget *> buttons;
    struct ButtonEntry
    {
        const char *name;
        const char *text;
        void (PreviewWindow::*signal)();
    };
    for (const ButtonEntry &entry : {ButtonEntry{"printInvoice:", QT_TR_NOOP("Print…"), &PreviewWindow::printRequested},
                                   ButtonEntry{"pdfInvoice:", QT_TR_NOOP("Save as PDF…"), &PreviewWindow::pdfRequested},
                                   ButtonEntry{"emailInvoice:", QT_TR_NOOP("Mail as PDF…"), &PreviewWindow::mailRequested}}) {
        auto *button = new QPushButton(localizedString(entry.text), this);
        button->setObjectName(QLatin1String(entry.name));
        button->setAccessibleName(button->text());
        connect(button, &QPushButton::clicked, this, entry.signal);
        buttons.append(button);
    }
    m_parts.layOut(*this, buttons);
    resize(860, 900);
}

void PreviewWindow::startRendering()
{
    m_parts.indicator->show();
}

void PreviewWindow::showPdf(const QString &path)
{
    m_parts.indicator->hide();
    // After a failure the view keeps the document it had.
    if (!path.isEmpty())
        m_parts.load(path);
    m_parts.pdfView->show();
    // A strip out of step would list the pages of an earlier document.
    m_parts.strip->setVisible(m_parts.strip->isObserving());
}

void PreviewWindow::closeEvent(QCloseEvent *event)
{
    m_parts.stop();
    QWidget::closeEvent(event);
}

} // namespace keft
