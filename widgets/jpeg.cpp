// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace {

// Limits against hostile headers: a picture this big is never ours, and a
// progressive file with thousands of tiny scans would take minutes to decode.
constexpr JDIMENSION kMaxSide = 16384;
constexpr unsigned long long kMaxPixels = 64ULL * 1024 * 1024;
constexpr int kMaxScans = 1000;

// libjpeg's default error_exit calls exit(); ours jumps back into decode().
struct Failure {
    jpeg_error_mgr mgr;  // first member: libjpeg's pointer to it is a pointer to us
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void failWith(j_common_ptr cinfo, const char *text)
{
    auto *failure = reinterpret_cast<Failure *>(cinfo->err);
    std::snprintf(failure->message, sizeof failure->message, "%s", text);
    std::longjmp(failure->jump, 1);
}

[[noreturn]] void onError(j_common_ptr cinfo)
{
    auto *failure = reinterpret_cast<Failure *>(cinfo->err);
    cinfo->err->format_message(cinfo, failure->message);
    std::longjmp(failure->jump, 1);
}

// On truncated or damaged data libjpeg only warns and goes on with made-up
// pixels; a half-grey formula is worse than none, so a warning is an error.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        onError(cinfo);
}

void onProgress(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        failWith(cinfo, "JPEG file has too many scans");
}

// Everything libjpeg can fail in runs here, between setjmp and the jumps of
// onError/failWith. No C++ object with a destructor may live in this frame
// (the jump would skip its destructor), which is why the image is the
// caller's and the message a plain buffer.
bool decode(const unsigned char *bytes, unsigned long size, QImage *out,
            char (&message)[JMSG_LENGTH_MAX])
{
    jpeg_decompress_struct cinfo;
    Failure failure;
    jpeg_progress_mgr progress;

    cinfo.err = jpeg_std_error(&failure.mgr);
    failure.mgr.error_exit = onError;
    failure.mgr.emit_message = onMessage;
    failure.message[0] = '\0';
    if (setjmp(failure.jump)) {
        std::memcpy(message, failure.message, sizeof message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = onProgress;
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, bytes, size);
    jpeg_read_header(&cinfo, TRUE);

    QImage::Format format;
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
        cinfo.out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        break;
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo.out_color_space = JCS_RGB;
        format = QImage::Format_RGB888;
        break;
    default:
        failWith(reinterpret_cast<j_common_ptr>(&cinfo),
                 "JPEG colour model is not supported (only grey and RGB)");
    }
    if (cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide ||
        static_cast<unsigned long long>(cinfo.image_width) * cinfo.image_height > kMaxPixels)
        failWith(reinterpret_cast<j_common_ptr>(&cinfo), "JPEG picture is too large");

    jpeg_start_decompress(&cinfo);
    *out =
        QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), format);
    if (out->isNull())
        failWith(reinterpret_cast<j_common_ptr>(&cinfo), "not enough memory for the picture");
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        // A memory source never suspends; guard anyway so a stall cannot loop.
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1)
            failWith(reinterpret_cast<j_common_ptr>(&cinfo), "JPEG decoding stalled");
    }
    // Reads on to the end marker, so data cut after the last row is caught too.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

QImage decodeJpeg(const QByteArray &data, QString *error)
{
    QImage image;
    char message[JMSG_LENGTH_MAX] = {};
    if (data.isEmpty()) {
        std::snprintf(message, sizeof message, "%s", "JPEG data is empty");
    } else if (decode(reinterpret_cast<const unsigned char *>(data.constData()),
                      static_cast<unsigned long>(data.size()), &image, message)) {
        if (error)
            error->clear();
        return image;
    }
    if (error) {
        *error = QString::fromLocal8Bit(message);
        if (error->isEmpty())
            *error = QStringLiteral("JPEG data could not be decoded");
    }
    return QImage();
}
