#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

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

// Answers panels from a script; records what was asked. An empty script cancels.
class ScriptedFilePanels final : public FilePanels
{
public:
    std::optional<QString> askSavePath(const SavePanelRequest &request) override;
    std::optional<QString> askOpenPath(const OpenPanelRequest &request) override;

    void answerNext(std::optional<QString> path) { m_answers.push_back(std::move(path)); }
    const std::vector<SavePanelRequest> &saveRequests() const { return m_saves; }
    const std::vector<OpenPanelRequest> &openRequests() const { return m_opens; }

private:
    std::optional<QString> next();

    std::deque<std::optional<QString>> m_answers;
    std::vector<SavePanelRequest> m_saves;
    std::vector<OpenPanelRequest> m_opens;
};

} // namespace keft
