// Elements stored as text (a Double written as the QString "1.5") are read
// and converted as the variant would convert them; the text itself is read
// within bounds.

#include "coretestsupport.h"

#include "core/arrangementfile.h"

#include <QBuffer>
#include <QDataStream>
#include <QPointF>
#include <QRectF>

namespace {

QList<QVariant> sceneRecord()
{
    return { 1e-10, 300000, 0.01, 90.0, 30000, true };
}

QList<QVariant> probeRecord()
{
    return { 9.10938188e-31, -1.6e-19, 1e5, 0.0, QPointF(1, 2), 0.01, true };
}

// A file written with the toolkit's own list and variant forms, which write
// a QString as type 10, the null flag, the byte length and UTF-16.
QByteArray fileOf(const QList<QList<QVariant>> &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_4);
    out << kArrangementMagic << kArrangementVersion;
    for (const QList<QVariant> &record : records)
        out << record;
    return bytes;
}

bool read(const QByteArray &bytes, ArrangementRecords *records, QString *reason)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readArrangement(&buffer, records, reason);
}

// The probe record with one element replaced by a text.
QByteArray withProbeText(int index, const QString &text)
{
    QList<QVariant> probe = probeRecord();
    probe[index] = QVariant(text);
    return fileOf({ sceneRecord(), probe });
}

} // namespace

class TestStringElements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertedAsTheVariant_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("mass as text") << 0 << "1.5" << QVariant(1.5);
        QTest::newRow("charge with exponent") << 1 << "-1.6e-19" << QVariant(-1.6e-19);
        QTest::newRow("not a number") << 2 << "schnell" << QVariant(0.0);
        QTest::newRow("empty text") << 3 << "" << QVariant(0.0);
        QTest::newRow("null text") << 3 << QString() << QVariant(0.0);
        QTest::newRow("point from text") << 4 << "1,2" << QVariant(QPointF());
        QTest::newRow("switch as text") << 6 << "false" << QVariant(false);
        QTest::newRow("umlauts") << 5 << QString::fromUtf8("Länge") << QVariant(0.0);
    }
    void convertedAsTheVariant()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        ArrangementRecords records;
        QString reason;
        QVERIFY2(read(withProbeText(index, text), &records, &reason), qPrintable(reason));
        const QVariant got = records.probe.at(index);
        QCOMPARE(got.typeId(), expected.typeId());
        QCOMPARE(got, expected);
        // Converted records can be written again.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(writeArrangementRecords(&out, records));
    }

    void fieldRecordWithText()
    {
        const QList<QVariant> field { kEFieldKind, QPointF(10, 20), QRectF(0, 0, 50, 40),
            QStringLiteral("10.5"), QStringLiteral("90"), QStringLiteral("1e4") };
        ArrangementRecords records;
        QString reason;
        QVERIFY2(read(fileOf({ sceneRecord(), probeRecord(), field }), &records, &reason),
            qPrintable(reason));
        QCOMPARE(records.fields.size(), 1);
        QCOMPARE(records.fields.at(0).at(3), QVariant(10.5));
        QCOMPARE(records.fields.at(0).at(4), QVariant(90));
        QCOMPARE(records.fields.at(0).at(5), QVariant(1e4));
    }

    // The length is checked before anything is reserved.
    void boundedText_data()
    {
        QTest::addColumn<quint32>("length");
        QTest::addColumn<int>("present");
        QTest::addColumn<QString>("reason");
        QTest::newRow("beyond the end") << quint32(200) << 10 << "Datei ist unvollständig";
        QTest::newRow("four gigabytes")
            << quint32(0xFFFFFFF0u) << 10 << "Datei enthält unbekannte Daten";
        QTest::newRow("too long") << quint32(8192) << 8192 << "Datei enthält unbekannte Daten";
        QTest::newRow("odd length") << quint32(3) << 4 << "Datei enthält unbekannte Daten";
    }
    void boundedText()
    {
        QFETCH(quint32, length);
        QFETCH(int, present);
        QFETCH(QString, reason);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_4);
        out << kArrangementMagic << kArrangementVersion << sceneRecord();
        // The probe record: a text with a forged length as its first element.
        out << quint32(7) << quint32(10) << qint8(0) << length;
        out.writeRawData(QByteArray(present, '\0').constData(), present);
        ArrangementRecords records;
        QString why;
        QVERIFY(!read(bytes, &records, &why));
        QCOMPARE(why, reason);
    }
};

VEMO_CORE_TEST_MAIN(TestStringElements)
#include "tst_stringelements.moc"
