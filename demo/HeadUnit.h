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
    // The VIN as the library keeps and encodes it: the first 15 bytes of message 73.
    Q_PROPERTY(QString keptVin READ keptVin NOTIFY vinChanged)

public:
    explicit HeadUnit(QObject *parent = nullptr);
    ~HeadUnit() override;

    QVariantList apps() const { return m_apps; }
    bool linkConnected() const { return m_linkConnected; }
    QString iconFolder() const { return m_iconFolder; }
    QString linkVersion() const { return m_linkVersion; }
    QString vin() const { return m_vin; }
    QString keptVin() const;

    // Sends message 73 with the vehicle identification number, as the host does.
    Q_INVOKABLE void sendVin(const QString &vin);
    // Sends message 52, the language type (0 English, 1 Chinese), as the host does when the
    // driver changes the language; returns once the library has taken it.
    Q_INVOKABLE void sendLanguage(int languageType);

    // The picture of an image name the library hands to QML ("../images/Tavrel/...png",
    // "/usr/bin/qml_link/images/...png", a home icon folder and file): a file URL into the
    // installation folder's "images/" ("$TAVREL_ROOT/usr/bin/qml_link/images/..." under a head-unit
    // folder). An empty name gives ""; a name outside "images/" or a picture that is not there
    // gives "" and a warning, so that a missing picture fails the tour.
    Q_INVOKABLE QString picture(const QString &imageName) const;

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
