#include "ScriptedPhone.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NIF.h"
#include "NifSim.h"

namespace {

// Size of the junction picture the head unit draws: 400 x 480 pixels of RGB 5-6-5.
constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 480;

// Most guide points the stand-in's guide point list holds (its script format, NifGuide.cpp).
constexpr int kMaxTourEntries = 64;
struct TourDataScript {
    int iTotal;
    int iReportedGot;
    TourDataEntry astEntry[kMaxTourEntries];
};

// Most segments the stand-in's traffic bar holds (its script format, NifTraffic.cpp).
constexpr int kMaxTmcEntries = 64;
struct TmcDataScript {
    int iTotal;
    int iReportedGot;
    TmcBarEntry astEntry[kMaxTmcEntries];
};

// The entries of `list` without the one whose "id" is `id`.
QJsonArray withoutId(const QJsonArray &list, int id)
{
    QJsonArray out;
    for (const QJsonValue &v : list)
        if (v.toObject().value(QLatin1String("id")).toInt() != id)
            out.append(v);
    return out;
}

// Calls the callback registered under `name` with its registration's context.
template <typename Fn, typename... Args>
bool notify(const char *name, Args... args)
{
    const std::vector<nifsim::Registration> regs = nifsim::registrations();
    for (auto it = regs.rbegin(); it != regs.rend(); ++it) {
        if (it->name == name && it->callback) {
            reinterpret_cast<Fn>(it->callback)(it->context, args...);
            return true;
        }
    }
    return false;
}

// Copies UTF-8 text into a fixed field, cut at a character boundary, always terminated.
template <std::size_t N>
void putText(char (&field)[N], const QString &text)
{
    QByteArray utf8 = text.toUtf8();
    int n = std::min<int>(utf8.size(), int(N) - 1);
    while (n > 0 && n < utf8.size() && (quint8(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memset(field, 0, N);
    std::memcpy(field, utf8.constData(), std::size_t(n));
}

int intOf(const QJsonObject &s, const char *key, int otherwise = 0)
{
    return s.value(QLatin1String(key)).toInt(otherwise);
}

QString textOf(const QJsonObject &s, const char *key)
{
    return s.value(QLatin1String(key)).toString();
}

// Replaces "{0}", "{1}", ... in every text of `value` by the call's text arguments, "{name}" by
// what the phone remembered under that name, and a text that is exactly "{#0}", "{#1}", ... by
// the call's integer argument as a number.
QJsonValue substituted(const QJsonValue &value, const nifsim::CallInfo &call, const QHash<QString, QString> &memory)
{
    const std::vector<std::string> &texts = call.texts;
    if (value.isString()) {
        QString t = value.toString();
        if (t.startsWith(QLatin1String("{#")) && t.endsWith(QLatin1Char('}'))) {
            bool ok = false;
            const int i = t.mid(2, t.size() - 3).toInt(&ok);
            if (ok && i >= 0 && std::size_t(i) < call.ints.size())
                return double(call.ints[std::size_t(i)]);
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            t.replace(QStringLiteral("{%1}").arg(i), QString::fromStdString(texts[i]));
        for (auto it = memory.begin(); it != memory.end(); ++it)
            t.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
        return t;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &v : value.toArray())
            out.append(substituted(v, call, memory));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), substituted(it.value(), call, memory));
        return out;
    }
    return value;
}

} // namespace

// One kind of step: its name, the fields it needs and what plays it.
struct ScriptedPhone::EventKind {
    const char *name;
    const char *needs[4];
    void (ScriptedPhone::*play)(const QJsonObject &);
};

// Every event a step may name. A later feature adds its events here.
const ScriptedPhone::EventKind ScriptedPhone::kEvents[] = {
    {"connect", {}, &ScriptedPhone::connectPhone},
    {"disconnect", {}, &ScriptedPhone::disconnectPhone},
    {"results", {}, &ScriptedPhone::results},
    {"records", {}, &ScriptedPhone::records},
    {"destinations", {"dest"}, &ScriptedPhone::destinations},
    {"calcFinish", {"result"}, &ScriptedPhone::calcFinish},
    {"routeInfo", {"distance", "hours", "minutes"}, &ScriptedPhone::routeInfo},
    {"rerouteStart", {}, &ScriptedPhone::rerouteStart},
    {"rerouteEnd", {}, &ScriptedPhone::rerouteEnd},
    {"guide", {"kind", "toNext", "remaining"}, &ScriptedPhone::guide},
    {"road", {"name"}, &ScriptedPhone::road},
    {"lanes", {"lanes"}, &ScriptedPhone::lanes},
    {"junction", {"show"}, &ScriptedPhone::junction},
    {"camera", {"value"}, &ScriptedPhone::camera},
    {"arrive", {"type"}, &ScriptedPhone::arrive},
    {"pickName", {"name"}, &ScriptedPhone::pickName},
    {"carAngle", {"angle"}, &ScriptedPhone::carAngle},
    {"upgradeCheck", {"has", "version"}, &ScriptedPhone::upgradeCheck},
    {"upgradeProgress", {"version", "progress"}, &ScriptedPhone::upgradeProgress},
    {"downloadFinished", {"version"}, &ScriptedPhone::downloadFinished},
    {"places", {"files"}, &ScriptedPhone::places},
    {"placePage", {}, &ScriptedPhone::placePage},
    {"kinds", {"which", "kinds"}, &ScriptedPhone::kinds},
    {"cities", {"cities"}, &ScriptedPhone::cities},
    {"districts", {"lists"}, &ScriptedPhone::districts},
    {"searchDist", {"name", "code"}, &ScriptedPhone::searchDist},
    {"marks", {}, &ScriptedPhone::marks},
    {"markAdd", {"name"}, &ScriptedPhone::markAdd},
    {"markDelete", {"id"}, &ScriptedPhone::markDelete},
    {"history", {}, &ScriptedPhone::history},
    {"historyDelete", {"id"}, &ScriptedPhone::historyDelete},
    {"keywords", {"keywords"}, &ScriptedPhone::keywords},
    {"trafficBar", {"length", "segments"}, &ScriptedPhone::trafficBar},
    {"roadBlock", {"begin", "end"}, &ScriptedPhone::roadBlock},
    // Steps for the head unit: open a screen, write a screenshot, call a function of the
    // head unit's QML, press a key.
    {"screen", {"name"}, &ScriptedPhone::hostEvent},
    {"shot", {"file"}, &ScriptedPhone::hostEvent},
    {"invoke", {"fn"}, &ScriptedPhone::hostEvent},
    {"key", {"key"}, &ScriptedPhone::hostEvent},
};

ScriptedPhone::ScriptedPhone(const QString &dataDir, QObject *parent)
    : QObject(parent), m_dataDir(QDir(dataDir).absolutePath())
{
}

ScriptedPhone::~ScriptedPhone()
{
    nifsim::setCallObserver(nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

QStringList ScriptedPhone::eventNames()
{
    QStringList names;
    for (const EventKind &e : kEvents)
        names << QLatin1String(e.name);
    return names;
}

void ScriptedPhone::start()
{
    std::printf("[phone] data folder %s\n", qPrintable(m_dataDir));
    std::fflush(stdout);
    loadPhoneFile();
    m_thread = std::thread([this] { run(); });
    for (int i = 0; i < m_startSteps.size(); ++i)
        playStep(m_startSteps[i].toObject(), QStringLiteral("phone.json: start step %1").arg(i + 1));
    nifsim::setCallObserver(&ScriptedPhone::observeCall, this);
}

// ---- data files ----

void ScriptedPhone::report(const QString &line)
{
    std::printf("[phone] %s\n", line.toUtf8().constData());
    std::fflush(stdout);
    ++m_problems;
    QMetaObject::invokeMethod(this, &ScriptedPhone::problemsChanged, Qt::QueuedConnection);
}

QByteArray ScriptedPhone::readDataFile(const QString &name, bool mustBeJson)
{
    QFile file(QDir(m_dataDir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot be read (%2)").arg(name, file.errorString()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (mustBeJson) {
        QJsonParseError error;
        QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            report(QStringLiteral("%1: not JSON (%2 at byte %3)").arg(name, error.errorString()).arg(error.offset));
            return {};
        }
    }
    if (bytes.isEmpty())
        report(QStringLiteral("%1: empty").arg(name));
    return bytes;
}

void ScriptedPhone::loadPhoneFile()
{
    const QByteArray bytes = readDataFile(QStringLiteral("phone.json"), true);
    if (bytes.isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        report(QStringLiteral("phone.json: not a JSON object"));
        return;
    }
    const QJsonObject phone = doc.object();
    m_delayMs = std::clamp(phone.value(QLatin1String("answerDelayMs")).toInt(150), 0, 60000);
    m_startSteps = phone.value(QLatin1String("start")).toArray();
    const QJsonObject memory = phone.value(QLatin1String("memory")).toObject();
    for (auto it = memory.begin(); it != memory.end(); ++it)
        m_memory.insert(it.key(), it.value().toString());
    const QJsonArray answers = phone.value(QLatin1String("answers")).toArray();
    if (answers.isEmpty())
        report(QStringLiteral("phone.json: lacks \"answers\" (no request will be answered)"));
    for (int i = 0; i < answers.size(); ++i)
        loadAnswer(answers[i].toObject(), i + 1);
}

// An answer entry: {"call": fn, "json" | "bytes": file or {first text argument: file, "*": file}}
// or {"call": fn, "steps": [step, ...]}; with "remember": name, the call's first text argument is
// kept under that name for the "{name}" of later steps.
void ScriptedPhone::loadAnswer(const QJsonObject &entry, int index)
{
    const QString where = QStringLiteral("phone.json: answer %1").arg(index);
    Answer answer;
    answer.call = textOf(entry, "call");
    answer.remember = textOf(entry, "remember");
    if (answer.call.isEmpty()) {
        report(where + QStringLiteral(" lacks \"call\""));
        return;
    }
    for (const char *kind : {"json", "bytes", "steps"})
        if (entry.contains(QLatin1String(kind)))
            answer.kind = QLatin1String(kind);
    if (answer.kind.isEmpty()) {
        report(QStringLiteral("%1 (%2) lacks \"json\", \"bytes\" or \"steps\"").arg(where, answer.call));
        return;
    }
    const QJsonValue what = entry.value(answer.kind);
    if (answer.kind == QLatin1String("steps")) {
        const QJsonArray steps = what.toArray();
        for (int i = 0; i < steps.size(); ++i)
            if (checkStep(steps[i].toObject(), QStringLiteral("%1 (%2) step %3").arg(where, answer.call).arg(i + 1)))
                answer.steps.append(steps[i]);
    } else {
        QJsonObject files = what.toObject();
        if (what.isString())
            files.insert(QStringLiteral("*"), what);
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QByteArray bytes = readDataFile(it.value().toString(), answer.kind == QLatin1String("json"));
            if (!bytes.isEmpty())
                answer.byKey.insert(it.key(), bytes);
        }
    }
    m_answers.insert(answer.call, answer);
}

// ---- calls from the head unit ----

void ScriptedPhone::observeCall(const nifsim::CallInfo &call, void *self)
{
    static_cast<ScriptedPhone *>(self)->onCall(call);
}

// Runs on the caller's thread (the controller's); the answer is given later on the phone's.
void ScriptedPhone::onCall(const nifsim::CallInfo &call)
{
    const auto found = m_answers.constFind(QString::fromStdString(call.fn));
    if (found == m_answers.constEnd())
        return;
    const Answer &answer = *found;
    if (!answer.remember.isEmpty())
        m_memory.insert(answer.remember, call.texts.empty() ? QString() : QString::fromStdString(call.texts.front()));
    if (answer.kind == QLatin1String("steps")) {
        // The steps follow one another as on the timeline, the first after the answer delay.
        int at = m_delayMs;
        for (int i = 0; i < answer.steps.size(); ++i) {
            QJsonObject step = substituted(answer.steps[i], call, m_memory).toObject();
            at += std::max(0, intOf(step, "after"));
            step.insert(QStringLiteral("after"), at);
            playStep(step, QStringLiteral("phone.json: answer to %1, step %2").arg(answer.call).arg(i + 1));
        }
        return;
    }
    if (call.reqID < 0)
        return;
    const QString key = call.texts.empty() ? QString() : QString::fromStdString(call.texts.front());
    QByteArray text = answer.byKey.value(key);
    if (text.isEmpty())
        text = answer.byKey.value(QStringLiteral("*"));
    if (text.isEmpty()) {
        std::printf("[phone] %s(\"%s\") %d: no answer in the data, left unanswered\n", call.fn.c_str(),
                    key.toUtf8().constData(), call.reqID);
        std::fflush(stdout);
        return;
    }
    const int reqID = call.reqID;
    schedule(m_delayMs, [reqID, text] { nifsim::answer(reqID, text.toStdString()); });
}

// ---- the phone's thread ----

void ScriptedPhone::schedule(int afterMs, std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.emplace(Clock::now() + std::chrono::milliseconds(std::max(afterMs, 0)), std::move(work));
    }
    m_wake.notify_all();
}

void ScriptedPhone::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_jobs.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto first = m_jobs.begin();
        if (first->first > Clock::now()) {
            m_wake.wait_until(lock, first->first);
            continue;
        }
        std::function<void()> work = std::move(first->second);
        m_jobs.erase(first);
        lock.unlock();
        work();
        lock.lock();
    }
}

// ---- steps ----

const ScriptedPhone::EventKind *ScriptedPhone::checkStep(const QJsonObject &step, const QString &where)
{
    const QString name = textOf(step, "event");
    const EventKind *kind = nullptr;
    for (const EventKind &e : kEvents)
        if (name == QLatin1String(e.name))
            kind = &e;
    if (!kind) {
        report(name.isEmpty() ? where + QStringLiteral(": lacks \"event\", skipped")
                              : QStringLiteral("%1: unknown event \"%2\", skipped").arg(where, name));
        return nullptr;
    }
    for (const char *field : kind->needs) {
        if (field && !step.contains(QLatin1String(field))) {
            report(QStringLiteral("%1: event \"%2\" lacks \"%3\", skipped").arg(where, name, QLatin1String(field)));
            return nullptr;
        }
    }
    return kind;
}

bool ScriptedPhone::playStep(const QJsonObject &step, const QString &where)
{
    const EventKind *kind = checkStep(step, where);
    if (!kind)
        return false;
    const auto play = kind->play;
    schedule(intOf(step, "after"), [this, play, step] { (this->*play)(step); });
    return true;
}

bool ScriptedPhone::play(const QVariantMap &step, int afterMs)
{
    QJsonObject s = QJsonObject::fromVariantMap(step);
    s.insert(QStringLiteral("after"), afterMs);
    return playStep(s, QStringLiteral("step"));
}

void ScriptedPhone::playTimeline()
{
    const QString name = QStringLiteral("timeline.jsonl");
    const QByteArray bytes = readDataFile(name, false);
    int at = 0;
    int lineNo = 0;
    for (const QByteArray &raw : bytes.split('\n')) {
        ++lineNo;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QString where = QStringLiteral("%1:%2").arg(name).arg(lineNo);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        if (!doc.isObject()) {
            report(QStringLiteral("%1: not a JSON object (%2), skipped")
                       .arg(where, error.error == QJsonParseError::NoError ? QStringLiteral("other JSON")
                                                                           : error.errorString()));
            continue;
        }
        QJsonObject step = doc.object();
        if (!checkStep(step, where))
            continue;
        at += std::max(0, intOf(step, "after"));
        step.insert(QStringLiteral("after"), at);
        playStep(step, where);
    }
    m_timelineRunning = true;
    emit timelineRunningChanged();
    schedule(at, [this] {
        QMetaObject::invokeMethod(this, [this] {
            m_timelineRunning = false;
            emit timelineRunningChanged();
            std::printf("[phone] timeline played\n");
            std::fflush(stdout);
            emit timelineDone();
        }, Qt::QueuedConnection);
    });
}

// ---- events ----

void ScriptedPhone::connectPhone(const QJsonObject &)
{
    notify<NIF_SessionCB>("NIF_PlugInConnectionNotify");
}

void ScriptedPhone::disconnectPhone(const QJsonObject &)
{
    notify<NIF_SessionCB>("NIF_PlugInDisconnectionNotify");
}

// {"event": "results", "NIF_Map_GetCurScale": 9, ...}: what these calls return from now on.
void ScriptedPhone::results(const QJsonObject &s)
{
    for (auto it = s.begin(); it != s.end(); ++it)
        if (it.key().startsWith(QLatin1String("NIF_")))
            nifsim::setResult(it.key().toStdString(), it.value().toInt());
}

// {"event": "records", "NIF_Map_GetCommonStatus": [9, 1], ...}: the record these synchronous
// calls write, given as the record's ints in order.
void ScriptedPhone::records(const QJsonObject &s)
{
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("NIF_")))
            continue;
        std::vector<int> ints;
        for (const QJsonValue &v : it.value().toArray())
            ints.push_back(v.toInt());
        nifsim::setRecord(it.key().toStdString(), ints.data(), ints.size() * sizeof(int));
    }
}

// {"event": "destinations", "via": ["A", "B"], "dest": "C", "arrived": 1}
void ScriptedPhone::destinations(const QJsonObject &s)
{
    tagNIF_Dest_t dest;
    std::memset(&dest, 0, sizeof dest);
    const QJsonArray via = s.value(QLatin1String("via")).toArray();
    const int vias = std::min<int>(via.size(), 3);
    for (int i = 0; i < vias; ++i) {
        putText(dest.astEntry[i].acName, via[i].toString());
        dest.astEntry[i].bIsValid = 1;
        dest.astEntry[i].iType = NIF_DEST_TYPE_VIA1 + i;
    }
    for (int i = vias; i < 3; ++i)
        dest.astEntry[i].iType = NIF_DEST_TYPE_VIA1 + i;
    DestEntry &last = dest.astEntry[3];
    putText(last.acName, textOf(s, "dest"));
    last.bIsValid = !textOf(s, "dest").isEmpty();
    last.bIsArrived = intOf(s, "arrived");
    last.iType = NIF_DEST_TYPE_DEST;
    notify<NIF_Cus_DestAndViaCB>("NIF_Cus_PlugInGetDestAndViaInfoNotify", &dest);
}

void ScriptedPhone::calcFinish(const QJsonObject &s)
{
    notify<NIF_Cus_CalcFinishCB>("NIF_Cus_PlugInCalcFinishNotify", intOf(s, "result"));
}

void ScriptedPhone::routeInfo(const QJsonObject &s)
{
    tagNIF_CusInfo_t info{intOf(s, "distance"), intOf(s, "hours"), intOf(s, "minutes")};
    notify<NIF_Cus_RouteInfoCB>("NIF_Cus_PlugInSelectOneCusNotify", &info);
}

void ScriptedPhone::rerouteStart(const QJsonObject &)
{
    notify<NIF_Cus_RerouteCB>("NIF_Cus_PlugInStartRerouteNotify");
}

void ScriptedPhone::rerouteEnd(const QJsonObject &)
{
    notify<NIF_Cus_RerouteCB>("NIF_Cus_PlugInEndRerouteNotify");
}

// {"event": "guide", "kind": 2, "toNext": 850, "remaining": 12400, "hours": 0, "minutes": 24,
//  "next": 0, "driven": 0, "points": [{"kind": 2, "name": "...", "at": 850}, ...]}
// Fills the next guide point and the guide point list ("points" kept from the last step that
// gave them), then tells the head unit that guidance changed.
void ScriptedPhone::guide(const QJsonObject &s)
{
    if (s.contains(QLatin1String("points")))
        m_points = s.value(QLatin1String("points")).toArray();

    SimpleGuidePoint point;
    std::memset(&point, 0, sizeof point);
    point.iPointKind = intOf(s, "kind");
    point.iDistFromCar = intOf(s, "toNext");
    point.iRestTime_h = intOf(s, "hours");
    point.iRestTime_m = intOf(s, "minutes");
    point.iRestDist = intOf(s, "remaining");
    nifsim::setRecord("NIF_Gid_GetSimpleGuidePoint", point);

    std::vector<TourDataScript> list(1);   // zeroed, on the heap
    const int count = std::min<int>(m_points.size(), kMaxTourEntries);
    list[0].iTotal = count;
    for (int i = 0; i < count; ++i) {
        const QJsonObject p = m_points[i].toObject();
        list[0].astEntry[i].iPointKind = intOf(p, "kind");
        putText(list[0].astEntry[i].acName, textOf(p, "name"));
        list[0].astEntry[i].iDist = intOf(p, "at");
    }
    nifsim::setRecord("NIF_Gid_GetTourData", list.data(), sizeof(TourDataScript));
    const int info[3] = {count, intOf(s, "next"), intOf(s, "driven")};
    nifsim::setRecord("NIF_Gid_GetTourInfo", info, sizeof info);

    notify<NIF_Gid_TourUpdateCB>("NIF_Gid_PlugInTourUpdateNotify");
}

void ScriptedPhone::road(const QJsonObject &s)
{
    char name[256];
    putText(name, textOf(s, "name"));
    notify<NIF_Gid_CurrPosNameCB>("NIF_Gid_PlugInCurrPosNameNotify", name);
}

// {"event": "lanes", "lanes": [[1], [0], [0, 4]], "recommended": [0]}: per lane the directions
// (0..7) of its arrows; an empty list hides the lanes.
void ScriptedPhone::lanes(const QJsonObject &s)
{
    tagNIF_LaneData_t data;
    std::memset(&data, 0, sizeof data);
    const QJsonArray lanes = s.value(QLatin1String("lanes")).toArray();
    data.iLaneFlag = lanes.isEmpty() ? 0 : 1;
    data.iLaneCnt = std::min<int>(lanes.size(), 16);
    for (int i = 0; i < data.iLaneCnt; ++i)
        for (const QJsonValue &d : lanes[i].toArray())
            if (d.toInt(-1) >= 0 && d.toInt() < 8)
                data.abLaneDir[i][d.toInt()] = 1;
    for (const QJsonValue &d : s.value(QLatin1String("recommended")).toArray())
        if (d.toInt(-1) >= 0 && d.toInt() < 8)
            data.abRecmdDir[d.toInt()] = 1;
    notify<NIF_Gid_LaneCB>("NIF_Gid_PlugInLaneNotify", &data);
}

// {"event": "junction", "show": 1, "picture": "images/junction.png", "name": "...",
//  "total": 500, "rest": 300}, or {"event": "junction", "show": 0} to hide it.
void ScriptedPhone::junction(const QJsonObject &s)
{
    int show = intOf(s, "show");
    tagNIF_CrossView_t view;
    std::memset(&view, 0, sizeof view);
    QByteArray pixels;
    if (show) {
        const QString file = textOf(s, "picture");
        if (!m_pictures.contains(file)) {
            const QImage image(QDir(m_dataDir).filePath(file));
            if (image.isNull()) {
                report(QStringLiteral("%1: not a picture that can be read; the junction view stays hidden")
                           .arg(file.isEmpty() ? QStringLiteral("(junction step without \"picture\")") : file));
                return;
            }
            const QImage rgb = image.scaled(kPictureWidth, kPictureHeight).convertToFormat(QImage::Format_RGB16);
            QByteArray bytes;
            for (int y = 0; y < kPictureHeight; ++y)
                bytes.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), kPictureWidth * 2);
            m_pictures.insert(file, bytes);
        }
        pixels = m_pictures.value(file);
        view.pImageData = pixels.data();
        putText(view.acViewName, textOf(s, "name"));
        view.iTolDist = intOf(s, "total");
        view.iRestDist = intOf(s, "rest");
    }
    notify<NIF_Gid_CrossViewCB>("NIF_Gid_PlugInUpdateCrossViewNotify", &show, &view);
}

void ScriptedPhone::camera(const QJsonObject &s)
{
    notify<NIF_Gid_EEyeCB>("NIF_Gid_PlugInUpdateEEyeNotify", intOf(s, "value"));
}

void ScriptedPhone::arrive(const QJsonObject &s)
{
    QByteArray text = textOf(s, "text").toUtf8();
    notify<NIF_Gid_ArriveCB>("NIF_Gid_PlugInArriveNotify", intOf(s, "type"), text.data());
}

void ScriptedPhone::pickName(const QJsonObject &s)
{
    QByteArray name = textOf(s, "name").toUtf8();   // NUL-terminated, as the phone sends it
    notify<NIF_Map_PickUpNameCB>("NIF_Map_PlugInPickUpNotify", name.data());
}

void ScriptedPhone::carAngle(const QJsonObject &s)
{
    notify<NIF_Map_CarAngleCB>("NIF_Map_PlugInCarAngleNotify", intOf(s, "angle"));
}

// {"event": "upgradeCheck", "has": 1, "kind": 3, "version": "2.5.0", "size": 1048576, "local": 0}
void ScriptedPhone::upgradeCheck(const QJsonObject &s)
{
    char version[NIF_VER_NO_SIZE];
    putText(version, textOf(s, "version"));
    notify<NIF_Ver_CheckUpgradePkgNotifyCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", intOf(s, "has"),
                                            intOf(s, "kind", 3), version, unsigned(intOf(s, "size")),
                                            intOf(s, "local"));
}

// {"event": "upgradeProgress", "kind": 3, "version": "2.5.0", "progress": 0.5, "ok": 1, "finished": 0}
void ScriptedPhone::upgradeProgress(const QJsonObject &s)
{
    char version[NIF_VER_NO_SIZE];
    putText(version, textOf(s, "version"));
    notify<NIF_Ver_GetUpgradePkgNotifyCB>("NIF_Ver_PlugInGetUpgradePkgProgressNotify", intOf(s, "kind", 3), version,
                                          float(s.value(QLatin1String("progress")).toDouble()), intOf(s, "ok", 1),
                                          intOf(s, "finished"));
}

void ScriptedPhone::downloadFinished(const QJsonObject &s)
{
    char version[NIF_VER_NO_SIZE];
    putText(version, textOf(s, "version"));
    notify<NIF_Ver_DownloadFinishNotifyCB>("NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", intOf(s, "kind", 3),
                                           version, unsigned(intOf(s, "size")));
}

// ---- place search and districts ----

namespace {

// Results of a search are sent in pages of this many.
constexpr int kPlacePage = 20;

// What a step chooses by a call's text argument: the entry under "key" in `table`, or "*".
QJsonValue byKey(const QJsonObject &s, const char *table)
{
    const QJsonObject t = s.value(QLatin1String(table)).toObject();
    const QString key = textOf(s, "keyword");
    return t.contains(key) ? t.value(key) : t.value(QStringLiteral("*"));
}

// A list of [name, code] pairs as the phone's category, city or district level entries.
std::vector<KindEntry> kindEntries(const QJsonArray &list)
{
    std::vector<KindEntry> entries(std::size_t(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        std::memset(&entries[i], 0, sizeof entries[i]);
        putText(entries[i].acName, list[i].toArray().at(0).toString());
        entries[i].iCode = list[i].toArray().at(1).toInt();
    }
    return entries;
}

} // namespace

// {"event": "places", "keyword": "{0}", "files": {"keyword": "search/x.json", "*": "search/none.json"}}:
// the results of a search (a file holding a JSON array of places {name, address, tel, distance,
// lon, lat}, chosen by the keyword); the first page of 20 goes to the head unit with the total.
void ScriptedPhone::places(const QJsonObject &s)
{
    const QString file = byKey(s, "files").toString();
    const QByteArray bytes = file.isEmpty() ? QByteArray() : readDataFile(file, true);
    if (file.isEmpty())
        report(QStringLiteral("places step: no file for \"%1\"").arg(textOf(s, "keyword")));
    m_places = QJsonDocument::fromJson(bytes).array();
    sendPlaces(0);
}

// {"event": "placePage", "start": "{#1}"}: a page of the last search's results from result
// `start` on (without "start": the page after the last one sent).
void ScriptedPhone::placePage(const QJsonObject &s)
{
    sendPlaces(intOf(s, "start", m_placesSent));
}

void ScriptedPhone::sendPlaces(int first)
{
    const int total = m_places.size();
    first = std::clamp(first, 0, total);
    const int count = std::min(total - first, kPlacePage);
    std::vector<PoiEntry> entries(std::size_t(std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        const QJsonObject p = m_places[first + i].toObject();
        PoiEntry &e = entries[std::size_t(i)];
        std::memset(&e, 0, sizeof e);
        putText(e.acName, textOf(p, "name"));
        putText(e.acAddress, textOf(p, "address"));
        putText(e.acTel, textOf(p, "tel"));
        e.iDistance = intOf(p, "distance");
        e.iLon = intOf(p, "lon");
        e.iLat = intOf(p, "lat");
    }
    tagNIF_PoiResult_t page{entries.data(), count, total, 0};
    m_placesSent = first + count;
    notify<NIF_Poi_SrchFinishCB>("NIF_Poi_PlugInSrchFinishNotify", 1, &page);
}

// {"event": "kinds", "which": "quick" | "big" | "middle", "kinds": [["Fuel", 101], ...]}
void ScriptedPhone::kinds(const QJsonObject &s)
{
    static const std::pair<const char *, const char *> kLists[] = {
        {"quick", "NIF_Poi_PlugInGetQuickKindNotify"},
        {"big", "NIF_Poi_PlugInGetBigKindNotify"},
        {"middle", "NIF_Poi_PlugInGetMiddleKindNotify"},
    };
    const QString which = textOf(s, "which");
    for (const auto &[name, registration] : kLists) {
        if (which != QLatin1String(name))
            continue;
        std::vector<KindEntry> entries = kindEntries(s.value(QLatin1String("kinds")).toArray());
        tagNIF_PoiKindList_t list{int(entries.size()), entries.data()};
        notify<NIF_Poi_KindListCB>(registration, &list);
        return;
    }
    report(QStringLiteral("kinds step: \"which\" is not quick, big or middle"));
}

// {"event": "cities", "cities": [["Shenyang", 2101], ...]}: the nationwide city list.
void ScriptedPhone::cities(const QJsonObject &s)
{
    std::vector<KindEntry> entries = kindEntries(s.value(QLatin1String("cities")).toArray());
    tagNIF_DistList_t list{int(entries.size()), entries.data()};
    notify<NIF_Poi_NationwideCityCB>("NIF_Poi_PlugInGetNationwideCityNotify", &list);
}

// {"event": "districts", "keyword": "{0}", "lists": {"keyword": [[[name, code] x 3], ...], "*": []}}:
// a district search's result, each entry its three levels (a code of 0: no such level).
void ScriptedPhone::districts(const QJsonObject &s)
{
    const QJsonArray found = byKey(s, "lists").toArray();
    std::vector<SrchDistEntry> entries(std::size_t(std::max<int>(found.size(), 1)));
    for (int i = 0; i < found.size(); ++i) {
        const std::vector<KindEntry> levels = kindEntries(found[i].toArray());
        std::memset(&entries[std::size_t(i)], 0, sizeof(SrchDistEntry));
        for (std::size_t l = 0; l < levels.size() && l < 3; ++l)
            entries[std::size_t(i)].stLevel[l] = levels[l];
    }
    tagNIF_SrchDistList_t list{int(found.size()), entries.data()};
    notify<NIF_Poi_SrchDistCB>("NIF_Poi_PlugInSrchDistInfoNotify", &list);
}

// {"event": "searchDist", "name": "Shenyang", "code": 210100, "vehicle": 0}: the district the
// phone reports as the search district (or, with "vehicle": 1, as the car's).
void ScriptedPhone::searchDist(const QJsonObject &s)
{
    KindEntry dist;
    std::memset(&dist, 0, sizeof dist);
    putText(dist.acName, textOf(s, "name"));
    dist.iCode = intOf(s, "code");
    nifsim::setRecord(intOf(s, "vehicle") ? "NIF_Poi_GetVehicleDist" : "NIF_Poi_GetSearchDist", dist);
}

void ScriptedPhone::hostEvent(const QJsonObject &s)
{
    const QVariantMap step = s.toVariantMap();
    QMetaObject::invokeMethod(this, [this, step] { emit hostStep(step); }, Qt::QueuedConnection);
}

// ---- history, marks and home; traffic ----

// {"event": "marks", "marks": [{"id": 1, "name": "...", "lon": 0, "lat": 0}, ...]}: the phone's
// user marks from now on (without "marks": those it holds), sent with the mark list
// notification; NIF_Poi_GetUserMarkCount counts them.
void ScriptedPhone::marks(const QJsonObject &s)
{
    if (s.contains(QLatin1String("marks")))
        m_marks = s.value(QLatin1String("marks")).toArray();
    std::vector<MarkEntry> entries(static_cast<std::size_t>(std::max(1, int(m_marks.size()))));
    for (int i = 0; i < m_marks.size(); ++i) {
        const QJsonObject m = m_marks[i].toObject();
        entries[i].iId = intOf(m, "id");
        putText(entries[i].acName, textOf(m, "name"));
        entries[i].iLon = intOf(m, "lon");
        entries[i].iLat = intOf(m, "lat");
    }
    nifsim::setResult("NIF_Poi_GetUserMarkCount", m_marks.size());
    tagNIF_MarkResult_t result{static_cast<int32_t>(m_marks.size()), entries.data()};
    notify<NIF_Poi_UserMarkCB>("NIF_Poi_PlugInGetUserMarkNotify", &result);
}

// {"event": "markAdd", "name": "{0}", "lon": 0, "lat": 0}: a new mark with the next free id.
void ScriptedPhone::markAdd(const QJsonObject &s)
{
    int id = 1;
    for (const QJsonValue &m : m_marks)
        id = std::max(id, intOf(m.toObject(), "id") + 1);
    m_marks.append(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("name"), textOf(s, "name")},
                               {QStringLiteral("lon"), intOf(s, "lon")}, {QStringLiteral("lat"), intOf(s, "lat")}});
    marks(QJsonObject());
}

// {"event": "markDelete", "id": "{#0}"}: the mark with that id is gone.
void ScriptedPhone::markDelete(const QJsonObject &s)
{
    m_marks = withoutId(m_marks, intOf(s, "id"));
    marks(QJsonObject());
}

// {"event": "history", "history": [{"id": 1, "name": "...", "time": "2026-12-20 08:15",
//  "lon": 0, "lat": 0}, ...]}: the destination history from now on (without "history": the
// one the phone holds), sent with the history notification.
void ScriptedPhone::history(const QJsonObject &s)
{
    if (s.contains(QLatin1String("history")))
        m_history = s.value(QLatin1String("history")).toArray();
    // An empty list still comes with its (empty) array, never a null pointer.
    std::vector<HistoryDestEntry> entries(static_cast<std::size_t>(std::max(1, int(m_history.size()))));
    for (int i = 0; i < m_history.size(); ++i) {
        const QJsonObject h = m_history[i].toObject();
        entries[i].iId = intOf(h, "id");
        putText(entries[i].acName, textOf(h, "name"));
        putText(entries[i].acTime, textOf(h, "time"));
        entries[i].iLon = intOf(h, "lon");
        entries[i].iLat = intOf(h, "lat");
    }
    tagNIF_HistoryDestResult_t result{static_cast<int32_t>(m_history.size()), entries.data()};
    notify<NIF_Poi_HistoryDestCB>("NIF_Poi_PlugInGetHistoryDestNotify", &result);
}

// {"event": "historyDelete", "id": "{#0}"}: the history entry with that id is gone.
void ScriptedPhone::historyDelete(const QJsonObject &s)
{
    m_history = withoutId(m_history, intOf(s, "id"));
    history(QJsonObject());
}

// {"event": "keywords", "keywords": ["...", ...]}: the remembered search keywords (at most 5)
// that NIF_Poi_GetHistorySearch hands out from now on.
void ScriptedPhone::keywords(const QJsonObject &s)
{
    const QJsonArray list = s.value(QLatin1String("keywords")).toArray();
    HistorySearchRecord record;
    std::memset(&record, 0, sizeof record);
    record.iCount = std::min<int>(list.size(), NIF_HISTORY_SEARCH_TEXTS);
    for (int i = 0; i < record.iCount; ++i)
        putText(record.acText[i], list[i].toString());
    nifsim::setRecord("NIF_Poi_GetHistorySearch", record);
}

// {"event": "trafficBar", "driven": 1000, "length": 12400, "segments": [[2000, 3500, 1], ...],
//  "notify": 1}: the traffic bar of the route that NIF_Tmc_GetInfo and NIF_Tmc_GetData hand out
// from now on (each segment: its two places along the route in metres, its status), then,
// unless "notify" is 0, the segment update notification.
void ScriptedPhone::trafficBar(const QJsonObject &s)
{
    const QJsonArray segments = s.value(QLatin1String("segments")).toArray();
    std::vector<TmcDataScript> bar(1);   // zeroed, on the heap
    const int count = std::min<int>(segments.size(), kMaxTmcEntries);
    bar[0].iTotal = count;
    for (int i = 0; i < count; ++i) {
        const QJsonArray seg = segments[i].toArray();
        bar[0].astEntry[i] = {static_cast<uint32_t>(seg[0].toInt()), static_cast<uint32_t>(seg[1].toInt()),
                              seg[2].toInt()};
    }
    nifsim::setRecord("NIF_Tmc_GetData", bar.data(), sizeof(TmcDataScript));
    const int info[4] = {count, 0, intOf(s, "driven"), intOf(s, "length")};
    nifsim::setRecord("NIF_Tmc_GetInfo", info, sizeof info);
    if (intOf(s, "notify", 1))
        notify<NIF_Tmc_SegmentUpdateCB>("NIF_Tmc_PlugInSegmentUpdateNotify");
}

// {"event": "roadBlock", "begin": "...", "end": "..."}: a road block between two roads. This
// notification takes no context.
void ScriptedPhone::roadBlock(const QJsonObject &s)
{
    QByteArray begin = textOf(s, "begin").toUtf8();
    QByteArray end = textOf(s, "end").toUtf8();
    if (auto fn = reinterpret_cast<NIF_Tmc_RoadBlockCB>(nifsim::registeredCallback("NIF_Tmc_PlugInRoadBlockNotify")))
        fn(begin.data(), end.data());
}
