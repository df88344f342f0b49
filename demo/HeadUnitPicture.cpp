/*
 * Reads a picture from a file URL or path and paints it centred in the item. setSource() decodes
 * the file at once and keeps the image for every later paint(), so setting the same source again
 * does not reread a changed file.
 */
#include "HeadUnitPicture.h"

#include <QPainter>
#include <QtQml>

HeadUnitPicture::HeadUnitPicture(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void HeadUnitPicture::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    const QString path = source.isLocalFile() ? source.toLocalFile() : source.toString();
    m_image = path.isEmpty() ? QImage() : QImage(path);
    if (!path.isEmpty() && m_image.isNull())
        qWarning("head unit: %s is not a picture that can be read", qPrintable(path));
    emit sourceChanged();
    update();
}

void HeadUnitPicture::paint(QPainter *painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    // A 100x50 picture in a 200x200 item becomes 200x100, drawn from y = 50.
    const QSizeF size = QSizeF(m_image.size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF box(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(box, m_image);
}

void HeadUnitPicture::registerType()
{
    qmlRegisterType<HeadUnitPicture>("HeadUnit", 1, 0, "PictureItem");
}
