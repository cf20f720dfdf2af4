#include "widgets/fieldeditorrows.h"
#include "core/controlranges.h"
#include "fields/fielditem.h"
#include "widgets/accessiblenames.h"
#include "widgets/expdoublespinbox.h"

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
    AccessibleNames::nameAfterLabel(text, control);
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

QDoubleSpinBox *lengthBox(const ControlRange &range)
{
    auto *box = new QDoubleSpinBox;
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    box->setSuffix(QStringLiteral(" px"));
    box->setWrapping(false);
    box->setKeyboardTracking(false);
    return box;
}

ExpDoubleSpinBox *expBox(const ControlRange &range, const QString &suffix)
{
    auto *box = new ExpDoubleSpinBox;
    // The stored decimals first: they cap the shown ones.
    box->setDecimals(range.decimals);
    box->setDisplayDecimals(3);
    box->setRange(range.minimum, range.maximum);
    box->setSuffix(suffix);
    box->setKeyboardTracking(false);
    return box;
}

void bindGeometry(FieldItem *item, QDoubleSpinBox *x, QDoubleSpinBox *y, QDoubleSpinBox *width,
    QDoubleSpinBox *height)
{
    // The form starts with the item's values, taken over without sending
    // anything back: building a form never changes the item.
    x->setValue(item->scenePos().x());
    y->setValue(item->scenePos().y());
    width->setValue(item->rectF().width());
    if (height)
        height->setValue(item->rectF().height());
    // The control clamps and rounds what the item announces and sends a
    // changed value straight back, so item and control agree.
    QObject::connect(item, &FieldItem::ScenePosXChanged, x, &QDoubleSpinBox::setValue);
    QObject::connect(x, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosX);
    QObject::connect(item, &FieldItem::ScenePosYChanged, y, &QDoubleSpinBox::setValue);
    QObject::connect(y, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosY);
    QObject::connect(item, &FieldItem::widthChanged, width, &QDoubleSpinBox::setValue);
    QObject::connect(width, &QDoubleSpinBox::valueChanged, item, &FieldItem::setRectFWidth);
    if (height) {
        QObject::connect(item, &FieldItem::heightChanged, height, &QDoubleSpinBox::setValue);
        QObject::connect(height, &QDoubleSpinBox::valueChanged, item, &FieldItem::setRectFHeight);
    }
}

void bindRotation(FieldItem *item, QSpinBox *box)
{
    // Shown modulo 360: 360 degrees is 0 and 400 is 40, so what the box
    // sends back never turns the field.
    box->setValue(Integration::fullTurnAngle(item->rotation()));
    QObject::connect(item, qOverload<int>(&FieldItem::rotationChanged), box,
        [box](int angle) { box->setValue(Integration::fullTurnAngle(angle)); });
    QObject::connect(box, &QSpinBox::valueChanged, item, &FieldItem::setRotation);
}

} // namespace FieldEditorRows
