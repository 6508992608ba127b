#pragma once

#include "preferences/window/preferencefields.h"

class QWidget;

namespace keft {

class Session;

// The control of one setting, bound both ways: what the user enters is stored at once, and a change of the
// setting from elsewhere shows in the control.
QWidget *boundControl(const PreferenceField &field, Session &session, QWidget *parent);

} // namespace keft
