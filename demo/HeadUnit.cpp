/*
 * Turns the byte messages the control library sends to its host into QML properties, and sends the
 * host's own messages back. observe() receives a raw message, copies it and posts it to this
 * object's thread, where a handler decodes fields at fixed offsets, stores them and emits the
 * change signal. sendVin() and sendLanguage() go the other way, injecting bytes and then letting
 * queued work run. picture() stands apart: it maps image names to file URLs and touches no message
 * state.
 */
#include "HeadUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QUrl>
#include <QTextCodec>
#include <QVariantMap>

#include <cstdio>
#include <cstring>

#include "InteractionSim.h"

namespace {

// Builds the number from little-endian bytes, so neither alignment nor the machine's byte order
// matters: 2C 01 00 00 gives 300. The step through quint8 keeps a byte of 0x80 or more from being
// sign-extended over the higher ones. The caller must have checked that four bytes follow
// `offset`.
qint32 readInt(const QByteArray &b, int offset)
{
    quint32 v = 0;
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(b[offset + i])) << (8 * i);
    return qint32(v);
}

// A NUL-padded field, read up to its size.
QByteArray readField(const QByteArray &b, int offset, int size)
{
    const QByteArray f = b.mid(offset, size);
    // Text that fills the whole field has no NUL, and then every byte of the field counts.
    const int end = f.indexOf('\0');
    return end < 0 ? f : f.left(end);
}

} // namespace

HeadUnit::HeadUnit(QObject *parent) : QObject(parent)
{
    interactionsim::setObserver(&HeadUnit::observe, this);
}

HeadUnit::~HeadUnit()
{
    interactionsim::setObserver(nullptr, nullptr);
}

void HeadUnit::observe(int id, const std::string &bytes, void *self)
{
    auto *unit = static_cast<HeadUnit *>(self);
    // `bytes` is only a reference for the duration of this call, while the handler runs later, so
    // it needs its own copy.
    const QByteArray copy(bytes.data(), int(bytes.size()));
    // With `unit` as context the handler runs on its thread, and a handler still queued when the
    // unit is destroyed is dropped.
    QMetaObject::invokeMethod(unit, [unit, id, copy] {
        if (id == 65)
            unit->onHomeAppList(copy);
        else if (id == 57)
            unit->onLinkVersion(copy);
    }, Qt::QueuedConnection);
}

void HeadUnit::onHomeAppList(const QByteArray &b)
{
    // The sizes fit together: 108 + 8 * 232 = 1964. The exact size check below is what keeps the
    // fixed offsets of all eight slots inside the message.
    constexpr int kSize = 1964, kEntries = 108, kEntrySize = 232, kSlots = 8;
    if (b.size() != kSize) {
        std::printf("[host] home application list of %d bytes ignored\n", b.size());
        return;
    }
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    // The count comes from the message, so it is held to the slots that exist; 9 would read past
    // the end.
    const int count = qBound(0, int(readInt(b, 0)), kSlots);
    m_linkConnected = readInt(b, 4) != 0;
    m_iconFolder = QString::fromLatin1(readField(b, 8, 100));
    m_apps.clear();
    for (int i = 0; i < count; ++i) {
        const int at = kEntries + i * kEntrySize;
        QVariantMap app;
        // The texts take 15 + 11 + 100 + 100 = 226 bytes of an entry; the number starts at 228, a
        // multiple of four.
        app[QStringLiteral("id")] = readInt(b, at + 228);
        app[QStringLiteral("name")] = QString::fromLatin1(readField(b, at, 15));
        const QByteArray chinese = readField(b, at + 15, 11);
        // codecForName() returns null where Qt has no GBK codec; the name then shows as one
        // Latin-1 character per byte.
        app[QStringLiteral("chineseName")] = gbk ? gbk->toUnicode(chinese) : QString::fromLatin1(chinese);
        app[QStringLiteral("icon")] = QString::fromLatin1(readField(b, at + 26, 100));
        app[QStringLiteral("pressedIcon")] = QString::fromLatin1(readField(b, at + 126, 100));
        m_apps.append(app);
        std::printf("[host] home app %d: %s %s\n", app[QStringLiteral("id")].toInt(),
                    qPrintable(app[QStringLiteral("name")].toString()),
                    app[QStringLiteral("chineseName")].toString().toUtf8().constData());
    }
    std::printf("[host] home application list: %d apps, link %s\n", count,
                m_linkConnected ? "connected" : "not connected");
    std::fflush(stdout);
    emit homeChanged();
}

void HeadUnit::onLinkVersion(const QByteArray &b)
{
    m_linkVersion = QString::fromLatin1(readField(b, 0, 64));
    std::printf("[host] link version: \"%s\"\n", qPrintable(m_linkVersion));
    std::fflush(stdout);
    emit linkVersionChanged();
}

void HeadUnit::sendVin(const QString &vin)
{
    const QByteArray bytes = vin.toLatin1();
    interactionsim::inject(73, std::string(bytes.constData(), size_t(bytes.size())));
    interactionsim::waitDelivered();
    // The controller takes the VIN on its own thread, right after this call returns.
    QMetaObject::invokeMethod(this, [this, vin] {
        m_vin = vin;
        std::printf("[host] sent VIN %s\n", qPrintable(vin));
        std::fflush(stdout);
        emit vinChanged();
    }, Qt::QueuedConnection);
}

QString HeadUnit::keptVin() const
{
    constexpr int kVinBytes = 15;
    // Cut after the conversion, so that the limit counts bytes as sendVin() sends them: a VIN of
    // 17 characters loses its last two.
    return QString::fromLatin1(m_vin.toLatin1().left(kVinBytes));
}

void HeadUnit::sendLanguage(int languageType)
{
    std::string bytes(4, '\0');
    // The reverse of readInt(): lowest byte first, so 1 is sent as 01 00 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[size_t(i)] = char(quint32(languageType) >> (8 * i));
    interactionsim::inject(52, bytes);
    interactionsim::waitDelivered();
    // The library changes the language on the controller's thread, which is this one.
    QCoreApplication::sendPostedEvents();
    std::printf("[host] sent language type %d\n", languageType);
    std::fflush(stdout);
}

QString HeadUnit::picture(const QString &imageName) const
{
    if (imageName.isEmpty())
        return QString();
    // The name's folder is the installation folder's "images/", reached from the screens'
    // folders ("../", "../../") or by its full path; what follows stays inside it.
    static const QRegularExpression kName(QStringLiteral("^(?:/usr/bin/qml_link/|(?:\\.\\./)*)(images/.+)$"));
    // Both "../../images/a.png" and "/usr/bin/qml_link/images/a.png" leave "images/a.png" here.
    const QRegularExpressionMatch match = kName.match(imageName);
    const QString inFolder = match.hasMatch() ? match.captured(1) : QString();
    // A name must already be in its cleaned form: "images/../a.png" cleans to "a.png", differs and
    // is refused. So is a name with ".." anywhere in it.
    const QString clean = QDir::cleanPath(inFolder);
    if (inFolder.isEmpty() || clean != inFolder || clean.contains(QLatin1String(".."))) {
        qWarning("head unit: the image name \"%s\" is not a picture of the installation folder", qPrintable(imageName));
        return QString();
    }
    QString folder = QStringLiteral("/usr/bin/qml_link/");
    if (qEnvironmentVariableIsSet("TAVREL_ROOT"))
        folder = qEnvironmentVariable("TAVREL_ROOT") + folder;
    const QString path = folder + clean;
    if (!QFileInfo(path).isFile()) {
        qWarning("head unit: no picture %s for the image name \"%s\"", qPrintable(path), qPrintable(imageName));
        return QString();
    }
    return QUrl::fromLocalFile(path).toString();
}
