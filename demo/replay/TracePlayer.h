// The player of a recorded drive (tavrel-host --replay TRACE): plays a trace of the recorder
// (trace/FORMAT.md) to the library through the scripted phone's engine, as the phone and the
// host played it on the car:
//
//  - the deliveries (notifications with their records and texts, the host's messages) in the
//    order of the trace and with its gaps (divided by the speed), each on the phone's thread or,
//    for the host's messages, the host channel's client thread;
//  - every phone-link call the library makes answered with what the trace holds for that call of
//    that function in the same place (the first call of NIF_x with the first recorded one, ...):
//    its return value and the records it wrote, scripted into the stand-in before the call;
//  - every request matched with a recorded request of the same function (the same arguments
//    first, else the oldest one not yet matched), and its recorded answer given with the
//    identifier the library gave the request in this run, after the recorded delay. A request
//    the trace does not hold is reported once per function and left unanswered, as with a
//    silent phone.
//
// The library's calls keep the drive in step: a delivery that followed a phone-link call in the
// trace waits until the library has made that call in this run (a call it does not make within
// the wait is reported once per function and the drive goes on), and the gaps count from there.
// A call the library makes late delays the rest; one made early does not hurry it.
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <mutex>
#include <set>
#include <vector>

#include "ScriptedPhone.h"
#include "replay/TraceCodec.h"
#include "replay/TraceFile.h"

class TracePlayer : public QObject
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    // `speed`: the gaps are divided by it; `waitMs`: how long a delivery waits for the call that
    // came before it in the trace (0: never).
    TracePlayer(ScriptedPhone &phone, const QString &path, double speed, int waitMs, QObject *parent = nullptr);

    // Reads the trace, takes every call of the phone (the phone's call handler) and scripts the
    // first recorded outcome of every call. Before the phone starts and the library loads.
    // False when the trace cannot be played at all (reported).
    bool load();
    // Starts the deliveries; the phone's thread runs.
    void play();

    bool isPlayed() const;
    int problems() const;

signals:
    // Every delivery of the trace was made (or skipped); on the thread the player lives on.
    void played();

private:
    enum class StepKind { WaitForCall, Notify, Answer, HostMessage };
    struct Step {
        StepKind kind = StepKind::WaitForCall;
        double t = 0;
        int line = 0;
        int row = 0;
        int ordinal = 0;         // WaitForCall: the library's call of the row it waits for (1: its first)
        replay::Delivery delivery;
        int request = -1;        // Answer: the recorded request it answers
        QByteArray bytes;        // Answer: its text; HostMessage: the payload
        int hostId = 0;
    };
    struct Request {
        int row = 0;
        int line = 0;
        double t = 0;
        replay::Arguments arguments;
        int answerStep = -1;
        bool matched = false;
        int idThisRun = -1;
        Clock::time_point madeAt{};
        bool answerWaiting = false;   // its answer's turn came before the library made it
    };

    bool onCall(const nifsim::CallInfo &call);
    void matchRequest(const nifsim::CallInfo &call, int row, std::unique_lock<std::mutex> &lock);
    void script(int row, std::size_t call);
    void advance();
    void deliver(const Step &step);
    void answer(int request);
    void report(const QString &line);
    void reportOnce(std::set<std::pair<int, int>> &said, int row, int what, const QString &line);
    Clock::duration scaled(double seconds) const;

    ScriptedPhone &m_phone;
    const QString m_path;
    const double m_speed;
    const Clock::duration m_wait;
    replay::TraceFile m_trace;

    mutable std::mutex m_mutex;
    std::vector<Step> m_steps;
    std::vector<Request> m_requests;
    std::vector<std::vector<replay::Outcome>> m_outcomes;   // per row, in call order
    std::vector<int> m_made;                                // per row: the library's calls in this run
    std::size_t m_next = 0;
    Clock::time_point m_base{};                             // the time the trace's 0 stands for
    bool m_waiting = false;
    Clock::time_point m_waitUntil{};
    bool m_played = false;
    std::set<std::pair<int, int>> m_said;
    int m_problems = 0;
    int m_delivered = 0;
    int m_callsNotMade = 0;
};
