/*
 * Builds the payment-reminder or delivery-slip dialog: a bold heading, a form of four text fields,
 * and Create and Cancel buttons, all named with the kind's prefix. The kFields table drives
 * construction, fill() and texts(), so table row i is always m_fields[i]. The buttons only emit
 * okClicked and cancelClicked; nothing here connects them to accept() or reject().
 */
#include "app/mainwindow/textsheet.h"

#include "app/mainwindow/textfields.h"
#include "records/helpers/localizedstring.h"
#include "records/settings/userdefaults.h"
#include "render/html/remindersettlement.h"
#include "render/html/valueformatter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keft {

namespace {

struct FieldEntry
{
    const char *suffix;
    const char *label;
    Setting<QString> reminderSetting;
    Setting<QString> slipSetting;
};

// The order is load-bearing: kConditions, texts() and the index arithmetic in fill() all assume
// title, conditions, miscellaneous, footer. The labels are only marked for translation here;
// localizedString translates them when the sheet is built.
constexpr FieldEntry kFields[] = {
    {"TitleField", QT_TR_NOOP("Title"), setting::locReminder, setting::locSlip},
    {"ConditionsField", QT_TR_NOOP("Conditions"), setting::tempRemConditions, setting::tempSlipConditions},
    {"MiscField", QT_TR_NOOP("Miscellaneous"), setting::tempRemMisc, setting::tempSlipMisc},
    {"FooterField", QT_TR_NOOP("Footer"), setting::tempRemFooter, setting::tempSlipFooter}};

// The row of the conditions, which a reminder adds the amount due to.
constexpr size_t kConditions = 1;

QString prefixOf(TextSheet::Kind kind)
{
    return kind == TextSheet::Reminder ? QStringLiteral("reminder") : QStringLiteral("slip");
}

} // namespace

TextSheet::TextSheet(Kind kind, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
{
    const QString prefix = prefixOf(kind);
    setObjectName(prefix + QStringLiteral("Sheet"));
    setWindowTitle(kind == Reminder ? localizedString("Payment Reminder") : localizedString("Delivery Slip"));
    setAccessibleName(windowTitle());
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(windowTitle(), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The bound comes from m_fields, which has four slots, so kFields must keep exactly four
    // entries.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const QString label = localizedString(kFields[i].label);
        // For example, "reminder" + "ConditionsField" gives "reminderConditionsField", which
        // insertsLineBreak lists, so it becomes a plain text editor. "reminderTitleField" is not
        // listed, so it becomes a line edit.
        m_fields[i] = makeTextField(prefix + QLatin1String(kFields[i].suffix), label, this);
        form->addRow(label + QLatin1Char(':'), m_fields[i]);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(localizedString("Create"));
    ok->setObjectName(kind == Reminder ? QStringLiteral("generateReminder:") : QStringLiteral("generateSlip:"));
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(localizedString("Cancel"));
    cancel->setObjectName(kind == Reminder ? QStringLiteral("cancelReminderSheet:")
                                           : QStringLiteral("cancelSlipSheet:"));
    for (QPushButton *button : {ok, cancel})
        button->setAccessibleName(button->text());
    connect(ok, &QPushButton::clicked, this, &TextSheet::okClicked);
    connect(cancel, &QPushButton::clicked, this, &TextSheet::cancelClicked);
    layout->addWidget(buttons);
    // The width is fixed at 480, and the height is whatever the layout asks for.
    resize(480, sizeHint().height());
}

void TextSheet::fill(const UserDefaults &defaults, const Record *document)
{
    for (const FieldEntry &entry : kFields) {
        // The entry's position in kFields: the footer entry at &kFields[3] gives slot 3.
        QWidget *field = m_fields[size_t(&entry - kFields)];
        setFieldText(field, defaults.value(m_kind == Reminder ? entry.reminderSetting : entry.slipSetting));
    }
    // This runs after the plain fill, so reminderConditions starts from the setting just written.
    // A reminder without a document keeps that setting unchanged.
    if (m_kind == Reminder && document) {
        QWidget *conditions = m_fields[kConditions];
        setFieldText(conditions, reminderConditions(fieldText(conditions), *document,
                                                    ValueFormatter(userLocaleName(), QString())));
    }
}

ModeTexts TextSheet::texts() const
{
    // Returned in table order: title, conditions, miscellaneous, footer.
    return {fieldText(m_fields[0]), fieldText(m_fields[1]), fieldText(m_fields[2]), fieldText(m_fields[3])};
}

} // namespace keft
