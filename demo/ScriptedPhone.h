// The scripted phone of the simulated head unit: plays the companion app on the phone through
// the phone-link stand-in's test controls, from the data files of one folder (demo/data by
// default; demo/README.md describes them):
//
//  - phone.json: the answer delay, the steps played at start (records of the synchronous calls,
//    scripted results) and the answer table: for each service call, what the phone answers;
//  - timeline.jsonl: one step a line, played in order, each after its own delay;
//  - the JSON texts and pictures the answers and steps name.
//
// Every answer and step runs on the phone's own thread, as the real service calls back on
// threads of its own. Steps meant for the head unit (screen, shot, invoke, key) are handed to
// the host through hostStep() on the thread the phone object lives on.
//
// A problem in the data (a missing file, a text that is not JSON, a step or answer lacking a
// field, an unknown event) is printed as one "[phone] ..." line; the phone goes on with the
// rest, and a request whose answer cannot be given stays unanswered, as with a silent phone.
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
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nifsim {
struct CallInfo;
}

class ScriptedPhone : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataDir READ dataDir CONSTANT)
    Q_PROPERTY(int problems READ problems NOTIFY problemsChanged)
    Q_PROPERTY(bool timelineRunning READ timelineRunning NOTIFY timelineRunningChanged)

public:
    explicit ScriptedPhone(const QString &dataDir, QObject *parent = nullptr);
    ~ScriptedPhone() override;

    // Reads phone.json and every file its answers name, starts the phone's thread, plays the
    // start steps and begins answering calls.
    void start();

    QString dataDir() const { return m_dataDir; }
    int problems() const { return m_problems.load(); }
    bool timelineRunning() const { return m_timelineRunning; }

    // Plays timeline.jsonl from its first step; timelineDone() follows its last.
    Q_INVOKABLE void playTimeline();
    // Plays one step, as a timeline line would, on the phone's thread after `afterMs`.
    // False (and one reported line) for a step that names no known event.
    Q_INVOKABLE bool play(const QVariantMap &step, int afterMs = 0);

    // The names of the events a step may name, phone and host steps alike.
    static QStringList eventNames();

signals:
    void hostStep(const QVariantMap &step);
    void timelineDone();
    void problemsChanged();
    void timelineRunningChanged();

private:
    using Clock = std::chrono::steady_clock;
    struct EventKind;
    struct Answer {
        QString call;
        QString kind;                    // "json", "bytes" or "steps"
        QHash<QString, QByteArray> byKey;   // answer text per first text argument; "*" for any
        QJsonArray steps;
        QString remember;                 // keeps the first text argument under this name
    };

    static void observeCall(const nifsim::CallInfo &call, void *self);
    void onCall(const nifsim::CallInfo &call);

    void loadPhoneFile();
    void loadAnswer(const QJsonObject &entry, int index);
    // The bytes of a data file, or an empty array after reporting what is wrong.
    QByteArray readDataFile(const QString &name, bool mustBeJson);

    // Queues `work` for the phone's thread, `afterMs` from now.
    void schedule(int afterMs, std::function<void()> work);
    void run();

    // Checks a step and plays it on the phone's thread; `where` names it in reports.
    bool playStep(const QJsonObject &step, const QString &where);
    const EventKind *checkStep(const QJsonObject &step, const QString &where);

    void report(const QString &line);

    // ---- events, played on the phone's thread ----
    void connectPhone(const QJsonObject &s);
    void disconnectPhone(const QJsonObject &s);
    void results(const QJsonObject &s);
    void records(const QJsonObject &s);
    void destinations(const QJsonObject &s);
    void calcFinish(const QJsonObject &s);
    void routeInfo(const QJsonObject &s);
    void rerouteStart(const QJsonObject &s);
    void rerouteEnd(const QJsonObject &s);
    void guide(const QJsonObject &s);
    void road(const QJsonObject &s);
    void lanes(const QJsonObject &s);
    void junction(const QJsonObject &s);
    void camera(const QJsonObject &s);
    void arrive(const QJsonObject &s);
    void pickName(const QJsonObject &s);
    void carAngle(const QJsonObject &s);
    void upgradeCheck(const QJsonObject &s);
    void upgradeProgress(const QJsonObject &s);
    void downloadFinished(const QJsonObject &s);
    void marks(const QJsonObject &s);
    void markAdd(const QJsonObject &s);
    void markDelete(const QJsonObject &s);
    void history(const QJsonObject &s);
    void historyDelete(const QJsonObject &s);
    void keywords(const QJsonObject &s);
    void trafficBar(const QJsonObject &s);
    void roadBlock(const QJsonObject &s);
    void hostEvent(const QJsonObject &s);
    // place search and districts
    void places(const QJsonObject &s);
    void placePage(const QJsonObject &s);
    void kinds(const QJsonObject &s);
    void cities(const QJsonObject &s);
    void districts(const QJsonObject &s);
    void searchDist(const QJsonObject &s);
    void sendPlaces(int first);

    static const EventKind kEvents[];

    const QString m_dataDir;
    int m_delayMs = 150;
    QJsonArray m_startSteps;
    QHash<QString, Answer> m_answers;
    // Texts the calls left for later steps ("remember"), read and written on the caller's thread.
    QHash<QString, QString> m_memory;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::multimap<Clock::time_point, std::function<void()>> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
    std::atomic<int> m_problems{0};
    bool m_timelineRunning = false;

    // Phone-thread state: the guide points of the route, the junction pictures read so far.
    QJsonArray m_points;
    QHash<QString, QByteArray> m_pictures;
    // Phone-thread state of the place search: the results of the last search and how many of
    // them have been sent.
    QJsonArray m_places;
    int m_placesSent = 0;
    // Phone-thread state: the user marks and the destination history the phone holds.
    QJsonArray m_marks;
    QJsonArray m_history;
};
