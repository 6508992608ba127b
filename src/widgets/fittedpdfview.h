#pragma once

#include <QPdfView>

namespace keft {

// A PDF view that shows one whole page at a time, as large as the view allows. Qt's own fit-in-view zooms by
// the page's width and cuts the bottom of a tall page off.
class FittedPdfView : public QPdfView
{
    Q_OBJECT
public:
    explicit FittedPdfView(QWidget *parent = nullptr);

    // Shows `document` (may be null) and keeps its pages fitted as it loads.
    void showDocument(QPdfDocument *document);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
};

} // namespace keft
