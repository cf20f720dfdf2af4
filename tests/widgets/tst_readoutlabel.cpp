// The value cells of the data dock's read-out: they look and behave like the
// selectable labels they replace, show the value of the point the animation
// stands on, and a value that does not change costs neither a repaint nor a
// new layout of the form.

#include "testsupport.h"

#include "core/integration.h"
#include "core/numbertext.h"
#include "fields/homoefielditem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"
#include "widgets/probedatawidget.h"
#include "widgets/readoutlabel.h"

#include <QAccessible>
#include <QGraphicsItemAnimation>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QTextLayout>
#include <QTimeLine>

#include <algorithm>
#include <cmath>

namespace {

// Counts the events of one type a widget receives.
class EventCounter : public QObject
{
public:
    EventCounter(QWidget *watched, QEvent::Type type)
        : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
};

// A read-out cell in a grid row as the data dock has it, shown.
struct Row
{
    QGroupBox group;
    ReadoutLabel *label = nullptr;

    explicit Row(const QString &text)
    {
        auto *grid = new QGridLayout(&group);
        grid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        label = new ReadoutLabel(text);
        grid->addWidget(label, 0, 1, Qt::AlignCenter);
        group.show();
    }
};

QImage picture(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What the window shows of a widget: its pixels as last painted, where
// grab() would paint it afresh.
QImage onScreen(QWidget *w)
{
    const QPoint at = w->mapTo(w->window(), QPoint());
    return w->screen()
        ->grabWindow(w->window()->winId(), at.x(), at.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// The fonts the read-out is checked in: the application's, a larger serif
// and a bold one of a fixed pitch.
QFont namedFont(const QString &name)
{
    QFont font;
    if (name == QLatin1String("serif 14")) {
        font.setFamily(QStringLiteral("DejaVu Serif"));
        font.setPointSize(14);
    } else if (name == QLatin1String("mono bold 11")) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setPointSize(11);
        font.setBold(true);
    }
    return font;
}

// A selectable, centred QLabel as the read-out cells were.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The areas of the paint events a widget receives.
class PaintAreas : public QObject
{
public:
    explicit PaintAreas(QWidget *watched) { watched->installEventFilter(this); }
    QList<QRect> areas;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent *>(event)->rect();
        return QObject::eventFilter(watched, event);
    }
};

// Values as the read-out writes them, in English and German, some wider
// than the one before.
QStringList valueTexts()
{
    return { QStringLiteral("0.00 px"), QStringLiteral("961 px"), QStringLiteral("-7.5e+05 m/s"),
        QStringLiteral("1.23e-05 m/s"), QStringLiteral("1,23e+07 m/s"), QStringLiteral("12.345 m"),
        QStringLiteral("-0,00418 m"), QStringLiteral("+3.5 px"), QStringLiteral("-1.23e+04 px"),
        QStringLiteral("8 m/s"), QStringLiteral("100 px"), QStringLiteral("99.9 px"),
        QStringLiteral("-2.05e+03 px"), QStringLiteral("1 234,5 m"), QStringLiteral("0.000123 m") };
}

// The fonts the cells are tried in: the application's, a serif and a bold
// monospaced one (named as namedFont() reads them).
QStringList fontNames()
{
    return { QStringLiteral("application"), QStringLiteral("serif 14"),
        QStringLiteral("mono bold 11") };
}

// A positive charge at rest in an electric field: every point has its own
// place and speed.
void accelerated(SimulScene &scene)
{
    auto *field = new HomoEFieldItem(QRectF(0, 0, 400, 400));
    scene.addItem(field);
    field->setPos(-200, -200);
    field->setFieldPower(50);
    scene.probeItem()->setCharge(1.6e-19);
    scene.probeItem()->setMasse(1.67e-27);
    scene.setSteps(3000);
}

QString cell(QWidget &form, const char *name)
{
    auto *label = form.findChild<ReadoutLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

} // namespace

class TestReadoutLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pixel for pixel a selectable, centred QLabel of the same size and
    // text: enabled and greyed, fitting and in a cell grown by a wider value.
    void looksLikeSelectableLabel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("widerBefore");
        QTest::newRow("pixels") << QStringLiteral("961 px") << true << QString();
        QTest::newRow("metres greyed") << QStringLiteral("9.61 m") << false << QString();
        QTest::newRow("speed") << QStringLiteral("-7.5e+05 m/s") << true << QString();
        QTest::newRow("grown") << QStringLiteral("3.71 m") << true << QStringLiteral("-1.23e+04 m");
        QTest::newRow("grown greyed")
            << QStringLiteral("1 px") << false << QStringLiteral("-2.05e+03 px");
    }
    void looksLikeSelectableLabel()
    {
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, widerBefore);
        const QString first = widerBefore.isEmpty() ? text : widerBefore;
        QWidget box;
        auto *label = new ReadoutLabel(first, &box);
        label->showText(text);
        auto *reference = new QLabel(text, &box);
        reference->setTextInteractionFlags(Qt::TextSelectableByMouse);
        reference->setAlignment(Qt::AlignCenter);
        reference->setFixedSize(label->size());
        // The size of a fresh label of the widest text shown.
        QLabel widest(first);
        widest.setTextInteractionFlags(Qt::TextSelectableByMouse);
        QCOMPARE(label->size(), widest.sizeHint());
        box.setEnabled(enabled);
        QCOMPARE(label->text(), text);
        QCOMPARE(picture(label), picture(reference));
    }

    // A value is placed glyph by glyph exactly where the font's own text
    // layout puts it (kerned pairs such as "ex" too), in several fonts.
    void placesGlyphsAsTheLayout_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("text");
        const QStringList texts = valueTexts()
            + QStringList { QStringLiteral("pex 5e"), QStringLiteral("--..,,"),
                  QStringLiteral("m/s/m"), QStringLiteral("0") };
        for (const QString &fontName : fontNames()) {
            for (const QString &text : texts)
                QTest::addRow("%s: %s", qPrintable(fontName), qPrintable(text)) << fontName << text;
        }
    }
    void placesGlyphsAsTheLayout()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, text);
        const QFont font = namedFont(fontName);
        const ReadoutGlyphs table(font, ReadoutGlyphs::defaultAlphabet());
        QVERIFY(table.isUsable());
        ReadoutGlyphs::Line line;
        QVERIFY(table.layout(text, line));

        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        textLine.setLeadingIncluded(true);
        textLine.setLineWidth(1e6);
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QCOMPARE(runs.size(), 1);
        const QList<quint32> glyphs = runs.first().glyphIndexes();
        const QList<QPointF> positions = runs.first().positions();
        QCOMPARE(qsizetype(line.glyphs.size()), glyphs.size());
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            QCOMPARE(line.glyphs[std::size_t(i)], glyphs.at(i));
            QCOMPARE(line.x64[std::size_t(i)] / 64.0, positions.at(i).x());
            QCOMPARE(table.baseline(), positions.at(i).y());
        }
        QCOMPARE(line.width(), textLine.naturalTextWidth());
    }

    // Characters outside the table, a trailing space or an empty text are
    // laid out in full; a font whose glyphs join (the "fi" ligature) or that
    // draws lines through or under its text gets no table at all.
    void fallsBackToTheFullLayout()
    {
        const ReadoutGlyphs table(QFont(), ReadoutGlyphs::defaultAlphabet());
        ReadoutGlyphs::Line line;
        QVERIFY(table.layout(QStringLiteral("1.5 m"), line));
        QVERIFY(!table.layout(QStringLiteral("1.5 km"), line));
        QVERIFY(!table.layout(QStringLiteral("nan px"), line));
        QVERIFY(!table.layout(QStringLiteral("1.5 "), line));
        QVERIFY(!table.layout(QString(), line));
        QVERIFY(!ReadoutGlyphs(QFont(), QStringLiteral("fil")).isUsable());
        QFont underlined;
        underlined.setUnderline(true);
        QVERIFY(!ReadoutGlyphs(underlined, ReadoutGlyphs::defaultAlphabet()).isUsable());
        QFont struck;
        struck.setStrikeOut(true);
        QVERIFY(!ReadoutGlyphs(struck, ReadoutGlyphs::defaultAlphabet()).isUsable());
    }

    // Pixel for pixel a selectable QLabel for many values in several fonts,
    // also values with characters the glyph table lacks, in a cell grown by
    // a wider value before.
    void manyValuesLookLikeSelectableLabel_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widerBefore");
        const QStringList texts = valueTexts()
            + QStringList { QStringLiteral("nan px"), QStringLiteral("inf m/s"),
                  QStringLiteral("1.5 km"), QStringLiteral("4,2 \u00b5m") };
        for (const QString &fontName : fontNames()) {
            for (const QString &text : texts) {
                QTest::addRow("%s: %s", qPrintable(fontName), qPrintable(text))
                    << fontName << text << QString();
                QTest::addRow("%s: %s grown", qPrintable(fontName), qPrintable(text))
                    << fontName << text << QStringLiteral("-8.88e+888 m/s");
            }
        }
    }
    void manyValuesLookLikeSelectableLabel()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, text);
        QFETCH(QString, widerBefore);
        QWidget box;
        box.setFont(namedFont(fontName));
        auto *label
            = new ReadoutLabel(widerBefore.isEmpty() ? QStringLiteral("0") : widerBefore, &box);
        label->showText(text);
        QLabel *reference = plainLabel(text, &box);
        if (!widerBefore.isEmpty())
            reference->setFixedSize(label->size());
        QCOMPARE(label->size(), widerBefore.isEmpty() ? reference->sizeHint() : reference->size());
        reference->setFixedSize(label->size());
        QCOMPARE(picture(label), picture(reference));
    }

    // While the animation plays, each new value repaints the cell, and the
    // window then shows exactly what a selectable QLabel of the value shows;
    // also after a new font.
    void showsEachValueWhilePlaying_data()
    {
        QTest::addColumn<QString>("fontName");
        for (const QString &fontName : fontNames())
            QTest::newRow(qPrintable(fontName)) << fontName;
    }
    void showsEachValueWhilePlaying()
    {
        QFETCH(QString, fontName);
        const QStringList texts { QStringLiteral("-123 px"), QStringLiteral("-124 px"),
            QStringLiteral("-184 px"), QStringLiteral("-1.84 m"), QStringLiteral("-1.85 m"),
            QStringLiteral("+1,85 m"), QStringLiteral("+1,85 m/s"), QStringLiteral("1.23e-05 m/s"),
            QStringLiteral("1.23e-06 m/s"), QStringLiteral("7.23e+06 m/s"),
            QStringLiteral("7.23e-06 m/s") };
        QWidget box;
        box.setFont(namedFont(fontName));
        auto *grid = new QGridLayout(&box);
        auto *label = new ReadoutLabel(QStringLiteral("-8.88e+88 m/s"));
        QLabel *reference = plainLabel(QStringLiteral("-8.88e+88 m/s"), nullptr);
        grid->addWidget(label, 0, 0);
        grid->addWidget(reference, 1, 0);
        reference->setFixedSize(label->size());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        label->setLive(true);
        label->showText(texts.first());
        reference->setText(texts.first());
        QCoreApplication::processEvents();
        QTRY_COMPARE(onScreen(label), onScreen(reference));
        PaintAreas paints(label);
        for (qsizetype i = 1; i < texts.size(); ++i) {
            paints.areas.clear();
            label->showText(texts.at(i));
            reference->setText(texts.at(i));
            QCoreApplication::processEvents();
            QTRY_COMPARE(onScreen(label), onScreen(reference));
            QVERIFY2(!paints.areas.isEmpty(), qPrintable(texts.at(i)));
            QCOMPARE(paints.areas.last(), label->rect());
        }

        // A new font: measured and drawn anew.
        paints.areas.clear();
        QFont larger = namedFont(fontName);
        larger.setPointSize(larger.pointSize() + 3);
        box.setFont(larger);
        QCoreApplication::processEvents();
        reference->setFixedSize(label->size());
        label->showText(QStringLiteral("1.23e-07 m/s"));
        reference->setText(QStringLiteral("1.23e-07 m/s"));
        QCoreApplication::processEvents();
        QTRY_COMPARE(onScreen(label), onScreen(reference));
        QVERIFY(!paints.areas.isEmpty());
        QCOMPARE(paints.areas.last(), label->rect());

        // Standing, the cell is selectable again and repaints all of itself.
        label->setLive(false);
        paints.areas.clear();
        label->showText(QStringLiteral("1.24e-07 m/s"));
        reference->setText(QStringLiteral("1.24e-07 m/s"));
        QCoreApplication::processEvents();
        QTRY_COMPARE(onScreen(label), onScreen(reference));
        QVERIFY(!paints.areas.isEmpty());
        QCOMPARE(paints.areas.last(), label->rect());
    }

    // In its group box, as the data dock has it: the group's frame and
    // shade show through exactly as around a plain label, enabled and
    // greyed, also after the group was resized.
    void looksTheSameInItsGroup_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("enabled") << true;
        QTest::newRow("greyed") << false;
    }
    void looksTheSameInItsGroup()
    {
        QFETCH(bool, enabled);
        const QString text = QStringLiteral("-7.5e+05 m/s");
        QGroupBox readoutGroup(QStringLiteral("Geschwindigkeit"));
        auto *readoutGrid = new QGridLayout(&readoutGroup);
        auto *label = new ReadoutLabel(QStringLiteral("0,00 m/s"));
        readoutGrid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        readoutGrid->addWidget(label, 0, 1, Qt::AlignCenter);
        label->showText(text);
        QGroupBox plainGroup(QStringLiteral("Geschwindigkeit"));
        auto *plainGrid = new QGridLayout(&plainGroup);
        auto *plain = new QLabel(text);
        plain->setTextInteractionFlags(Qt::TextSelectableByMouse);
        plain->setAlignment(Qt::AlignCenter);
        plain->setFixedSize(label->size());
        plainGrid->addWidget(new QLabel(QStringLiteral("x:")), 0, 0, Qt::AlignCenter);
        plainGrid->addWidget(plain, 0, 1, Qt::AlignCenter);
        for (QGroupBox *group : { &readoutGroup, &plainGroup }) {
            group->setEnabled(enabled);
            group->resize(260, 60);
            group->show();
            QVERIFY(QTest::qWaitForWindowExposed(group));
        }
        QCOMPARE(label->geometry(), plain->geometry());
        QCOMPARE(picture(&readoutGroup), picture(&plainGroup));
        for (QGroupBox *group : { &readoutGroup, &plainGroup })
            group->resize(300, 80);
        QCoreApplication::processEvents();
        label->showText(QStringLiteral("8 m/s"));
        plain->setText(QStringLiteral("8 m/s"));
        QCOMPARE(picture(&readoutGroup), picture(&plainGroup));
    }

    // The same text again repaints nothing; a narrower one repaints the
    // cell but keeps its size, so the form is not laid out again; a wider
    // one grows the cell.
    void changesOnlyWhatChanged()
    {
        Row row(QStringLiteral("0,00 px"));
        QVERIFY(QTest::qWaitForWindowExposed(&row.group));
        row.label->showText(QStringLiteral("-123 px"));
        QCoreApplication::processEvents();
        const QSize size = row.label->size();

        EventCounter paints(row.label, QEvent::Paint);
        EventCounter layouts(&row.group, QEvent::LayoutRequest);
        row.label->showText(QStringLiteral("-123 px"));
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);

        row.label->showText(QStringLiteral("12 px"));
        QCoreApplication::processEvents();
        QTRY_COMPARE(paints.count, 1);
        QCOMPARE(row.label->text(), QStringLiteral("12 px"));
        QCOMPARE(row.label->size(), size);
        QCOMPARE(layouts.count, 0);

        row.label->showText(QStringLiteral("-1.23e+04 px"));
        QTRY_VERIFY(row.label->width() > size.width());
        QCOMPARE(row.label->text(), QStringLiteral("-1.23e+04 px"));
    }

    // Selecting with the mouse works as on any selectable label, and the
    // next value drops the selection.
    void selectableByMouse()
    {
        Row row(QStringLiteral("-7.5e+05 m/s"));
        QVERIFY(QTest::qWaitForWindowExposed(&row.group));
        ReadoutLabel *label = row.label;
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, y));
        QCOMPARE(label->selectedText(), QStringLiteral("-7.5e+05 m/s"));
        label->showText(QStringLiteral("8 m/s"));
        QCOMPARE(label->text(), QStringLiteral("8 m/s"));
        label->repaint();
        QVERIFY(!label->hasSelectedText());
    }

    // Screen readers (and tests) read the value as the label's accessible
    // name, as from a QLabel.
    void accessibleValue()
    {
        Row row(QStringLiteral("0,00 m"));
        row.label->showText(QStringLiteral("4.2 m"));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(row.label);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::StaticText);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("4.2 m"));
    }

    // Through the scene's time line: after each tick the seven cells show
    // the place of the drawn probe and the speed of the point the read-out
    // picks; a tick that changes no value repaints no cell.
    void showsTheShownPointAfterTicks()
    {
        SimulScene scene;
        accelerated(scene);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        ProbeDataWidget form(&scene);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QList<double> keys;
        for (const auto &frame : scene.animation()->posList())
            keys << frame.first;
        GraphicsEllipseItem *probe = scene.probeItem();
        const QString mps = QStringLiteral(" m/s");
        const int duration = scene.timeLine()->duration();
        QStringList shown;
        for (double part : { 0.2, 0.55, 0.9 }) {
            scene.timeLine()->setCurrentTime(int(part * duration));
            const double value = scene.timeLine()->currentValue();
            const QPointF p = probe->scenePos();
            QVERIFY(p != QPointF());
            QCOMPARE(cell(form, "posXPixelLabel"), formatGeneral(p.x(), 3) + QStringLiteral(" px"));
            QCOMPARE(cell(form, "posYPixelLabel"), formatGeneral(p.y(), 3) + QStringLiteral(" px"));
            const double mpp = scene.meterPerPx();
            QCOMPARE(
                cell(form, "posXMeterLabel"), formatGeneral(p.x() * mpp, 3) + QStringLiteral(" m"));
            QCOMPARE(
                cell(form, "posYMeterLabel"), formatGeneral(p.y() * mpp, 3) + QStringLiteral(" m"));
            const qsizetype d = Integration::readOutIndex(keys, value, probe->pathSpeedsY().size());
            const double vx = probe->pathSpeedsX().at(d);
            const double vy = probe->pathSpeedsY().at(d);
            QCOMPARE(cell(form, "speedXLabel"), formatGeneral(vx, 3) + mps);
            QCOMPARE(cell(form, "speedYLabel"), formatGeneral(vy, 3) + mps);
            QCOMPARE(
                cell(form, "speedLabel"), formatGeneral(std::sqrt(vx * vx + vy * vy), 3) + mps);
        }

        QTest::qWait(100);
        QList<EventCounter *> paints;
        for (ReadoutLabel *label : form.findChildren<ReadoutLabel *>())
            paints << new EventCounter(label, QEvent::Paint);
        QCOMPARE(paints.size(), 7);
        scene.handleTimeLineValueChange(scene.timeLine()->currentValue());
        QCoreApplication::processEvents();
        for (const EventCounter *counter : std::as_const(paints))
            QCOMPARE(counter->count, 0);
        // The counters do see a tick that moves the probe.
        scene.timeLine()->setCurrentTime(int(0.4 * duration));
        const auto painted = [&paints] {
            return std::any_of(paints.cbegin(), paints.cend(),
                [](const EventCounter *counter) { return counter->count > 0; });
        };
        QTRY_VERIFY(painted());
        qDeleteAll(paints);
    }

    // While the animation plays the cells keep no text document for
    // selecting (a new value every frame drops a selection anyway); paused,
    // stopped or ended, a value can be selected with the mouse again, and
    // the cells look the same either way.
    void selectableWhenTheAnimationStands()
    {
        SimulScene scene;
        accelerated(scene);
        scene.startCalculation();
        scene.setScenePosLablesActive(true);
        ProbeDataWidget form(&scene);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<ReadoutLabel *> cells = form.findChildren<ReadoutLabel *>();
        QCOMPARE(cells.size(), 7);
        const auto selectable = [&cells](bool wanted) {
            return std::all_of(cells.cbegin(), cells.cend(), [wanted](const ReadoutLabel *c) {
                return bool(c->textInteractionFlags() & Qt::TextSelectableByMouse) == wanted;
            });
        };
        QVERIFY(selectable(true));

        scene.startTimer();
        QCOMPARE(scene.timeLine()->state(), QTimeLine::Running);
        QVERIFY(selectable(false));
        QTRY_VERIFY(scene.timeLine()->currentTime() > 0);
        ReadoutLabel *x = form.findChild<ReadoutLabel *>(QStringLiteral("posXPixelLabel"));
        QVERIFY(x);
        const QImage playing = picture(x);

        scene.pauseTimer(true);
        QVERIFY(selectable(true));
        // Same text, same pixels as while playing.
        QCOMPARE(picture(x), playing);
        const int y = x->height() / 2;
        QTest::mousePress(x, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(x, QPoint(x->width() - 1, y));
        QTest::mouseRelease(x, Qt::LeftButton, {}, QPoint(x->width() - 1, y));
        QCOMPARE(x->selectedText(), x->text());

        scene.pauseTimer(false);
        QVERIFY(selectable(false));
        scene.stopTimer();
        QVERIFY(selectable(true));
    }
};

VEMO_TEST_MAIN(TestReadoutLabel)
#include "tst_readoutlabel.moc"
