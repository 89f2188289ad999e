// JPEG files through libjpeg, with an error handler that returns to the caller instead of ending
// the process, and limits on what a file may make it do.
#include "elements/Picture.h"
#include "elements/PictureDecoders.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
// After jpeglib.h: the message codes.
#include <jerror.h>
#include <vector>

namespace vevezo {

namespace {

// Progressive files can ask for any number of passes over the data; real ones use about ten.
constexpr int kMaxScans = 256;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void Escape(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings are not printed; data that ends early is an error rather than a grey tail.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        Escape(info);
    }
}

void OnProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (info->is_decompressor && decompress->input_scan_number > kMaxScans) {
        Escape(info);
    }
}

// CMYK pixels (as Adobe writes them, inverted) to RGB.
void CmykToRgb(const JSAMPLE* cmyk, QRgb* rgb, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        rgb[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Everything libjpeg needs across the jump lives outside the function that jumps.
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    QImage image;
    std::vector<JSAMPLE> row;
    bool decoded = false; // kept here, where a jump back does not lose it
};

bool Decode(Decoding& d, QByteArrayView bytes) {
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    if (!RasterWithinLimits(d.info.image_width, d.info.image_height, bytes.size())) {
        return false;
    }
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    jpeg_start_decompress(&d.info);
    d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                     QImage::Format_RGB32);
    if (d.image.isNull()) {
        return false;
    }
    if (cmyk) {
        d.row.resize(std::size_t(d.info.output_width) * 4);
    }
    while (d.info.output_scanline < d.info.output_height) {
        auto* line = d.image.scanLine(static_cast<int>(d.info.output_scanline));
        JSAMPROW target = cmyk ? d.row.data() : line;
        jpeg_read_scanlines(&d.info, &target, 1);
        if (cmyk) {
            CmykToRgb(d.row.data(), reinterpret_cast<QRgb*>(line), d.info.output_width,
                      d.info.saw_Adobe_marker);
        }
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

} // namespace

std::optional<QImage> DecodeJpeg(QByteArrayView bytes) {
    if (bytes.size() < 4 || static_cast<uchar>(bytes[0]) != 0xFF ||
        static_cast<uchar>(bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    Decoding d;
    d.info.err = jpeg_std_error(&d.errors.base);
    d.errors.base.error_exit = Escape;
    d.errors.base.emit_message = OnMessage;
    d.progress.progress_monitor = OnProgress;
    if (setjmp(d.errors.escape) == 0) {
        jpeg_create_decompress(&d.info);
        d.info.progress = &d.progress;
        d.decoded = Decode(d, bytes);
    }
    jpeg_destroy_decompress(&d.info);
    if (!d.decoded) {
        return std::nullopt;
    }
    return std::move(d.image);
}

} // namespace vevezo
