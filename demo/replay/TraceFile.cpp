#include "TraceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

#include "TraceCodec.h"
#include "TraceFormat.h"
#include "TraceTable.h"

namespace replay {

using tavrel::trace::Direction;

int argumentCount(int row, Direction direction)
{
    const RowCodec &codec = codecOf(row);
    return direction == Direction::Out ? codec.callArguments : codec.deliveryArguments;
}

namespace {

// The header line: what the file is and how it was recorded.
bool readHeader(const QByteArray &line, TraceFile &trace, const Report &report)
{
    const QJsonObject header = QJsonDocument::fromJson(line).object();
    if (header.value(QLatin1String("trace")).toString() != QLatin1String("tavrel")) {
        report(QStringLiteral("%1: not a trace (its first line is no trace header)").arg(trace.name));
        return false;
    }
    const int version = header.value(QLatin1String("version")).toInt();
    if (version != tavrel::trace::kFormatVersion) {
        report(QStringLiteral("%1: a trace of version %2; this player reads version %3")
                   .arg(trace.name).arg(version).arg(tavrel::trace::kFormatVersion));
        return false;
    }
    trace.pointerBytes = header.value(QLatin1String("pointerBytes")).toInt();
    if (trace.pointerBytes != 4 && trace.pointerBytes != 8) {
        report(QStringLiteral("%1: its header gives no pointer size of 4 or 8 bytes").arg(trace.name));
        return false;
    }
    return true;
}

// One event line; false (after reporting) when it cannot be played.
bool readEvent(const QJsonObject &o, int lineNo, const TraceFile &trace, TraceEvent &event, const Report &report)
{
    const QString where = QStringLiteral("%1:%2").arg(trace.name).arg(lineNo);
    const QString fn = o.value(QLatin1String("fn")).toString();
    const QString dir = o.value(QLatin1String("dir")).toString();
    const QJsonValue t = o.value(QLatin1String("t"));
    if (fn.isEmpty() || (dir != QLatin1String("in") && dir != QLatin1String("out")) || !t.isDouble() ||
        !o.value(QLatin1String("args")).isArray()) {
        report(QStringLiteral("%1: not an event (it lacks \"t\", \"dir\", \"fn\" or \"args\"), skipped").arg(where));
        return false;
    }
    event.line = lineNo;
    event.t = t.toDouble();
    event.direction = dir == QLatin1String("in") ? Direction::In : Direction::Out;
    event.row = rowOf(fn.toStdString());
    event.args = o.value(QLatin1String("args")).toArray();
    event.ret = o.value(QLatin1String("ret"));
    if (event.row < 0) {
        report(QStringLiteral("%1: unknown function \"%2\", skipped").arg(where, fn));
        return false;
    }
    const int expected = argumentCount(event.row, event.direction);
    if (event.direction == Direction::In && expected == 0) {
        report(QStringLiteral("%1: %2 delivers nothing to the library, skipped").arg(where, fn));
        return false;
    }
    if (event.args.size() != expected) {
        report(QStringLiteral("%1: %2 with %3 arguments, not %4, skipped").arg(where, fn).arg(event.args.size()).arg(expected));
        return false;
    }
    return true;
}

} // namespace

bool readTrace(const QString &path, TraceFile &trace, const Report &report)
{
    trace = TraceFile();
    trace.name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        report(QStringLiteral("%1: empty, not a trace").arg(trace.name));
        return false;
    }
    const QList<QByteArray> lines = bytes.split('\n');
    if (!readHeader(lines.first(), trace, report))
        return false;
    int lastLine = 1;
    int endLine = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        const QByteArray &line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        lastLine = lineNo;
        const QString where = QStringLiteral("%1:%2").arg(trace.name).arg(lineNo);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (!doc.isObject()) {
            report(QStringLiteral("%1: damaged line (%2), skipped")
                       .arg(where, error.error == QJsonParseError::NoError ? QStringLiteral("not an object")
                                                                           : error.errorString()));
            continue;
        }
        const QJsonObject o = doc.object();
        if (o.contains(QLatin1String("end"))) {
            endLine = lineNo;
            continue;
        }
        if (o.contains(QLatin1String("dropped"))) {
            report(QStringLiteral("%1: the recorder dropped %2 events by here (its queue was full); the drive plays "
                                  "without them")
                       .arg(where).arg(o.value(QLatin1String("dropped")).toDouble()));
            continue;
        }
        TraceEvent event;
        if (readEvent(o, lineNo, trace, event, report))
            trace.events.push_back(std::move(event));
    }
    trace.ended = endLine > 0;
    if (!trace.ended)
        report(QStringLiteral("%1: ends without its end line at line %2: cut short (its process did not end in "
                              "order, or the file was cut); what it holds is played")
                   .arg(trace.name).arg(lastLine));
    else if (endLine != lastLine)
        report(QStringLiteral("%1:%2: the end line is not the last line").arg(trace.name).arg(endLine));
    // A call's line is written when it returns and carries the time it began: order by time.
    std::stable_sort(trace.events.begin(), trace.events.end(),
                     [](const TraceEvent &a, const TraceEvent &b) { return a.t < b.t; });
    return true;
}

} // namespace replay
