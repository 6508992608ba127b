#pragma once

#include "preferences/preview/designpreview.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;
class QToolBar;

namespace keft {

class Alerts;
class DesignLibrary;
class DesignPane;
class PdfEngine;
class Session;

// The preferences window: eight panes from a toolbar, every control bound both ways to the settings, the Design
// pane's library and editors, the footer font choice and the Data pane's folder, cloud and backup commands.
// Made once by the application and shown again on each request: the main window's "showPreferences:" calls
// show() on it (MainWindow::setPreferencesWindowFactory).
class PreferencesWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> customPathChanged;  // StoreController::customPathChanged
        std::function<void()> iCloudChanged;      // StoreController::iCloudNF
        std::function<void()> backup;             // RecordBackups::backupKeftData
        std::function<void()> restore;            // RecordBackups::restoreKeftData
        // A font family chosen by the user starting from `initial`; none when cancelled.
        std::function<std::optional<QString>(const QFont &initial)> chooseFont;
        // The design preview renders with this engine into the working PDF file; without one it is not offered.
        PdfEngine *engine = nullptr;
        QString pdfPath;
        // Prints the design preview's PDF with the page footer, as documents print.
        DesignPreview::Print print;
        // Alerts shown on this window (its sheets queue on it); without it the session's alerts are used.
        std::function<std::unique_ptr<Alerts>(QWidget *window)> windowAlerts;
    };

    PreferencesWindow(Session &session, Hooks hooks, QWidget *parent = nullptr);
    ~PreferencesWindow() override;

    // Shows the pane with this tag (the toolbar's tags), resizing the window with its top edge kept.
    void changePanes(int tag);
    int currentPane() const { return m_current; }
    // The window frame for a pane of this size: as wide as the pane, the toolbar's height taller, same top edge.
    QRect frameForPane(const QSize &pane) const;
    // The pane's size, no higher than the screen leaves room for.
    QSize paneSizeOnScreen(int tag) const;

    DesignLibrary &designLibrary() { return *m_library; }
    DesignPreview *designPreview() const { return m_preview; }

    void chooseFont();
    void chooseCustomPath();

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildPane(int tag);
    QWidget *buildDataPane(QWidget *pane);
    QWidget *buildTemplateFontRow(QWidget *pane);
    // The toolbar's images follow the theme: a new palette tints them again.
    void tintPaneImages();

    Alerts &alerts() const;

    Session &m_session;
    Hooks m_hooks;
    std::unique_ptr<Alerts> m_alerts;
    DesignLibrary *m_library;
    DesignPane *m_designPane = nullptr;
    DesignPreview *m_preview = nullptr;
    QToolBar *m_toolbar = nullptr;
    QStackedWidget *m_stack;
    QHash<int, QWidget *> m_panes;
    QHash<int, QSize> m_paneSizes;  // each pane's size while it is shown
    int m_current = -1;
};

} // namespace keft
