#pragma once

#include "records/services/alerts.h"

#include <deque>
#include <vector>

namespace keft {

// Records every alert and answers from a script (default button when the script is empty).
class ScriptedAlerts final : public Alerts
{
public:
    int runModal(const Alert &alert) override;
    void showSheet(const Alert &alert, std::function<void(int answer)> done) override;

    void answerNext(int answer) { m_answers.push_back(answer); }
    const std::vector<Alert> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    int nextAnswer();

    std::deque<int> m_answers;
    std::vector<Alert> m_shown;
};

} // namespace keft
