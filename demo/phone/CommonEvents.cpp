// Steps every feature uses: what the synchronous calls return and write, and JSON
// notifications (callback(context, reqID, json, len)) with a data file's text or a text of
// the step's own.
#include "phone/PhoneEvents.h"

#include <QJsonDocument>

#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// {"event": "results", "NIF_Map_GetCurScale": 9, ...}: what these calls return from now on.
void results(Phone &, const Step &s)
{
    for (auto it = s.fields.begin(); it != s.fields.end(); ++it)
        if (it.key().startsWith(QLatin1String("NIF_")))
            nifsim::setResult(it.key().toStdString(), it.value().toInt());
}

// {"event": "records", "NIF_Map_GetCommonStatus": [9, 1], ...}: the record these synchronous
// calls write, given as the record's ints in order.
void records(Phone &, const Step &s)
{
    for (auto it = s.fields.begin(); it != s.fields.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("NIF_")))
            continue;
        std::vector<int> ints;
        for (const QJsonValue &v : it.value().toArray())
            ints.push_back(v.toInt());
        nifsim::setRecord(it.key().toStdString(), ints.data(), ints.size() * sizeof(int));
    }
}

// {"event": "jsonNotify", "notification": "NIF_X_PlugIn", "file": "feature/x.json", "reqID": 0}
// or with "text" instead of "file": a text sent as it stands, an object or an array sent as
// its compact JSON text, null sent as a null text of length 0.
void jsonNotify(Phone &phone, const Step &s)
{
    const QString name = s.text("notification");
    QByteArray text;
    if (s.has("file")) {
        text = phone.readDataFile(s.text("file"), true);
        if (text.isEmpty())
            return;   // reported by the reading
    } else {
        const QJsonValue given = s.value("text");
        if (given.isString())
            text = given.toString().toUtf8();
        else if (given.isObject())
            text = QJsonDocument(given.toObject()).toJson(QJsonDocument::Compact);
        else if (given.isArray())
            text = QJsonDocument(given.toArray()).toJson(QJsonDocument::Compact);
        else if (!given.isNull()) {
            phone.report(s.where + QStringLiteral(": \"text\" is not a text, an object, an array or null, skipped"));
            return;
        }
    }
    if (!phone.notifyJson(name.toStdString(), s.number("reqID"), text))
        phone.report(QStringLiteral("%1: no JSON notification is registered as \"%2\", skipped").arg(s.where, name));
}

const phone::EventKind kCommonEvents[] = {
    {"results", {}, &results},
    {"records", {}, &records},
    {"jsonNotify", {"notification", "file|text"}, &jsonNotify},
};
const phone::EventRegistrar kRegistrar(kCommonEvents);

} // namespace
