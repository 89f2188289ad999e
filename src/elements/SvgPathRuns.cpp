#include "elements/SvgPathRuns.h"

#include <QByteArrayView>
#include <optional>

namespace vevezo {

namespace {

// The most paths joined into one, far below what the renderer's path reader takes.
constexpr int kMostJoined = 1000;

// A line holding one stroked path: its outline and its other attributes.
struct StrokedPath {
    QByteArrayView outline;
    QByteArrayView attributes;
};

std::optional<StrokedPath> StrokedPathOf(QByteArrayView line) {
    static constexpr QByteArrayView kOpen("<path d=\"M");
    static constexpr QByteArrayView kClose("/>");
    if (!line.startsWith(kOpen) || !line.endsWith(kClose)) {
        return std::nullopt;
    }
    const qsizetype end = line.indexOf('"', kOpen.size());
    if (end < 0) {
        return std::nullopt;
    }
    const QByteArrayView attributes = line.sliced(end + 1);
    // Only strokes of full opacity, whose overlaps paint alike however they are grouped.
    if (!attributes.contains(QByteArrayView("fill=\"none\"")) ||
        attributes.contains(QByteArrayView("opacity")) || attributes.contains('<')) {
        return std::nullopt;
    }
    return StrokedPath{line.sliced(9, end - 9), attributes};
}

} // namespace

QByteArray WithPathRunsJoined(const QByteArray& svg) {
    QByteArray joined;
    joined.reserve(svg.size());
    QByteArrayView runAttributes; // of the run being joined; empty: none
    int runLength = 0;
    const auto endRun = [&] {
        if (!runAttributes.isEmpty()) {
            joined.append('"').append(runAttributes).append('\n');
            runAttributes = {};
        }
    };
    const QByteArrayView text(svg);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype newline = text.indexOf('\n', at);
        const qsizetype next = newline < 0 ? text.size() : newline + 1;
        const QByteArrayView line = text.sliced(at, (newline < 0 ? text.size() : newline) - at);
        const std::optional<StrokedPath> path = StrokedPathOf(line);
        if (path && path->attributes == runAttributes && runLength < kMostJoined) {
            joined.append(' ').append(path->outline);
            ++runLength;
        } else {
            endRun();
            if (path) {
                joined.append("<path d=\"").append(path->outline);
                runAttributes = path->attributes;
                runLength = 1;
            } else {
                joined.append(text.sliced(at, next - at));
            }
        }
        at = next;
    }
    endRun();
    return joined;
}

} // namespace vevezo
