// The display items' paint() beside the plainest QPainter calls that draw the same picture,
// on the kind of image the scene graph gives a painted item (ARGB32 premultiplied).
#include <QImage>
#include <QPainter>

#include <cstring>
#include <vector>

#include <qrencode.h>

#include "BenchMain.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"

namespace {

const char kVin[] = "LSVAU2180N2183294";

// ---- QR code of the VIN: CTavrelImage2 against its modules filled one by one ----

void qrProduct(benchmark::State &state)
{
    CTavrelImage2 item;
    item.setVINID(const_cast<char *>(kVin), sizeof kVin - 1);
    QImage target(CTavrelImage2::ItemSize, CTavrelImage2::ItemSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        item.paint(&painter);
    }
    tavrelbench::keep(target.constBits());
}
BENCHMARK(qrProduct)->Name("qr_paint/product");

void qrFloor(benchmark::State &state)
{
    // The same modules the item draws (the same encoder settings), precomputed.
    QRcode *code = QRcode_encodeString(kVin, 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    const int width = code->width;
    std::vector<unsigned char> modules(code->data, code->data + width * width);
    QRcode_free(code);
    const double module = double(CTavrelImage2::ItemSize) / width;
    QImage target(CTavrelImage2::ItemSize, CTavrelImage2::ItemSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.fillRect(QRectF(0, 0, CTavrelImage2::ItemSize, CTavrelImage2::ItemSize), Qt::white);
        for (int i = 0; i < width; ++i)
            for (int j = 0; j < width; ++j)
                if (modules[i * width + j] & 0x01)
                    painter.fillRect(QRectF(j * module, i * module, module, module), Qt::black);
    }
    tavrelbench::keep(target.constBits());
}
BENCHMARK(qrFloor)->Name("qr_paint/floor");

// ---- junction view: CTavrelImage against drawImage of the same pixels ----

std::vector<char> junctionPixels()
{
    std::vector<char> pixels(CTavrelImage::BufferSize);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<char>(i * 7 + i / 800);
    return pixels;
}

void junctionProduct(benchmark::State &state)
{
    std::vector<char> pixels = junctionPixels();
    CTavrelImage item;
    item.setImage(pixels.data());
    QImage target(CTavrelImage::ImageWidth, CTavrelImage::ImageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        item.paint(&painter);
    }
    tavrelbench::keep(target.constBits());
}
BENCHMARK(junctionProduct)->Name("junction_paint/product");

void junctionFloor(benchmark::State &state)
{
    std::vector<char> pixels = junctionPixels();
    QImage target(CTavrelImage::ImageWidth, CTavrelImage::ImageHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&target);
        const QImage image(reinterpret_cast<const uchar *>(pixels.data()), CTavrelImage::ImageWidth,
                           CTavrelImage::ImageHeight, CTavrelImage::BytesPerLine, QImage::Format_RGB16);
        painter.drawImage(QPointF(0, 0), image);
    }
    tavrelbench::keep(target.constBits());
}
BENCHMARK(junctionFloor)->Name("junction_paint/floor");

} // namespace
