/*
 * Plays alerts from a script: each alert is recorded, then the next queued answer is taken.
 */
#include "doubles/scriptedalerts.h"

namespace keft {

int ScriptedAlerts::nextAnswer()
{
    // An empty script answers with the default button.
    if (m_answers.empty())
        return DefaultButton;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int ScriptedAlerts::runModal(const Alert &alert)
{
    m_shown.push_back(alert);
    return nextAnswer();
}

void ScriptedAlerts::showSheet(const Alert &alert, std::function<void(int)> done)
{
    m_shown.push_back(alert);
    const int answer = nextAnswer();
    // The completion runs synchronously, before `showSheet` returns.
    if (done)
        done(answer);
}

} // namespace keft
