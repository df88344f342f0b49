/*
 * Encodes the VIN shared by all instances as a QR code and paints it over the whole item. setVINID
 * fills the buffer; each paint encodes it afresh and frees the code.
 */
#include "TavrelImage2.h"

#include <QDebug>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include <qrencode.h>

char acImageVINID[23] = {};

CTavrelImage2::CTavrelImage2(QQuickItem *parent) : CTavrelPaintedItem(parent)
{
    setWidth(ItemSize);
    setHeight(ItemSize);
}

void CTavrelImage2::setVINID(char *src, unsigned int len)
{
    if (!src)
        return;
    // The last byte is kept for the terminator: a len of 30 copies 22 bytes and puts it at index
    // 22. A len of 0 brings back "No VIN".
    const unsigned n = std::min(len, MaxVinLength);
    std::memcpy(acImageVINID, src, n);
    acImageVINID[n] = '\0';
}

void CTavrelImage2::paint(QPainter *painter)
{
    if (!painter)
        return;
    const char *text = acImageVINID[0] != '\0' ? acImageVINID : "No VIN";
    QRcode *code = QRcode_encodeString(text, 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    if (!code)
        return;

    const int width = std::max(code->width, 1);
    // Version 2, the smallest allowed here, has 25 modules a side, each 284 / 25 = 11.36 wide;
    // longer text can raise the version and shrink them.
    const double module = double(ItemSize) / width;

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawRect(QRectF(0, 0, ItemSize, ItemSize));

    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (int i = 0; i < code->width; ++i) {
        for (int j = 0; j < code->width; ++j) {
            if (code->data[i * code->width + j] & 0x01)
                painter->drawRect(QRectF(j * module, i * module, module, module));
        }
    }
    QRcode_free(code);
}

void CTavrelImage2::error_slot(QImageReader::ImageReaderError)
{
    qDebug() << "CTavrelImage2::error_slot2";
}
