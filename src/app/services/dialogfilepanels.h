#pragma once

#include "records/services/filepanels.h"

#include <QPointer>
#include <QWidget>

namespace keft {

// Open and save panels as file dialogs over the given window.
class DialogFilePanels final : public FilePanels
{
public:
    explicit DialogFilePanels(QWidget *window = nullptr) : m_window(window) {}

    std::optional<QString> askSavePath(const SavePanelRequest &request) override;
    std::optional<QString> askOpenPath(const OpenPanelRequest &request) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace keft
