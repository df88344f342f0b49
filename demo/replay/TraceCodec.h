// The player's reading of a trace's events, one codec per row of trace/TraceTable.h, made from
// the row's signature as the recorder's wrappers are: what a recorded call returned and wrote
// (to script the phone-link stand-in with), a recorded request's arguments (to match this run's
// requests with), and a recorded delivery laid out again for this build (to call the library's
// callback with). Records come back as the record descriptions of trace/TraceRecords.h say,
// from the size of pointer the trace was recorded with to this build's.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TraceFile.h"

namespace replay {

// What a synchronous call (or any call) returned and wrote into its records, as the stand-in
// is scripted with: the int it returns and the record bytes it copies into the caller's
// records (nifsim::setRecord), when the call has any.
struct Outcome {
    int ret = 0;
    bool hasRecord = false;
    QByteArray record;
};

// The arguments of a request as the stand-in's call observer gives them (nifsim::CallInfo):
// its texts (each up to its first NUL, as a service reads an id padded to its length) and its
// integers, the request identifier not counted.
struct Arguments {
    int reqID = -1;
    bool answered = false;   // it was given a callback: a request, not a command
    std::vector<std::string> texts;
    std::vector<long long> ints;
};

// A recorded delivery of a notification, ready to be made again: called with the library's
// registered callback and its registration's context.
using Delivery = std::function<void(void *context, void (*callback)())>;

struct RowCodec {
    int callArguments;       // parameters of the row's function
    int deliveryArguments;   // parameters of its callback: the notification's, or the answer's
    bool request;            // a call taking a NIF_JsonCB: answered later through it
    bool (*outcome)(const TraceEvent &event, int pointerBytes, Outcome &outcome, QString &error);
    bool (*arguments)(const TraceEvent &event, Arguments &arguments, QString &error);
    bool (*delivery)(const TraceEvent &event, int pointerBytes, Delivery &delivery, QString &error);
};

const RowCodec &codecOf(int row);
// A text up to its first NUL, as two requests' texts are compared.
std::string textToTerminator(const std::string &text);
// The row of a function's name, or -1.
int rowOf(const std::string &name);

// A text or payload as the trace holds it: a JSON string (UTF-8), {"base64": ...}, or null
// (a null array).
bool decodeBytes(const QJsonValue &value, QByteArray &bytes, QString &error);

// A record of `desc` as the trace holds it, laid out for this build: its bytes (the pointer
// fields still to be set) and each pointee's entries (a null array where the trace has none),
// at least as many as the record's count says, within the description's bound.
bool decodeRecord(const QJsonValue &value, const tavrel::trace::RecordDesc &desc, int pointerBytes,
                  QByteArray &bytes, std::vector<QByteArray> &entries, QString &error);

} // namespace replay
