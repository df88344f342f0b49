// Screen manager, system control and process manager of the HMI framework stand-in, with
// their test controls.
#include "HmiSim.h"
#include "hmi/ScreenManager.h"
#include "hmi/SystemCtrl.h"
#include "hmi/zel_cas.h"

#include <mutex>
#include <set>

namespace {

struct State {
    std::mutex mutex;
    std::vector<std::string> processLog;
    std::set<std::string> running;
    int formId = 0;
    std::vector<int> backgrounds;
    std::vector<const CSystemCtrl *> backgroundTargets;
};

// Built on first use, so it is ready even when a static initializer elsewhere makes the first
// call.
State &state()
{
    static State s;
    return s;
}


} // namespace

struct zel_cas_info {};
static zel_cas_info theProcessManager;
// The process calls ignore their handle; this empty object just gives g_info a non-null address.
zel_cas_info_t *g_info = &theProcessManager;

extern "C" int zel_cas_get_proc_state(zel_cas_info_t *, const char *name)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Constructing a std::string from null is undefined, so a null name is logged and looked up as
    // an empty one.
    const std::string n = name ? name : "";
    s.processLog.push_back("zel_cas_get_proc_state(\"" + n + "\")");
    // Zero means running here, the reverse of processRunning(), which returns true for it.
    return s.running.count(n) ? 0 : 1;
}

extern "C" int zel_cas_start_proc_sync(zel_cas_info_t *, const char *name)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::string n = name ? name : "";
    s.processLog.push_back("zel_cas_start_proc_sync(\"" + n + "\")");
    // The process counts as running at once, so the next state query returns 0. A second start
    // adds another log line but no second entry in the set.
    s.running.insert(n);
    return 0;
}

CScreenManager *CScreenManager::instance()
{
    static CScreenManager manager;
    return &manager;
}

// The argument makes no difference: the answer is the last value given to setCurrentFormId(), or 0
// after a reset.
int CScreenManager::getCurrentFormId(bool)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.formId;
}

template <>
CSystemCtrl *CMultileton<CSystemCtrl>::instance()
{
    // Never deleted, so the address stays valid and can be compared with the pointers
    // backgroundTargets() returns, even after reset().
    static CSystemCtrl *const single = new CSystemCtrl;
    return single;
}

void CSystemCtrl::setBackGroundType(int type)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.backgrounds.push_back(type);
    s.backgroundTargets.push_back(this);
}

namespace hmisim {

// Returns a copy made under the lock, so the caller can walk it while other threads keep logging.
std::vector<std::string> processLog()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.processLog;
}

void setProcessRunning(const std::string &name, bool running)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (running)
        s.running.insert(name);
    else
        s.running.erase(name);
}

bool processRunning(const std::string &name)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running.count(name) != 0;
}

void setCurrentFormId(int formId)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.formId = formId;
}

std::vector<int> backgroundTypes()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.backgrounds;
}

std::vector<const CSystemCtrl *> backgroundTargets()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.backgroundTargets;
}

void reset()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.processLog.clear();
    s.running.clear();
    s.formId = 0;
    s.backgrounds.clear();
    s.backgroundTargets.clear();
}

} // namespace hmisim
