#include "app/services/sheetframe.h"

#include "app/look/gradientbox.h"
#include "widgets/screenfit.h"

#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QVariant>

namespace keft {

namespace {

// Drawn above the sheet's own widgets, so no child covers the line; clicks go through it.
class SheetFrame : public QWidget
{
public:
    SheetFrame(QDialog &sheet, QWidget *window)
        : QWidget(&sheet)
        , m_window(window)
    {
        setObjectName(QStringLiteral("sheetFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        sheet.installEventFilter(this);
        // Dressed while showing: the sheet's children are already shown.
        if (sheet.isVisible())
            fit();
        show();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            fit();
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void fit()
    {
        setGeometry(parentWidget()->rect());
        raise();
        placeOverWindow();
    }

    void placeOverWindow()
    {
        if (!m_window || !m_window->isVisible())
            return;
        QWidget *sheet = parentWidget();
        const QRect window = m_window->geometry();
        int top = window.top();
        if (auto *main = qobject_cast<QMainWindow *>(m_window.data()); main && main->centralWidget())
            top = main->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
        // Below the window's toolbar a tall sheet would run off a small screen: it gives up height instead, as far
        // as its contents let it, rather than climb over the window's title and toolbar.
        const int decoration = sheet->frameGeometry().height() - sheet->height();
        const int room = screenAreaFor(*sheet).bottom() + 1 - top - decoration;
        if (sheet->height() > room)
            sheet->resize(sheet->width(), qMax(room, sheet->minimumSizeHint().expandedTo(sheet->minimumSize()).height()));
        sheet->move(window.center().x() - sheet->frameGeometry().width() / 2, top);
        fitIntoScreen(*sheet);
    }

    QPointer<QWidget> m_window;
};

const char kDressed[] = "keftSheetDressed";

// Dresses the window's sheets when they show: a dialog opened with open() is window-modal only from then on.
class SheetDresser : public QObject
{
public:
    explicit SheetDresser(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::ChildPolished)
                if (auto *dialog = qobject_cast<QDialog *>(static_cast<QChildEvent *>(event)->child()))
                    dialog->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            auto *dialog = static_cast<QDialog *>(watched);
            if (dialog->windowModality() == Qt::WindowModal)
                dressAsSheet(*dialog, &m_window);
        }
        return false;
    }

private:
    QWidget &m_window;
};

} // namespace

void dressAsSheet(QDialog &sheet, QWidget *window)
{
    if (sheet.property(kDressed).toBool())
        return;
    sheet.setProperty(kDressed, true);
    QPalette palette = sheet.palette();
    QColor background = palette.color(QPalette::Window);
    background.setAlpha(255);
    palette.setColor(QPalette::Window, background);
    sheet.setPalette(palette);
    sheet.setAutoFillBackground(true);
    // Inside the frame line, which would hide the box's inset lines.
    placeBoxBehind(sheet, BoxKind::Sheet, 1);
    new SheetFrame(sheet, window);
}

void dressSheetsOf(QWidget &window)
{
    new SheetDresser(window);
}

} // namespace keft
