#pragma once

#include <QString>

namespace keft {

// What the domain logic asks of the running application itself; the main window implements it.
class ApplicationControl
{
public:
    virtual ~ApplicationControl() = default;
    virtual void terminate() = 0;
    virtual void makeMainWindowTransparent() = 0;
    virtual void endAssistantSheet() = 0;
    virtual void closePreferencesWindow() = 0;
    // The program to start again after a relaunch.
    virtual QString applicationPath() const = 0;
};

} // namespace keft
