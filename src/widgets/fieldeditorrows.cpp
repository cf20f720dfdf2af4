#include "fieldeditorrows.h"
#include "fielditem.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

namespace FieldEditorRows {

QLabel *addRow(QGridLayout *grid, int row, const QString &label, QWidget *control)
{
    auto *text = new QLabel(label);
    grid->addWidget(text, row, 0, Qt::AlignRight);
    grid->addWidget(control, row, 1);
    return text;
}

QSpinBox *rotationBox()
{
    auto *box = new QSpinBox;
    box->setRange(0, 359);
    box->setSuffix(QStringLiteral("°"));
    box->setWrapping(true);
    // A typed angle takes effect on Enter or when the box loses focus.
    box->setKeyboardTracking(false);
    return box;
}

QDoubleSpinBox *lengthBox(double minimum, double maximum)
{
    auto *box = new QDoubleSpinBox;
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSuffix(QStringLiteral(" px"));
    box->setWrapping(false);
    box->setKeyboardTracking(false);
    return box;
}

void bindRotation(FieldItem *item, QSpinBox *box)
{
    QObject::connect(item, qOverload<int>(&FieldItem::rotationChanged), box,
        [box](int angle) { box->setValue(qBound(box->minimum(), angle, box->maximum())); });
    QObject::connect(box, &QSpinBox::valueChanged, item, &FieldItem::setRotation);
}

} // namespace FieldEditorRows
