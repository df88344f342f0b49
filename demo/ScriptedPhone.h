// The scripted phone of the simulated head unit: plays the companion app on the phone through
// the phone-link stand-in's test controls, from the data files of one folder (demo/data by
// default; demo/README.md describes them):
//
//  - phone.json: the answer delay, the steps played at start (records of the synchronous calls,
//    scripted results) and the answer table: for each service call, what the phone answers;
//  - timeline.jsonl: one step a line, played in order, each after its own delay;
//  - the JSON texts and pictures the answers and steps name.
//
// This is the engine: it reads the data, follows the calls through the stand-in's call
// observer, answers them from the answer table, runs the phone's thread and plays the
// timeline. What a step does is not here: every kind of step is a row that its feature's file
// under demo/phone/ registers (phone/PhoneEvents.h); the engine finds the row by the step's
// event name and plays it through the phone::Phone services it gives.
//
// Every answer and step runs on the phone's own thread, as the real service calls back on
// threads of its own. Steps meant for the head unit (screen, shot, invoke, key) are handed to
// the host through hostStep() on the thread the phone object lives on.
//
// A problem in the data (a missing file, a text that is not JSON, a step or answer lacking a
// field, an unknown event) is printed as one "[phone] ..." line, a file with its folder, a
// missing or empty data folder once; problems() counts them. The phone goes on with the rest,
// and a request whose answer cannot be given stays unanswered, as with a silent phone.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>

#include "phone/PhoneEvents.h"

class ScriptedPhone : public QObject, public phone::Phone
{
    Q_OBJECT
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)
    Q_PROPERTY(int problems READ problems NOTIFY problemsChanged)
    Q_PROPERTY(bool timelineRunning READ timelineRunning NOTIFY timelineRunningChanged)

public:
    using Clock = std::chrono::steady_clock;
    // Sees every call before the answer table does, on the caller's thread; true when it took
    // the call (the answer table then leaves it alone).
    using CallHandler = std::function<bool(const nifsim::CallInfo &call)>;

    explicit ScriptedPhone(const QString &dataDir, QObject *parent = nullptr);
    ~ScriptedPhone() override;

    // Reads phone.json and every file its answers name, starts the phone's thread, plays the
    // start steps and begins answering calls.
    void start();
    // Starts the phone's thread and follows the calls without reading phone.json: for a player
    // of its own, which answers them (setCallHandler).
    void startWithoutAnswers();

    QString dataDir() const { return m_dataDir; }
    int problems() const { return m_problems.load(); }
    bool timelineRunning() const { return m_timelineRunning; }

    // Plays timeline.jsonl from its first step; timelineDone() follows its last.
    Q_INVOKABLE void playTimeline();
    // Plays one step, as a timeline line would, on the phone's thread after `afterMs`.
    // False (and one reported line) for a step that names no known event.
    Q_INVOKABLE bool play(const QVariantMap &step, int afterMs = 0);

    // The names of the events a step may name, phone and host steps alike, sorted.
    static QStringList eventNames();

    // ---- for players of their own (a recorded drive played back through this phone) ----

    // Queues `work` for the phone's thread, at `when` or `afterMs` from now. Work due at the
    // same time runs in the order it was queued; work queued before start() waits for it.
    void scheduleAt(Clock::time_point when, std::function<void()> work);
    void schedule(int afterMs, std::function<void()> work) override;
    // Answers request `reqID` with `text` on the phone's thread, `afterMs` from now (a null
    // array: a null text of length 0). Reported when no request awaits an answer under that
    // identifier then.
    void answer(int reqID, const QByteArray &text, int afterMs = 0);
    // Checks a step and plays it on the phone's thread after its "after" (ms from now); `where`
    // names it in reports. False (and reported) when it names no known event or lacks a field.
    bool playStep(const QJsonObject &step, const QString &where);
    // Set before start(); an empty handler leaves every call to the answer table.
    void setCallHandler(CallHandler handler) { m_callHandler = std::move(handler); }
    // Set before playTimeline(): the timeline's steps whose event it refuses are left out (their
    // pauses still count), as a player of the phone's own keeps only the head unit's steps.
    void setTimelineFilter(std::function<bool(const QString &event)> keep) { m_timelineFilter = std::move(keep); }

    // ---- phone::Phone: the services of the steps ----
    void report(const QString &line) override;
    QByteArray readDataFile(const QString &name, bool mustBeJson) override;
    QString dataPath(const QString &name) const override;
    void toHost(const QJsonObject &step) override;
    bool notifyJson(const std::string &name, int reqID, const QByteArray &text) override;

signals:
    void hostStep(const QVariantMap &step);
    void timelineDone();
    void problemsChanged();
    void timelineRunningChanged();

protected:
    std::unique_ptr<FeatureState> &stateSlot(std::type_index type) override;
    nifsim::Registration registration(const std::string &name) const override;

private:
    // Which argument of the call chooses an answer's file: text argument `index`, or integer
    // argument `index` ("by": "#1").
    struct Selector {
        bool integer = false;
        int index = 0;
        QString written;   // as phone.json gives it, for reports; empty when not given
    };
    struct Answer {
        QString call;
        QString where;                      // "phone.json: answer 3 (NIF_x)", for reports
        QString kind;                       // "json", "bytes" or "steps"
        Selector by;
        QHash<QString, QByteArray> byKey;   // answer text per value of the chosen argument; "*" for any
        QJsonArray steps;
        QString remember;                   // keeps the first text argument under this name
    };

    static void observeCall(const nifsim::CallInfo &call, void *self);
    void onCall(const nifsim::CallInfo &call);
    void answerFromTable(const Answer &entry, const nifsim::CallInfo &call);

    void loadPhoneFile();
    void loadAnswer(const QJsonObject &entry, int index);
    bool loadSelector(const QJsonObject &entry, Answer &answer);
    void reportTwiceRegisteredEvents();

    void run();

    const phone::EventKind *checkStep(const QJsonObject &step, const QString &where);

    const QString m_dataDir;
    int m_delayMs = 150;
    QJsonArray m_startSteps;
    QHash<QString, Answer> m_answers;
    CallHandler m_callHandler;
    std::function<bool(const QString &event)> m_timelineFilter;
    // Texts the calls left for later steps ("remember"), read and written on the caller's thread.
    QHash<QString, QString> m_memory;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, std::function<void()>> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
    std::atomic<int> m_problems{0};
    bool m_noData = false;   // the data folder is missing or empty (said once at start)
    bool m_timelineRunning = false;

    // The features' own state (phone::Phone::state), on the phone's thread.
    std::unordered_map<std::type_index, std::unique_ptr<FeatureState>> m_states;
};
