// The toolkit's standard dialogs and buttons speak German once the start-up
// has loaded the toolkit's translation, whatever the system locale.

#include "testsupport.h"

#include "app/toolkittranslation.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

namespace {

// Sorted, so a comparison does not depend on the order in which the box hands out its buttons.
QStringList buttonTexts(const QMessageBox &box)
{
    QStringList texts;
    for (QAbstractButton *button : box.buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

// Gives an empty string when the dialog has no label of that name, so a missing label fails the
// comparison instead of crashing the test.
QString label(const QFileDialog &dialog, const char *name)
{
    const auto *l = dialog.findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QString();
}

} // namespace

class TestToolkitTranslation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standardDialogsSpeakGerman()
    {
        // The test runs in an English locale (C.UTF-8, en_US default).
        {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"),
                QStringLiteral("Wirklich Zurücksetzen?"), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(buttonTexts(box), QStringList({ "&No", "&Yes" }));
        }
        // The first box is gone by now. The next one is built after the load, so its button texts
        // are looked up with the translation in place.
        QVERIFY(installToolkitTranslation(QCoreApplication::instance()));
        {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"),
                QStringLiteral("Wirklich Zurücksetzen?"), QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(buttonTexts(box), QStringList({ "&Ja", "&Nein" }));
        }
        QFileDialog dialog(nullptr, QStringLiteral("Öffnen..."));
        // The labels are child widgets of the toolkit's own dialog. A native one would leave
        // findChild nothing to find, and the label texts would come from the platform.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(label(dialog, "lookInLabel"), QStringLiteral("Suchen in:"));
        QCOMPARE(label(dialog, "fileNameLabel"), QStringLiteral("Datei&name:"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(label(dialog, "fileTypeLabel"), QStringLiteral("Dateien des Typs:"));
    }
};

VEMO_TEST_MAIN(TestToolkitTranslation)
#include "tst_toolkittranslation.moc"
