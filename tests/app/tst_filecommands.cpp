/*
 * Drives the window's save, open and about commands with the dialogs replaced by recorders and the
 * files kept in a temporary folder per test run. init() installs the recorders in the shared
 * Dialogs object; a test then sets m_answer to the path a user would choose, calls a slot by name,
 * and checks the recorded calls, the folder and the scene. cleanup() puts the dialogs back and
 * fails the test if a dialog came up that nobody expected. Qt Test calls the _data functions
 * before init(), when there is no folder yet, so their rows hold relative names and the test
 * bodies apply path() to them.
 */
#include "filesizelimit.h"
#include "nativefiles.h"
#include "testsupport.h"

#include "app/abouttext.h"
#include "app/dialogs.h"
#include "app/filenames.h"
#include "app/vemo.h"
#include "core/nativenames.h"
#include "core/arrangementfile.h"
#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "probe/graphicsellipseitem.h"
#include "scene/simulscene.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <QTimeLine>

namespace {

// One recorded dialog. For the two file dialogs, text holds the name filter, as they have no
// message.
struct DialogCall
{
    QString title;
    QString text;
};

// Picks the field items out of the scene's graphics items. The static_cast is valid only because
// isFieldItem() has been asked first. The order is the scene's stacking order, so callers tell
// items apart by type, not by position.
QList<FieldItem *> fieldItemsOf(const SimulScene *scene)
{
    QList<FieldItem *> out;
    const QList<QGraphicsItem *> all = scene->items();
    for (QGraphicsItem *item : all) {
        if (isFieldItem(item))
            out.append(static_cast<FieldItem *>(item));
    }
    return out;
}

// A file that cannot be opened gives the word "missing" instead of empty bytes, so a comparison
// tells a lost file from an empty one.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// WriteOnly truncates, so older content of the same name is dropped. The folder has to exist
// already; otherwise open() fails and the result is false.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// QDataStream writes each qint32 as four big-endian bytes, so the result is 8 bytes long:
// header(0x1F20D486, 2) gives 1F 20 D4 86 00 00 00 02. That is why callers join it to good.mid(8).
QByteArray header(qint32 magic, qint32 version)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << magic << version;
    return out;
}

} // namespace

// Test object whose members are the link between the replaced dialogs and the checks. They are
// shared by all tests and therefore reset in init(). The slots run as tests; the other methods are
// helpers that Qt Test doesn't call.
class TestFileCommands : public QObject
{
    Q_OBJECT

    Dialogs m_saved;
    // The path both file dialogs hand back. Empty means that the user cancelled.
    QString m_answer;
    // Save and open dialogs share this list, so a size of 1 also shows that the other kind did not
    // appear.
    QList<DialogCall> m_fileDialogs;
    QList<DialogCall> m_warnings;
    QList<DialogCall> m_abouts;
    // Problems noticed inside the replaced dialogs. They are gathered here because a QVERIFY
    // inside a callback would only leave that callback, and its bare return doesn't fit one that
    // returns a value. cleanup() reports them.
    QStringList m_unexpected;
    // Null outside a test: init() makes a fresh folder and cleanup() resets the pointer, which
    // deletes it. So path() may only be called between the two.
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString &name) const { return m_dir->filePath(name); }

    // Calls the slot by its bare name through the meta-object, so its access level does not
    // matter. With a direct connection it has finished when this returns. A failing QVERIFY here
    // leaves only this helper; the test is marked as failed but runs on.
    void invoke(vemo &window, const char *slot)
    {
        QVERIFY(QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection));
    }

    // The described text stays the first line; the second names the file
    // and the reason.
    void expectOpenFailure(const QString &name, const QString &reason)
    {
        // Exactly one warning is expected, so a test that provokes two failures in turn has to
        // clear m_warnings in between.
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(m_warnings.first().title, QStringLiteral("Öffnen Fehlgeschlagen"));
        // The two-argument arg() fills both places in one pass, so a percent sign with a digit
        // inside the name is not taken for a place marker.
        QCOMPARE(m_warnings.first().text,
            QStringLiteral("Die Datei konnte leider nicht geöffnet werden\n„%1“: %2")
                .arg(name, reason));
    }

    // The name is the full path after the extension rule, not the text chosen in the dialog:
    // choosing "fehlt/bahn" is reported as "fehlt/bahn.vmo".
    void expectSaveFailure(const QString &name, const QString &reason)
    {
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(m_warnings.first().title, QStringLiteral("Speichern Fehlgeschlagen"));
        QCOMPARE(m_warnings.first().text,
            QStringLiteral("Die Datei konnte leider nicht gespeichert werden\n„%1“: %2")
                .arg(name, reason));
    }

    // An arrangement with its own settings and probe values, a magnetic
    // field and a plate.
    static QByteArray arrangementBytes()
    {
        // Being static and needing no folder, this can also be called from a _data function.
        // open() checks these numbers again one by one and other tests look for the 4242 steps, so
        // a change here has to be made there too.
        SimulScene source;
        source.setSteps(4242);
        source.setMeterPerPx(0.005);
        source.probeItem()->setCharge(1.6e-19);
        source.probeItem()->setPos(55.5, -20.25);
        ArrangementRecords records;
        records.scene = source.toData();
        records.probe = source.probeItem()->toData();
        // The two items live on the stack and join no scene; only their serialised data goes into
        // the records, so nothing has to hand over ownership.
        HomoBFieldItem magnetic(QRectF(0, 0, 80, 40));
        magnetic.setPos(100, 50);
        magnetic.setZValue(10.5);
        magnetic.setIsDirectionIntoPlane(false);
        magnetic.setFluxDensity(0.125);
        records.fields.append(magnetic.toData());
        StopperItem plate(QPointF(0, 0), QPointF(60, 0));
        plate.setPos(-30, 70);
        plate.setZValue(10.25);
        plate.setRotation(15);
        records.fields.append(plate.toData());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A failed write gives empty bytes, which writeArrangementFile() turns into an empty path.
        return writeArrangementRecords(&buffer, records) ? buffer.data() : QByteArray();
    }

    // Returns the full path, or an empty string if building the bytes or writing them failed, so
    // one check of the result covers both.
    QString writeArrangementFile(const QString &name)
    {
        const QByteArray data = arrangementBytes();
        return !data.isEmpty() && writeFile(path(name), data) ? path(name) : QString();
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // The copy has to be taken before the hooks below are replaced, or cleanup() would put the
        // recorders back instead of the real dialogs.
        m_saved = Dialogs::current();
        m_answer.clear();
        m_fileDialogs.clear();
        m_warnings.clear();
        m_abouts.clear();
        m_unexpected.clear();
        Dialogs &d = Dialogs::current();
        // The hooks capture this test object, so they must not stay installed after the test;
        // cleanup() sees to that.
        d.getSaveFileName = [this](QWidget *parent, const QString &caption, const QString &filter) {
            if (!qobject_cast<vemo *>(parent))
                m_unexpected << QStringLiteral("save dialog without the window as parent");
            m_fileDialogs.append({ caption, filter });
            return m_answer;
        };
        d.getOpenFileName = [this](QWidget *parent, const QString &caption, const QString &filter) {
            if (!qobject_cast<vemo *>(parent))
                m_unexpected << QStringLiteral("open dialog without the window as parent");
            m_fileDialogs.append({ caption, filter });
            return m_answer;
        };
        d.warning = [this](QWidget *parent, const QString &title, const QString &text) {
            if (!qobject_cast<vemo *>(parent))
                m_unexpected << QStringLiteral("warning without the window as parent");
            m_warnings.append({ title, text });
        };
        d.about = [this](QWidget *parent, const QString &title, const QString &text) {
            if (!qobject_cast<vemo *>(parent))
                m_unexpected << QStringLiteral("about box without the window as parent");
            m_abouts.append({ title, text });
        };
        // No test here expects a critical box, so its mere appearance is noted as a failure.
        d.critical = [this](QWidget *, const QString &title, const QString &) {
            m_unexpected << QStringLiteral("critical: ") + title;
        };
        // Opening a changed arrangement first asks about its changes; these
        // cases are about opening, so the changes are discarded.
        d.question = [this](QWidget *, const QString &title, const QString &text,
                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            // Recognised by the exact wording: if the text in the window changes, the question
            // counts as unexpected, is answered with No and fails the test in cleanup().
            if (text == QStringLiteral("Die Anordnung wurde geändert. Änderungen speichern?"))
                return QMessageBox::Discard;
            m_unexpected << QStringLiteral("question: ") + title;
            return QMessageBox::No;
        };
    }

    void cleanup()
    {
        // Restoring comes before the check, because a failing QVERIFY2 returns at once and would
        // leave the recorders installed.
        Dialogs::current() = m_saved;
        m_dir.reset();
        QVERIFY2(m_unexpected.isEmpty(), qPrintable(m_unexpected.join(QStringLiteral("; "))));
    }

    void extensionRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("written");
        QTest::newRow("bahn") << "bahn" << false << "bahn.vmo";
        // A trailing dot is completed, not doubled: "bahn." becomes "bahn.vmo", and "bahn.."
        // further down keeps its first dot and becomes "bahn..vmo".
        QTest::newRow("bahn.") << "bahn." << false << "bahn.vmo";
        QTest::newRow("bahn.vmo") << "bahn.vmo" << false << "bahn.vmo";
        QTest::newRow("case matters") << "bahn.VMO" << false << "bahn.VMO.vmo";
        QTest::newRow("other extension") << "bahn.txt" << false << "bahn.txt.vmo";
        // The same name as in the row above with the other flag: a file that exists keeps its
        // name, a new one gets the extension.
        QTest::newRow("existing bahn.txt") << "bahn.txt" << true << "bahn.txt";
        QTest::newRow("existing without extension") << "/tmp/bahn" << true << "/tmp/bahn";
        // A dot in the folder part must not be taken for the file's own extension.
        QTest::newRow("dot in the folder") << "daten.alt/bahn" << false << "daten.alt/bahn.vmo";
        QTest::newRow("vmo as folder extension")
            << "/home/a.vmo/bahn" << false << "/home/a.vmo/bahn.vmo";
        QTest::newRow("two trailing dots") << "bahn.." << false << "bahn..vmo";
    }
    void extensionRule()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, exists);
        QFETCH(QString, written);
        // Whether the file exists is handed over as a flag, so the test creates no files for it.
        QCOMPARE(arrangementFileName(chosen, exists), written);
    }

    void save_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("written");
        QTest::newRow("new name gets the extension") << "bahn" << false << "bahn.vmo";
        QTest::newRow("existing file kept as named") << "bahn.txt" << true << "bahn.txt";
    }
    // Saves an untouched window under a new and under an existing name, then reads the file back.
    void save()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, existing);
        QFETCH(QString, written);
        // The older file has 500 bytes, more than the arrangement needs, so leftovers behind the
        // new content would show in the size check below.
        if (existing)
            QVERIFY(writeFile(path(chosen), QByteArray(500, 'x')));
        vemo window;
        m_answer = path(chosen);
        invoke(window, "saveFileAs");

        QCOMPARE(m_fileDialogs.size(), 1);
        QCOMPARE(m_fileDialogs.first().title, QStringLiteral("Speichern unter..."));
        QCOMPARE(
            m_fileDialogs.first().text, QStringLiteral("vemo Dateien (*.vmo);;Alle Dateien (*)"));
        QVERIFY(m_warnings.isEmpty());
        // The listing has to hold this one name only: no "bahn" beside "bahn.vmo", and no
        // temporary copy.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { written });
        const QByteArray data = readAll(path(written));
        // The size of an arrangement without fields, which is what a new window holds. A change of
        // the file format moves this number, and with it the 171 and 170 in
        // openFailureKeepsArrangement_data().
        QCOMPARE(data.size(), 171);
        ArrangementRecords read;
        QFile file(path(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(readArrangement(&file, &read));
        QCOMPARE(read.scene, window.simulScene()->toData());
    }

    void saveCancelled()
    {
        vemo window;
        m_answer.clear();
        invoke(window, "saveFileAs");
        QCOMPARE(m_fileDialogs.size(), 1);
        QVERIFY(m_warnings.isEmpty());
        // An empty folder also rules out a file called just ".vmo", made by applying the extension
        // rule to the empty answer.
        QVERIFY(QDir(m_dir->path()).isEmpty());
    }

    void saveFailure_data()
    {
        QTest::addColumn<QString>("chosen");
        // Largest file size in bytes for the save; 0 sets no limit.
        QTest::addColumn<int>("fileSizeLimit");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder does not exist")
            << "fehlt/bahn" << 0 << "fehlt/bahn.vmo" << "der Ordner ist nicht vorhanden";
        // The folder exists, so the extension rule leaves its name alone and the message names
        // "ordner", not "ordner.vmo".
        QTest::newRow("name of a folder") << "ordner" << 0 << "ordner" << "ist ein Ordner";
        // An arrangement without fields takes 171 bytes, so a limit of 100 lets the write start
        // but not finish.
        QTest::newRow("write fails half-way over an older file")
            << "alt.vmo" << 100 << "alt.vmo" << "die Datei wird größer als erlaubt";
        QTest::newRow("a loop of links")
            << "schleife.vmo" << 0 << "schleife.vmo" << "die Verknüpfungen bilden eine Schleife";
    }
    // All obstacles are set up for each row, not just the one the row needs, so the same folder
    // listing can be expected at the end.
    void saveFailure()
    {
        QFETCH(QString, chosen);
        QFETCH(int, fileSizeLimit);
        QFETCH(QString, written);
        QFETCH(QString, reason);
        // The link points to itself, so following it never reaches a file. The listing below asks
        // for QDir::System as well because such a link does not count as an ordinary file.
        QVERIFY(QFile::link(
            path(QStringLiteral("schleife.vmo")), path(QStringLiteral("schleife.vmo"))));
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("ordner")));
        const QByteArray old("an older file that must survive");
        QVERIFY(writeFile(path(QStringLiteral("alt.vmo")), old));
        vemo window;
        m_answer = path(chosen);
        {
            // Lives only inside this block, so the limit object is gone before the checks read the
            // folder.
            std::unique_ptr<FileSizeLimit> limit;
            if (fileSizeLimit > 0) {
                limit = std::make_unique<FileSizeLimit>(rlim_t(fileSizeLimit));
                QVERIFY(limit->active());
            }
            invoke(window, "saveFileAs");
        }
        expectSaveFailure(path(written), reason);
        // Matters most for the row that saves over alt.vmo itself: the failed write must not have
        // touched the old bytes.
        QCOMPARE(readAll(path(QStringLiteral("alt.vmo"))), old);
        // Nothing else is left behind: no new file, no half-written copy.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::System),
            (QStringList { QStringLiteral("alt.vmo"), QStringLiteral("schleife.vmo") }));
        QVERIFY(QDir(path(QStringLiteral("ordner"))).isEmpty());
    }

    void open()
    {
        const QString name = writeArrangementFile(QStringLiteral("bahn.vmo"));
        QVERIFY(!name.isEmpty());
        vemo window;
        m_answer = name;
        invoke(window, "openFile");
        // Runs events that are still pending, so the checks see the state after them.
        QCoreApplication::processEvents();

        QCOMPARE(m_fileDialogs.size(), 1);
        QCOMPARE(m_fileDialogs.first().title, QStringLiteral("Öffnen..."));
        QCOMPARE(
            m_fileDialogs.first().text, QStringLiteral("vemo Dateien (*.vmo);;Alle Dateien (*)"));
        QVERIFY(m_warnings.isEmpty());
        SimulScene *scene = window.simulScene();
        QCOMPARE(scene->steps(), 4242);
        QCOMPARE(scene->meterPerPx(), 0.005);
        QCOMPARE(scene->probeItem()->charge(), 1.6e-19);
        QCOMPARE(scene->probeItem()->pos(), QPointF(55.5, -20.25));
        const QList<FieldItem *> items = fieldItemsOf(scene);
        QCOMPARE(items.size(), 2);
        // The items are told apart by type because their order in the list is not part of the
        // test; what is not a magnetic field has to be the plate.
        for (FieldItem *item : items) {
            if (auto *magnetic = qobject_cast<HomoBFieldItem *>(item)) {
                QCOMPARE(magnetic->pos(), QPointF(100, 50));
                QCOMPARE(magnetic->zValue(), 10.5);
                QCOMPARE(magnetic->isDirectionIntoPlane(), false);
                QCOMPARE(magnetic->fluxDensity(), 0.125);
            } else {
                QCOMPARE(item->type(), int(StopperItem::Type));
                QCOMPARE(item->zValue(), 10.25);
                QCOMPARE(item->rotation(), 15);
            }
        }
        QCOMPARE(window.windowMode(), vemo::EditMode);
    }

    void openReplacesArrangement()
    {
        // Relies on the window's resetAll().
        const QString name = writeArrangementFile(QStringLiteral("bahn.vmo"));
        vemo window;
        SimulScene *scene = window.simulScene();
        // The scene takes ownership, and opening is expected to remove the item. No pointer is
        // kept, so the check afterwards searches by type instead of touching an object that may be
        // deleted.
        scene->addItem(new HomoEFieldItem(QRectF(0, 0, 40, 40)));
        scene->setTimePerStep(7e-9);
        m_answer = name;
        invoke(window, "openFile");
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(fieldItemsOf(scene).size(), 2);
        QVERIFY(!hasElectricField(scene));
        // arrangementBytes() leaves the time per step alone, so the point here is that the 7e-9
        // set above has not survived the opening.
        QCOMPARE(scene->timePerStep(), 1e-10);
    }

    void openFailureKeepsArrangement_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        const QByteArray good = arrangementBytes();
        // The sample must be longer than a file without fields, so that cutting it at 170 bytes
        // removes the last byte before its field records as well as those records.
        QVERIFY(good.size() > 171);
        QTest::newRow("file missing") << QByteArray() << false << "nicht vorhanden";
        // Only the last digit of the magic number differs (87 instead of 86). mid(8) drops the
        // sample's own header, so the rest of the file stays valid and the header alone decides.
        QTest::newRow("wrong magic")
            << header(0x1F20D487, 1) + good.mid(8) << true << "keine vemo-Datei";
        QTest::newRow("version 2")
            << header(0x1F20D486, 2) + good.mid(8) << true << "unbekannte Version 2";
        // Five bytes cannot hold the 8-byte header, and this is reported as a foreign file rather
        // than as an incomplete one.
        QTest::newRow("shorter than the header") << good.left(5) << true << "keine vemo-Datei";
        QTest::newRow("truncated probe record")
            << good.left(170) << true << "Datei ist unvollständig";
        QTest::newRow("not an arrangement at all")
            << QByteArray("Hallo Welt\n") << true << "keine vemo-Datei";
        // Beyond the bound of an arrangement: refused before it is read.
        QTest::newRow("a valid start and then 20 MB")
            << good + QByteArray(20 * 1024 * 1024, '\0') << true
            << "Datei ist zu groß (mehr als 16 MB)";
    }
    // Each row tries to open a file that has to be refused, and the window's own arrangement must
    // come through untouched.
    void openFailureKeepsArrangement()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        const QString name = path(QStringLiteral("kaputt.vmo"));
        if (exists)
            QVERIFY(writeFile(name, content));
        vemo window;
        SimulScene *scene = window.simulScene();
        // Here the pointer is kept on purpose: the very same object must still be in the scene
        // afterwards, not an equal copy.
        auto *field = new HomoEFieldItem(QRectF(0, 0, 40, 40));
        field->setFieldPower(42);
        scene->addItem(field);
        // Differs from the 4242 in the sample file. In the row cut at 170 bytes, a loader that
        // applied the scene settings before noticing the missing end would leave 4242 here instead
        // of 777.
        scene->setSteps(777);
        scene->probeItem()->setCharge(2e-19);

        m_answer = name;
        invoke(window, "openFile");
        expectOpenFailure(name, reason);
        QCOMPARE(fieldItemsOf(scene), QList<FieldItem *> { field });
        QCOMPARE(field->fieldPower(), 42.0);
        QCOMPARE(scene->steps(), 777);
        QCOMPARE(scene->probeItem()->charge(), 2e-19);
    }

    // A line break in a file's name is shown escaped: the title keeps one
    // line, and so does the name in a message.
    void lineBreakInNameShownEscaped()
    {
        const QString name = writeArrangementFile(QStringLiteral("zwei\nZeilen.vmo"));
        QVERIFY(!name.isEmpty());
        vemo window;
        m_answer = name;
        invoke(window, "openFile");
        QVERIFY(m_warnings.isEmpty());
        // The "[*]" is Qt's place marker for the unsaved-changes sign; windowTitle() returns it
        // unreplaced.
        QCOMPARE(window.windowTitle(), QStringLiteral("zwei\\nZeilen.vmo[*] - vemo"));
        // With the file gone and m_answer unchanged, the second opening fails and brings the same
        // name into a message.
        QVERIFY(QFile::remove(name));
        invoke(window, "openFile");
        QCOMPARE(m_warnings.size(), 1);
        // The one line break allowed is that between the fixed first line and the line with the
        // name; an unescaped name would make it two.
        QCOMPARE(m_warnings.first().text.count(QLatin1Char('\n')), 1);
        QVERIFY(m_warnings.first().text.endsWith(
            QStringLiteral("zwei\\nZeilen.vmo“: nicht vorhanden")));
    }

    // A file named on the command line with a name that is no valid text in
    // the system's encoding (0xFF in UTF-8) opens, and saving writes it
    // under the same bytes.
    void nameOfTheSystemsOwnBytes()
    {
        const QString good = writeArrangementFile(QStringLiteral("gut.vmo"));
        QVERIFY(!good.isEmpty());
        // The literal is split because a hex escape takes in all hex digits that follow: unsplit,
        // the "b" would become part of it.
        const QByteArray raw = QFile::encodeName(m_dir->path()) + "/a\xff" "b.vmo";
        // Renamed through the system call, since a QString cannot carry the byte 0xFF of the new
        // name.
        QCOMPARE(::rename(QFile::encodeName(good).constData(), raw.constData()), 0);
        QByteArray program("vemo");
        QByteArray argument = raw;
        char *argv[] = { program.data(), argument.data(), nullptr };
        // Has to come before the opening: the decoded name has lost the byte, and the arguments in
        // their raw form still contain it.
        NativeNames::rememberArguments(2, argv);
        const QString name = QFile::decodeName(raw);
        // Shows that the decoded text alone does not lead to the file, so the opening below cannot
        // succeed by that route.
        QVERIFY(!QFileInfo::exists(name));
        vemo window;
        QVERIFY(window.openFileNamed(name));
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(window.simulScene()->steps(), 4242);
        window.simulScene()->setSteps(4343);
        QVERIFY(QMetaObject::invokeMethod(&window, "saveFile", Qt::DirectConnection));
        QVERIFY(m_warnings.isEmpty());
        // Saved under the same bytes: that one file, and nothing beside it.
        QCOMPARE(::access(raw.constData(), F_OK), 0);
        QCOMPARE(folderEntries(QFile::encodeName(m_dir->path())),
            QList<QByteArray> { "a\xff" "b.vmo" });
        // A second window reads the file afresh, so the 4343 steps must come from the disk and not
        // from the first window.
        vemo again;
        QVERIFY(again.openFileNamed(name));
        QCOMPARE(again.simulScene()->steps(), 4343);
        // Removed by its bytes, because the decoded name does not reach the file, as checked
        // above.
        QCOMPARE(::unlink(raw.constData()), 0);
    }

    // A file whose name is no valid text, chosen in the file dialogs: the
    // dialog hands over its text, where U+FFFD stands for the lost byte. The
    // file opens, its name is shown with the byte escaped, and saving (also
    // "Speichern unter..." onto the chosen name) writes the same bytes.
    void chosenNameOfTheSystemsOwnBytes()
    {
        // The remembered names outlast a single test, so they are dropped; otherwise one left by
        // an earlier test could help to find the file.
        NativeNames::forgetAll();
        const QByteArray folder = QFile::encodeName(m_dir->path());
        const QByteArray raw = folder + "/a\xff" "b.vmo";
        QVERIFY(writeNativeFile(raw, arrangementBytes()));
        const QString name = QFile::decodeName(raw);
        QCOMPARE(name, path(QStringLiteral("a\uFFFDb.vmo")));
        vemo window;
        m_answer = name;
        invoke(window, "openFile");
        // The message may be evaluated even when the check passes, hence the guard against first()
        // on an empty list.
        QVERIFY2(m_warnings.isEmpty(), m_warnings.isEmpty() ? "" : qPrintable(m_warnings.first().text));
        QCOMPARE(window.simulScene()->steps(), 4242);
        QCOMPARE(window.windowTitle(), QStringLiteral("a\\xffb.vmo[*] - vemo"));

        window.simulScene()->setSteps(4343);
        invoke(window, "saveFile");
        QCOMPARE(m_warnings.size(), 0);
        QCOMPARE(folderEntries(folder), QList<QByteArray> { "a\xff" "b.vmo" });
        // arrangementBytes() holds 4242 steps and the window now has 4343, so equal bytes would
        // mean that nothing was saved.
        QVERIFY(readNativeFile(raw) != arrangementBytes());

        // Chosen again in "Speichern unter...", also without the extension:
        // the existing file is replaced, no other one is made.
        const QByteArray bare = folder + "/c\xff";
        QVERIFY(writeNativeFile(bare, QByteArray("alt")));
        for (const QByteArray &target : { raw, bare }) {
            // Forgetting before each save forces the chosen text to be matched against the folder
            // again, instead of using the name remembered from the previous step.
            NativeNames::forgetAll();
            // Each target gets its own number of steps, so the next loop can tell which file
            // received which save.
            window.simulScene()->setSteps(target == raw ? 4444 : 4545);
            m_answer = QFile::decodeName(target);
            invoke(window, "saveFileAs");
            QCOMPARE(m_warnings.size(), 0);
            QCOMPARE(folderEntries(folder), (QList<QByteArray> { "a\xff" "b.vmo", "c\xff" }));
            QCOMPARE(window.windowTitle(),
                target == raw ? QStringLiteral("a\\xffb.vmo[*] - vemo")
                              : QStringLiteral("c\\xff[*] - vemo"));
        }
        // Runs after both saves are done, so it also shows that saving to the second file left the
        // first one alone.
        for (const QByteArray &target : { raw, bare }) {
            NativeNames::forgetAll();
            vemo again;
            m_answer = QFile::decodeName(target);
            invoke(again, "openFile");
            QCOMPARE(m_warnings.size(), 0);
            QCOMPARE(again.simulScene()->steps(), target == raw ? 4444 : 4545);
        }

        // A folder whose name is no valid text is found the same way.
        const QByteArray inner = folder + "/d\xfe";
        // Mode 0700 gives the owner the rights needed to create and find the file inside.
        QCOMPARE(::mkdir(inner.constData(), 0700), 0);
        QVERIFY(writeNativeFile(inner + "/innen.vmo", arrangementBytes()));
        vemo third;
        m_answer = QFile::decodeName(inner + "/innen.vmo");
        invoke(third, "openFile");
        QCOMPARE(m_warnings.size(), 0);
        QCOMPARE(third.simulScene()->steps(), 4242);
    }

    // A chosen text that fits two entries (their names differ only in bytes
    // that are no text) opens neither and replaces neither; one that fits
    // none does not exist.
    void chosenNameFittingSeveralEntries()
    {
        NativeNames::forgetAll();
        const QByteArray folder = QFile::encodeName(m_dir->path());
        // 0xFF and 0xFE are both invalid in UTF-8 and both decode to U+FFFD, so two different
        // files end up with one and the same text.
        const QByteArray first = folder + "/a\xff" "b.vmo";
        const QByteArray second = folder + "/a\xfe" "b.vmo";
        QVERIFY(writeNativeFile(first, arrangementBytes()));
        QVERIFY(writeNativeFile(second, arrangementBytes()));
        const QString name = QFile::decodeName(first);
        QCOMPARE(QFile::decodeName(second), name);
        vemo window;
        // Marks the window's own arrangement: 4242 here after the attempt would mean that one of
        // the two files had been opened after all.
        window.simulScene()->setSteps(77);
        m_answer = name;
        invoke(window, "openFile");
        expectOpenFailure(name, QStringLiteral("mehrere Einträge des Ordners tragen diesen Namen"));
        QCOMPARE(window.simulScene()->steps(), 77);
        QCOMPARE(window.currentFile(), QString());

        m_warnings.clear();
        invoke(window, "saveFileAs");
        expectSaveFailure(name, QStringLiteral("mehrere Einträge des Ordners tragen diesen Namen"));
        // Works because arrangementBytes() gives the same bytes on each call; a save from this
        // window would have written 77 steps instead.
        QCOMPARE(readNativeFile(first), arrangementBytes());
        QCOMPARE(readNativeFile(second), arrangementBytes());
        QCOMPARE(folderEntries(folder).size(), 2);

        m_warnings.clear();
        // Contains U+FFFD like the names above but fits neither entry, so the reason must be a
        // missing file and not an ambiguous name.
        m_answer = path(QStringLiteral("x\uFFFDy.vmo"));
        invoke(window, "openFile");
        expectOpenFailure(m_answer, QStringLiteral("nicht vorhanden"));
    }

    // Saving stops a running animation at its start and keeps the window
    // mode, even when the dialog is cancelled; opening ends it in edit mode.
    void commandsStopTheAnimation_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("answer");
        // The window mode as a number: 1 is the SimulMode the test switches to and saving keeps, 0
        // the EditMode that opening ends in.
        QTest::addColumn<int>("mode");
        QTest::newRow("save cancelled") << QByteArray("saveFileAs") << QString() << 1;
        QTest::newRow("save") << QByteArray("saveFileAs") << QStringLiteral("bahn") << 1;
        QTest::newRow("open") << QByteArray("openFile") << QStringLiteral("bahn.vmo") << 0;
    }
    void commandsStopTheAnimation()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, answer);
        QFETCH(int, mode);
        if (slot == "openFile")
            QVERIFY(!writeArrangementFile(answer).isEmpty());
        vemo window;
        SimulScene *scene = window.simulScene();
        scene->setSteps(2000);
        scene->probeItem()->setStartSpeedX(1e6);
        auto action = [&window](const char *name) {
            return window.findChild<QAction *>(QLatin1String(name));
        };
        // findChild() returns null for an unknown object name, so both actions are checked before
        // they are triggered.
        QVERIFY(action("simulModeAct") && action("playPauseAct"));
        action("simulModeAct")->trigger();
        // The calculation has to be finished before playback is started.
        QVERIFY(waitForCalculation(scene));
        QCOMPARE(window.windowMode(), vemo::SimulMode);
        action("playPauseAct")->trigger();
        QCOMPARE(scene->timeLine()->state(), QTimeLine::Running);
        // Waits until the animation has really moved on. Without this, the later check for time 0
        // would also hold for one that was never rewound.
        QTRY_VERIFY(scene->timeLine()->currentTime() > 0);

        // An empty answer must stay empty to mean "cancelled"; path() would turn it into the name
        // of the folder.
        m_answer = answer.isEmpty() ? QString() : path(answer);
        invoke(window, slot.constData());
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(scene->timeLine()->state(), QTimeLine::NotRunning);
        QCOMPARE(scene->timeLine()->currentTime(), 0);
        QCOMPARE(int(window.windowMode()), mode);
    }

    void openCancelled()
    {
        vemo window;
        window.simulScene()->setSteps(777);
        m_answer.clear();
        invoke(window, "openFile");
        QCOMPARE(m_fileDialogs.size(), 1);
        QVERIFY(m_warnings.isEmpty());
        QCOMPARE(window.simulScene()->steps(), 777);
    }

    void aboutBox()
    {
        vemo window;
        invoke(window, "about");
        QCOMPARE(m_abouts.size(), 1);
        QCOMPARE(m_abouts.first().title, QStringLiteral("Über vemo"));
        const QStringList lines = m_abouts.first().text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.at(0),
            QStringLiteral("vemo - Simulation von Bewegten Ladungen in "
                           "elektrischen und magnetischen Feldern. "));
        // The version in the form --version prints it (tst_windowenglish
        // compares it with the program's own answer).
        static const QRegularExpression version(
            QStringLiteral("^Version [0-9]+\\.[0-9]+\\.[0-9]+$"));
        QVERIFY2(version.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).contains(QStringLiteral("vemo-Entwicklern")));
        QVERIFY(lines.at(2).contains(QStringLiteral("Physikunterricht")));
        QVERIFY(lines.at(4).contains(QStringLiteral("GNU General Public License, Version 3")));
        QVERIFY(lines.at(4).contains(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")));
        QVERIFY(lines.at(6).contains(QStringLiteral("Symbole")));
        QVERIFY(lines.at(6).contains(QStringLiteral("https://")));
        for (int empty : { 3, 5, 7 })
            QCOMPARE(lines.at(empty), QString());
        // Built from buildDate() and buildTime(), so the expected text follows each build.
        QCOMPARE(lines.at(8),
            QStringLiteral("Dieses Binary wurde kompiliert am ") + buildDate()
                + QStringLiteral(" um ") + buildTime() + QStringLiteral(" Uhr"));
    }

    void buildDateAndTimeFormat()
    {
        // A day below 10 is padded with a blank, not a zero, so "Dec  2 2026" has two blanks and
        // "Dec 02 2026" does not match.
        static const QRegularExpression date(
            QStringLiteral("^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                           "( [1-9]|[12][0-9]|3[01]) [0-9]{4}$"));
        static const QRegularExpression time(
            QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$"));
        QVERIFY2(date.match(buildDate()).hasMatch(), qPrintable(buildDate()));
        QVERIFY2(time.match(buildTime()).hasMatch(), qPrintable(buildTime()));
        // aboutText() takes date and time as arguments, so the wording can be checked against a
        // fixed example; section() with -1 takes the last line.
        QCOMPARE(aboutText(QStringLiteral("Dec  2 2026"), QStringLiteral("09:05:01"))
                     .section(QLatin1Char('\n'), -1),
            QStringLiteral("Dieses Binary wurde kompiliert am Dec  2 2026 um 09:05:01 Uhr"));
    }

private:
    // Searches by type(), so it needs no pointer to an item that opening may have deleted.
    static bool hasElectricField(const SimulScene *scene)
    {
        for (FieldItem *item : fieldItemsOf(scene)) {
            if (item->type() == HomoEFieldItem::Type)
                return true;
        }
        return false;
    }
};

// The include after this line is needed because the Q_OBJECT class is defined in a .cpp file, so
// its generated meta-object code has to be compiled in here.
VEMO_TEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
