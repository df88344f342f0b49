/*
 * Turns an image URL into a file name and a path, both built on the same cut of its UTF-8 bytes.
 */
#include "core/ImageFiles.h"

#include <QByteArray>

#include "core/FixedText.h"
#include "core/SystemPaths.h"

namespace tavrel {

namespace {

constexpr int kPathMaxBytes = 255;

// The name's UTF-8 bytes cut at a NUL and to `maxBytes`, never inside a character.
QByteArray nameBytes(const QString &url, int maxBytes)
{
    QString segment = url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
    // "a/map.png" gives "map", while a segment of exactly four characters, such as ".png", becomes
    // empty.
    if (segment.size() >= 4)
        segment.chop(4);
    QByteArray name = segment.toUtf8();
    const int nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return utf8Prefix(name, static_cast<std::size_t>(maxBytes));
}

} // namespace

QString imageFileName(const QString &url)
{
    return QString::fromUtf8(nameBytes(url, kImageNameMaxBytes));
}

QString imageFolder()
{
    return systemPath("/tmp/");
}

QString imageFilePath(const QString &url)
{
    const QByteArray folder = imageFolder().toUtf8();
    // With the plain "/tmp/" folder, 5 + 250 bytes just fit, so this cut matters for a longer
    // folder.
    return QString::fromUtf8(utf8Prefix(folder + nameBytes(url, kImageNameMaxBytes), kPathMaxBytes));
}

} // namespace tavrel
