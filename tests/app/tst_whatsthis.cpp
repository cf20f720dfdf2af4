#include "app/language.h"
#include "app/vemo.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/simulscene.h"
#include "testsupport.h"
#include "widgets/dockform.h"
#include "widgets/helmholtzdialog.h"
#include "widgets/whatsthis.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

// "Was ist das?": every field of every dock and editor explains itself, with
// the words the handbook uses, in German and in English (the English
// handbook's words).
class TestWhatsThis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initVemoResources(); }
    void cleanup();
    void everyDockFieldHasTheHandbooksText_data() { languages(); }
    void everyDockFieldHasTheHandbooksText();
    void everyTextIsInTheHandbook_data() { languages(); }
    void everyTextIsInTheHandbook();
    void englishTextsLeaveNoGerman();
    void helmholtzDialogFieldsHaveTexts_data() { languages(); }
    void helmholtzDialogFieldsHaveTexts();
    void rowsAreToldApart_data();
    void rowsAreToldApart();

private:
    static void languages();
};

namespace {

QString simplified(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

// Installs the language of the current data row; the fields are built after
// it, as in the program.
bool useRowLanguage()
{
    QFETCH(bool, english);
    return Languages::installLanguage(QCoreApplication::instance(),
        english ? Languages::Language::English : Languages::Language::German);
}

// The handbook of the installed language, with its spacing made plain.
QString handbook()
{
    QFile file(Languages::installedLanguage() == Languages::Language::English
            ? QStringLiteral(":/handbuch/handbook.md")
            : QStringLiteral(":/handbuch/handbuch.md"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return simplified(QString::fromUtf8(file.readAll()));
}

// The handbook's item for a field: its row label (with the group title where
// the group tells rows apart) or its own text in bold, then its explanation.
QString handbookItem(const QWidget *field, const QString &text, const QString &book)
{
    QString name = WhatsThis::rowLabelText(field);
    if (name.isEmpty())
        if (const auto *button = qobject_cast<const QAbstractButton *>(field))
            name = button->text().remove(QLatin1Char('&'));
    const auto *group = qobject_cast<const QGroupBox *>(field->parentWidget());
    const QString item = QStringLiteral("**%1** %2").arg(name, text);
    if (group && !group->title().isEmpty() && !book.contains(simplified(item)))
        return QStringLiteral("**%1 – %2** %3").arg(group->title(), name, text);
    return item;
}

// A name a developer finds the widget by: its object name, else its row
// label or its own text, and where it sits.
QString describe(const QWidget *field, const QWidget *root)
{
    QString name = field->objectName();
    if (!WhatsThis::rowLabelText(field).isEmpty())
        name += QStringLiteral(" row \"%1\"").arg(WhatsThis::rowLabelText(field));
    if (const auto *label = qobject_cast<const QLabel *>(field))
        name += QStringLiteral(" label \"%1\"").arg(label->text());
    if (const auto *button = qobject_cast<const QAbstractButton *>(field))
        name += QStringLiteral(" button \"%1\"").arg(button->text());
    QStringList path;
    for (const QWidget *p = field->parentWidget(); p && p != root; p = p->parentWidget())
        if (const auto *group = qobject_cast<const QGroupBox *>(p))
            path.prepend(group->title());
    return QStringLiteral("%1 (%2) in %3 / %4")
        .arg(name, QString::fromLatin1(field->metaObject()->className()), root->objectName(),
            path.join(QLatin1Char('/')));
}

} // namespace

void TestWhatsThis::languages()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestWhatsThis::cleanup()
{
    // Later test functions see German, as every test program starts.
    if (Languages::installedLanguage() != Languages::Language::German)
        Languages::installLanguage(QCoreApplication::instance(), Languages::Language::German);
}

void TestWhatsThis::everyDockFieldHasTheHandbooksText()
{
    // In English the rows' labels are English; their texts must still be
    // found, and be the English handbook's. The handbook names each field as
    // the window shows it, so a reader finds it by its label.
    QVERIFY(useRowLanguage());
    vemo window;
    SimulScene *scene = window.simulScene();
    // One item of each kind, each selected in turn, so that its editor is
    // in the field dock the way a user gets it there.
    QList<QGraphicsItem *> items;
    items << new HomoEFieldItem(QRectF(0, 0, 100, 50)) << new HomoBFieldItem(QRectF(0, 0, 100, 50))
          << new StopperItem(QPointF(0, 0), QPointF(100, 0));
    for (QGraphicsItem *item : items)
        scene->addItem(item);

    const QString book = handbook();
    QVERIFY(!book.isEmpty());
    QStringList missing;
    QStringList notInBook;
    QStringList misnamed;
    int walked = 0;
    auto walkDocks = [&] {
        for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
            QWidget *content = dockForm(dock);
            if (!content)
                continue;
            for (QWidget *field : WhatsThis::fieldsOf(content)) {
                ++walked;
                const QString text = field->whatsThis();
                const QString where = describe(field, dock);
                if (text.isEmpty())
                    missing << where;
                else if (!book.contains(simplified(text)))
                    notInBook << where + QStringLiteral(": ") + text;
                else if (!book.contains(simplified(handbookItem(field, text, book))))
                    misnamed << where + QStringLiteral(": ") + handbookItem(field, text, book);
            }
        }
    };
    for (QGraphicsItem *item : items) {
        scene->clearSelection();
        item->setSelected(true);
        QVERIFY(dockForm(window.findChild<QDockWidget *>(QStringLiteral("fieldDock")))
                    ->findChild<QAbstractSpinBox *>());
        walkDocks();
    }
    // Simulation mode brings its own docks.
    scene->clearSelection();
    window.findChild<QAction *>(QStringLiteral("simulModeAct"))->trigger();
    QVERIFY(waitForCalculation(scene));
    walkDocks();

    missing.removeDuplicates();
    notInBook.removeDuplicates();
    misnamed.removeDuplicates();
    QVERIFY2(walked > 40, qPrintable(QStringLiteral("only %1 fields found").arg(walked)));
    QVERIFY2(missing.isEmpty(),
        qPrintable(QStringLiteral("fields without a \"Was ist das?\" text (add them to "
                                  "WhatsThis::entries and the handbook):\n  ")
            + missing.join(QStringLiteral("\n  "))));
    QVERIFY2(notInBook.isEmpty(),
        qPrintable(QStringLiteral("texts the handbook does not have:\n  ")
            + notInBook.join(QStringLiteral("\n  "))));
    QVERIFY2(misnamed.isEmpty(),
        qPrintable(QStringLiteral("fields the handbook names otherwise than the window:\n  ")
            + misnamed.join(QStringLiteral("\n  "))));
}

void TestWhatsThis::everyTextIsInTheHandbook()
{
    QVERIFY(useRowLanguage());
    const QString book = handbook();
    QVERIFY(!book.isEmpty());
    for (const WhatsThis::Entry &entry : WhatsThis::entries())
        QVERIFY2(book.contains(simplified(WhatsThis::text(entry))),
            qPrintable(QStringLiteral("%1: %2").arg(entry.key, WhatsThis::text(entry))));
}

void TestWhatsThis::englishTextsLeaveNoGerman()
{
    // Every text is translated: none is its German source, none keeps a
    // German letter, and no two fields share one English text where the
    // German told them apart.
    QVERIFY(Languages::installLanguage(QCoreApplication::instance(), Languages::Language::English));
    static const QRegularExpression germanLetters(QStringLiteral("[äöüÄÖÜß„]"));
    QStringList english;
    for (const WhatsThis::Entry &entry : WhatsThis::entries()) {
        const QString text = WhatsThis::text(entry);
        const QString german = QString::fromUtf8(entry.text);
        QVERIFY2(text != german, qPrintable(QStringLiteral("untranslated: ") + german));
        QVERIFY2(!text.contains(germanLetters), qPrintable(text));
        QVERIFY2(!english.contains(text), qPrintable(QStringLiteral("twice: ") + text));
        english << text;
    }
    QCOMPARE(english.size(), WhatsThis::entries().size());
}

void TestWhatsThis::helmholtzDialogFieldsHaveTexts()
{
    // The dialog of the magnetic editor's button: its own texts, not the
    // magnetic field's "Flussdichte(B):" that its result row shares a label with.
    QFETCH(bool, english);
    QVERIFY(useRowLanguage());
    HelmholtzDialog dialog;
    const QString book = handbook();
    const QList<QWidget *> fields = WhatsThis::fieldsOf(&dialog);
    QStringList named;
    for (QWidget *field : fields) {
        if (field->objectName().startsWith(QStringLiteral("helmholtz"))) {
            named << field->objectName();
            QVERIFY2(!field->whatsThis().isEmpty() && book.contains(simplified(field->whatsThis())),
                qPrintable(describe(field, &dialog)));
            const QString item = handbookItem(field, field->whatsThis(), book);
            QVERIFY2(book.contains(simplified(item)), qPrintable(item));
        }
    }
    named.sort();
    QCOMPARE(named,
        QStringList(
            { "helmholtzCurrent", "helmholtzRadius", "helmholtzResult", "helmholtzWindings" }));
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("helmholtzResult"))
                ->whatsThis()
                .startsWith(english ? QStringLiteral("The flux density B = (4/5)")
                                    : QStringLiteral("Die Flussdichte B = (4/5)")));
}

void TestWhatsThis::rowsAreToldApart_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("positionWord");
    QTest::addColumn<QString>("velocity");
    QTest::addColumn<QString>("mass");
    QTest::newRow("German") << false << "Lage der Ladung"
                            << "Lage"
                            << "Geschwindigkeit"
                            << "Die Ruhemasse m in kg";
    QTest::newRow("English") << true << "position of the charge"
                             << "position"
                             << "component of the velocity"
                             << "The rest mass m in kg";
}

void TestWhatsThis::rowsAreToldApart()
{
    // "x:" means the item's place in an editor, the probe's place in the data
    // dock and a velocity below it: the group decides.
    QFETCH(QString, position);
    QFETCH(QString, positionWord);
    QFETCH(QString, velocity);
    QFETCH(QString, mass);
    QVERIFY(useRowLanguage());
    vemo window;
    auto *data = window.findChild<QDockWidget *>(QStringLiteral("dataDock"));
    auto *positionX = data->findChild<QLabel *>(QStringLiteral("posXPixelLabel"));
    auto *speedX = data->findChild<QLabel *>(QStringLiteral("speedXLabel"));
    QVERIFY(positionX && speedX);
    QVERIFY2(positionX->whatsThis().contains(position), qPrintable(positionX->whatsThis()));
    QVERIFY2(speedX->whatsThis().contains(velocity), qPrintable(speedX->whatsThis()));
    QVERIFY(!speedX->whatsThis().contains(positionWord));
    // The row's label explains the same as its field, so a click on either
    // helps.
    auto *probeDock = window.findChild<QDockWidget *>(QStringLiteral("probeDock"));
    // The label as the probe's editor shows it in the installed language.
    const QString massLabel = QCoreApplication::translate("ProbeChargeWidget", "Masse:");
    int massLabels = 0;
    for (QLabel *label : probeDock->findChildren<QLabel *>()) {
        if (label->text() != massLabel)
            continue;
        ++massLabels;
        QVERIFY2(label->whatsThis().startsWith(mass), qPrintable(label->whatsThis()));
    }
    QCOMPARE(massLabels, 1);
}

VEMO_TEST_MAIN(TestWhatsThis)
#include "tst_whatsthis.moc"
