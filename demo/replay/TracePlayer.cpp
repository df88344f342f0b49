#include "replay/TracePlayer.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdio>
#include <map>

#include "InteractionSim.h"
#include "NifSim.h"
#include "TraceTable.h"

using replay::Arguments;
using replay::codecOf;
using replay::Outcome;
using tavrel::trace::Direction;
using tavrel::trace::kRows;
using tavrel::trace::Kind;
using tavrel::trace::Library;

namespace {

// What a report is about, so that each is said once per function.
enum Said { NotRegistered, NotInTrace, ArgumentsDiffer, CallNotMade };

QString nameOf(int row)
{
    return QLatin1String(kRows[row].name);
}

template <typename Step, typename Kind>
Step stepAt(Kind kind, const replay::TraceEvent &e)
{
    Step s;
    s.kind = kind;
    s.t = e.t;
    s.line = e.line;
    s.row = e.row;
    return s;
}

bool sameArguments(const Arguments &recorded, const nifsim::CallInfo &call)
{
    if (recorded.ints != call.ints || recorded.texts.size() != call.texts.size())
        return false;
    for (std::size_t i = 0; i < call.texts.size(); ++i)
        if (recorded.texts[i] != replay::textToTerminator(call.texts[i]))
            return false;
    return true;
}

} // namespace

TracePlayer::TracePlayer(ScriptedPhone &phone, const QString &path, double speed, int waitMs, QObject *parent)
    : QObject(parent), m_phone(phone), m_path(path), m_speed(speed),
      m_wait(std::chrono::milliseconds(std::max(waitMs, 0)))
{
}

void TracePlayer::report(const QString &line)
{
    std::printf("[replay] %s\n", line.toUtf8().constData());
    std::fflush(stdout);
    ++m_problems;
}

void TracePlayer::reportOnce(std::set<std::pair<int, int>> &said, int row, int what, const QString &line)
{
    if (said.insert({row, what}).second)
        report(line);
}

TracePlayer::Clock::duration TracePlayer::scaled(double seconds) const
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / m_speed));
}

bool TracePlayer::load()
{
    if (!replay::readTrace(m_path, m_trace, [this](const QString &line) { report(line); }))
        return false;
    const QString name = m_trace.name;
    m_outcomes.assign(tavrel::trace::Row::Count, {});
    m_made.assign(tavrel::trace::Row::Count, 0);
    // The newest recorded request of each row and identifier, for the answers that follow it.
    std::map<std::pair<int, int>, int> requestOf;
    for (const replay::TraceEvent &e : m_trace.events) {
        const replay::RowCodec &codec = codecOf(e.row);
        const tavrel::trace::RowInfo &info = kRows[e.row];
        const QString where = QStringLiteral("%1:%2: %3").arg(name).arg(e.line).arg(nameOf(e.row));
        QString error;
        if (e.direction == Direction::Out) {
            // Only the phone-link calls are answered and waited for: the host channel and the
            // JSON message library are the stand-ins' own in this run.
            if (info.library != Library::Nif)
                continue;
            Outcome outcome;
            if (!codec.outcome(e, m_trace.pointerBytes, outcome, error))
                report(QStringLiteral("%1: %2; the call is answered with the stand-in's own").arg(where, error));
            m_outcomes[std::size_t(e.row)].push_back(outcome);
            Step wait = stepAt<Step>(StepKind::WaitForCall, e);
            wait.ordinal = int(m_outcomes[std::size_t(e.row)].size());
            m_steps.push_back(std::move(wait));
            Arguments arguments;
            if (codec.request && codec.arguments(e, arguments, error) && arguments.answered) {
                Request request;
                request.row = e.row;
                request.line = e.line;
                request.t = e.t;
                request.arguments = arguments;
                m_requests.push_back(request);
                requestOf[{e.row, arguments.reqID}] = int(m_requests.size()) - 1;
            }
            continue;
        }
        if (info.library == Library::Interaction) {
            Step host = stepAt<Step>(StepKind::HostMessage, e);
            host.hostId = e.args.at(0).toInt();
            if (!replay::decodeBytes(e.args.at(1), host.bytes, error)) {
                report(QStringLiteral("%1: its payload: %2, skipped").arg(where, error));
                continue;
            }
            m_steps.push_back(std::move(host));
        } else if (info.kind == Kind::Notify) {
            Step notify = stepAt<Step>(StepKind::Notify, e);
            if (!codec.delivery(e, m_trace.pointerBytes, notify.delivery, error)) {
                report(QStringLiteral("%1: %2, skipped").arg(where, error));
                continue;
            }
            m_steps.push_back(std::move(notify));
        } else {
            // An answer: (context, reqID, text, len).
            const int reqID = e.args.at(1).toInt(-1);
            const auto found = requestOf.find({e.row, reqID});
            Step answer = stepAt<Step>(StepKind::Answer, e);
            if (found == requestOf.end()) {
                report(QStringLiteral("%1: an answer to request %2, which the trace does not hold, skipped")
                           .arg(where).arg(reqID));
                continue;
            }
            if (!replay::decodeBytes(e.args.at(2), answer.bytes, error)) {
                report(QStringLiteral("%1: its text: %2, skipped").arg(where, error));
                continue;
            }
            answer.request = found->second;
            m_requests[std::size_t(found->second)].answerStep = int(m_steps.size());
            m_steps.push_back(std::move(answer));
        }
    }
    // Calls after the last delivery hold nothing back: they are answered, not waited for.
    while (!m_steps.empty() && m_steps.back().kind == StepKind::WaitForCall)
        m_steps.pop_back();
    for (int row = 0; row < tavrel::trace::Row::Count; ++row)
        if (!m_outcomes[std::size_t(row)].empty())
            script(row, 0);
    m_phone.setCallHandler([this](const nifsim::CallInfo &call) { return onCall(call); });
    std::printf("[replay] %s: %zu events, %zu deliveries and waits to play at %gx\n", qPrintable(name),
                m_trace.events.size(), m_steps.size(), m_speed);
    std::fflush(stdout);
    return true;
}

// What call `call` (0: the first) of `row` returns and writes, for the stand-in to give it.
void TracePlayer::script(int row, std::size_t call)
{
    const Outcome &o = m_outcomes[std::size_t(row)][call];
    nifsim::setResult(kRows[row].name, o.ret);
    if (o.hasRecord)
        nifsim::setRecord(kRows[row].name, o.record.constData(), std::size_t(o.record.size()));
}

void TracePlayer::play()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const double first = m_steps.empty() ? 0 : m_steps.front().t;
    m_base = Clock::now() - scaled(first);
    m_phone.schedule(0, [this] { advance(); });
}

bool TracePlayer::isPlayed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_played;
}

int TracePlayer::problems() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problems;
}

// ---- the library's calls (on the library's threads) ----

bool TracePlayer::onCall(const nifsim::CallInfo &call)
{
    const int row = replay::rowOf(call.fn);
    if (row < 0)
        return true;
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::size_t made = std::size_t(++m_made[std::size_t(row)]);
    const std::vector<Outcome> &outcomes = m_outcomes[std::size_t(row)];
    // A call beyond the trace's keeps the last recorded outcome (or, for a call the trace never
    // saw, the stand-in's own); only a request the trace cannot answer is said.
    if (made < outcomes.size())
        script(row, made);
    if (call.reqID >= 0 && codecOf(row).request) {
        const std::vector<int> pending = nifsim::pendingRequests();
        if (std::find(pending.begin(), pending.end(), call.reqID) != pending.end())
            matchRequest(call, row, lock);
    }
    const bool wake = m_waiting && m_next < m_steps.size() && m_steps[m_next].kind == StepKind::WaitForCall &&
                      m_steps[m_next].row == row;
    lock.unlock();
    if (wake)
        m_phone.schedule(0, [this] { advance(); });
    return true;
}

void TracePlayer::matchRequest(const nifsim::CallInfo &call, int row, std::unique_lock<std::mutex> &)
{
    Request *match = nullptr;
    for (Request &r : m_requests)
        if (!r.matched && r.row == row && sameArguments(r.arguments, call)) {
            match = &r;
            break;
        }
    if (!match) {
        for (Request &r : m_requests)
            if (!r.matched && r.row == row) {
                match = &r;
                break;
            }
        if (match)
            reportOnce(m_said, row, ArgumentsDiffer,
                       QStringLiteral("%1: request %2 differs in its arguments from every recorded one left; it is "
                                      "answered as the one of %3:%4").arg(nameOf(row)).arg(call.reqID)
                           .arg(m_trace.name).arg(match->line));
    }
    if (!match) {
        reportOnce(m_said, row, NotInTrace,
                   QStringLiteral("%1: request %2 is not in the trace; left unanswered").arg(nameOf(row)).arg(call.reqID));
        return;
    }
    match->matched = true;
    match->idThisRun = call.reqID;
    match->madeAt = Clock::now();
    if (match->answerWaiting) {
        // Its answer's turn has passed: it comes the recorded delay after this request.
        const int index = int(match - m_requests.data());
        const double delay = m_steps[std::size_t(match->answerStep)].t - match->t;
        m_phone.scheduleAt(match->madeAt + scaled(delay), [this, index] { answer(index); });
    }
}

// ---- the deliveries (on the phone's thread) ----

void TracePlayer::advance()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_next < m_steps.size()) {
        const Clock::time_point now = Clock::now();
        Step &s = m_steps[m_next];
        const Clock::time_point due = m_base + scaled(s.t);
        if (s.kind == StepKind::WaitForCall) {
            if (m_made[std::size_t(s.row)] >= s.ordinal) {
                // Made late: the drive goes on from this call, with the trace's gaps.
                if (m_waiting && now > due)
                    m_base = std::max(m_base, now - scaled(s.t));
                m_waiting = false;
                ++m_next;
                continue;
            }
            if (m_wait == Clock::duration::zero()) {
                ++m_next;
                continue;
            }
            if (!m_waiting) {
                m_waiting = true;
                m_waitUntil = std::max(now, due) + m_wait;
            }
            if (now < m_waitUntil) {
                m_phone.scheduleAt(m_waitUntil, [this] { advance(); });
                return;
            }
            ++m_callsNotMade;
            reportOnce(m_said, s.row, CallNotMade,
                       QStringLiteral("%1:%2: the library did not call %3 here; the drive goes on without it")
                           .arg(m_trace.name).arg(s.line).arg(nameOf(s.row)));
            m_base = std::max(m_base, now - scaled(s.t));
            m_waiting = false;
            ++m_next;
            continue;
        }
        Clock::time_point when = due;
        if (s.kind == StepKind::Answer) {
            Request &r = m_requests[std::size_t(s.request)];
            if (!r.matched) {
                // Given once the library makes the request, if it does.
                r.answerWaiting = true;
                ++m_next;
                continue;
            }
            when = std::max(due, r.madeAt + scaled(s.t - r.t));
        }
        if (now < when) {
            m_phone.scheduleAt(when, [this] { advance(); });
            return;
        }
        const Step step = s;
        ++m_next;
        lock.unlock();
        deliver(step);
        lock.lock();
    }
    if (m_played)
        return;
    m_played = true;
    int unanswered = 0;
    for (const Request &r : m_requests)
        unanswered += r.answerWaiting && !r.matched;
    std::printf("[replay] %s played: %d deliveries made; %d calls of the trace the library did not make, %d "
                "answers to requests it did not make\n",
                qPrintable(m_trace.name), m_delivered, m_callsNotMade, unanswered);
    std::fflush(stdout);
    lock.unlock();
    QMetaObject::invokeMethod(this, &TracePlayer::played, Qt::QueuedConnection);
}

void TracePlayer::deliver(const Step &step)
{
    const QString where = QStringLiteral("%1:%2").arg(m_trace.name).arg(step.line);
    switch (step.kind) {
    case StepKind::Notify: {
        const std::vector<nifsim::Registration> regs = nifsim::registrations();
        const auto r = std::find_if(regs.rbegin(), regs.rend(),
                                    [&](const nifsim::Registration &g) { return g.name == kRows[step.row].name; });
        if (r == regs.rend() || !r->callback) {
            std::lock_guard<std::mutex> lock(m_mutex);
            reportOnce(m_said, step.row, NotRegistered,
                       QStringLiteral("%1: %2 is not registered by the library; its deliveries are skipped")
                           .arg(where, nameOf(step.row)));
            return;
        }
        step.delivery(r->context, r->callback);
        break;
    }
    case StepKind::HostMessage:
        interactionsim::inject(step.hostId, std::string(step.bytes.constData(), std::size_t(step.bytes.size())));
        // Delivered before what comes after it in the trace.
        if (!interactionsim::waitDelivered(5000)) {
            std::lock_guard<std::mutex> lock(m_mutex);
            report(QStringLiteral("%1: host message %2 was not taken within 5 s").arg(where).arg(step.hostId));
        }
        break;
    case StepKind::Answer:
        answer(step.request);
        return;
    case StepKind::WaitForCall:
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_delivered;
}

void TracePlayer::answer(int index)
{
    int id;
    QByteArray text;
    int line;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Request &r = m_requests[std::size_t(index)];
        id = r.idThisRun;
        text = m_steps[std::size_t(r.answerStep)].bytes;
        line = m_steps[std::size_t(r.answerStep)].line;
    }
    const bool given = text.isNull() ? nifsim::answerEmpty(id)
                                     : nifsim::answer(id, std::string(text.constData(), std::size_t(text.size())));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (given)
        ++m_delivered;
    else
        report(QStringLiteral("%1:%2: request %3 awaits no answer any more; the answer is dropped")
                   .arg(m_trace.name).arg(line).arg(id));
}
