#include "core/SavedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "core/SystemPaths.h"

namespace tavrel {

namespace {

// QSaveFile writes into a scratch file named after the file with a dot and six random letters
// or digits appended, then renames it over the file.
void removeScratchFilesOf(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const QRegularExpression scratch(QLatin1Char('^') + QRegularExpression::escape(file.fileName()) +
                                     QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList candidates = folder.entryList({file.fileName() + QStringLiteral(".*")},
                                                    QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System);
    for (const QString &name : candidates)
        if (scratch.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

} // namespace

bool rewriteFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void removeRewriteLeftovers()
{
    for (const StoredFile &stored : kStoredFiles)
        removeScratchFilesOf(systemPath(stored.path));
}

} // namespace tavrel
