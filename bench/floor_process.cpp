// The minimal loop as a plain process of its own: reads the plain numbers
// that bench_floor_dump wrote for an arrangement file, runs the flight once
// with the reference floor (minimal_loop.*) into freshly reserved arrays,
// with what vemo-cli's run reads off the points besides (the path length,
// which sets the animation's duration, and the largest distance from the
// start line; summed in the loop as the program does), and prints the
// number of points, the end point and those two. vemo-cli draws no path,
// so neither does this. bench/run-process.sh times the two whole processes
// side by side.
//   bench_floor_process FILE.floor

#include "minimal_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool readDoubles(std::FILE *f, double *out, int n)
{
    char word[64];
    for (int i = 0; i < n; ++i) {
        if (std::fscanf(f, "%63s", word) != 1)
            return false;
        out[i] = std::strtod(word, nullptr);
    }
    return true;
}

bool readMapAndRect(std::FILE *f, QTransform &t, QRectF &r)
{
    double v[13];
    if (!readDoubles(f, v, 13))
        return false;
    t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    r = QRectF(v[9], v[10], v[11], v[12]);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_floor_process FILE.floor\n");
        return 2;
    }
    std::FILE *f = std::fopen(argv[1], "r");
    char word[64];
    if (!f || std::fscanf(f, "%63s 1 %63s", word, word) != 2 || std::strcmp(word, "inputs") != 0) {
        std::fprintf(stderr, "bench_floor_process: cannot read %s\n", argv[1]);
        return 1;
    }
    double v[5];
    Integration::PathInputs in;
    double restMass = 0;
    int adaptive = 0;
    int method = 0;
    double w[3];
    if (!readDoubles(f, v, 5) || std::fscanf(f, "%d", &in.steps) != 1 || !readDoubles(f, w, 2)
        || std::fscanf(f, "%d", &adaptive) != 1 || !readDoubles(f, w + 2, 1)
        || !readDoubles(f, &restMass, 1) || std::fscanf(f, "%d", &method) != 1) {
        std::fprintf(stderr, "bench_floor_process: bad inputs\n");
        return 1;
    }
    in.start = QPointF(v[0], v[1]);
    in.startSpeedX = v[2];
    in.startSpeedY = v[3];
    in.timePerStep = v[4];
    in.meterPerPx = w[0];
    in.charge = w[1];
    in.adaptiveStepControl = adaptive != 0;
    in.adaptiveStepLength = w[2];

    Integration::FieldSnapshot snapshot;
    while (std::fscanf(f, "%63s", word) == 1) {
        QTransform t;
        QRectF r;
        if (!readMapAndRect(f, t, r))
            return 1;
        if (word[0] == 'E') {
            double power = 0;
            int rotation = 0;
            if (!readDoubles(f, &power, 1) || std::fscanf(f, "%d", &rotation) != 1)
                return 1;
            snapshot.eFields.append(Integration::makeEFieldSample(t, r, power, rotation));
        } else if (word[0] == 'B') {
            double flux = 0;
            int into = 0;
            if (!readDoubles(f, &flux, 1) || std::fscanf(f, "%d", &into) != 1)
                return 1;
            snapshot.bFields.append(Integration::makeBFieldSample(t, r, flux, into != 0));
        } else if (word[0] == 'S') {
            int count = 0;
            if (std::fscanf(f, "%d", &count) != 1)
                return 1;
            QPainterPath shape;
            for (int i = 0; i < count; ++i) {
                int type = 0;
                double xy[2];
                if (std::fscanf(f, "%d", &type) != 1 || !readDoubles(f, xy, 2))
                    return 1;
                if (type == QPainterPath::MoveToElement)
                    shape.moveTo(xy[0], xy[1]);
                else
                    shape.lineTo(xy[0], xy[1]);
            }
            snapshot.stoppers.append(Integration::makeStopperSample(t, r, shape));
        } else {
            return 1;
        }
    }
    std::fclose(f);

    const Floor::Arrangement plain = Floor::plainArrangement(snapshot);
    Floor::Record record;
    record.reserve(in.steps);
    if (method == 1) {
        Exact::PathInputs exact;
        exact.start = in.start;
        exact.startSpeedX = in.startSpeedX;
        exact.startSpeedY = in.startSpeedY;
        exact.timePerStep = in.timePerStep;
        exact.steps = in.steps;
        exact.particle = { restMass, in.charge, in.meterPerPx };
        exact.adaptiveStepControl = in.adaptiveStepControl;
        exact.adaptiveStepLength = in.adaptiveStepLength;
        Floor::exactPath(exact, plain, record, false);
    } else {
        Floor::describedPath(in, restMass, plain, record, false);
    }
    const size_t last = size_t(record.n - 1);
    // The method "genau" keeps no tally (as the program's): one pass then.
    double length = record.length;
    double maxCross = record.maxCross;
    if (method == 1) {
        for (size_t i = 1; i <= last; ++i) {
            const double dx = record.x[i] - record.x[i - 1];
            const double dy = record.y[i] - record.y[i - 1];
            length += std::sqrt(dx * dx + dy * dy);
            maxCross = std::max(maxCross,
                std::abs(in.startSpeedX * (record.y[i] - in.start.y())
                    - in.startSpeedY * (record.x[i] - in.start.x())));
        }
    }
    const double v0 = std::hypot(in.startSpeedX, in.startSpeedY);
    std::printf("points: %lld\nend: x: %g px, y: %g px\nlength: %g px, deflection: %g px\n",
        static_cast<long long>(record.n), record.x[last], record.y[last], length,
        v0 > 0 ? maxCross / v0 : 0.0);
    return 0;
}
