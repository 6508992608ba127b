#pragma once

#include "records/settings/settingkeys.h"

class QWidget;

namespace keft {

class Session;

// The company logo: a picture of the stored image with buttons to choose an image file and to remove it. The
// file's bytes are stored as they are, so that the printed page gets the picture in its own quality.
QWidget *logoControl(Session &session, const Setting<QByteArray> &logo, QWidget *parent);

} // namespace keft
