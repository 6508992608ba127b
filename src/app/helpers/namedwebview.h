#pragma once

class QString;
class QWebEngineView;

namespace keft {

// Names a web view and the page it shows for a screen reader. The keyboard's focus goes to the widget that draws
// the page, which the web engine makes only once a page loads, with no name of its own.
void nameWebView(QWebEngineView &view, const QString &name);

} // namespace keft
