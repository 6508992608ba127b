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

class RecordingApplicationControl final : public ApplicationControl
{
public:
    void terminate() override { ++terminated; }
    void makeMainWindowTransparent() override { transparent = true; }
    void endAssistantSheet() override { assistantEnded = true; }
    void closePreferencesWindow() override { preferencesClosed = true; }
    QString applicationPath() const override { return path; }

    int terminated = 0;
    bool transparent = false;
    bool assistantEnded = false;
    bool preferencesClosed = false;
    QString path = QStringLiteral("/usr/bin/keft");
};

} // namespace keft
