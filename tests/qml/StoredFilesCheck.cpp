/*
 * Reads the stored files back through the control object given to the constructor, and keeps the
 * result as JSON for a later run to compare with. A path is first looked up in
 * tavrel::kStoredFiles, whose row says which method loads the file and which model property shows
 * it. With a model its rows become the lines, and without one the bytes on disk do. Writing a
 * record goes over the whole table with that same read back, so what is recorded and what is
 * compared have one form.
 */
#include "StoredFilesCheck.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>


#include "core/StoredFiles.h"
#include "core/SystemPaths.h"

namespace {

const tavrel::StoredFile *storedFile(const QString &path)
{
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles)
        if (path == QString::fromUtf8(stored.path))
            return &stored;
    return nullptr;
}

QStringList rowsOf(const QAbstractItemModel *model)
{
    QStringList rows;
    const QList<int> roles = model->roleNames().keys();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        // Stops at the first number that is no role: roles 257, 258 and 260 give two cells, as
        // Qt::UserRole is 256.
        for (int role = Qt::UserRole + 1; roles.contains(role); ++role)
            cells << model->data(model->index(r, 0), role).toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty text, which is dropped here; an empty file
    // therefore gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

StoredFilesCheck::StoredFilesCheck(QObject *control, QObject *parent) : QObject(parent), m_control(control) {}

QVariantList StoredFilesCheck::paths() const
{
    QVariantList paths;
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles)
        paths << QString::fromUtf8(stored.path);
    return paths;
}

QVariantList StoredFilesCheck::readBack(const QString &path) const
{
    const tavrel::StoredFile *stored = storedFile(path);
    if (!stored)
        return {};
    // The load call comes before the model is read, since the rows may exist only after it.
    if (stored->loadCall && !QMetaObject::invokeMethod(m_control, stored->loadCall))
        qWarning("stored file %s: the controller has no invokable %s", stored->path, stored->loadCall);
    QStringList lines;
    if (stored->shownBy) {
        const auto *model = qobject_cast<QAbstractItemModel *>(m_control->property(stored->shownBy).value<QObject *>());
        if (!model)
            qWarning("stored file %s: the controller's %s is no model", stored->path, stored->shownBy);
        else
            lines = rowsOf(model);
    } else {
        lines = linesOf(tavrel::systemPath(stored->path));
    }
    return QVariant(lines).toList();
}

QVariantMap StoredFilesCheck::recorded(const QString &path) const
{
    QFile file(qEnvironmentVariable("TAVREL_STORED_FILES_RECORDED"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("no record of the run before (TAVREL_STORED_FILES_RECORDED)");
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(path).toObject().toVariantMap();
}

bool StoredFilesCheck::record(const QString &recordFile) const
{
    QJsonObject all;
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles) {
        const QString path = QString::fromUtf8(stored.path);
        QJsonObject entry;
        // Looked up before the read back, whose load call could otherwise influence the answer.
        entry.insert(QStringLiteral("written"), QFileInfo::exists(tavrel::systemPath(stored.path)));
        entry.insert(QStringLiteral("shown"), QJsonArray::fromVariantList(readBack(path)));
        all.insert(path, entry);
    }
    // QSaveFile replaces the record at commit(), so a failed write leaves an earlier one whole.
    QSaveFile out(recordFile);
    return out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(all).toJson()) >= 0 && out.commit();
}
