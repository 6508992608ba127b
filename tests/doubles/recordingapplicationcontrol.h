/*
 * Stands in for the application control and stores each request in a public field for the test to
 * read.
 */
#pragma once

#include "records/services/applicationcontrol.h"

namespace keft {

// Records what the domain logic asked of the application.
class RecordingApplicationControl final : public ApplicationControl
{
public:
    // A counter rather than a flag, so a test can see whether termination was asked for more than
    // once.
    void terminate() override { ++terminated; }
    void makeMainWindowTransparent() override { transparent = true; }
    void endAssistantSheet() override { assistantEnded = true; }
    void closePreferencesWindow() override { preferencesClosed = true; }
    // Returns the `path` field, which tests may overwrite.
    QString applicationPath() const override { return path; }

    int terminated = 0;
    bool transparent = false;
    bool assistantEnded = false;
    bool preferencesClosed = false;
    QString path = QStringLiteral("/usr/bin/keft");
};

} // namespace keft
