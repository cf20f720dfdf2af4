#include "core/safewrite.h"

#include <QSaveFile>

bool writeFileSafely(const QString &path, const DeviceWriter &write, QString *reason)
{
    QSaveFile file(path);
    const auto fail = [&file, reason]() {
        if (reason)
            *reason = file.error() == QFileDevice::NoError ? QString() : file.errorString();
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly) || !write(&file))
        return fail();
    // A file buffers what it is given and meets a full disk or a size limit
    // only when it hands the data on; commit() alone does not report that
    // for data still in the buffer, so flush and check first.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return fail();
    if (!file.commit()) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return true;
}

bool writeFileSafely(const QString &path, const QByteArray &bytes, QString *reason)
{
    return writeFileSafely(
        path,
        [&bytes](QIODevice *device) {
            // A short write is retried so that the device meets, and names,
            // the error that stopped it.
            qint64 done = 0;
            while (done < bytes.size()) {
                const qint64 step = device->write(bytes.constData() + done, bytes.size() - done);
                if (step <= 0)
                    return false;
                done += step;
            }
            return true;
        },
        reason);
}
