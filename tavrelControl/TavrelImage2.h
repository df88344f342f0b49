// QML display item "TavrelImageViewer2": draws the vehicle identification number as a QR code.
#pragma once

#include <QImageReader>
#include <QQuickPaintedItem>
#include <QString>

// VIN shown by every CTavrelImage2, NUL-terminated, at most 22 bytes. Written and read on the
// controller's (GUI) thread only.
extern char acImageVINID[23];

class CTavrelImage2 : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    static constexpr int ItemSize = 284;
    static constexpr unsigned MaxVinLength = sizeof acImageVINID - 1;

    explicit CTavrelImage2(QQuickItem *parent = nullptr);

    // Stores the first `len` bytes of `src`, at most 22, as the VIN; a null `src` does nothing.
    // No repaint is requested.
    void setVINID(char *src, unsigned int len);
    void paint(QPainter *painter) override;

    QString text() const { return qsText; }
    void setText(QString text);

signals:
    void textChanged();

public slots:
    void error_slot(QImageReader::ImageReaderError error);

private:
    QString qsText;
};
