#pragma once

#include "records/services/filepanels.h"

class QFileDialog;

namespace keft {

// Prepares a save dialog: title, folder, proposed name, and the allowed extensions as its filter. The first
// allowed extension is added to a name typed without one (before the dialog asks about replacing a file); a
// name typed with another extension is kept as the user typed it. A message stands in a line above the folder.
void configureSaveDialog(QFileDialog &dialog, const SavePanelRequest &request);

// Prepares an open dialog for one existing file with an allowed extension, or for one folder.
void configureOpenDialog(QFileDialog &dialog, const OpenPanelRequest &request);

} // namespace keft
