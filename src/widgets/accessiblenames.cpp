#include "widgets/accessiblenames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

const char kCellName[] = "vemoValueCellName";

// A value cell: named by what it shows, its text as its value. A plain
// label would give its text as its name and nothing as its value.
class ValueCellAccessible : public QAccessibleWidget
{
public:
    explicit ValueCellAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const QLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->property(kCellName).toString();
        case QAccessible::Value:
            return label->textFormat() == Qt::PlainText
                ? label->text()
                : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// Asked with the object's own class name first, before the toolkit's
// factory is asked for a QLabel.
QAccessibleInterface *valueCellFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || !label->property(kCellName).isValid())
        return nullptr;
    return new ValueCellAccessible(label);
}

} // namespace

namespace AccessibleNames {

QString plainLabel(const QString &text)
{
    QString plain = text;
    // "&&" is a shown ampersand; a single "&" marks the mnemonic.
    plain.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return plain;
}

void nameAfterLabel(QLabel *label, QWidget *control)
{
    if (auto *cell = qobject_cast<QLabel *>(control)) {
        nameValueCell(cell, plainLabel(label->text()));
        return;
    }
    label->setBuddy(control);
    control->setAccessibleName(plainLabel(label->text()));
}

void nameValueCell(QLabel *cell, const QString &name)
{
    static const bool installed = [] {
        QAccessible::installFactory(valueCellFactory);
        return true;
    }();
    Q_UNUSED(installed);
    cell->setProperty(kCellName, name);
    // A label built with its text may already have a plain label's
    // interface in the toolkit's cache; it is dropped for ours.
    QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(cell);
    if (cached && !dynamic_cast<ValueCellAccessible *>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

} // namespace AccessibleNames
