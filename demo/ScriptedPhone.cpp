/*
 * Acts as a phone driven by data files: it answers the head unit's calls from phone.json and plays
 * the steps of timeline.jsonl. A step is checked against the table of event kinds, then queued
 * with its due time; answers to requests go into the same queue, and one thread, run(), carries
 * out the jobs in order of time. m_mutex guards that queue and the stop flag. Calls arrive on the
 * caller's thread and signals are posted to the object's own, so code here runs on up to three
 * threads. start() must load the data before the thread and the call observer begin.
 */
#include "ScriptedPhone.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>

#include <algorithm>
#include <cstdio>

#include "NifSim.h"

// ---- the table of kinds of step, filled by the features' files when the program loads ----

namespace {

// A static inside a function is built at its first use, so features' files can register during
// static initialisation whatever order they are initialised in.
std::vector<phone::EventKind> &eventTable()
{
    static std::vector<phone::EventKind> table;
    return table;
}

// The first row of a name wins. The pointer leads into the vector, so a later registerEvent() may
// invalidate it.
const phone::EventKind *findEvent(const QString &name)
{
    for (const phone::EventKind &e : eventTable())
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}

} // namespace

void phone::registerEvent(const EventKind &kind)
{
    eventTable().push_back(kind);
}

std::vector<phone::EventKind> phone::registeredEvents()
{
    return eventTable();
}

namespace {

using phone::intOf;
using phone::textOf;

// Replaces "{0}", "{1}", ... in every text of `value` by the call's text arguments, "{name}" by
// what the phone remembered under that name, and a text that is exactly "{#0}", "{#1}", ... by
// the call's integer argument as a number.
QJsonValue substituted(const QJsonValue &value, const nifsim::CallInfo &call, const QHash<QString, QString> &memory)
{
    const std::vector<std::string> &texts = call.texts;
    if (value.isString()) {
        QString t = value.toString();
        // A text that is wholly "{#i}" turns into a JSON number, not text. For "{#12}" the length
        // is 5, and mid(2, 2) takes "12". If the index is no number or the call has too few
        // integers, the text goes on to the replacements below.
        if (t.startsWith(QLatin1String("{#")) && t.endsWith(QLatin1Char('}'))) {
            bool ok = false;
            const int i = t.mid(2, t.size() - 3).toInt(&ok);
            if (ok && i >= 0 && std::size_t(i) < call.ints.size())
                return double(call.ints[std::size_t(i)]);
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            t.replace(QStringLiteral("{%1}").arg(i), QString::fromStdString(texts[i]));
        // The call's texts went in first, so a remembered name such as "0" takes effect only when
        // the call has no text in that place.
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
        // Only values are substituted; keys stay as written.
        for (auto it = o.begin(); it != o.end(); ++it)
            out.insert(it.key(), substituted(it.value(), call, memory));
        return out;
    }
    // Numbers, booleans and null pass through unchanged.
    return value;
}

// `"a|b"` of a kind's needed fields as a report names it: "a" or "b".
QString fieldNames(const char *needs)
{
    QStringList names = QString::fromLatin1(needs).split(QLatin1Char('|'));
    for (QString &n : names)
        n = QLatin1Char('"') + n + QLatin1Char('"');
    return names.join(QLatin1String(" or "));
}

// Whether `step` has the field `needs` names, or one of the fields of "a|b".
bool hasField(const QJsonObject &step, const char *needs)
{
    const QStringList names = QString::fromLatin1(needs).split(QLatin1Char('|'));
    return std::any_of(names.begin(), names.end(), [&](const QString &n) { return step.contains(n); });
}

} // namespace

ScriptedPhone::ScriptedPhone(const QString &dataDir, QObject *parent)
    : QObject(parent), m_dataDir(QDir(dataDir).absolutePath())
{
}

ScriptedPhone::~ScriptedPhone()
{
    // Order matters: the observer goes first so that calls stop being directed here, then the
    // thread is told to stop and joined before the members it uses are destroyed. A job already
    // running is finished; those still waiting are dropped.
    nifsim::setCallObserver(nullptr, nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, because otherwise the notification could fall between run()'s test
        // of the flag and its wait, and the join would hang.
        m_stop = true;
    }
    m_wake.notify_all();
    // Not joinable if neither start function was called.
    if (m_thread.joinable())
        m_thread.join();
}

QStringList ScriptedPhone::eventNames()
{
    QStringList names;
    for (const phone::EventKind &e : eventTable())
        names << QLatin1String(e.name);
    names.sort();
    names.removeDuplicates();
    return names;
}

void ScriptedPhone::start()
{
    std::printf("[phone] data folder %s\n", qPrintable(m_dataDir));
    std::fflush(stdout);
    // A folder that is not there or holds nothing is said once, not once per file it lacks.
    const QDir folder(m_dataDir);
    if (!folder.exists() || folder.isEmpty()) {
        report(QStringLiteral("data folder %1 %2: the phone answers nothing and plays no timeline")
                   .arg(m_dataDir, folder.exists() ? QStringLiteral("is empty") : QStringLiteral("does not exist")));
        // From here on readDataFile() returns nothing without a report of its own.
        m_noData = true;
    }
    reportTwiceRegisteredEvents();
    // Fills the answers, the memory and the delay while no other thread of this object exists yet.
    loadPhoneFile();
    m_thread = std::thread([this] { run(); });
    // Each start step counts its "after" from now, not from the step before: 100 and 200 play at
    // 100 ms and 200 ms. The timeline and the answers' steps add theirs up instead.
    for (int i = 0; i < m_startSteps.size(); ++i)
        playStep(m_startSteps[i].toObject(), QStringLiteral("phone.json: start step %1").arg(i + 1));
    nifsim::setCallObserver(&ScriptedPhone::observeCall, this);
}

// Reads no data file, so the table of answers stays empty and calls are left to m_callHandler.
void ScriptedPhone::startWithoutAnswers()
{
    reportTwiceRegisteredEvents();
    m_thread = std::thread([this] { run(); });
    nifsim::setCallObserver(&ScriptedPhone::observeCall, this);
}

// Two features' files giving the same event name are a mistake of the program, not of the data:
// said once at start, so that no step silently plays another feature's row.
void ScriptedPhone::reportTwiceRegisteredEvents()
{
    QStringList seen;
    for (const phone::EventKind &e : eventTable()) {
        const QString name = QLatin1String(e.name);
        if (seen.contains(name))
            report(QStringLiteral("event \"%1\" is registered twice; the first registration plays").arg(name));
        seen << name;
    }
}

// ---- services of the steps ----

void ScriptedPhone::report(const QString &line)
{
    std::printf("[phone] %s\n", line.toUtf8().constData());
    std::fflush(stdout);
    ++m_problems;
    // Reports come from the phone's thread and from callers' threads too; the queued call emits
    // the signal on this object's thread.
    QMetaObject::invokeMethod(this, &ScriptedPhone::problemsChanged, Qt::QueuedConnection);
}

// A file that cannot be read or parsed is reported with its folder, as the file's path.
QByteArray ScriptedPhone::readDataFile(const QString &name, bool mustBeJson)
{
    // Empty bytes stand for every failure, and callers take them as "no data". An empty file that
    // need not be JSON gives the same result without a report.
    if (m_noData)
        return {};
    QFile file(dataPath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        report(QStringLiteral("%1: cannot be read (%2)").arg(dataPath(name), file.errorString()));
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (mustBeJson) {
        QJsonParseError error;
        // Parsed only to find errors; the file's text is returned exactly as written, spacing
        // included.
        QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError) {
            report(QStringLiteral("%1: not JSON (%2 at byte %3)").arg(dataPath(name), error.errorString()).arg(error.offset));
            return {};
        }
    }
    return bytes;
}

QString ScriptedPhone::dataPath(const QString &name) const
{
    return QDir(m_dataDir).filePath(name);
}

void ScriptedPhone::toHost(const QJsonObject &step)
{
    // The step travels as a value, so the signal can be emitted on this object's thread after the
    // caller has gone on.
    const QVariantMap s = step.toVariantMap();
    QMetaObject::invokeMethod(this, [this, s] { emit hostStep(s); }, Qt::QueuedConnection);
}

bool ScriptedPhone::notifyJson(const std::string &name, int reqID, const QByteArray &text)
{
    // A null array is passed as a null pointer, an empty one as a pointer to "" with size 0, so
    // the two stay distinct.
    return nifsim::notifyJson(name, reqID, text.isNull() ? nullptr : text.constData(), std::size_t(text.size()));
}

std::unique_ptr<phone::Phone::FeatureState> &ScriptedPhone::stateSlot(std::type_index type)
{
    // The first request for a type creates an empty slot; the caller gets a reference and can fill
    // it.
    return m_states[type];
}

nifsim::Registration ScriptedPhone::registration(const std::string &name) const
{
    const std::vector<nifsim::Registration> regs = nifsim::registrations();
    // The newest registration under a name wins, as a repeated registration replaces the old.
    for (auto it = regs.rbegin(); it != regs.rend(); ++it)
        if (it->name == name)
            return *it;
    // An unregistered name is returned with null pointers, which the caller has to test for.
    return {name, nullptr, nullptr};
}

// ---- data files ----

void ScriptedPhone::loadPhoneFile()
{
    const QByteArray bytes = readDataFile(QStringLiteral("phone.json"), true);
    // The reason has been reported by readDataFile(); the defaults stay in force.
    if (bytes.isEmpty())
        return;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject()) {
        report(QStringLiteral("phone.json: not a JSON object"));
        return;
    }
    const QJsonObject phone = doc.object();
    // 150 ms when the field is absent or not a whole number; 90000 is cut to 60000 and -5 raised
    // to 0.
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

// An answer entry: {"call": fn, "json" | "bytes": file or {argument value: file, "*": file},
// "by": which argument chooses} or {"call": fn, "steps": [step, ...]}; with "remember": name,
// the call's first text argument is kept under that name for the "{name}" of later steps.
void ScriptedPhone::loadAnswer(const QJsonObject &entry, int index)
{
    Answer answer;
    answer.call = textOf(entry, "call");
    answer.remember = textOf(entry, "remember");
    if (answer.call.isEmpty()) {
        report(QStringLiteral("phone.json: answer %1 lacks \"call\"").arg(index));
        return;
    }
    answer.where = QStringLiteral("phone.json: answer %1 (%2)").arg(index).arg(answer.call);
    // If an entry has several of these fields, the last in this list wins: "json" together with
    // "steps" counts as "steps".
    for (const char *kind : {"json", "bytes", "steps"})
        if (entry.contains(QLatin1String(kind)))
            answer.kind = QLatin1String(kind);
    if (answer.kind.isEmpty()) {
        report(answer.where + QStringLiteral(" lacks \"json\", \"bytes\" or \"steps\""));
        return;
    }
    if (!loadSelector(entry, answer))
        return;
    const QJsonValue what = entry.value(answer.kind);
    if (answer.kind == QLatin1String("steps")) {
        const QJsonArray steps = what.toArray();
        // Steps are checked here before substitution, so "event" must be a registered name as
        // written, not a placeholder. A bad step is left out and the rest are kept.
        for (int i = 0; i < steps.size(); ++i)
            if (checkStep(steps[i].toObject(), QStringLiteral("%1 step %2").arg(answer.where).arg(i + 1)))
                answer.steps.append(steps[i]);
    } else {
        // toObject() of a plain string is empty, so a single file name becomes the one entry "*",
        // which serves any argument.
        QJsonObject files = what.toObject();
        if (what.isString())
            files.insert(QStringLiteral("*"), what);
        for (auto it = files.begin(); it != files.end(); ++it) {
            const QByteArray bytes = readDataFile(it.value().toString(), answer.kind == QLatin1String("json"));
            // A file that failed leaves its key out, and a call with that argument falls back to
            // "*".
            if (!bytes.isEmpty())
                answer.byKey.insert(it.key(), bytes);
        }
    }
    m_answers.insert(answer.call, answer);
}

// "by": 2 chooses by the call's third text argument, "by": "#1" by its second integer argument
// (as its decimal text); without "by", by the first text argument. False (after reporting)
// when "by" is neither.
bool ScriptedPhone::loadSelector(const QJsonObject &entry, Answer &answer)
{
    const QJsonValue by = entry.value(QLatin1String("by"));
    if (by.isUndefined())
        return true;
    if (answer.kind == QLatin1String("steps")) {
        report(answer.where + QStringLiteral(": \"by\" chooses among the files of \"json\" or \"bytes\"; "
                                             "steps take the arguments as {0}, {#0}, ..., skipped"));
        return false;
    }
    bool ok = false;
    if (by.isDouble()) {
        // toInt(-1) gives -1 for a fraction such as 1.5, which the next line refuses along with
        // negative places.
        answer.by.index = by.toInt(-1);
        ok = answer.by.index >= 0;
        // A non-empty `written` also marks that "by" was given, which answerFromTable() relies on.
        answer.by.written = QString::number(by.toDouble());
    } else if (by.isString() && by.toString().startsWith(QLatin1Char('#'))) {
        answer.by.integer = true;
        // "#1" gives place 1; "#" alone or "#x" clears `ok`.
        answer.by.index = by.toString().mid(1).toInt(&ok);
        ok = ok && answer.by.index >= 0;
        answer.by.written = QLatin1Char('"') + by.toString() + QLatin1Char('"');
    }
    if (!ok) {
        report(answer.where + QStringLiteral(": \"by\" is neither a text argument's place (0, 1, ...) nor \"#\" and "
                                             "an integer argument's place (\"#0\", \"#1\", ...), skipped"));
        return false;
    }
    return true;
}

// ---- calls from the head unit ----

void ScriptedPhone::observeCall(const nifsim::CallInfo &call, void *self)
{
    static_cast<ScriptedPhone *>(self)->onCall(call);
}

// Runs on the caller's thread (the controller's); the answer is given later on the phone's.
void ScriptedPhone::onCall(const nifsim::CallInfo &call)
{
    // The handler comes first, and by returning true it keeps the call from the table. A call
    // found in neither is ignored without a report.
    if (m_callHandler && m_callHandler(call))
        return;
    const auto found = m_answers.constFind(QString::fromStdString(call.fn));
    if (found != m_answers.constEnd())
        answerFromTable(*found, call);
}

void ScriptedPhone::answerFromTable(const Answer &entry, const nifsim::CallInfo &call)
{
    // Remembered before the steps are substituted, so this answer's own steps can already use the
    // name. A call without texts stores an empty text.
    if (!entry.remember.isEmpty())
        m_memory.insert(entry.remember, call.texts.empty() ? QString() : QString::fromStdString(call.texts.front()));
    if (entry.kind == QLatin1String("steps")) {
        // The steps follow one another as on the timeline, the first after the answer delay.
        int at = m_delayMs;
        for (int i = 0; i < entry.steps.size(); ++i) {
            // Substituted now and not when the step plays, so later changes of the memory do not
            // alter steps already queued.
            QJsonObject step = substituted(entry.steps[i], call, m_memory).toObject();
            at += std::max(0, intOf(step, "after"));
            step.insert(QStringLiteral("after"), at);
            playStep(step, QStringLiteral("phone.json: answer to %1, step %2").arg(entry.call).arg(i + 1));
        }
        return;
    }
    // A negative identifier means there is no request to answer. Steps have been handled above and
    // play regardless of it.
    if (call.reqID < 0)
        return;
    const std::size_t place = std::size_t(entry.by.index);
    const std::size_t arguments = entry.by.integer ? call.ints.size() : call.texts.size();
    // Only a place chosen by "by" is an error when the call lacks it. Without "by", a call that
    // has no texts keeps an empty key and can still be answered by "*".
    if (place >= arguments && !entry.by.written.isEmpty()) {
        report(QStringLiteral("%1: \"by\": %2 names %3 argument the call does not have; request %4 left unanswered")
                   .arg(entry.where, entry.by.written,
                        entry.by.integer ? QStringLiteral("an integer") : QStringLiteral("a text"))
                   .arg(call.reqID));
        return;
    }
    QString key;
    if (place < arguments)
        key = entry.by.integer ? QString::number(call.ints[place]) : QString::fromStdString(call.texts[place]);
    // The exact argument comes first, then "*": with files for "1" and "*", the argument "2" gets
    // the latter.
    QByteArray text = entry.byKey.value(key);
    if (text.isEmpty())
        text = entry.byKey.value(QStringLiteral("*"));
    if (text.isEmpty()) {
        std::printf("[phone] %s(\"%s\") %d: no answer in the data, left unanswered\n", call.fn.c_str(),
                    key.toUtf8().constData(), call.reqID);
        std::fflush(stdout);
        return;
    }
    answer(call.reqID, text, m_delayMs);
}

void ScriptedPhone::answer(int reqID, const QByteArray &text, int afterMs)
{
    // `text` is captured by value, since the job runs after the caller has returned. A null text
    // is delivered through answerEmpty(), an empty one as a text of length 0.
    schedule(afterMs, [this, reqID, text] {
        const bool delivered = text.isNull() ? nifsim::answerEmpty(reqID)
                                             : nifsim::answer(reqID, std::string(text.constData(), std::size_t(text.size())));
        // Only known at delivery: the request may have ceased to wait during the delay.
        if (!delivered)
            report(QStringLiteral("request %1: no request awaits an answer under this identifier, answer dropped").arg(reqID));
    });
}

// ---- the phone's thread ----

void ScriptedPhone::scheduleAt(Clock::time_point when, std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.emplace(when, std::move(work));
    }
    // run() may be sleeping until a later job is due; waking it makes it look at the queue's front
    // again.
    m_wake.notify_all();
}

void ScriptedPhone::schedule(int afterMs, std::function<void()> work)
{
    // A negative delay counts as 0, due at once.
    scheduleAt(Clock::now() + std::chrono::milliseconds(std::max(afterMs, 0)), std::move(work));
}

// Holds the mutex except while a job runs or while waiting. After each wait it starts over,
// because it may have been woken for a stop, for an earlier job or for no reason at all.
void ScriptedPhone::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stop) {
        if (m_jobs.empty()) {
            m_wake.wait(lock);
            continue;
        }
        // The queue is ordered by due time, so the front is the next job.
        const auto first = m_jobs.begin();
        if (first->first > Clock::now()) {
            m_wake.wait_until(lock, first->first);
            continue;
        }
        // The job is taken out before unlocking, as the queue may change while it runs. It must
        // run unlocked: a job may schedule another, which takes the same mutex and would deadlock.
        std::function<void()> work = std::move(first->second);
        m_jobs.erase(first);
        lock.unlock();
        work();
        lock.lock();
    }
}

// ---- steps ----

const phone::EventKind *ScriptedPhone::checkStep(const QJsonObject &step, const QString &where)
{
    // Returns the row that plays the step, or null after reporting why it is skipped. It runs when
    // data is loaded and again in playStep(), so steps passed in directly meet the same rules.
    const QString name = textOf(step, "event");
    const phone::EventKind *kind = findEvent(name);
    if (!kind) {
        report(name.isEmpty() ? where + QStringLiteral(": lacks \"event\", skipped")
                              : QStringLiteral("%1: unknown event \"%2\", skipped").arg(where, name));
        return nullptr;
    }
    for (const char *field : kind->needs) {
        // Null entries of `needs` are unused places and ask for nothing.
        if (field && !hasField(step, field)) {
            report(QStringLiteral("%1: event \"%2\" lacks %3, skipped").arg(where, name, fieldNames(field)));
            return nullptr;
        }
    }
    return kind;
}

bool ScriptedPhone::playStep(const QJsonObject &step, const QString &where)
{
    const phone::EventKind *kind = checkStep(step, where);
    if (!kind)
        return false;
    const phone::Play play = kind->play;
    // The function and the step are copied into the job, so it depends on neither the caller's
    // objects nor the table staying where it is.
    schedule(intOf(step, "after"), [this, play, s = phone::Step{step, where}] { play(*this, s); });
    return true;
}

bool ScriptedPhone::play(const QVariantMap &step, int afterMs)
{
    QJsonObject s = QJsonObject::fromVariantMap(step);
    // Replaces any "after" the step brought along.
    s.insert(QStringLiteral("after"), afterMs);
    return playStep(s, QStringLiteral("step"));
}

// The timeline's pauses are stretched by TAVREL_TIMELINE_SCALE (1 when unset; CI sets it for the
// emulated build, where the head unit runs several times slower): every shot then still finds
// on screen what the steps before it led to. The phone's own answer times are not stretched.
void ScriptedPhone::playTimeline()
{
    // An unset or non-numeric variable reads as 0 and is raised to 1; 25 is cut to 10.
    const int scale = std::clamp(qEnvironmentVariableIntValue("TAVREL_TIMELINE_SCALE"), 1, 10);
    const QString name = QStringLiteral("timeline.jsonl");
    const QByteArray bytes = readDataFile(name, false);
    int at = 0;
    int lineNo = 0;
    for (const QByteArray &raw : bytes.split('\n')) {
        // Counted before blank lines and comments are skipped, so reports name the line as an
        // editor shows it.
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
        // A step that fails the check adds no pause, so what follows moves forward by that much.
        if (!checkStep(step, where))
            continue;
        // `at` is the time since the start of the timeline: at scale 2, pauses of 100, 200 and 300
        // give 200, 600 and 1200 ms. It is advanced before the filter, so if the second step is
        // filtered out the third still plays at 1200.
        at += std::max(0, intOf(step, "after")) * scale;
        if (m_timelineFilter && !m_timelineFilter(textOf(step, "event")))
            continue;
        step.insert(QStringLiteral("after"), at);
        playStep(step, where);
    }
    m_timelineRunning = true;
    emit timelineRunningChanged();
    // Queued after the steps, with the last step's offset, to mark the end. An empty or unreadable
    // timeline has offset 0 and still ends with timelineDone.
    schedule(at, [this] {
        // The job runs on the phone's thread; the flag and the signals belong to this object's
        // thread.
        QMetaObject::invokeMethod(this, [this] {
            m_timelineRunning = false;
            emit timelineRunningChanged();
            std::printf("[phone] timeline played\n");
            std::fflush(stdout);
            emit timelineDone();
        }, Qt::QueuedConnection);
    });
}
