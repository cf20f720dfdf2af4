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
    const auto setValue = &QDoubleSpinBox::setValue;
    showQuietly(x, [&] { x->setValue(item->scenePos().x()); });
    showQuietly(y, [&] { y->setValue(item->scenePos().y()); });
    showQuietly(width, [&] { showLength(width, item->rectF().width()); });
    if (height)
        showQuietly(height, [&] { showLength(height, item->rectF().height()); });
    // The boxes show what the item announces; the item itself stands as
    // they show it (FieldItem::handleSceneChange, setRectF).
    follow(item, &FieldItem::ScenePosXChanged, x, setValue);
    QObject::connect(x, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosX);
    follow(item, &FieldItem::ScenePosYChanged, y, setValue);
    QObject::connect(y, &QDoubleSpinBox::valueChanged, item, &FieldItem::setScenePosY);
    follow(item, &FieldItem::widthChanged, width, &showLength);
    QObject::connect(width, &QDoubleSpinBox::valueChanged, item, &FieldItem::setRectFWidth);
    if (height) {
        follow(item, &FieldItem::heightChanged, height, &showLength);
        QObject::connect(height, &QDoubleSpinBox::valueChanged, item, &FieldItem::setRectFHeight);
    }
}

void bindRotation(FieldItem *item, QSpinBox *box)
{
    // Shown modulo 360: 360 degrees is 0 and 400 is 40 (the item stores an
    // angle the box shows another way as shown, FieldItem::setRotation).
    const auto showAngle
        = [](QSpinBox *b, int angle) { b->setValue(Integration::fullTurnAngle(angle)); };
    showQuietly(box, [&] { showAngle(box, item->rotation()); });
    follow(item, qOverload<int>(&FieldItem::rotationChanged), box, showAngle);
    QObject::connect(box, &QSpinBox::valueChanged, item, &FieldItem::setRotation);
}

} // namespace FieldEditorRows
