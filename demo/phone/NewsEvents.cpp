// News: the pages of a channel's news, and reading aloud with its end.
#include "phone/PhoneEvents.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "nif/NifNews.h"

namespace {

using phone::Phone;
using phone::Step;

// The news page request of `channel` and `page` that still awaits its answer, the newest
// first, or -1. The request is found in the calls the head unit made: "NIF_NEWS_RequestNews(
// "<channel>", <bytes>, <page>, <identifier>)".
int pendingPageRequest(const QString &channel, int page)
{
    const std::vector<int> pending = nifsim::pendingRequests();
    const QByteArray key = channel.toUtf8();
    const std::string head = "NIF_NEWS_RequestNews(\"" + key.toStdString() + "\", " + std::to_string(key.size()) +
                             ", " + std::to_string(page) + ", ";
    const std::vector<std::string> calls = nifsim::callsTo("NIF_NEWS_RequestNews");
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->compare(0, head.size(), head) != 0)
            continue;
        const int id = std::atoi(call->c_str() + head.size());
        if (std::find(pending.begin(), pending.end(), id) != pending.end())
            return id;
    }
    return -1;
}

// {"event": "newsPage", "channel": "{0}", "page": "{#1}",
//  "pages": {"news_local": ["news/local-1.json", "news/local-2.json"], "*": [...]}}: answers the
// page request of that channel with the file of its page (page 1 or less: the first); a page
// beyond the channel's files is answered with no news and the channel's number of pages.
void newsPage(Phone &phone, const Step &s)
{
    const QString channel = s.text("channel");
    const int page = s.number("page");
    const QJsonObject pages = s.value("pages").toObject();
    const QJsonArray files = pages.value(pages.contains(channel) ? channel : QStringLiteral("*")).toArray();
    const int index = std::max(page, 1) - 1;
    QByteArray text;
    if (index < files.size()) {
        text = phone.readDataFile(files[index].toString(), true);
        if (text.isEmpty())
            return;   // reported by the reading
    } else {
        text = QJsonDocument(QJsonObject{{"result", "0"}, {"total_page", QString::number(files.size())},
                                         {"count", 0}, {"news", QJsonArray()}})
                   .toJson(QJsonDocument::Compact);
    }
    const int reqID = pendingPageRequest(channel, page);
    if (reqID < 0 || !nifsim::answer(reqID, text.toStdString()))
        phone.report(QStringLiteral("%1: no request for page %2 of \"%3\" awaits an answer").arg(s.where).arg(page).arg(channel));
}

// Reading aloud: whether the phone reads, whether it is paused, and how many readings (a play or
// a resume, each followed by its "finish" step) have started and reached their end step.
struct Reading {
    bool reading = false;
    bool paused = false;
    int started = 0;
    int ended = 0;
};

// {"event": "newsReading", "action": "play" | "pause" | "resume" | "stop" | "finish"}: the
// phone's reader. A "finish" step follows each play and resume after the reading's length; only
// that of the newest one ends the reading, and only while it goes on unpaused: then the phone
// tells the head unit that it has finished.
void newsReading(Phone &phone, const Step &s)
{
    Reading &r = phone.state<Reading>();
    const QString action = s.text("action");
    if (action == QLatin1String("play")) {
        r.reading = true;
        r.paused = false;
        ++r.started;
    } else if (action == QLatin1String("resume")) {
        if (r.reading) {
            r.paused = false;
            ++r.started;
        }
    } else if (action == QLatin1String("pause")) {
        r.paused = r.reading;
    } else if (action == QLatin1String("stop")) {
        r.reading = false;
        r.paused = false;
    } else if (action == QLatin1String("finish")) {
        if (++r.ended == r.started && r.reading && !r.paused) {
            r.reading = false;
            phone.notify<NIF_NEWS_PlayFinishNotifyCB>("NIF_NEWS_PlayFinishPlugIn", 0);
        }
    } else {
        phone.report(s.where + QStringLiteral(": \"action\" is none of play, pause, resume, stop, finish, skipped"));
    }
}

const phone::EventKind kNewsEvents[] = {
    {"newsPage", {"channel", "page", "pages"}, &newsPage},
    {"newsReading", {"action"}, &newsReading},
};
const phone::EventRegistrar kRegistrar(kNewsEvents);

} // namespace
