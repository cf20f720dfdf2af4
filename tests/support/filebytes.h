#pragma once

// Expected file bytes built by hand from plain big-endian integers and
// doubles, never by the code under test.

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>

namespace filebytes {

template<typename T> QByteArray plain(T value)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << value;
    return out;
}

inline QByteArray header()
{
    return plain(qint32(0x1F20D486)) + plain(qint32(1));
}

inline QByteArray element(quint32 typeId, const QByteArray &value)
{
    return plain(typeId) + QByteArray(1, '\0') + value;
}

inline QByteArray d(double v)
{
    return element(6, plain(v));
}
inline QByteArray i(qint32 v)
{
    return element(2, plain(v));
}
inline QByteArray b(bool v)
{
    return element(1, QByteArray(1, v ? '\1' : '\0'));
}
inline QByteArray pt(double x, double y)
{
    return element(26, plain(x) + plain(y));
}
inline QByteArray rc(double x, double y, double w, double h)
{
    return element(20, plain(x) + plain(y) + plain(w) + plain(h));
}

inline QByteArray record(const QList<QByteArray> &elements)
{
    QByteArray out = plain(quint32(elements.size()));
    for (const QByteArray &e : elements)
        out += e;
    return out;
}

// The file of a fresh arrangement: default settings and probe, no fields.
inline QByteArray defaultFile()
{
    return header() + record({ d(1e-10), i(300000), d(0.01), d(90), i(30000), b(true) })
        + record({ d(9.10938188e-31), d(-1.6e-19), d(0), d(0), pt(0, 0), d(0.01), b(true) });
}

} // namespace filebytes
