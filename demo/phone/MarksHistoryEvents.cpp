// Steps of the phone's user marks and destination history.
#include "phone/PhoneEvents.h"

#include "NIF.h"

#include <vector>

namespace {

using phone::Phone;
using phone::Step;

struct MarksHistoryState {
    QJsonArray marks;     // the user marks the phone holds
    QJsonArray history;   // the destination history the phone holds
};

// The entries of `list` without the one whose "id" is `id`.
QJsonArray withoutId(const QJsonArray &list, int id)
{
    QJsonArray out;
    for (const QJsonValue &v : list)
        if (phone::intOf(v.toObject(), "id") != id)
            out.append(v);
    return out;
}

// The marks the phone holds, with the mark list notification; NIF_Poi_GetUserMarkCount
// counts them.
void sendMarks(Phone &phone)
{
    const QJsonArray &marks = phone.state<MarksHistoryState>().marks;
    // An empty list still comes with its (empty) array, never a null pointer.
    std::vector<MarkEntry> entries(static_cast<std::size_t>(std::max(1, int(marks.size()))));
    for (int i = 0; i < marks.size(); ++i) {
        const QJsonObject m = marks[i].toObject();
        entries[i].iId = phone::intOf(m, "id");
        phone::putText(entries[i].acName, phone::textOf(m, "name"));
        entries[i].iLon = phone::intOf(m, "lon");
        entries[i].iLat = phone::intOf(m, "lat");
    }
    nifsim::setResult("NIF_Poi_GetUserMarkCount", marks.size());
    tagNIF_MarkResult_t result{static_cast<int32_t>(marks.size()), entries.data()};
    phone.notify<NIF_Poi_UserMarkCB>("NIF_Poi_PlugInGetUserMarkNotify", &result);
}

// The destination history the phone holds, with the history notification.
void sendHistory(Phone &phone)
{
    const QJsonArray &history = phone.state<MarksHistoryState>().history;
    std::vector<HistoryDestEntry> entries(static_cast<std::size_t>(std::max(1, int(history.size()))));
    for (int i = 0; i < history.size(); ++i) {
        const QJsonObject h = history[i].toObject();
        entries[i].iId = phone::intOf(h, "id");
        phone::putText(entries[i].acName, phone::textOf(h, "name"));
        phone::putText(entries[i].acTime, phone::textOf(h, "time"));
        entries[i].iLon = phone::intOf(h, "lon");
        entries[i].iLat = phone::intOf(h, "lat");
    }
    tagNIF_HistoryDestResult_t result{static_cast<int32_t>(history.size()), entries.data()};
    phone.notify<NIF_Poi_HistoryDestCB>("NIF_Poi_PlugInGetHistoryDestNotify", &result);
}

// {"event": "marks", "marks": [{"id": 1, "name": "...", "lon": 0, "lat": 0}, ...]}: the phone's
// user marks from now on (without "marks": those it holds), sent with the mark list
// notification.
void marks(Phone &phone, const Step &s)
{
    if (s.has("marks"))
        phone.state<MarksHistoryState>().marks = s.list("marks");
    sendMarks(phone);
}

// {"event": "markAdd", "name": "{0}", "lon": 0, "lat": 0}: a new mark with the next free id.
void markAdd(Phone &phone, const Step &s)
{
    QJsonArray &marks = phone.state<MarksHistoryState>().marks;
    int id = 1;
    for (const QJsonValue &m : marks)
        id = std::max(id, phone::intOf(m.toObject(), "id") + 1);
    marks.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), s.text("name")},
                             {QStringLiteral("lon"), s.number("lon")}, {QStringLiteral("lat"), s.number("lat")}});
    sendMarks(phone);
}

// {"event": "markDelete", "id": "{#0}"}: the mark with that id is gone.
void markDelete(Phone &phone, const Step &s)
{
    QJsonArray &marks = phone.state<MarksHistoryState>().marks;
    marks = withoutId(marks, s.number("id"));
    sendMarks(phone);
}

// {"event": "history", "history": [{"id": 1, "name": "...", "time": "2026-12-20 08:15",
//  "lon": 0, "lat": 0}, ...]}: the destination history from now on (without "history": the
// one the phone holds), sent with the history notification.
void history(Phone &phone, const Step &s)
{
    if (s.has("history"))
        phone.state<MarksHistoryState>().history = s.list("history");
    sendHistory(phone);
}

// {"event": "historyDelete", "id": "{#0}"}: the history entry with that id is gone.
void historyDelete(Phone &phone, const Step &s)
{
    QJsonArray &history = phone.state<MarksHistoryState>().history;
    history = withoutId(history, s.number("id"));
    sendHistory(phone);
}

const phone::EventKind kMarksHistoryEvents[] = {
    {"marks", {}, &marks},
    {"markAdd", {"name"}, &markAdd},
    {"markDelete", {"id"}, &markDelete},
    {"history", {}, &history},
    {"historyDelete", {"id"}, &historyDelete},
};
const phone::EventRegistrar kRegistrar(kMarksHistoryEvents);

} // namespace
