/*
 * Builds the parts that settings and data forms are put together from: groups of labelled rows,
 * groups stacked in a form, and fields that already hold their first value. The rows come from
 * FieldEditorRows::addRow. The named controls carry an object name by which they can be found, and
 * connecting them is left to the caller.
 */
#include "widgets/formrows.h"
#include "core/controlranges.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/fieldeditorrows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace FormRows {

void stackGroups(QWidget *form, const QList<QGroupBox *> &groups)
{
    auto *layout = new QVBoxLayout;
    for (QGroupBox *group : groups)
        layout->addWidget(group);
    layout->addStretch();
    form->setLayout(layout);
}

QGroupBox *labelledGroup(const QString &title, const QList<QPair<QString, QWidget *>> &rows)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout;
    // The position in the list is the grid row, so the order of the list is the order on screen.
    for (int row = 0; row < rows.size(); ++row)
        FieldEditorRows::addRow(grid, row, rows.at(row).first, rows.at(row).second);
    group->setLayout(grid);
    return group;
}

QLabel *valueLabel(const QString &text, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QCheckBox *checkField(const char *name, bool checked)
{
    auto *box = new QCheckBox;
    box->setObjectName(QLatin1String(name));
    box->setChecked(checked);
    return box;
}

ExpDoubleSpinBox *expField(
    const char *name, const ControlRange &range, const QString &suffix, double value)
{
    ExpDoubleSpinBox *field = FieldEditorRows::expBox(range, suffix);
    field->setObjectName(QLatin1String(name));
    // The value goes in last, so that it is fitted to the final decimals and range.
    field->setValue(value);
    return field;
}

DecimalSpinBox *plainField(
    const char *name, const ControlRange &range, const QString &suffix, double value)
{
    auto *field = new DecimalSpinBox;
    field->setObjectName(QLatin1String(name));
    // Decimals come before the range, because QDoubleSpinBox rounds the limits to the decimals in
    // force: with its default of two, a minimum of 0.001 would become 0.
    field->setDecimals(range.decimals);
    field->setRange(range.minimum, range.maximum);
    field->setSuffix(suffix);
    field->setValue(value);
    return field;
}

} // namespace FormRows
