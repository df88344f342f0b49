// QML display item "TavrelImageViewer2": draws the vehicle identification number as a QR code.
#pragma once

#include <QImageReader>
#include <QString>

#include "display/TavrelPaintedItem.h"

// VIN shown by every CTavrelImage2, NUL-terminated, at most 22 bytes. Written and read on the
// controller's (GUI) thread only.
extern char acImageVINID[23];

class CTavrelImage2 : public CTavrelPaintedItem
{
    Q_OBJECT

public:
    static constexpr int ItemSize = 284;
    static constexpr unsigned MaxVinLength = sizeof acImageVINID - 1;

    explicit CTavrelImage2(QQuickItem *parent = nullptr);

    // Stores the first `len` bytes of `src`, at most 22, as the VIN; a null `src` does nothing.
    // No repaint is requested.
    void setVINID(char *src, unsigned int len);
    void paint(QPainter *painter) override;

public slots:
    void error_slot(QImageReader::ImageReaderError error);
};
