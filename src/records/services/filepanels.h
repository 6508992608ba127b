#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace keft {

struct SavePanelRequest
{
    QString title;
    QString proposedName;
    QStringList allowedExtensions; // without dots; empty allows any
    QString directory;
    QString message; // what the user is asked to choose, shown in the panel; empty shows none
};

struct OpenPanelRequest
{
    QString title;
    QStringList allowedExtensions;
    bool chooseDirectories = false;
    QString directory;
};

// Open and save panels. An empty optional means the user cancelled.
class FilePanels
{
public:
    virtual ~FilePanels() = default;
    virtual std::optional<QString> askSavePath(const SavePanelRequest &request) = 0;
    virtual std::optional<QString> askOpenPath(const OpenPanelRequest &request) = 0;
};

} // namespace keft
