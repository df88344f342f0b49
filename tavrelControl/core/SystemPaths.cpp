/*
 * Rebases fixed paths under a root folder read from the environment on each call; an empty value
 * counts as unset.
 */
#include "core/SystemPaths.h"

#include <QDir>

namespace tavrel {

QString systemPath(const char *fixedPath)
{
    const QString path = QString::fromUtf8(fixedPath);
    const QByteArray root = qgetenv("TAVREL_ROOT");
    if (root.isEmpty())
        return path;
    QString relative = path;
    if (relative.startsWith(QLatin1String("./")))
        relative.remove(0, 2);
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // cleanPath drops a trailing slash, so root "/tmp/r/" gives "/tmp/r/var/cache/x".
    return QDir::cleanPath(QString::fromLocal8Bit(root)) + QLatin1Char('/') + relative;
}

} // namespace tavrel
