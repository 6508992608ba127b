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
    const QString key = QLatin1String(field.key);
    QWidget *control = nullptr;
    switch (field.kind) {
    case PreferenceField::Line: {
        auto *edit = new QLineEdit(parent);
        follow(edit, settings, key, [edit, &settings, key] {
            if (edit->text() != settings.string(key))
                edit->setText(settings.string(key));
        });
        QObject::connect(edit, &QLineEdit::textEdited, edit,
                         [&settings, key](const QString &text) { settings.setValue(key, text); });
        control = edit;
        break;
    }
    case PreferenceField::Text: {
        // Return inserts a line break here, as in any plain-text editor; Tab moves on to the next control.
        auto *edit = new QPlainTextEdit(parent);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(64);
        follow(edit, settings, key, [edit, &settings, key] {
            if (edit->toPlainText() != settings.string(key))
                edit->setPlainText(settings.string(key));
        });
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit, &settings, key] { settings.setValue(key, edit->toPlainText()); });
        control = edit;
        break;
    }
    case PreferenceField::Check: {
        auto *box = new QCheckBox(localizedString(field.label), parent);
        follow(box, settings, key, [box, &settings, key] { box->setChecked(settings.boolean(key)); });
        QObject::connect(box, &QCheckBox::toggled, box, [&settings, key](bool on) { settings.setValue(key, on); });
        control = box;
        break;
    }
    case PreferenceField::Number: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 999999999);  // the counters run past any count of days
        follow(spin, settings, key, [spin, &settings, key] { spin->setValue(int(settings.integer(key))); });
        QObject::connect(spin, &QSpinBox::valueChanged, spin,
                         [&settings, key](int value) { settings.setValue(key, qint64(value)); });
        control = spin;
        break;
    }
    case PreferenceField::Percent: {
        // Stored as a fraction (0.08), shown as a percentage (8.00 %).
        auto *spin = new QDoubleSpinBox(parent);
        spin->setRange(0, 100);
        spin->setDecimals(3);
        spin->setSuffix(QStringLiteral(" %"));
        follow(spin, settings, key, [spin, &settings, key] { spin->setValue(settings.real(key) * 100); });
        QObject::connect(spin, &QDoubleSpinBox::valueChanged, spin,
                         [&settings, key](double value) { settings.setValue(key, value / 100); });
        control = spin;
        break;
    }
    case PreferenceField::Choice: {
        auto *combo = new QComboBox(parent);
        for (const QString &choice : field.choices)
            combo->addItem(localizedString(choice));
        follow(combo, settings, key, [combo, &settings, key] { combo->setCurrentIndex(int(settings.integer(key))); });
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [&settings, key](int index) { settings.setValue(key, qint64(index)); });
        control = combo;
        break;
    }
    case PreferenceField::Image:
        control = logoControl(session, key, parent);
        break;
    }
    control->setObjectName(QLatin1String(field.objectName));
    control->setAccessibleName(localizedString(field.label));
    return control;
}

} // namespace keft
