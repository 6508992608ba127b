/*
 * Builds one widget for each kind of PreferenceField and binds it to its setting in both
 * directions. follow shows the stored value at once and again whenever UserDefaults::changed names
 * the key, while the widget's own edit signal writes back through settings.set. follow runs before
 * each write-back connection is made, so the first show never stores anything. The settings object
 * is captured by reference, so the session's defaults must outlive the controls.
 */
#include "preferences/window/boundcontrols.h"

#include "preferences/window/logocontrol.h"
#include "records/helpers/localizedstring.h"
#include "records/session/session.h"
#include "records/settings/userdefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace keft {

namespace {

// Calls show(settings) now and whenever the key changes elsewhere.
template <typename Control, typename Show>
void follow(Control *control, UserDefaults &settings, const QString &key, Show show)
{
    show();
    // The control is the connection's context, so the connection ends with the widget. The signal
    // blocker stops the refreshed control's own signals from writing the same value straight back
    // into settings.
    QObject::connect(&settings, &UserDefaults::changed, control, [control, key, show](const QString &changed) {
        if (changed != key)
            return;
        const QSignalBlocker blocker(control);
        show();
    });
}

} // namespace

QWidget *boundControl(const PreferenceField &field, Session &session, QWidget *parent)
{
    UserDefaults &settings = session.defaults();
    const QString key = QLatin1String(field.key());
    QWidget *control = nullptr;
    switch (field.kind) {
    case PreferenceField::Line: {
        auto *edit = new QLineEdit(parent);
        const auto text = std::get<Setting<QString>>(field.setting);
        follow(edit, settings, key, [edit, &settings, text] {
            // Comparing first means that a change this edit caused itself does not reset its text
            // and move the caret.
            if (edit->text() != settings.value(text))
                edit->setText(settings.value(text));
        });
        // textEdited fires only for user input, never for setText.
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [&settings, text](const QString &entered) { settings.set(text, entered); });
        control = edit;
        break;
    }
    case PreferenceField::Text: {
        // Return inserts a line break here, as in any plain-text editor; Tab moves on to the next control.
        auto *edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(64);
        const auto text = std::get<Setting<QString>>(field.setting);
        follow(edit, settings, key, [edit, &settings, text] {
            if (edit->toPlainText() != settings.value(text))
                edit->setPlainText(settings.value(text));
        });
        // textChanged also fires on setPlainText. That call only happens inside follow, where
        // signals are blocked, or before this connection exists.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit, &settings, text] { settings.set(text, edit->toPlainText()); });
        control = edit;
        break;
    }
    case PreferenceField::Check: {
        auto *box = new QCheckBox(localizedString(field.label), parent);
        const auto flag = std::get<Setting<bool>>(field.setting);
        follow(box, settings, key, [box, &settings, flag] { box->setChecked(settings.value(flag)); });
        QObject::connect(box, &QCheckBox::toggled, box, [&settings, flag](bool on) { settings.set(flag, on); });
        control = box;
        break;
    }
    case PreferenceField::Number: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 999999999);  // the counters run past any count of days
        const auto number = std::get<Setting<qint64>>(field.setting);
        follow(spin, settings, key, [spin, &settings, number] { spin->setValue(int(settings.value(number))); });
        QObject::connect(spin, &QSpinBox::valueChanged, spin,
                         [&settings, number](int value) { settings.set(number, value); });
        control = spin;
        break;
    }
    case PreferenceField::Percent: {
        // Stored as a fraction (0.08), shown as a percentage (8.00 %).
        auto *spin = new QDoubleSpinBox(parent);
        spin->setRange(0, 100);
        spin->setDecimals(3);
        spin->setSuffix(QStringLiteral(" %"));
        const auto fraction = std::get<Setting<double>>(field.setting);
        // The stored fraction and the shown percentage are converted both ways: 0.08 shows as 8,
        // and an entry of 8 stores 0.08.
        follow(spin, settings, key, [spin, &settings, fraction] { spin->setValue(settings.value(fraction) * 100); });
        QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin,
                         [&settings, fraction](double value) { settings.set(fraction, value / 100); });
        control = spin;
        break;
    }
    case PreferenceField::Choice: {
        auto *combo = new QComboBox(parent);
        for (const QString &choice : field.choices)
            combo->addItem(localizedString(choice));
        const auto choice = std::get<Setting<qint64>>(field.setting);
        follow(combo, settings, key,
               [combo, &settings, choice] { combo->setCurrentIndex(int(settings.value(choice))); });
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [&settings, choice](int index) { settings.set(choice, index); });
        control = combo;
        break;
    }
    // The logo control does its own binding to the setting instead of going through follow.
    case PreferenceField::Image:
        control = logoControl(session, std::get<Setting<QByteArray>>(field.setting), parent);
        break;
    }
    control->setObjectName(field.objectName());
    control->setAccessibleName(localizedString(field.label));
    return control;
}

} // namespace keft
