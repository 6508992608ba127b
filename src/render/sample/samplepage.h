#pragma once

#include "render/html/substitution.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <span>

namespace keft {

class UserDefaults;
class ValueFormatter;

// Everything the sample page's steps read: fixed sample values stand in for a document.
struct SamplePage
{
    const UserDefaults &settings;
    const ValueFormatter &formats;
    QString css;
    QDateTime now;
    QString invoiceNumber;
    std::function<QString()> itemRows; // built only when the page asks for them
    QString logoElement;
};

// The 59 steps of the sample page, in the order they run.
std::span<const SubstitutionStep<SamplePage>> samplePageSteps();

} // namespace keft
