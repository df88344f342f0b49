// QML display item "TavrelImageViewer": shows a raw 400 x 480 RGB 5-6-5 picture that the phone
// delivers in memory (junction views).
#pragma once

#include <QImageReader>
#include <QString>

#include "display/TavrelPaintedItem.h"

// Pixel buffer shown by every CTavrelImage: 400 x 480 pixels, rows of 800 bytes, 384000 bytes.
// Owned by whoever set it and not copied; it must stay valid while it is shown. Written and read
// on the controller's (GUI) thread only.
extern char *pcImageBuffer;

class CTavrelImage : public CTavrelPaintedItem
{
    Q_OBJECT

public:
    static constexpr int ImageWidth = 400;
    static constexpr int ImageHeight = 480;
    static constexpr int BytesPerLine = ImageWidth * 2;
    static constexpr int BufferSize = BytesPerLine * ImageHeight;

    explicit CTavrelImage(QQuickItem *parent = nullptr);

    // A non-null buffer becomes the shown buffer (no copy, no repaint request).
    void setImage(char *buffer);
    void paint(QPainter *painter) override;

public slots:
    void error_slot(QImageReader::ImageReaderError error);
};
