// A trace of the recorder (trace/FORMAT.md) as the player reads it: its header, and its events
// in the order of their times. What cannot be read is reported with its line, and the rest
// read: a line that is not JSON (a damaged or cut line), an event naming a function the player
// does not know, an event whose arguments do not fit its function, a trace without its end.
#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <vector>

#include "TraceEvent.h"

namespace replay {

struct TraceEvent {
    int line = 0;                     // 1 for the header
    double t = 0;                     // seconds since the recorder started
    tavrel::trace::Direction direction = tavrel::trace::Direction::Out;
    int row = 0;                      // tavrel::trace::Row
    QJsonArray args;
    QJsonValue ret;                   // undefined when the event has none
};

struct TraceFile {
    QString name;                     // the file's name, for reports
    int pointerBytes = 0;             // of the build that recorded it
    bool ended = false;               // it has its end line: its process ended in order
    std::vector<TraceEvent> events;   // in the order of their times (the order written for equal times)
};

using Report = std::function<void(const QString &line)>;

// Reads the trace at `path`. False (after reporting) when it cannot be read or is no trace of a
// version this player reads; true otherwise, with every problem of its lines reported.
bool readTrace(const QString &path, TraceFile &trace, const Report &report);

// The number of arguments the function of `row` takes, or its callback for a delivery.
int argumentCount(int row, tavrel::trace::Direction direction);

} // namespace replay
