// The table of field kinds against the items, editors and view it stands
// for: each row's item is of its kind and built as the row says, turns or
// not as the row says (by the wheel, in the view, in its record and editor),
// its editor refuses sizes below the row's minimum, a loaded value that is
// not a number becomes the new item's value, and the names are the kind's.

#include "testsupport.h"

#include "core/controlranges.h"
#include "core/fieldkinds.h"
#include "fields/fielditem.h"
#include "fields/fielditemkinds.h"
#include "probe/graphicsellipseitem.h"
#include "scene/arrangementscene.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"
#include "widgets/decimalspinbox.h"
#include "widgets/whatsthis.h"

#include <QGraphicsRectItem>
#include <QSpinBox>
#include <QTranslator>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace {

const FieldItemKind &rowOf(int kind)
{
    const FieldItemKind *row = fieldItemKind(kind);
    if (!row)
        qFatal("no row for kind %d", kind);
    return *row;
}

// The editor's box in the row whose label begins with 'label'.
QAbstractSpinBox *boxLabelled(QWidget *editor, const QString &label)
{
    for (QAbstractSpinBox *box : editor->findChildren<QAbstractSpinBox *>()) {
        if (WhatsThis::rowLabelText(box).startsWith(label))
            return box;
    }
    return nullptr;
}

void typeAndEnter(QAbstractSpinBox *box, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, keys);
    QTest::keyClick(box, Qt::Key_Return);
}

// A scene with one item of the kind, 200 x 100 px at (50, 50), in a view.
struct Stage
{
    SimulScene scene;
    GraphicsView view { nullptr, nullptr };
    FieldItem *item = nullptr;

    explicit Stage(int kind)
    {
        scene.setSceneRect(-300, -300, 900, 900);
        item = newFieldItemOfKind(kind);
        scene.connectFieldItem(item);
        scene.addItem(item);
        item->setRect(QRectF(0, 0, 200, item->rectF().height() > 0 ? item->rectF().height() : 100));
        item->setPos(50, 50);
        view.setScene(&scene);
        view.resize(500, 500);
        view.show();
        view.centerOn(150, 100);
    }

    void wheel(Qt::KeyboardModifiers modifiers)
    {
        const QPoint pos = view.mapFromScene(item->mapToScene(item->rectF().center()));
        QWheelEvent event(QPointF(pos), QPointF(view.viewport()->mapToGlobal(pos)), QPoint(),
            QPoint(0, 120), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }
};

} // namespace

class TestFieldKinds : public QObject
{
    Q_OBJECT

    void addKindRows()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("turns");
        QTest::newRow("electric field") << 65537 << "Elektrisches Feld" << true;
        QTest::newRow("magnetic field") << 65538 << "Magnetfeld" << false;
        QTest::newRow("plate") << 65539 << "Metallplatte" << true;
    }

private Q_SLOTS:
    // Every row of the item table belongs to a row of the core's and back.
    void tablesMatch()
    {
        QCOMPARE(kFieldItemKindCount, int(std::size(FieldKinds::kFieldKinds)));
        for (const FieldKinds::FieldKind &kind : FieldKinds::kFieldKinds) {
            const FieldItemKind *row = fieldItemKind(kind.layout->kind);
            QVERIFY(row);
            QCOMPARE(row->kind, &kind);
        }
        QCOMPARE(fieldItemKind(65540), nullptr);
        QCOMPARE(FieldKinds::fieldKind(Record::kSettingsKind), nullptr);
        QCOMPARE(newFieldItemOfKind(65540), nullptr);
        QCOMPARE(newFieldItemOfKind(Record::kSettingsKind), nullptr);
        QGraphicsRectItem plain(0, 0, 10, 10);
        QVERIFY(!isFieldItem(&plain));
        QVERIFY(!isFieldItem(nullptr));
    }

    void factoryMakesItsKind_data() { addKindRows(); }
    void factoryMakesItsKind()
    {
        QFETCH(int, kind);
        const FieldItemKind &row = rowOf(kind);
        FieldItem *item = row.newItem();
        QCOMPARE(item->type(), kind);
        QVERIFY(isFieldItem(item));
        const std::unique_ptr<FieldItem> fromRecordKind(newFieldItemOfKind(kind));
        QCOMPARE(fromRecordKind->type(), kind);
        // Empty at the origin but for the row's height.
        QCOMPARE(item->pos(), QPointF(0, 0));
        QCOMPARE(item->rectF(), QRectF(0, 0, 0, row.kind->newItemHeight));
        const QList<QVariant> record = item->toData();
        QCOMPARE(record.size(), row.kind->layout->count);
        QCOMPARE(record.at(Record::Field::Kind).toInt(), kind);
        // The bounding rectangle reaches the row's margin beyond left and top.
        item->setRect(QRectF(0, 0, 120, 60));
        const double m = row.kind->margin;
        QCOMPARE(item->boundingRect(), QRectF(-m, -m, 120 + m, 60 + m));
        // The editor is the kind's, built once and owned by the item.
        QWidget *editor = item->editorWidget();
        QVERIFY(editor);
        QCOMPARE(item->editorWidget(), editor);
        QPointer<QWidget> guarded(editor);
        // The item has a "Was ist das?" text.
        QVERIFY(!WhatsThis::sceneItemText(item).isEmpty());
        delete item;
        QVERIFY(guarded.isNull());
    }

    void turnsAsTheRowSays_data() { addKindRows(); }
    void turnsAsTheRowSays()
    {
        QFETCH(int, kind);
        QFETCH(bool, turns);
        QCOMPARE(FieldKinds::turns(kind), turns);
        Stage stage(kind);
        QVERIFY(QTest::qWaitForWindowExposed(&stage.view));
        FieldItem *item = stage.item;

        // Shift with the wheel turns the item under the mouse by a degree.
        stage.wheel(Qt::ShiftModifier);
        QCOMPARE(item->rotation(), turns ? 1 : 0);
        // Control with the wheel turns it by 6 degrees, or zooms past it.
        const double zoom = stage.view.zoom();
        stage.wheel(Qt::ControlModifier);
        QCOMPARE(item->rotation(), turns ? 7 : 0);
        QCOMPARE(stage.view.zoom() != zoom, !turns);

        // The record holds the angle in the row's slot, or none at all.
        const FieldKinds::FieldKind &row = *rowOf(kind).kind;
        const QList<QVariant> record = item->toData();
        if (turns)
            QCOMPARE(record.at(row.rotationSlot).toInt(), 7);
        else
            QCOMPARE(row.rotationSlot, FieldKinds::kNoRotation);
        // The editor offers the angle exactly for a kind that turns.
        QSpinBox *angle = nullptr;
        for (QSpinBox *box : item->editorWidget()->findChildren<QSpinBox *>()) {
            if (box->suffix() == QStringLiteral("°"))
                angle = box;
        }
        QCOMPARE(angle != nullptr, turns);
    }

    void editorRefusesSizesBelowTheMinimum_data() { addKindRows(); }
    void editorRefusesSizesBelowTheMinimum()
    {
        QFETCH(int, kind);
        const FieldKinds::FieldKind &row = *rowOf(kind).kind;
        Stage stage(kind);
        QWidget *editor = stage.item->editorWidget();
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const double heightBefore = stage.item->rectF().height();

        auto *width = qobject_cast<DecimalSpinBox *>(boxLabelled(editor, QStringLiteral("Breite")));
        QVERIFY(width);
        QCOMPARE(width->entryMinimum(), row.width.minimum);
        // Typed below the minimum, the width stays; the minimum itself is taken.
        typeAndEnter(width, QString::number(row.width.minimum / 2));
        QCOMPARE(stage.item->rectF().width(), 200.0);
        typeAndEnter(width, QString::number(row.width.minimum));
        QCOMPARE(stage.item->rectF().width(), row.width.minimum);

        auto *height = qobject_cast<DecimalSpinBox *>(boxLabelled(editor, QStringLiteral("Höhe")));
        QCOMPARE(height != nullptr, row.editsHeight);
        if (height) {
            QCOMPARE(height->entryMinimum(), row.height.minimum);
            typeAndEnter(height, QString::number(row.height.minimum / 2));
            QCOMPARE(stage.item->rectF().height(), heightBefore);
            typeAndEnter(height, QString::number(row.height.minimum));
            QCOMPARE(stage.item->rectF().height(), row.height.minimum);
        }
    }

    // A loaded value that is not a number becomes what a new item of the
    // kind holds; one beyond its control's range, the range's end.
    void loadedValuesFitTheRow_data() { addKindRows(); }
    void loadedValuesFitTheRow()
    {
        QFETCH(int, kind);
        const FieldItemKind &row = rowOf(kind);
        const std::unique_ptr<FieldItem> fresh(row.newItem());
        const QList<QVariant> freshRecord = fresh->toData();
        SimulScene scene;
        for (int i = 0; i < row.kind->valueCount; ++i) {
            const FieldKinds::FittedValue &value = row.kind->values[i];
            QCOMPARE(freshRecord.value(value.slot, 0.0).toDouble(), value.newItemValue);
            // The file's check lets no such element be anything but finite.
            const bool finiteOnly
                = row.kind->layout->elements[value.slot].type == Record::ElementType::Finite;
            for (const double loaded : { std::nan(""), value.range.maximum * 10 + 1 }) {
                if (finiteOnly && std::isnan(loaded))
                    continue;
                ArrangementRecords records = recordsOfScene(&scene);
                QList<QVariant> record = freshRecord;
                record.resize(Record::knownCount(*row.kind->layout));
                for (int slot = row.kind->layout->count; slot < record.size(); ++slot)
                    record[slot] = 0.0;
                // The region needs a size its editor can show.
                record[Record::Field::Rect] = QRectF(0, 0, 100, 50);
                record[value.slot] = loaded;
                records.fields = { record };
                QVERIFY(fitRecordsToControls(&records));
                const double fitted = records.fields.first().at(value.slot).toDouble();
                QCOMPARE(fitted, std::isnan(loaded) ? value.newItemValue : value.range.maximum);
            }
        }
    }

    // A step that changes one element names it as the record layout does.
    void stepNamesFromTheLayout_data()
    {
        QTest::addColumn<QString>("record"); // "scene", "probe" or a field kind
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *record, int slot, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(record) << slot << QString::fromUtf8(text);
        };
        row("time per step", "scene", 0, "Zeit pro Schritt ändern");
        row("steps", "scene", 1, "Maximale Schrittanzahl ändern");
        row("metres per pixel", "scene", 2, "Längenmaßstab ändern");
        row("speed", "scene", 3, "Simulationsgeschwindigkeit ändern");
        row("duration", "scene", 4, "Dauer der Animation ändern");
        row("path shown", "scene", 5, "Flugbahn anzeigen ändern");
        row("method", "scene", 6, "Rechenverfahren ändern");
        row("mass", "probe", 0, "Masse ändern");
        row("charge", "probe", 1, "Ladung ändern");
        row("start speed x", "probe", 2, "Startgeschwindigkeit x ändern");
        row("start speed y", "probe", 3, "Startgeschwindigkeit y ändern");
        row("probe placed", "probe", 4, "Probeladung platzieren");
        row("step length", "probe", 5, "Schrittlänge ändern");
        row("adaptive", "probe", 6, "Automatische Schrittlänge ändern");
        row("electric move", "65537", 1, "Elektrisches Feld verschieben");
        row("electric size", "65537", 2, "Elektrisches Feld: Größe ändern");
        row("electric stacking", "65537", 3, "Stapelreihenfolge ändern");
        row("electric turn", "65537", 4, "Elektrisches Feld drehen");
        row("electric strength", "65537", 5, "Elektrisches Feld: Feldstärke ändern");
        row("electric frequency", "65537", 6, "Elektrisches Feld: Frequenz ändern");
        row("electric phase", "65537", 7, "Elektrisches Feld: Phase ändern");
        row("magnetic move", "65538", 1, "Magnetfeld verschieben");
        row("magnetic size", "65538", 2, "Magnetfeld: Größe ändern");
        row("magnetic direction", "65538", 4, "Magnetfeld: Richtung ändern");
        row("magnetic flux", "65538", 5, "Magnetfeld: Flussdichte ändern");
        row("plate move", "65539", 1, "Metallplatte verschieben");
        row("plate size", "65539", 2, "Metallplatte: Größe ändern");
        row("plate stacking", "65539", 3, "Stapelreihenfolge ändern");
        row("plate turn", "65539", 4, "Metallplatte drehen");
    }
    void stepNamesFromTheLayout()
    {
        QFETCH(QString, record);
        QFETCH(int, slot);
        QFETCH(QString, expected);
        SimulScene scene;
        ArrangementHistory history(&scene);
        ArrangementChange change;
        // Each element's value changed to another of its type.
        const auto changed = [slot](QList<QVariant> r) {
            const QVariant v = r.at(slot);
            switch (v.typeId()) {
            case QMetaType::Bool:
                r[slot] = !v.toBool();
                break;
            case QMetaType::Int:
                r[slot] = v.toInt() + 1;
                break;
            case QMetaType::QPointF:
                r[slot] = v.toPointF() + QPointF(1, 0);
                break;
            case QMetaType::QRectF:
                r[slot] = v.toRectF().adjusted(0, 0, 1, 0);
                break;
            default:
                r[slot] = v.toDouble() + 1;
            }
            return r;
        };
        const ArrangementState state = history.currentState();
        if (record == QLatin1String("scene")) {
            change.sceneBefore = state.scene;
            change.sceneAfter = changed(state.scene);
        } else if (record == QLatin1String("probe")) {
            change.probeBefore = state.probe;
            change.probeAfter = changed(state.probe);
        } else {
            const std::unique_ptr<FieldItem> item(newFieldItemOfKind(record.toInt()));
            QList<QVariant> before = item->toData();
            // An alternating region's record holds its frequency and phase.
            before.resize(Record::knownCount(*rowOf(record.toInt()).kind->layout), 0.5);
            change.itemIds = { 1 };
            change.itemsBefore.insert(1, before);
            change.itemsAfter.insert(1, changed(before));
        }
        QCOMPARE(arrangementChangeText(change), expected);
    }

    // The names at the start and inside a step's text, in both languages.
    void namesAreTheKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("englishInText");
        QTest::newRow("electric field")
            << 65537 << "Elektrisches Feld" << "Electric field" << "electric field";
        QTest::newRow("magnetic field")
            << 65538 << "Magnetfeld" << "Magnetic field" << "magnetic field";
        QTest::newRow("plate") << 65539 << "Metallplatte" << "Metal plate" << "metal plate";
    }
    void namesAreTheKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QFETCH(QString, englishInText);
        const FieldKinds::FieldKind &row = *rowOf(kind).kind;
        QCOMPARE(FieldKinds::name(row), german);
        QCOMPARE(FieldKinds::nameInText(row), german);

        // Deleting an item of the kind is named after it.
        SimulScene scene;
        ArrangementHistory history(&scene);
        FieldItem *item = newFieldItemOfKind(kind);
        scene.connectFieldItem(item);
        scene.addItem(item);
        history.commit();
        item->deleteMe();
        history.commit();
        QCOMPARE(history.stack()->undoText(), german + QStringLiteral(" löschen"));

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/vemo_en.qm")));
        QCoreApplication::installTranslator(&translator);
        const QString englishName = FieldKinds::name(row);
        const QString englishNameInText = FieldKinds::nameInText(row);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(englishName, english);
        QCOMPARE(englishNameInText, englishInText);
        QCOMPARE(FieldKinds::name(row), german);
    }
};

VEMO_TEST_MAIN(TestFieldKinds)
#include "tst_fieldkinds.moc"
