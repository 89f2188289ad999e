#pragma once

#include "canvas/Canvas.h"
#include "canvas/RecordingDevice.h"
#include "pages/EMFPages.h"

#include <QPainter>
#include <QStringList>

// Every text drawn on a page of a page list, in drawing order.
inline QStringList TextsOf(vevezo::TEMFPages& pages, int index, int dpi = 96) {
    RecordingDevice device(QSize(2000, 2000), dpi);
    QPainter painter(&device);
    vevezo::Canvas canvas(painter);
    pages.PaintPage(index, canvas, 0, 0);
    painter.end();
    QStringList texts;
    for (const RecordedOp& op : device.OpsOf(RecordedOp::Text)) {
        texts << op.text;
    }
    return texts;
}
