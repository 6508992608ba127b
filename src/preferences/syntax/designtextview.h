#pragma once

#include <QPlainTextEdit>

namespace keft {

// The plain-text view of a design's page HTML, row HTML or CSS: the desktop's fixed-width font at 11 points,
// a small inset, undo on, no text substitutions (a plain-text view makes none).
class DesignTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DesignTextView(QWidget *parent = nullptr);
};

} // namespace keft
