// Helpers shared by the tests.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <string>

class QProcess;

class QAbstractItemModel;
class QObject;

namespace tavreltest {

// A temporary folder that stands for the head unit's file system: TAVREL_ROOT points at it
// while the object lives, so that every fixed path of the product lands inside it.
class TempRoot
{
public:
    TempRoot();
    ~TempRoot();

    QString path() const { return m_dir.path(); }
    // Absolute path of a fixed head-unit path inside the root ("/var/cache/x" -> root/var/cache/x).
    QString file(const QString &fixedPath) const;
    // Writes `content` to a fixed path, creating its folders.
    void write(const QString &fixedPath, const QByteArray &content) const;
    QByteArray read(const QString &fixedPath) const;
    bool exists(const QString &fixedPath) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Runs the event loop until `done` holds or `timeoutMs` passed; returns `done()`.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Runs the event loop for a moment, so that work queued for the controller's thread has run.
void processQueued();

// Path of a file of tests/data or of the tests' build folder.
QString testData(const QString &name);
QString testBuildFile(const QString &name);

// Starts program `name` of the tests' build folder with `arguments`. In a cross build the
// program is an ARM one, started through the emulator that $TAVREL_EMULATOR names.
void startBuiltProgram(QProcess &process, const QString &name, const QStringList &arguments);

// Decodes the QR code in `image` with a real QR reader (zbarimg); empty when none is found.
QString decodeQrCode(const QImage &image);

// What `action` printed on standard output (the product's log lines).
std::string printedBy(const std::function<void()> &action);

// Every row of a list model whose cells are the roles Qt::UserRole + 1 + i, as its cells joined
// by `separator`: `columns` cells, or with -1 one per cell role the model names (from
// Qt::UserRole + 1 on, without a gap). A null model, or an object that is no model, gives the
// one row "<not a list model>", so that a test expecting rows fails instead of crashing.
QStringList modelRows(const QAbstractItemModel *model, const QString &separator, int columns = -1);
QStringList modelRows(const QObject *model, const QString &separator, int columns = -1);

} // namespace tavreltest
