#pragma once

// Pages drawn with QPainter directly, the yardstick the engine's rendering is measured against:
// A4 pages without margins at a resolution, in the face the engine takes for "宋体" at 12
// design pixels.

#include <QFont>
#include <QPainter>
#include <QPdfWriter>

struct DirectPdf {
    DirectPdf(const QString& file, int dpi) : writer(file), scale(dpi / 96.0) {
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter.begin(&writer);
        QFont font(QStringLiteral("AR PL UMing CN"));
        font.setPixelSize(qRound(12 * scale));
        painter.setFont(font);
    }

    QPdfWriter writer;
    QPainter painter;
    double scale;
};
