// Fixture of the tests that drive the controller linked into the test program. The controller
// is a singleton, made once per process; each suite gets a temporary root of its own, in
// which the controller's fixed paths lie while the suite runs. What the controller and its
// feature libraries read at construction (the language, the saved city list) comes from the
// root of the first suite only: a suite that needs its own start state writes it before the
// first instance() of the process, or rebuilds the feature library it tests.
//
// Every model the controller hands to QML is watched by Qt's model checker (checkModels).
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QMetaProperty>
#include <QStringList>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controller/TavrelControl.h"
#include "core/AnswerRoutes.h"
#include "core/ControllerThread.h"
#include "core/RequestIds.h"
#include "NifTestSupport.h"
#include "Q51tSim.h"
#include "TestSupport.h"

namespace tavreltest {

// The arrival and hand-over of an answer as the answer road makes them (tavrel::postAnswer),
// with a handler of the test's own instead of a route: the answer is copied and judged now,
// with `flags`, and `handler` gets it on the controller's thread.
inline void postJsonAnswer(void *context, int reqID, const char *json, int len,
                           void (*handler)(const tavrel::JsonAnswer &), int flags = tavrel::FullPrologue)
{
    const tavrel::JsonAnswer answer = tavrel::arrivedAnswer(context, reqID, json, len, flags);
    tavrel::onControllerThread([answer, handler] { handler(answer); });
}

// An answer's arrival judged now rather than when it came, then its line logged: what the road
// does for one answer, in one step. Returns the verdict.
inline tavrel::AnswerState answerPrologue(const tavrel::JsonAnswer &answer, const char *logFormat,
                                          int flags = tavrel::FullPrologue)
{
    tavrel::JsonAnswer now = answer;
    now.verdict = tavrel::decideAtArrival(answer.reqID, answer.empty, flags, &now.newest);
    tavrel::logAnswer(now, logFormat);
    return now.verdict;
}

// The stand-in phone and the JSON library back to their start (no calls, registrations,
// scripted results or records), and no request pending.
inline void resetPhone()
{
    nifsim::reset();
    q51tsim::resetScript();
    std::lock_guard<std::mutex> lock(tavrel::pendingListMutex());
    vecReqID.clear();
}

// Puts Qt's model checker, in fatal mode, on every model the controller hands to QML: the value
// of each of its QObject * properties, found through its meta-object (so that a new model
// property is covered without a line here). From then on the checker checks the model's
// answers after every change it announces, and aborts the test program on the first fault. A
// model keeps the checker it has; a QObject * property that gives no model is a failure.
// Returns `control`.
inline CTavrelControl *checkModels(CTavrelControl *control)
{
    const QMetaObject *meta = control->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.userType() != QMetaType::QObjectStar)
            continue;
        auto *model = qobject_cast<QAbstractItemModel *>(property.read(control).value<QObject *>());
        if (!model) {
            ADD_FAILURE() << "the controller's " << property.name() << " is no model";
            continue;
        }
        if (!model->findChild<QAbstractItemModelTester *>(QString(), Qt::FindDirectChildrenOnly))
            new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
    }
    return control;
}

class ControllerTest : public ::testing::Test
{
public:
    // Answers the newest request made through `service` with `json`, from the phone-link
    // thread when `fromThread`, and lets the controller's thread handle it.
    static void answerLast(const char *service, const std::string &json, bool fromThread = false)
    {
        const int reqID = nifsim::lastRequestId(service);
        ASSERT_GT(reqID, 0) << service;
        ASSERT_TRUE(fromThread ? nifsim::answerFromThread(reqID, json) : nifsim::answer(reqID, json)) << service;
        processQueued();
    }

    // The identifiers of the requests waiting for an answer; how often `reqID` is among them, and
    // whether it is.
    static std::vector<int> pending()
    {
        std::lock_guard<std::mutex> lock(tavrel::pendingListMutex());
        return vecReqID;
    }
    static long timesPending(int reqID)
    {
        const std::vector<int> waiting = pending();
        return std::count(waiting.begin(), waiting.end(), reqID);
    }
    static bool isPending(int reqID) { return timesPending(reqID) > 0; }

    // A model's rows, each as its cells joined by "|"; and the first cell of every row.
    static QStringList rows(QObject *model) { return modelRows(model, "|"); }
    static QStringList firstCells(QObject *model) { return modelRows(model, "|", 1); }

protected:
    static void SetUpTestSuite()
    {
        s_root = new TempRoot;
        s_control = checkModels(CMultileton<CTavrelControl>::instance());
    }

    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    static inline TempRoot *s_root = nullptr;
    static inline CTavrelControl *s_control = nullptr;
};

} // namespace tavreltest
