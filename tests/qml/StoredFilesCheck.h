// The check that every stored file of the library (tavrel::kStoredFiles) reads back after a
// restart as the run before left it. Each file is read back through the controller as the
// screens read it (its load call, then its model's rows; or its bytes when no screen shows it).
// A run given TAVREL_STORED_FILES_RECORD writes, as it ends, what each file reads back into
// that file; the next run, given the same file as TAVREL_STORED_FILES_RECORDED, compares
// (tests/qml/restart/tst_restart.qml).
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class StoredFilesCheck : public QObject
{
    Q_OBJECT
public:
    explicit StoredFilesCheck(QObject *control, QObject *parent = nullptr);

    // The fixed paths of the stored files, in the table's order.
    Q_INVOKABLE QVariantList paths() const;
    // What the file at `path` reads back now: the rows of the model that shows it (cells joined
    // by "|"), or the lines of its bytes; empty when it cannot be read.
    Q_INVOKABLE QVariantList readBack(const QString &path) const;
    // What the run before recorded for `path`: { written: the file existed as that run ended,
    // shown: what it read back then }.
    Q_INVOKABLE QVariantMap recorded(const QString &path) const;

    // Writes what every stored file reads back now into `recordFile`; false when it cannot.
    bool record(const QString &recordFile) const;

private:
    QObject *m_control;
};
