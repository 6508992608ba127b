/*
 * Answers file panels from a queue of scripted paths and records each request it is given.
 */
#include "doubles/scriptedfilepanels.h"

namespace keft {

std::optional<QString> ScriptedFilePanels::next()
{
    // An empty queue gives no path, which callers treat as a cancelled panel.
    if (m_answers.empty())
        return std::nullopt;
    auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedFilePanels::askSavePath(const SavePanelRequest &request)
{
    m_saves.push_back(request);
    return next();
}

std::optional<QString> ScriptedFilePanels::askOpenPath(const OpenPanelRequest &request)
{
    m_opens.push_back(request);
    return next();
}

} // namespace keft
