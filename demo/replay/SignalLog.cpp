/*
 * Writes a controller's signals, then its final properties and models, as lines of text, working
 * from its meta-object and so without knowing its class. The constructor connects each signal to a
 * slot number that no declared method has; an emission comes in through qt_metacall, which turns
 * that number back into an entry of m_signals for logSignal to print. finish() reads the
 * controller, so it must come while that still lives, and it ends the log.
 */
#include "replay/SignalLog.h"

#include <QAbstractItemModel>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVariant>

#include <algorithm>

namespace {

// A newline in the text is written as \n, so that it cannot split an entry over two lines.
QByteArray quoted(const QString &text)
{
    QByteArray out = "\"";
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += '\\';
        if (c == QLatin1Char('\n'))
            out += "\\n";
        else
            out += QString(c).toUtf8();
    }
    return out + '"';
}

QByteArray textOf(const QVariant &v)
{
    switch (v.userType()) {
    case QMetaType::QString: return quoted(v.toString());
    case QMetaType::Bool: return v.toBool() ? "true" : "false";
    case QMetaType::Float:
    // Nine digits tell any two floats apart: 0.1f prints as 0.100000001.
    case QMetaType::Double: return QByteArray::number(v.toDouble(), 'g', 9);
    default: break;
    }
    const QString s = v.toString();
    return s.isEmpty() && !v.canConvert<QString>() ? QByteArray("<") + v.typeName() + '>' : s.toUtf8();
}

} // namespace

SignalLog::SignalLog(QObject *control, const QString &path) : m_control(control), m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QMetaObject *mo = control->metaObject();
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() != QMetaMethod::Signal)
            continue;
        // The class declares no slots to Qt, so numbers from QObject's method count up are free. A
        // number is used up only when its connection succeeds, which keeps slot numbers and
        // m_signals in step.
        const int slot = QObject::staticMetaObject.methodCount() + int(m_signals.size());
        if (QMetaObject::connect(control, i, this, slot, Qt::DirectConnection))
            m_signals.push_back(i);
    }
}

int SignalLog::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    // QObject takes its own methods and lowers id by their count, leaving the index into
    // m_signals.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < int(m_signals.size()))
        logSignal(m_signals[std::size_t(id)], arguments);
    return -1;
}

void SignalLog::logSignal(int signalIndex, void **arguments)
{
    const QMetaMethod m = m_control->metaObject()->method(signalIndex);
    QByteArray line = m.name() + '(';
    for (int i = 0; i < m.parameterCount(); ++i) {
        if (i > 0)
            line += ", ";
        // arguments[0] is the place of the return value, so parameter i is at i + 1.
        line += textOf(QVariant(m.parameterType(i), arguments[i + 1]));
    }
    write(line + ')');
}

void SignalLog::write(const QByteArray &line)
{
    if (!m_file.isOpen())
        return;
    m_file.write(line + '\n');
    m_file.flush();
}

void SignalLog::finish()
{
    if (!m_file.isOpen())
        return;
    write("-- properties and models at the end --");
    const QMetaObject *mo = m_control->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QVariant v = p.read(m_control);
        auto *model = qobject_cast<QAbstractItemModel *>(v.value<QObject *>());
        if (!model) {
            write(QByteArray(p.name()) + " = " + textOf(v));
            continue;
        }
        QList<int> roles = model->roleNames().keys();
        // roleNames() is a hash, whose order can differ between runs.
        std::sort(roles.begin(), roles.end());
        write(QByteArray(p.name()) + ": " + QByteArray::number(model->rowCount()) + " rows");
        for (int row = 0; row < model->rowCount(); ++row) {
            QByteArray cells;
            for (const int role : roles) {
                const QVariant cell = model->data(model->index(row, 0), role);
                if (!cell.isValid())
                    continue;
                cells += (cells.isEmpty() ? "" : " | ") + textOf(cell);
            }
            write("  " + cells);
        }
    }
    m_file.close();
}
