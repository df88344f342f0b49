// A picture file drawn by QPainter, for the head unit's screens (QML type PictureItem of the
// module HeadUnit 1.0, used through qml/Picture.qml). Painted items keep their pixels in their
// own node; Qt Quick's Image keeps its pictures as textures of the software renderer that are
// still held when the process ends, which leak checkers report.
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

class HeadUnitPicture : public QQuickPaintedItem
{
    Q_OBJECT
    // A file URL ("file:///...") or a local path; empty shows nothing.
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // True once the file has been read as a picture.
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)

public:
    explicit HeadUnitPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool ready() const { return !m_image.isNull(); }

    // Scales the picture into the item, keeping its proportions, centred.
    void paint(QPainter *painter) override;

    // Registers PictureItem (module HeadUnit 1.0) for the screens.
    static void registerType();

signals:
    void sourceChanged();

private:
    QUrl m_source;
    QImage m_image;
};
