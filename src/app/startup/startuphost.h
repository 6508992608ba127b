#pragma once

#include <QString>

namespace keft {

// What the start-up and the end of a run ask of the main window and of the windows that other parts build.
class StartupHost
{
public:
    virtual ~StartupHost() = default;
    virtual void centreMainWindow() = 0;
    // 0 address tab, 1 items tab, 2 info tab; the toolbar follows.
    virtual void setSelectedToolbarItem(int index) = 0;
    // The first-run assistant as a sheet on the main window, its subscription field emptied.
    virtual void beginAssistantSheet() = 0;
    // Narrows the main list to the invoice a notification names.
    virtual void filterForInvoice(const QString &uniqueID) = 0;
    // Brings the main window to the front as the window that takes the keyboard.
    virtual void showMainWindow() = 0;
    // Commits the edit of the focused field; false when the field refuses its text.
    virtual bool commitEditing() = 0;
};

} // namespace keft
