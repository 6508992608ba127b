/*
 * Builds the rows that popover and sheet forms share: each widget takes its outlet as object name
 * and its localized label, also as accessible name. The tax helpers come in three steps:
 * addTaxRows adds three unlabeled boxes; labelTaxBoxes names them from the settings, a document's
 * new-line rates or an item's own taxes; namesTaxBoxes tells whether a changed setting needs them
 * named again.
 */
#include "app/popovers/formparts.h"

#include "app/mainwindow/textfields.h"
#include "records/helpers/localizedstring.h"
#include "records/items/itemrecords.h"
#include "records/settings/userdefaults.h"
#include "records/store/record.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace keft {

QFormLayout *makeForm()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(6);
    return form;
}

QWidget *addTextRow(QFormLayout *form, const char *outlet, const char *label)
{
    const QString text = localizedString(label);
    // makeTextField decides whether the field is a single line or several lines.
    QWidget *field = makeTextField(QLatin1String(outlet), text, form->parentWidget());
    if (auto *editor = qobject_cast<QPlainTextEdit *>(field))
        editor->setFixedHeight(editor->fontMetrics().lineSpacing() * 3 + 12);
    form->addRow(text + QLatin1Char(':'), field);
    return field;
}

QLineEdit *addNumberRow(QFormLayout *form, const char *outlet, const char *label)
{
    // This relies on the field being a line edit; number fields are right aligned and at most 140
    // pixels wide.
    auto *field = qobject_cast<QLineEdit *>(addTextRow(form, outlet, label));
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(140);
    return field;
}

QCheckBox *addCheckRow(QFormLayout *form, const char *outlet, const char *label)
{
    auto *box = new QCheckBox(localizedString(label));
    box->setObjectName(QLatin1String(outlet));
    box->setAccessibleName(box->text());
    // The row has no label; the box's own text says what it is.
    form->addRow(QString(), box);
    return box;
}

QPushButton *makeButton(const char *outlet, const char *label, QWidget *parent)
{
    auto *button = new QPushButton(localizedString(label), parent);
    button->setObjectName(QLatin1String(outlet));
    button->setAccessibleName(button->text());
    // With auto-default off, only a button set as default reacts to Return.
    button->setAutoDefault(false);
    return button;
}

QLabel *makeHint(QWidget *parent)
{
    auto *hint = new QLabel(parent);
    hint->setObjectName(QStringLiteral("popoverHint"));
    hint->setStyleSheet(QStringLiteral("color: #b3261e;"));
    hint->setWordWrap(true);
    hint->hide();
    return hint;
}

QLabel *makeHeading(const QString &text, QWidget *parent)
{
    auto *heading = new QLabel(text, parent);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    return heading;
}

void addTaxRows(QFormLayout *form, const char *prefix, QCheckBox *(&boxes)[3])
{
    for (int n = 1; n <= 3; ++n) {
        // The prefix "itemPopoverTax" gives "itemPopoverTax1Button" to "itemPopoverTax3Button".
        const QByteArray outlet = prefix + QByteArray::number(n) + "Button";
        // The empty label is replaced later by labelTaxBoxes.
        boxes[n - 1] = addCheckRow(form, outlet.constData(), "");
    }
}

QString taxBoxText(const QString &title, int n, double fraction)
{
    // Rates are kept in single precision (0.19 is 0.1899999976), so the percentage is rounded back to what was typed.
    const double percent = std::round(double(float(fraction)) * 100000.0) / 1000.0;
    // For 0.19 the float is 0.1899999976, times 100000 is 18999.99976, rounded 19000, divided by
    // 1000 is 19. The shortest form prints "19", and 0.075 prints "7.5" or "7,5" by locale,
    // followed by a no-break space and "%".
    const QString rate = QLocale().toString(percent, 'f', QLocale::FloatingPointShortest) + QStringLiteral("\u00a0%");
    // Without a title, tax 2 reads "Tax 2 19 %".
    return (title.isEmpty() ? localizedString("Tax %1").arg(n) : title) + QLatin1Char(' ') + rate;
}

namespace {

void labelTaxBox(QCheckBox *box, const QString &text)
{
    box->setText(text);
    box->setAccessibleName(text);
}

} // namespace

void labelTaxBoxes(QCheckBox *const (&boxes)[3], const UserDefaults &defaults, const Record *document)
{
    for (int n = 1; n <= 3; ++n) {
        // With a document the box shows the rate a new line of it would get; without one it shows
        // the settings' rate.
        const double rate = document ? newLineTaxRate(*document, defaults, n) : defaults.value(setting::taxRate(n));
        labelTaxBox(boxes[n - 1], taxBoxText(defaults.value(setting::taxTitle(n)), n, rate));
    }
}

void labelTaxBoxes(QCheckBox *const (&boxes)[3], const Record &item)
{
    for (int n = 1; n <= 3; ++n)
        labelTaxBox(boxes[n - 1], taxBoxText(item.text(attr::taxTitle[size_t(n - 1)]), n,
                                             item.real(attr::taxPercent[size_t(n - 1)])));
}

bool namesTaxBoxes(const QString &settingKey)
{
    for (int n = 1; n <= 3; ++n) {
        // Both the title key and the rate key of each tax count, since both appear in the box
        // text.
        if (settingKey == setting::taxTitle(n).key() || settingKey == setting::taxRate(n).key())
            return true;
    }
    return false;
}

} // namespace keft
