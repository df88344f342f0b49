/*
 * Paints one picture buffer shared by all items; setImage only swaps the pointer, so a new picture
 * appears at the next paint.
 */
#include "display/TavrelImage.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

char *pcImageBuffer = nullptr;

CTavrelImage::CTavrelImage(QQuickItem *parent) : CTavrelPaintedItem(parent)
{
    setWidth(ImageWidth);
    setHeight(ImageHeight);
}

void CTavrelImage::setImage(char *buffer)
{
    // Null keeps the previous picture; it does not clear the display.
    if (!buffer) {
        qDebug() << "CTavrelImage::setImage view buffer is NULL";
        return;
    }
    pcImageBuffer = buffer;
}

void CTavrelImage::paint(QPainter *painter)
{
    if (!pcImageBuffer || !painter)
        return;
    // QImage wraps the buffer without copying it, so all 384000 bytes must stay readable until
    // drawImage returns.
    const QImage image(reinterpret_cast<const uchar *>(pcImageBuffer), ImageWidth, ImageHeight,
                       BytesPerLine, QImage::Format_RGB16);
    painter->drawImage(QPointF(0, 0), image);
}

void CTavrelImage::error_slot(QImageReader::ImageReaderError)
{
    qDebug() << "CTavrelImage::error_slot";
}
