// What the library told QML during a run of the simulated head unit (tavrel-host --signal-log
// FILE): one line per signal of the controller, with its arguments, in the order emitted; and
// at the end the controller's properties and the rows of every list model it publishes. Two
// runs of the same drive (recorded on the car and replayed on the desk) give the same file.
#pragma once

#include <QFile>
#include <QObject>
#include <QString>

#include <vector>

class SignalLog : public QObject
{
public:
    // Follows every signal of `control` (its own, not QObject's) from now on.
    SignalLog(QObject *control, const QString &path);

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_file.errorString(); }

    // Appends the controller's properties and its models' rows, and closes the file.
    void finish();

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

private:
    void write(const QByteArray &line);
    void logSignal(int signalIndex, void **arguments);

    QObject *m_control;
    QFile m_file;
    std::vector<int> m_signals;   // the controller's method index of each followed signal
};
