/*
 * Edits the report's date range in a popup frame with a checkbox and two date-time editors, each
 * named after the settings key it mirrors. load() copies the settings into the widgets, and
 * store() writes all three values back and emits rangeChanged(). The constructor loads before it
 * connects the widgets, so the first fill neither writes settings nor signals. showBelow() reloads
 * on every opening, so the popover reflects settings changed elsewhere.
 */
#include "app/report/reportdatepopover.h"

#include "records/helpers/localizedstring.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLabel>

namespace keft {

namespace {

// Each editor gets a calendar popup and the user's short locale date-time format, and the caller
// supplies the object name (a setting key) and the accessible label.
QDateTimeEdit *dateEdit(const QString &name, const QString &label, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QLocale().dateTimeFormat(QLocale::ShortFormat));
    return edit;
}

} // namespace

ReportDatePopover::ReportDatePopover(UserDefaults &settings, QWidget *parent)
    : QFrame(parent, Qt::Popup), m_settings(settings)
{
    setObjectName(QStringLiteral("datePopover"));
    setAccessibleName(localizedString("Date Range"));
    setFrameShape(QFrame::StyledPanel);
    const QString rangeLabel = localizedString("Limit to date range");
    const QString fromLabel = localizedString("From");
    const QString toLabel = localizedString("To");
    m_useRange = new QCheckBox(rangeLabel, this);
    m_useRange->setObjectName(setting::useReportDateRange.key());
    m_useRange->setAccessibleName(rangeLabel);
    m_from = dateEdit(setting::reportDateL.key(), fromLabel, this);
    m_to = dateEdit(setting::reportDateR.key(), toLabel, this);

    auto *layout = new QFormLayout(this);
    layout->addRow(m_useRange);
    layout->addRow(fromLabel, m_from);
    layout->addRow(toLabel, m_to);

    load();
    connect(m_useRange, &QCheckBox::toggled, this, &ReportDatePopover::store);
    connect(m_from, &QDateTimeEdit::dateTimeChanged, this, &ReportDatePopover::store);
    connect(m_to, &QDateTimeEdit::dateTimeChanged, this, &ReportDatePopover::store);
}

void ReportDatePopover::showBelow(QWidget *anchor)
{
    load();
    adjustSize();
    move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    show();
    m_useRange->setFocus();
}

void ReportDatePopover::load()
{
    // Signals are blocked while filling; otherwise each setter would fire store(). Checking the
    // box first would then write the old dates back before the new ones are set.
    const QSignalBlocker blockRange(m_useRange), blockFrom(m_from), blockTo(m_to);
    m_useRange->setChecked(m_settings.value(setting::useReportDateRange));
    m_from->setDateTime(m_settings.value(setting::reportDateL));
    m_to->setDateTime(m_settings.value(setting::reportDateR));
    // The two ends can be edited only while the range is switched on, and store() keeps them in
    // step with the checkbox in the same way.
    m_from->setEnabled(m_useRange->isChecked());
    m_to->setEnabled(m_useRange->isChecked());
}

void ReportDatePopover::store()
{
    // Every edit writes all three values, so after each change the settings hold exactly what the
    // popover shows.
    m_settings.set(setting::useReportDateRange, m_useRange->isChecked());
    m_settings.set(setting::reportDateL, m_from->dateTime());
    m_settings.set(setting::reportDateR, m_to->dateTime());
    m_from->setEnabled(m_useRange->isChecked());
    m_to->setEnabled(m_useRange->isChecked());
    // The report window connects this signal to generateReportAction(), so every edit rebuilds the
    // report.
    emit rangeChanged();
}

} // namespace keft
