// Saving under a bare name when the file with the extension exists asks
// before it replaces that file: the real save dialog names the extended file
// in its own question, and the window asks again when a dialog did not.

#include "testsupport.h"

#include "app/dialogs.h"
#include "app/vemo.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestSaveDialog : public QObject
{
    Q_OBJECT

    Dialogs m_saved;

private Q_SLOTS:
    void init() { m_saved = Dialogs::current(); }
    void cleanup() { Dialogs::current() = m_saved; }

    // The toolkit's own dialog, driven by keys: "bahn" with bahn.vmo present
    // brings the overwrite question for bahn.vmo; "No" keeps the old file.
    void realDialogAsksAboutTheExtendedName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString existing = dir.filePath(QStringLiteral("bahn.vmo"));
        QVERIFY(writeFile(existing, "alte Anordnung"));
        Dialogs::current() = Dialogs::toolkit();
        vemo window;
        window.show();

        QString question;
        bool dialogSeen = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogSeen = true;
            dialog->setDirectory(dir.path());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name) {
                dialog->reject();
                return;
            }
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("bahn"));
            QTimer::singleShot(0, this, [&, dialog] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    question = box->text();
                    QTest::keyClick(box, Qt::Key_Escape); // No
                }
                QTimer::singleShot(0, dialog, &QDialog::reject);
            });
            QTest::keyClick(name, Qt::Key_Return);
        });
        QVERIFY(QMetaObject::invokeMethod(&window, "saveFileAs", Qt::DirectConnection));
        QVERIFY(dialogSeen);
        QVERIFY2(question.contains(QStringLiteral("bahn.vmo")), qPrintable(question));
        QCOMPARE(readAll(existing), QByteArray("alte Anordnung"));
    }

    // A dialog that hands back the bare name (as a platform dialog may):
    // the window asks about the extended name itself.
    void windowAsksAgain_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void windowAsksAgain()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString existing = dir.filePath(QStringLiteral("bahn.vmo"));
        QVERIFY(writeFile(existing, "alte Anordnung"));
        QStringList asked;
        Dialogs &d = Dialogs::current();
        d.getSaveFileName = [&](QWidget *, const QString &, const QString &) {
            return dir.filePath(QStringLiteral("bahn"));
        };
        d.question = [&](QWidget *, const QString &, const QString &text,
                         QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            asked << text;
            return QMessageBox::StandardButton(answer);
        };
        vemo window;
        QVERIFY(QMetaObject::invokeMethod(&window, "saveFileAs", Qt::DirectConnection));
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(QStringLiteral("bahn.vmo")));
        QCOMPARE(readAll(existing) != QByteArray("alte Anordnung"), replaced);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("bahn"))));
    }
};

VEMO_TEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
