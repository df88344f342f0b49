// The host's side of the simulated head unit: follows the messages the control library sends
// to the host and sends the host's own messages, and shows them to the head unit's QML.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class HeadUnit : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList apps READ apps NOTIFY homeChanged)
    Q_PROPERTY(bool linkConnected READ linkConnected NOTIFY homeChanged)
    Q_PROPERTY(QString iconFolder READ iconFolder NOTIFY homeChanged)
    Q_PROPERTY(QString linkVersion READ linkVersion NOTIFY linkVersionChanged)
    Q_PROPERTY(QString vin READ vin NOTIFY vinChanged)

public:
    explicit HeadUnit(QObject *parent = nullptr);
    ~HeadUnit() override;

    QVariantList apps() const { return m_apps; }
    bool linkConnected() const { return m_linkConnected; }
    QString iconFolder() const { return m_iconFolder; }
    QString linkVersion() const { return m_linkVersion; }
    QString vin() const { return m_vin; }

    // Sends message 73 with the vehicle identification number, as the host does.
    Q_INVOKABLE void sendVin(const QString &vin);

signals:
    void homeChanged();
    void linkVersionChanged();
    void vinChanged();

private:
    static void observe(int id, const std::string &bytes, void *self);
    void onHomeAppList(const QByteArray &bytes);
    void onLinkVersion(const QByteArray &bytes);

    QVariantList m_apps;
    bool m_linkConnected = false;
    QString m_iconFolder;
    QString m_linkVersion;
    QString m_vin;
};
