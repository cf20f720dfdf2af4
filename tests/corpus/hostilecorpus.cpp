// Writes the hostile corpus that tests/scripts/hostile-corpus.sh runs through
// vemo-cli: truncations at every byte of two valid files, forged element
// counts, foreign variant types, NaN, infinities and huge values in every
// element, the reader's largest arrangement and one beyond it, and equal
// stacking values. Each file's expected outcome goes into expect.txt, one
// line "<name> <expectation>":
//   ok         accepted; vmo -> JSON -> vmo gives the file's bytes again
//   accepted   accepted (values may be adjusted, so no byte comparison)
//   refused    refused with a message
//   any        either, but accepted only with sound output, refused only
//              with a message
//
//   hostile_corpus FOLDER

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <limits>

namespace {

// Raw stream pieces, big-endian as in every arrangement file.
template<typename T> QByteArray raw(T value)
{
    // The stream writes straight into the array, so its size follows from the type: 4 bytes for a
    // 32-bit number, 8 for a double.
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << value;
    return out;
}

QByteArray element(quint32 typeId, const QByteArray &value)
{
    // Layout of a streamed variant: 4 bytes type id, 1 byte null flag (0: not null), then the
    // value. A double element thus takes 13 bytes and an int element 9. The null flag case below
    // relies on the flag being at index 4.
    return raw(typeId) + QByteArray(1, '\0') + value;
}
QByteArray d(double v)
{
    return element(6, raw(v));
}
QByteArray i32(qint32 v)
{
    return element(2, raw(v));
}
QByteArray b(bool v)
{
    // The value is a single byte, written by hand; the element has 6 bytes.
    return element(1, QByteArray(1, v ? '\1' : '\0'));
}
QByteArray pt(double x, double y)
{
    return element(26, raw(x) + raw(y));
}
QByteArray rc(double x, double y, double w, double h)
{
    return element(20, raw(x) + raw(y) + raw(w) + raw(h));
}

QByteArray record(const QList<QByteArray> &elements)
{
    // The count is all that marks where a record ends; there is no length in bytes and no end
    // mark. It is taken from the list, so it is right for every list passed in, and a forged one
    // has to be put in afterwards.
    QByteArray out = raw(quint32(elements.size()));
    for (const QByteArray &e : elements)
        out += e;
    return out;
}

// Two 4-byte numbers, 8 bytes in all: the file's mark and its version. The wrong-mark and
// wrong-version cases change one of them each.
const QByteArray kHeader = raw(qint32(0x1F20D486)) + raw(qint32(1));

QList<QByteArray> sceneElements(int steps = 2000)
{
    // Callers replace single elements by index, so the order matters: 0, 2 and 3 are doubles, 1
    // and 4 ints, 5 a bool.
    return { d(1e-10), i32(steps), d(0.0005), d(90), i32(30000), b(true) };
}
QList<QByteArray> probeElements()
{
    // Index 4 is the position and 6 a bool; the other five are doubles.
    return { d(9.10938188e-31), d(-1.6e-19), d(1e7), d(0), pt(0, 0), d(0.5), b(true) };
}
QList<QByteArray> eField(double x, double y, double z, int angle = 0)
{
    // The first number tells the three kinds of item apart. Position, rectangle and z follow at 1,
    // 2 and 3 in every kind; what comes after differs. Here 4 is the angle and 5 the field
    // strength.
    return { i32(65537), pt(x, y), rc(0, 0, 198, 98), d(z), i32(angle), d(2000) };
}
QList<QByteArray> bField(double x, double y, double z)
{
    // No angle in this kind: index 4 is a bool instead.
    return { i32(65538), pt(x, y), rc(0, 0, 198, 98), d(z), b(true), d(2e-4) };
}
QList<QByteArray> plate(double x, double y, double z, int angle = 90)
{
    // Five elements, one fewer than the two fields have.
    return { i32(65539), pt(x, y), rc(0, 0, 300, 10), d(z), i32(angle) };
}

// Writes the files and their lines in expect.txt. The first failed write clears m_ok for good;
// after that add() opens no further file, and main() needs to ask only once at the end.
class Corpus
{
public:
    explicit Corpus(const QString &folder)
        : m_folder(folder)
        , m_expect(QDir(folder).filePath(QStringLiteral("expect.txt")))
    { }
    // The folder has to be made first, as opening a file does not create it. Call this before
    // add(), which writes to the open expectation list.
    bool open() { return QDir().mkpath(m_folder) && m_expect.open(QIODevice::WriteOnly); }
    bool ok() const { return m_ok; }

    void add(const QString &name, const QByteArray &bytes, const char *expectation)
    {
        // A short write counts as a failure too. Names must be unique, since a second file of the
        // same name would overwrite the first, and free of spaces, since a space ends the name in
        // expect.txt.
        QFile file(QDir(m_folder).filePath(name + QStringLiteral(".vmo")));
        m_ok = m_ok && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        const QByteArray line = name.toUtf8() + ' ' + expectation + '\n';
        m_ok = m_ok && m_expect.write(line) == line.size();
    }

    // Every prefix of a file made of the header and these records: whole
    // records from the probe on give an arrangement, anything else is cut.
    void truncations(const QString &name, const QList<QList<QByteArray>> &records)
    {
        QByteArray whole = kHeader;
        // The file size after each record. For the two fields these are 75 (scene), 171 (probe),
        // 274 and 380.
        QList<qsizetype> ends;
        for (const QList<QByteArray> &r : records) {
            whole += record(r);
            ends << whole.size();
        }
        for (qsizetype n = 0; n < whole.size(); ++n) {
            // Index 0 is the end of the scene record, where the probe is still lacking, and -1
            // means a cut inside a record or the header. With the sizes 75, 171, 274 and 380, cuts
            // at 171 and 274 are complete, while 75 and 172 are not. The uncut 380 bytes are added
            // after the loop under the plain name.
            const bool complete = ends.indexOf(n) >= 1;
            add(QStringLiteral("%1-cut-%2").arg(name).arg(n, 4, 10, QLatin1Char('0')),
                whole.left(n), complete ? "ok" : "refused");
        }
        add(name, whole, "ok");
    }

private:
    QString m_folder;
    QFile m_expect;
    bool m_ok = true;
};

QByteArray fileOf(const QList<QList<QByteArray>> &records)
{
    QByteArray out = kHeader;
    for (const QList<QByteArray> &r : records)
        out += record(r);
    return out;
}

void addValidTruncations(Corpus &c)
{
    // Together the two files hold every kind of item, so each kind gets cut at each of its bytes.
    c.truncations(QStringLiteral("zwei-felder"),
        { sceneElements(), probeElements(), bField(50, -50, 10), eField(50, -50, 10.1, 30) });
    c.truncations(
        QStringLiteral("platte"), { sceneElements(), probeElements(), plate(205, -5, 10.2) });
}

void addForgedCounts(Corpus &c)
{
    const QByteArray scene = record(sceneElements());
    const QByteArray probe = record(probeElements());
    const QList<quint32> counts { 0xFFFFFFFFu, 4000000000u, 1025u, 1000u, 100u, 0u };
    for (quint32 count : counts) {
        // A record that claims more elements than follow.
        c.add(QStringLiteral("zaehler-szene-%1").arg(count), kHeader + raw(count) + d(1e-10),
            "refused");
        QByteArray field = record(eField(0, 0, 10));
        // The first four bytes are the record's count; the six elements behind it stay as they
        // were.
        field.replace(0, 4, raw(count));
        c.add(QStringLiteral("zaehler-feld-%1").arg(count), kHeader + scene + probe + field,
            count == 6 ? "ok" : "any");
    }
    // Extra trailing elements are an extension the reader skips.
    QList<QByteArray> longer = eField(0, 0, 10);
    // Appended before the record is built, so the count is a true 8 and only the length is
    // unusual.
    longer << d(1) << d(2);
    c.add(QStringLiteral("feld-mit-mehr-elementen"),
        fileOf({ sceneElements(), probeElements(), longer }), "accepted");
    // Everything after the header is valid here and in the next case, so the header alone must
    // cause the refusal.
    c.add(QStringLiteral("falsche-version"),
        raw(qint32(0x1F20D486)) + raw(qint32(2)) + scene + probe, "refused");
    c.add(QStringLiteral("falsche-kennung"),
        raw(qint32(0x1F20D487)) + raw(qint32(1)) + scene + probe, "refused");
}

void addForeignTypes(Corpus &c)
{
    // Type ids of values this program never writes: string, byte array,
    // list, map, colour, image, an unknown id and one far beyond.
    const QList<quint32> ids { 10, 12, 9, 8, 67, 70, 1024, 0x7FFFFFFF, 0xFFFFFFFF };
    for (quint32 id : ids) {
        // The length 6 has to be given: the literal starts with a zero byte, and without it the
        // array would be empty.
        const QByteArray foreign = element(id, raw(quint32(3)) + QByteArray("\0a\0b\0c", 6));
        for (int slot : { 0, 2 }) {
            QList<QByteArray> scene = sceneElements();
            scene[slot] = foreign;
            c.add(QStringLiteral("fremder-typ-%1-szene-%2").arg(id).arg(slot),
                fileOf({ scene, probeElements() }), id == 10 ? "any" : "refused");
        }
        QList<QByteArray> field = eField(0, 0, 10);
        // Index 1 is the position, so here the foreign value stands in for a point rather than a
        // number.
        field[1] = foreign;
        c.add(QStringLiteral("fremder-typ-%1-feld").arg(id),
            fileOf({ sceneElements(), probeElements(), field }), "any");
    }
    // A null flag that is set.
    QByteArray nullFlag = d(1e-10);
    // Index 4 follows the four bytes of the type id. The value's bytes stay in place behind the
    // flag.
    nullFlag[4] = '\1';
    QList<QByteArray> scene = sceneElements();
    scene[0] = nullFlag;
    c.add(QStringLiteral("null-markiert"), fileOf({ scene, probeElements() }), "any");
}

void addSpecialNumbers(Corpus &c)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 4.9e-324 is the smallest positive double. Minus zero compares equal to zero but differs in
    // its sign bit, hence in the file's bytes.
    const QList<QPair<QString, double>> values { { QStringLiteral("nan"), nan },
        { QStringLiteral("inf"), inf }, { QStringLiteral("minusinf"), -inf },
        { QStringLiteral("riesig"), 1e300 }, { QStringLiteral("minusriesig"), -1e300 },
        { QStringLiteral("winzig"), 4.9e-324 }, { QStringLiteral("null"), 0.0 },
        { QStringLiteral("minusnull"), -0.0 }, { QStringLiteral("negativ"), -5.0 } };
    for (const auto &[name, v] : values) {
        // The scene's double elements; each file has just one bad value, so a failure points to
        // its element.
        for (int slot : { 0, 2, 3 }) {
            QList<QByteArray> scene = sceneElements();
            scene[slot] = d(v);
            c.add(QStringLiteral("zahl-%1-szene-%2").arg(name).arg(slot),
                fileOf({ scene, probeElements(), eField(50, -50, 10) }), "any");
        }
        // The probe's double elements. Index 4, the position, needs a point and gets its own case
        // below.
        for (int slot : { 0, 1, 2, 3, 5 }) {
            QList<QByteArray> probe = probeElements();
            probe[slot] = d(v);
            c.add(QStringLiteral("zahl-%1-probe-%2").arg(name).arg(slot),
                fileOf({ sceneElements(), probe, bField(50, -50, 10) }), "any");
        }
        QList<QByteArray> probe = probeElements();
        probe[4] = pt(v, 0);
        c.add(QStringLiteral("zahl-%1-probe-pos").arg(name), fileOf({ sceneElements(), probe }),
            "any");
        QList<QByteArray> e = eField(50, -50, 10);
        e[5] = d(v);
        c.add(QStringLiteral("zahl-%1-feldstaerke").arg(name),
            fileOf({ sceneElements(), probeElements(), e }), "any");
        // Built anew for each case, so that the previous bad value does not carry over.
        QList<QByteArray> geometry = eField(50, -50, 10);
        geometry[1] = pt(v, 3);
        c.add(QStringLiteral("zahl-%1-feld-pos").arg(name),
            fileOf({ sceneElements(), probeElements(), geometry }), "any");
        geometry = eField(50, -50, 10);
        geometry[2] = rc(0, 0, v, 98);
        c.add(QStringLiteral("zahl-%1-feld-rechteck").arg(name),
            fileOf({ sceneElements(), probeElements(), geometry }), "any");
        geometry = plate(50, -50, 10);
        geometry[3] = d(v);
        c.add(QStringLiteral("zahl-%1-feld-z").arg(name),
            fileOf({ sceneElements(), probeElements(), geometry }), "any");
    }
    // Whole-number elements at and beyond the ends of int.
    for (double v : { 2147483647.0, -2147483648.0, 2147483648.0, 1e12, 0.5 }) {
        QList<QByteArray> scene = sceneElements();
        // A double where the writer puts an int, so the reader must convert it. 2147483647 is the
        // largest int and 2147483648 the first beyond it; 0.5 is not whole at all.
        scene[1] = d(v);
        // Twelve digits keep the names apart: with the default six, 2147483647 and 2147483648
        // would both read 2.14748e+09 and share one file.
        c.add(QStringLiteral("schritte-%1").arg(v, 0, 'g', 12), fileOf({ scene, probeElements() }),
            "any");
        QList<QByteArray> e = eField(50, -50, 10);
        e[4] = d(v);
        c.add(QStringLiteral("winkel-%1").arg(v, 0, 'g', 12),
            fileOf({ sceneElements(), probeElements(), e }), "any");
    }
    // Real int elements this time, all outside 0 to 359. The smallest int is a case of its own, as
    // its negation does not fit into an int.
    for (qint32 angle : { 360, 400, -1, -360, 720, std::numeric_limits<qint32>::max(),
             std::numeric_limits<qint32>::min() }) {
        c.add(QStringLiteral("winkel-int-%1").arg(angle),
            fileOf({ sceneElements(), probeElements(), eField(50, -50, 10, angle) }), "accepted");
    }
}

void addSizes(Corpus &c)
{
    for (int n : { 10000, 10001 }) {
        QList<QList<QByteArray>> records { sceneElements(300000), probeElements() };
        for (int i = 0; i < n; ++i) {
            // A grid of 100 columns, 3 apart both ways. For i = 205 the column is 5 and the row 2:
            // x = 65, y = -44.
            const double x = 50 + (i % 100) * 3;
            const double y = -50 + (i / 100) * 3;
            // Tiny steps give each item its own z, rising in file order: 10 for the first,
            // 10.000205 for i = 205.
            const double z = 10 + i * 1e-6;
            switch (i % 3) {
            case 0:
                // The remainder keeps the angle within 0 to 359, so it need not be adjusted and
                // the bytes can come back the same.
                records << eField(x, y, z, i % 360);
                break;
            case 1:
                records << bField(x, y, z);
                break;
            default:
                // The shift of 4000 puts the plates far below the fields, whose rows end at y =
                // 250.
                records << plate(x, y + 4000, z, 0);
            }
        }
        c.add(QStringLiteral("felder-%1").arg(n), fileOf(records), n == 10000 ? "ok" : "refused");
    }
    // Equal stacking values keep the file's order through every command.
    QList<QList<QByteArray>> equal { sceneElements(), probeElements() };
    // Even numbers are E fields, odd ones B fields, all with z = 10, so z gives no hint of their
    // order.
    for (int i = 0; i < 12; ++i)
        equal << (i % 2 ? bField(i * 10, 0, 10) : eField(i * 10, 0, 10));
    c.add(QStringLiteral("gleiche-z-werte"), fileOf(equal), "ok");
}

// Electric records that end inside their extension: a frequency and no
// phase, in every value type the reader takes; each converts to JSON and
// back to the same file when the frequency is a double.
void addPartialExtensions(Corpus &c)
{
    const QList<QPair<QString, QByteArray>> frequencies { { QStringLiteral("50"), d(50) },
        { QStringLiteral("0"), d(0) }, { QStringLiteral("minus"), d(-1e6) },
        { QStringLiteral("1e30"), d(1e30) }, { QStringLiteral("winzig"), d(4.9e-324) } };
    for (const auto &[name, value] : frequencies) {
        QList<QByteArray> e = eField(50, -50, 10);
        e << value;
        c.add(QStringLiteral("sieben-elemente-%1").arg(name),
            fileOf({ sceneElements(), probeElements(), e, plate(205, -5, 10.2) }), "ok");
    }
    for (const QByteArray &value : { i32(50), b(true), element(4, raw(qint64(7))) }) {
        QList<QByteArray> e = eField(50, -50, 10);
        e << value;
        c.add(QStringLiteral("sieben-elemente-typ-%1").arg(quint32(value.at(3))),
            fileOf({ sceneElements(), probeElements(), e }), "accepted");
    }
}

// The beam's record: a valid one round-trips; values beyond the editor's
// bounds or of another type are refused with a reason, a later version's
// extra elements skipped.
void addBeams(Corpus &c)
{
    const auto beam = [](QByteArray particles, QByteArray speed, QByteArray angle,
                          QByteArray share) {
        return QList<QByteArray> { i32(65794), i32(1), particles, speed, angle,
            d(3.6516643172072545e-26), d(1.602176634e-19), share };
    };
    const auto with = [&](const QList<QByteArray> &b) {
        return fileOf({ sceneElements(), probeElements(), bField(50, -50, 10),
            plate(205, -5, 10.2), b });
    };
    c.add(QStringLiteral("strahl"), with(beam(i32(21), d(20), d(2), d(10))), "ok");
    QList<QByteArray> longer = beam(i32(5), d(0), d(0), d(0));
    longer << d(1) << b(true);
    c.add(QStringLiteral("strahl-mit-mehr-elementen"), with(longer), "accepted");
    c.add(QStringLiteral("strahl-tausendundeins"), with(beam(i32(1001), d(0), d(0), d(0))),
        "refused");
    c.add(QStringLiteral("strahl-null-teilchen"), with(beam(i32(0), d(0), d(0), d(0))), "refused");
    c.add(QStringLiteral("strahl-nan"),
        with(beam(i32(3), d(std::numeric_limits<double>::quiet_NaN()), d(0), d(0))), "refused");
    c.add(QStringLiteral("strahl-anteil-200"), with(beam(i32(3), d(0), d(0), d(200))), "refused");
    c.add(QStringLiteral("strahl-punkt"), with(beam(i32(3), pt(1, 2), d(0), d(0))), "refused");
    c.add(QStringLiteral("strahl-zahl-als-double"), with(beam(d(3), d(0), d(0), d(0))),
        "refused");
}

// The measurement series' record after the fields: one as vemo writes it
// (read and converted back to the same bytes), each element forged in turn
// (refused with a reason), and a later version's with a choice unknown here
// (skipped, the arrangement read).
QList<QByteArray> series(int varied = 7, int region = 1, int count = 9, int version = 1)
{
    return { i32(65793), i32(version), i32(varied), i32(region), d(1e-3), d(2e-3), i32(count),
        b(true), i32(0), i32(-1), i32(3), b(false) };
}

void addSeriesRecords(Corpus &c)
{
    const QList<QByteArray> e = eField(50, -50, 10);
    const QList<QByteArray> m = bField(50, -50, 10.1);
    c.add(QStringLiteral("messreihe"), fileOf({ sceneElements(), probeElements(), e, m, series() }),
        "ok");
    const struct
    {
        const char *name;
        QList<QByteArray> record;
    } forged[] = {
        { "messreihe-1001-werte", series(7, 1, 1001) },
        { "messreihe-ein-wert", series(7, 1, 1) },
        { "messreihe-unbekannte-groesse", series(99) },
        { "messreihe-feld-3-von-2", series(7, 2) },
        { "messreihe-version-0", series(7, 1, 9, 0) },
        { "messreihe-zu-kurz", series().mid(0, 6) },
    };
    for (const auto &f : forged)
        c.add(QLatin1String(f.name), fileOf({ sceneElements(), probeElements(), e, m, f.record }),
            "refused");
    QList<QByteArray> doubleCount = series();
    doubleCount[6] = d(9);
    c.add(QStringLiteral("messreihe-anzahl-double"),
        fileOf({ sceneElements(), probeElements(), e, m, doubleCount }), "refused");
    QList<QByteArray> inf = series();
    inf[4] = d(std::numeric_limits<double>::infinity());
    c.add(QStringLiteral("messreihe-von-unendlich"),
        fileOf({ sceneElements(), probeElements(), e, m, inf }), "refused");
    c.add(QStringLiteral("messreihe-spaetere-version"),
        fileOf({ sceneElements(), probeElements(), e, m, series(99, 1, 9, 2) << d(5) }),
        "accepted");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: hostile_corpus ORDNER\n");
        return 2;
    }
    Corpus corpus(QString::fromLocal8Bit(argv[1]));
    if (!corpus.open()) {
        std::fprintf(stderr, "hostile_corpus: %s ist nicht beschreibbar\n", argv[1]);
        return 1;
    }
    addValidTruncations(corpus);
    addForgedCounts(corpus);
    addForeignTypes(corpus);
    addSpecialNumbers(corpus);
    addSizes(corpus);
    addBeams(corpus);
    addPartialExtensions(corpus);
    addSeriesRecords(corpus);
    return corpus.ok() ? 0 : 1;
}
