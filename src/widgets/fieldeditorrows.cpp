#include "widgets/fieldeditorrows.h"
#include "core/controlranges.h"
#include "fields/fielditem.h"
#include "widgets/accessiblenames.h"
#include "widgets/expdoublespinbox.h"
#include "widgets/wholespinbox.h"

#include <algorithm>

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
    auto *box = new WholeSpinBox;
    box->setRange(0, 359);
    box->setSuffix(QStringLiteral("°"));
    box->setWrapping(true);
    // A typed angle takes effect on Enter or when the box loses focus.
    box->setKeyboardTracking(false);
    return box;
}

DecimalSpinBox *lengthBox(const ControlRange &range)
{
    auto *box = new DecimalSpinBox;
    box->setDecimals(range.decimals);
    box->setRange(range.minimum, range.maximum);
    // The range may later reach lower, to show a stored size below it
    // (showLength); what the user enters stays within it.
    box->setEntryMinimum(range.minimum);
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
    // Physical values with at least four significant digits, so that
    // 1.1387 mT never reads as 0.001 T.
    box->setSignificantDigits(4);
    return box;
}

void showLength(DecimalSpinBox *box, double length)
{
    // A stored size below what may be entered is shown as it is, not as the
    // minimum: the range reaches down to it while the item has it. The
    // minimum moves before the value where it goes down and after it where
    // it goes up, so that it never clamps the value on the way.
    const double minimum = std::min(box->entryMinimum(), length);
    if (minimum < box->minimum()) {
        box->setMinimum(minimum);
        box->setValue(length);
    } else {
        box->setValue(length);
        box->setMinimum(minimum);
    }
}

void bindGeometry(FieldItem *item, DecimalSpinBox *x, DecimalSpinBox *y, DecimalSpinBox *width,
    DecimalSpinBox *height)
{
    // The form starts with the item's values, taken over without sending
    // anything back: building a form never changes the item.
    x->setValue(item->scenePos().x());
    y->setValue(item->scenePos().y());
    showLength(width, item->rectF().width());
    if (height)
        showLength(height, item->rectF().height());
    // The control clamps and rounds what the item announces and sends a
    // changed value straight back, so item and control agree.
    QObject::connect(item, &FieldItem::ScenePosXChanged, x, &QDoubleSpinBox::setValue);
    QObject::connect(x, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosX);
    QObject::connect(item, &FieldItem::ScenePosYChanged, y, &QDoubleSpinBox::setValue);
    QObject::connect(y, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosY);
    QObject::connect(
        item, &FieldItem::widthChanged, width, [width](double w) { showLength(width, w); });
    QObject::connect(width, &QDoubleSpinBox::valueChanged, item, &FieldItem::setRectFWidth);
    if (height) {
        QObject::connect(
            item, &FieldItem::heightChanged, height, [height](double h) { showLength(height, h); });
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
