// Pictures made to cost: small files declaring large sizes, metafiles of many records, Windows
// metafiles declaring many object slots. Each is read in a process of its own through the plain
// C entry, printing whether it read, in what time and peak memory, and how long its binary text
// is.
#include "ChildRun.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <string>
#include <vevezo.h>
#include <vevezo/Runtime.h>

namespace {

constexpr const char* kResultFile = "/tmp/vevezo-hostile-pictures";

void Append32(QByteArray& bytes, quint32 value) {
    char le[4];
    qToLittleEndian(value, le);
    bytes.append(le, 4);
}

void Append16(QByteArray& bytes, quint16 value) {
    char le[2];
    qToLittleEndian(value, le);
    bytes.append(le, 2);
}

// An enhanced metafile of 10 x 10 cm drawing `lines` lines from one point.
QByteArray LinesEmf(int lines) {
    QByteArray records;
    const auto record = [&records](quint32 type, std::initializer_list<quint32> values) {
        Append32(records, type);
        Append32(records, static_cast<quint32>(8 + 4 * values.size()));
        for (const quint32 v : values) {
            Append32(records, v);
        }
    };
    record(27, {100, 100}); // move to
    for (int i = 0; i < lines; ++i) {
        record(54, {static_cast<quint32>(100 + i % 900), static_cast<quint32>(100 + i % 700)});
    }
    record(14, {0, 16, 20}); // end
    QByteArray header;
    Append32(header, 1);
    Append32(header, 88);
    for (const quint32 v : {0u, 0u, 999u, 999u, 0u, 0u, 9999u, 9999u, 0x464D4520u, 0x10000u}) {
        Append32(header, v);
    }
    Append32(header, static_cast<quint32>(88 + records.size()));
    Append32(header, static_cast<quint32>(lines + 3));
    Append32(header, 1); // handles, reserved
    for (const quint32 v : {0u, 0u, 0u, 1000u, 1000u, 264u, 264u}) {
        Append32(header, v);
    }
    return header + records;
}

// A placeable Windows metafile whose header declares 65,535 object slots, with `pens` pens.
QByteArray PensWmf(int pens) {
    QByteArray body;
    for (int i = 0; i < pens; ++i) {
        Append32(body, 8);
        for (const quint16 w :
             {quint16(0x02FA), quint16(0), quint16(1), quint16(0), quint16(0), quint16(0)}) {
            Append16(body, w);
        }
    }
    Append32(body, 3);
    Append16(body, 0);
    QByteArray file;
    const quint16 placeable[] = {0xCDD7, 0x9AC6, 0, 0, 0, 1000, 1000, 1000, 0, 0};
    quint16 checksum = 0;
    for (const quint16 w : placeable) {
        Append16(file, w);
        checksum ^= w;
    }
    Append16(file, checksum);
    Append16(file, 1);
    Append16(file, 9);
    Append16(file, 0x0300);
    Append32(file, static_cast<quint32>(9 + body.size() / 2));
    Append16(file, 65535);
    Append32(file, 8);
    Append16(file, 0);
    return file + body;
}

// The one-pixel GIF with its screen at 2304 x 11277: 43 bytes.
QByteArray BigScreenGif() {
    return QByteArray::fromHex("47494638396100090d2c800000000000ffffff21f90401000000002c00000000"
                               "010001000002024401003b");
}

QByteArray Input(const std::string& kind, int count) {
    if (kind == "emf") {
        return LinesEmf(count);
    }
    if (kind == "wmf") {
        return PensWmf(count);
    }
    return BigScreenGif();
}

int Measure(const std::string& kind, int count, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QByteArray bytes = Input(kind, count);
    QElapsedTimer clock;
    clock.start();
    VevezoPicture* picture = VevezoPictureFromBytes(bytes.constData(), bytes.size());
    char* text = nullptr;
    long long textLength = 0;
    if (picture && OlePictureToBinary(picture, &text) == VEVEZO_S_OK) {
        textLength = static_cast<long long>(std::strlen(text));
        VevezoFreeText(text);
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%-4s %9d %11lld %-8s %12lld", kind.c_str(), count,
                static_cast<long long>(bytes.size()), picture ? "read" : "refused", textLength);
    VevezoFreePicture(picture);
    WriteChildResult(kResultFile, seconds, 1);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    vevezo::PrepareHeadlessRuntime();
    if (argc >= 3) {
        return Measure(argv[1], std::atoi(argv[2]), 1, argv);
    }
    std::printf("%-4s %9s %11s %-8s %12s %9s %10s\n", "kind", "count", "bytes", "result",
                "text chars", "seconds", "peak MiB");
    const struct {
        const char* kind;
        int count;
    } runs[] = {{"gif", 1},         {"emf", 10'000}, {"emf", 99'999},
                {"emf", 1'000'000}, {"wmf", 1'000},  {"wmf", 65'534}};
    for (const auto& r : runs) {
        const ChildRun run = RunChild(argv[0], r.kind, r.count, kResultFile);
        std::printf(" %9.2f %10.1f\n", run.seconds, run.mib);
    }
    return 0;
}
