#pragma once

#include "preferences/window/preferencefields.h"

class QWidget;

namespace keft {

class UserDefaults;

// The control of one setting, bound both ways: what the user enters is stored at once, and a change of the
// setting from elsewhere shows in the control.
QWidget *boundControl(const PreferenceField &field, UserDefaults &settings, QWidget *parent);

} // namespace keft
