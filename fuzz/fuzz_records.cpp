// The record-level part of fuzz_arrangement on the core library alone, with
// no widgets and no scene: whatever the reader accepts must be writable
// again and read back to the same records; whatever it refuses must come
// with a reason. It uses the seeds fuzz_arrangement writes.

#include "recordcheck.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_records";
    static char *argv[] = { name, nullptr };
    // Lives for the whole run, so that the reasons' translation lookups work.
    new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ArrangementRecords records;
    FuzzCheck::readAndRoundTrip(data, size, &records);
    return 0;
}
