#pragma once

#include <QFrame>

class QCheckBox;
class QDateTimeEdit;

namespace keft {

class UserDefaults;

// The report's date range: the switch `useReportDateRange` and the two ends `reportDateL` and `reportDateR`,
// written to the settings as they are edited. Transient: a click outside closes it.
class ReportDatePopover final : public QFrame
{
    Q_OBJECT
public:
    explicit ReportDatePopover(UserDefaults &settings, QWidget *parent = nullptr);

    // Reads the settings again and shows the popover below `anchor`.
    void showBelow(QWidget *anchor);

signals:
    void rangeChanged();

private:
    void load();
    void store();

    UserDefaults &m_settings;
    QCheckBox *m_useRange;
    QDateTimeEdit *m_from;
    QDateTimeEdit *m_to;
};

} // namespace keft
