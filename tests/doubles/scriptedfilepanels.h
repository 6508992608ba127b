/*
 * Scripts the save and open panels with one queue of answers, which both kinds of request consume
 * in order. Requests are kept in separate lists for saves and opens.
 */
#pragma once

#include "records/services/filepanels.h"

#include <deque>
#include <vector>

namespace keft {

// Answers panels from a script; records what was asked. An empty script cancels.
class ScriptedFilePanels final : public FilePanels
{
public:
    std::optional<QString> askSavePath(const SavePanelRequest &request) override;
    std::optional<QString> askOpenPath(const OpenPanelRequest &request) override;

    // Queuing `std::nullopt` scripts a cancel for that one request.
    void answerNext(std::optional<QString> path) { m_answers.push_back(std::move(path)); }
    const std::vector<SavePanelRequest> &saveRequests() const { return m_saves; }
    const std::vector<OpenPanelRequest> &openRequests() const { return m_opens; }

private:
    std::optional<QString> next();

    // Save and open requests share this single queue, so answers are taken in call order whichever
    // panel asks.
    std::deque<std::optional<QString>> m_answers;
    std::vector<SavePanelRequest> m_saves;
    std::vector<OpenPanelRequest> m_opens;
};

} // namespace keft
