// What a screen reader hears: every input of every dock and field editor is
// named by the label of its row (or by its own text), the value cells of the
// read-out and the evaluation say what they show and give their text as
// their value, and the drawing has a name. Asked through QAccessible, as an
// assistive technology asks.

#include "comfortwindow.h"
#include "testsupport.h"

#include "fields/fielditem.h"
#include "widgets/dockform.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace {

QString accessibleText(QObject *object, QAccessible::Text kind)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(kind) : QStringLiteral("(no interface)");
}

QString withoutMnemonics(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

// The label standing in the grid cell left of the widget, found by the
// layout alone.
QLabel *gridLabelOf(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return nullptr;
    QList<QGridLayout *> grids = parent->findChildren<QGridLayout *>();
    if (auto *own = qobject_cast<QGridLayout *>(parent->layout()))
        grids.prepend(own);
    for (QGridLayout *grid : grids) {
        const int index = grid->indexOf(widget);
        if (index < 0)
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        if (column == 0)
            return nullptr;
        QLayoutItem *left = grid->itemAtPosition(row, column - 1);
        return left ? qobject_cast<QLabel *>(left->widget()) : nullptr;
    }
    return nullptr;
}

bool isInput(QWidget *w)
{
    return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractButton *>(w)
        || qobject_cast<QComboBox *>(w);
}

} // namespace

class TestAccessibleNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<ComfortWindow> m_window;

    // Every form a user can fill in: the docks, and an editor of each kind.
    QList<QWidget *> forms()
    {
        QList<QWidget *> list;
        // The fields first: the field dock's hint is deleted once an editor
        // takes its place, so the docks' contents are taken after that.
        for (SimulScene::SceneMode kind : { SimulScene::InsertHomoEField,
                 SimulScene::InsertHomoBField, SimulScene::InsertStopper })
            list << m_window->scene()->insertFieldAt(kind, QPointF(0, 0))->editorWidget();
        for (QDockWidget *dock : m_window->w()->findChildren<QDockWidget *>()) {
            if (!list.contains(dockForm(dock)))
                list << dockForm(dock);
        }
        return list;
    }

private Q_SLOTS:
    void init() { m_window = std::make_unique<ComfortWindow>(); }
    void cleanup() { m_window.reset(); }

    void everyInputNamedByItsLabel()
    {
        int inputs = 0;
        QStringList wrong;
        for (QWidget *form : forms()) {
            QVERIFY(form);
            for (QWidget *w : form->findChildren<QWidget *>()) {
                if (!isInput(w))
                    continue;
                ++inputs;
                QString name = accessibleText(w, QAccessible::Name);
                QString expected;
                QLabel *label = gridLabelOf(w);
                if (label)
                    expected = withoutMnemonics(label->text());
                else if (auto *button = qobject_cast<QAbstractButton *>(w))
                    expected = withoutMnemonics(button->text());
                if (label) {
                    // The label is announced as the one labelling the input.
                    QAccessibleInterface *labelled = QAccessible::queryAccessibleInterface(label);
                    bool related = false;
                    for (const auto &relation :
                        QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label))
                        related = related || relation.first == labelled;
                    if (!related)
                        name += QStringLiteral(" (not labelled by it)");
                }
                // On X11 the toolkit gives a combo box's current entry as its
                // name and its label through the relation; its own name is
                // then what other platforms read.
                if (qobject_cast<QComboBox *>(w) && !name.contains(QLatin1String("(not")))
                    name = w->accessibleName();
                if (expected.isEmpty() || name != expected)
                    wrong << QStringLiteral("%1 %2: named \"%3\", its label \"%4\"")
                                 .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                     name, expected);
            }
        }
        QVERIFY(inputs > 40);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // A value cell says what it shows; what it shows is its value.
    void valueCellsNamed()
    {
        QStringList cells { "posXPixelLabel", "posXMeterLabel", "posYPixelLabel", "posYMeterLabel",
            "speedXLabel", "speedYLabel", "speedLabel", "evaluationFlightTime",
            "evaluationPathLength", "evaluationEnd", "evaluationEndPoint", "evaluationDeflection",
            "evaluationFittedRadius", "evaluationTextbookRadius", "evaluationDifference" };
        QStringList names;
        for (const QString &cellName : cells) {
            auto *cell = m_window->child<QLabel>(cellName.toLatin1().constData());
            const QString name = accessibleText(cell, QAccessible::Name);
            QVERIFY2(!name.isEmpty() && name != cell->text(),
                qPrintable(cellName + QStringLiteral(": named \"") + name + QLatin1Char('"')));
            QCOMPARE(accessibleText(cell, QAccessible::Value), cell->text());
            names << name;
        }
        // Each names something else.
        names.removeDuplicates();
        QCOMPARE(names.size(), cells.size());
        QCOMPARE(accessibleText(m_window->child<QLabel>("speedLabel"), QAccessible::Name),
            QStringLiteral("Geschwindigkeit Betrag gesamt"));
        QCOMPARE(accessibleText(m_window->child<QLabel>("evaluationFlightTime"), QAccessible::Name),
            QStringLiteral("Flugzeit:"));
        // A new value is read as the cell's value at once.
        m_window->probe()->setPos(QPointF(12, 0));
        m_window->w()->setWindowMode(vemo::SimulMode);
        QVERIFY(waitForCalculation(m_window->scene()));
        QCOMPARE(
            accessibleText(m_window->child<QLabel>("evaluationFlightTime"), QAccessible::Value),
            m_window->child<QLabel>("evaluationFlightTime")->text());
    }

    void drawingNamed()
    {
        QCOMPARE(accessibleText(m_window->view(), QAccessible::Name), QStringLiteral("Anordnung"));
        QVERIFY(!accessibleText(m_window->view(), QAccessible::Description).isEmpty());
    }
};

VEMO_TEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
