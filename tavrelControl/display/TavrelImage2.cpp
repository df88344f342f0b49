#include "display/TavrelImage2.h"

#include <QByteArray>
#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <mutex>

#include <qrencode.h>

char acImageVINID[23] = {};

namespace {

// The QR code of a text: its width in modules and a byte per module, row by row, as the
// encoder gives them.
struct QrModules {
    QByteArray text;
    int width = 0;
    QByteArray modules;
};

// Every item shows the one VIN and QML repaints whenever an item's text is written, so the
// modules of the last text encoded are kept and a text is encoded again only when it changed.
// Items may be painted on more than one render thread: the cache is used under its mutex.
std::mutex qrCacheMutex;

const QrModules *qrModules(const char *text)
{
    static QrModules cache;
    if (cache.width > 0 && cache.text == text)
        return &cache;
    QRcode *code = QRcode_encodeString(text, 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    if (!code)
        return nullptr;
    cache.text = text;
    cache.width = code->width;
    cache.modules = QByteArray(reinterpret_cast<const char *>(code->data), code->width * code->width);
    QRcode_free(code);
    return &cache;
}

} // namespace

CTavrelImage2::CTavrelImage2(QQuickItem *parent) : CTavrelPaintedItem(parent)
{
    setWidth(ItemSize);
    setHeight(ItemSize);
}

void CTavrelImage2::setVINID(char *src, unsigned int len)
{
    if (!src)
        return;
    const unsigned n = std::min(len, MaxVinLength);
    std::memcpy(acImageVINID, src, n);
    acImageVINID[n] = '\0';
}

void CTavrelImage2::paint(QPainter *painter)
{
    if (!painter)
        return;
    const char *text = acImageVINID[0] != '\0' ? acImageVINID : "No VIN";
    const std::lock_guard<std::mutex> lock(qrCacheMutex);
    const QrModules *code = qrModules(text);
    if (!code)
        return;

    const int width = std::max(code->width, 1);
    const double module = double(ItemSize) / width;

    // fillRect is the raster engine's plain solid fill. A run of dark modules in a row is one
    // rectangle, which covers exactly the pixels its modules would cover one by one.
    painter->fillRect(QRectF(0, 0, ItemSize, ItemSize), Qt::white);
    for (int i = 0; i < code->width; ++i) {
        const char *row = code->modules.constData() + i * code->width;
        for (int j = 0; j < code->width;) {
            if (!(row[j] & 0x01)) {
                ++j;
                continue;
            }
            const int first = j;
            while (j < code->width && (row[j] & 0x01))
                ++j;
            painter->fillRect(QRectF(first * module, i * module, (j - first) * module, module), Qt::black);
        }
    }
}

void CTavrelImage2::error_slot(QImageReader::ImageReaderError)
{
    qDebug() << "CTavrelImage2::error_slot2";
}
