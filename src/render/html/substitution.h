#pragma once

#include <QLatin1String>
#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

namespace keft {

// One step of a design's substitution: every occurrence of `token` is replaced by the value. `key` names what
// the value reads (an attribute, a setting, a fixed text), so one value function serves many rows of a table.
template <typename Context>
using StepValue = QString (*)(const Context &context, QLatin1String key);

template <typename Context>
struct SubstitutionStep
{
    QLatin1String token;
    StepValue<Context> value;
    QLatin1String key = {};
};

// The value of a step that inserts a fixed text: the text is the step's key.
template <typename Context>
QString fixedText(const Context &, QLatin1String text)
{
    return text;
}

// Applies the steps in order. A step whose token does not occur is skipped without computing its value; a step
// replaces every occurrence in one pass over the text as it stands, so text its value inserts is not scanned
// again by that step, but is by every later one.
template <typename Context>
void substitute(QString &text, std::span<const SubstitutionStep<Context>> steps, const Context &context)
{
    for (const SubstitutionStep<Context> &step : steps) {
        if (text.contains(step.token))
            text.replace(step.token, step.value(context, step.key));
    }
}

// A table made of parts, for tables that share runs of steps.
template <typename Context>
std::vector<SubstitutionStep<Context>> joinedSteps(
    std::initializer_list<std::span<const SubstitutionStep<Context>>> parts)
{
    std::vector<SubstitutionStep<Context>> steps;
    for (const auto &part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

} // namespace keft
