#include "app/helpers/namedwebview.h"

#include <QEvent>
#include <QWebEngineView>

namespace keft {

namespace {

// The page's widget is polished as it is shown, after the view made it its focus proxy; the engine makes a new
// one when its page process restarts.
class PageNaming final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *view = static_cast<QWebEngineView *>(watched);
        if (event->type() == QEvent::ChildPolished && view->focusProxy())
            view->focusProxy()->setAccessibleName(view->accessibleName());
        return false;
    }
};

} // namespace

void nameWebView(QWebEngineView &view, const QString &name)
{
    view.setAccessibleName(name);
    view.installEventFilter(new PageNaming(&view));
}

} // namespace keft
