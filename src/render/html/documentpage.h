#pragma once

#include "render/html/rendermode.h"
#include "render/html/substitution.h"

#include <QString>

#include <functional>
#include <span>

namespace keft {

class Record;
class UserDefaults;
class ValueFormatter;

// Everything a document's page steps read.
struct DocumentPage
{
    const Record &document;
    RenderMode mode;
    const ModeTexts &modeTexts;
    const UserDefaults &settings;
    const ValueFormatter &formats;
    QString css;
    std::function<QString()> itemRows; // built only when the page asks for them
    QString logoElement;
};

// The 59 steps of a document's page, in the order they run.
std::span<const SubstitutionStep<DocumentPage>> documentPageSteps();

} // namespace keft
