// Feeds arbitrary text to vemo-cli's JSON reader (the input of "convert").
// Whatever it accepts must be writable as an arrangement file, read back to
// the same records, and come back unchanged through the JSON form; whatever
// it refuses must come with a reason.
//
// With VEMO_FUZZ_EXAMPLES=<folder of .json examples> and
// VEMO_FUZZ_SEEDS=<folder>, the program writes each example as a .vmo file
// into that folder (seeds for the file reader's targets) and exits.

#include "arrangementjson.h"
#include "recordcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

using FuzzCheck::fail;

QByteArray fileOf(const ArrangementRecords &records)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeArrangementRecords(&buffer, records))
        fail("accepted JSON cannot be written as a file");
    return buffer.data();
}

void writeExampleSeeds(const QString &examples, const QString &seeds)
{
    const QStringList names = QDir(examples).entryList({ QStringLiteral("*.json") });
    if (names.isEmpty())
        fail("no examples found");
    for (const QString &name : names) {
        QFile in(QDir(examples).filePath(name));
        ArrangementRecords records;
        QString reason;
        if (!in.open(QIODevice::ReadOnly) || !arrangementFromJson(in.readAll(), &records, &reason))
            fail("an example is refused");
        const QByteArray bytes = fileOf(records);
        QFile out(
            QDir(seeds).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".vmo")));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            fail("cannot write a seed file");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_json";
    static char *argv[] = { name, nullptr };
    new QCoreApplication(argc, argv);
    const QString examples = qEnvironmentVariable("VEMO_FUZZ_EXAMPLES");
    const QString seeds = qEnvironmentVariable("VEMO_FUZZ_SEEDS");
    if (!examples.isEmpty() && !seeds.isEmpty()) {
        writeExampleSeeds(examples, seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    ArrangementRecords records;
    QString reason;
    if (!arrangementFromJson(json, &records, &reason)) {
        if (reason.isEmpty())
            fail("JSON refused without a reason");
        return 0;
    }
    const QByteArray bytes = fileOf(records);
    ArrangementRecords read;
    if (!FuzzCheck::readAndRoundTrip(
            reinterpret_cast<const std::uint8_t *>(bytes.constData()), size_t(bytes.size()), &read))
        fail("the file written from accepted JSON is refused");
    if (!FuzzCheck::sameRecords(read, records))
        fail("the file written from accepted JSON reads back differently");
    ArrangementRecords again;
    if (!arrangementFromJson(arrangementToJson(records), &again, &reason))
        fail("the JSON form of accepted records is refused");
    if (!FuzzCheck::sameRecords(again, records))
        fail("the JSON form of accepted records reads back differently");
    return 0;
}
