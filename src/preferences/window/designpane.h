#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QListWidget;
class QListWidgetItem;

namespace keft {

class DesignLibrary;
class DesignTextView;
class Record;
class Session;
class SyntaxColorizer;

// The Design pane: the design library as an editable list, its buttons, and the selected design's page HTML,
// row HTML and CSS in coloured editors that write back to the design as the user types.
class DesignPane : public QWidget {
    Q_OBJECT
public:
    DesignPane(Session &session, DesignLibrary &library, QWidget *parent = nullptr);

    // Adds the "Preview" button, which calls `preview`.
    void offerPreview(std::function<void()> preview);

    // Shows the library as it stands (after a store change or when the window opens).
    void reload();

private:
    void fillList();
    void showSelected();
    void titleEdited(QListWidgetItem *item);
    Record *selectedDesign() const;

    Session &m_session;
    DesignLibrary &m_library;
    QListWidget *m_list;
    QHBoxLayout *m_buttons;
    DesignTextView *m_page;
    DesignTextView *m_row;
    DesignTextView *m_css;
    // The design whose texts the editors hold: they write into it and no other.
    Record *m_shown = nullptr;
    bool m_filling = false;
};

} // namespace keft
