// Base of the two display items: a painted Qt Quick item with a `text` property. Setting the
// text repaints the whole item; that is how QML makes an item show content that changed
// without a new value of its own (a new picture in the shared buffer, a new VIN).
#pragma once

#include <QQuickPaintedItem>
#include <QString>

class CTavrelPaintedItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit CTavrelPaintedItem(QQuickItem *parent = nullptr) : QQuickPaintedItem(parent) {}

    QString text() const { return qsText; }
    // Stores the text, emits textChanged() and repaints the whole item.
    void setText(QString text)
    {
        qsText = text;
        emit textChanged();
        update();
    }

signals:
    void textChanged();

protected:
    QString qsText;
};
