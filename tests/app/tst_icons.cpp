/*
 * Checks the icons compiled into the program against one list of file names. The list supplies a
 * row for each drawing test, the expected content of the resource folder, and the pictures that
 * are compared with each other. A new icon therefore has to be entered in the list as well as in
 * the resource.
 */
#include "app/vemo.h"
#include "testsupport.h"

#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>

// The compiled-in icons: every path the program names is present, and each
// one draws a visible picture (the SVG support has to be installed).
class TestIcons : public QObject
{
    Q_OBJECT

    static QStringList namedIcons()
    {
        return { "vemo.svg", "view-fullscreen.svg", "view-restore.svg", "document-save.svg",
            "document-open.svg", "document-revert.svg", "media-playback-stop.svg",
            "media-playback-start.svg", "media-playback-pause.svg", "application-exit.svg",
            "go-down.svg", "go-up.svg", "go-top.svg", "go-bottom.svg", "edit-scene.svg",
            "insert-efield.svg", "insert-bfield.svg", "insert-stopper.svg", "place-charge.svg",
            "window-editmode.svg", "window-simulmode.svg", "edit-undo.svg", "edit-redo.svg" };
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before the other tests; if the SVG check below fails, Qt Test skips them all.
        initVemoResources();
        QVERIFY2(QImageReader::supportedImageFormats().contains("svg"),
            "the SVG image-format plug-in is missing");
    }

    void iconDraws_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString &name : namedIcons())
            QTest::newRow(qPrintable(name)) << QStringLiteral(":icons/") + name;
    }
    void iconDraws()
    {
        QFETCH(QString, path);
        QVERIFY(QFile::exists(path));
        const QIcon icon(path);
        QVERIFY(!icon.isNull());

        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared first; what is opaque afterwards was
        // drawn by the icon.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        // Painting has to be finished before the pixels are read.
        painter.end();

        // Counts pixels with an alpha above 128. The limit below is 24 * 24 / 10 = 57 in whole
        // numbers, so 57 pixels pass and 56 fail.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        }
        // A picture, not a stray dot: at least a tenth of the square.
        QVERIFY2(opaque >= 24 * 24 / 10, qPrintable(QString::number(opaque)));
    }

    void resourceHoldsExactlyTheNamedIcons()
    {
        QStringList found;
        QDirIterator it(QStringLiteral(":/icons"));
        while (it.hasNext()) {
            it.next();
            found << it.fileName();
        }
        // Both lists are sorted because the folder's order is not fixed. A missing, an extra or a
        // doubled name each makes them differ.
        found.sort();
        QStringList expected = namedIcons();
        expected.sort();
        QCOMPARE(found, expected);
    }

    void iconsDiffer()
    {
        // Each command gets its own picture.
        QList<QImage> seen;
        for (const QString &name : namedIcons()) {
            const QImage image = QIcon(QStringLiteral(":icons/") + name).pixmap(24, 24).toImage();
            // Compares the pixels with all earlier icons; the name reported is the later one of an
            // equal pair.
            QVERIFY2(!seen.contains(image), qPrintable(name));
            seen << image;
        }
    }
};

VEMO_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
