// Steps of the traffic display: the traffic bar along the route, road blocks.
#include "phone/PhoneEvents.h"

#include "NIF.h"

#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// Most segments the stand-in's traffic bar holds (its script format, NifTraffic.cpp).
constexpr int kMaxTmcEntries = 64;
struct TmcDataScript {
    int iTotal;
    int iReportedGot;
    TmcBarEntry astEntry[kMaxTmcEntries];
};

// {"event": "trafficBar", "driven": 1000, "length": 12400, "segments": [[2000, 3500, 1], ...],
//  "notify": 1}: the traffic bar of the route that NIF_Tmc_GetInfo and NIF_Tmc_GetData hand out
// from now on (each segment: its two places along the route in metres, its status), then,
// unless "notify" is 0, the segment update notification.
void trafficBar(Phone &phone, const Step &s)
{
    const QJsonArray segments = s.list("segments");
    std::vector<TmcDataScript> bar(1);   // zeroed, on the heap
    const int count = std::min<int>(segments.size(), kMaxTmcEntries);
    bar[0].iTotal = count;
    for (int i = 0; i < count; ++i) {
        const QJsonArray seg = segments[i].toArray();
        bar[0].astEntry[i] = {static_cast<uint32_t>(seg[0].toInt()), static_cast<uint32_t>(seg[1].toInt()),
                              seg[2].toInt()};
    }
    nifsim::setRecord("NIF_Tmc_GetData", bar.data(), sizeof(TmcDataScript));
    const int info[4] = {count, 0, s.number("driven"), s.number("length")};
    nifsim::setRecord("NIF_Tmc_GetInfo", info, sizeof info);
    if (s.number("notify", 1))
        phone.notify<NIF_Tmc_SegmentUpdateCB>("NIF_Tmc_PlugInSegmentUpdateNotify");
}

// {"event": "roadBlock", "begin": "...", "end": "..."}: a road block between two roads. This
// notification takes no context.
void roadBlock(Phone &, const Step &s)
{
    QByteArray begin = s.text("begin").toUtf8();
    QByteArray end = s.text("end").toUtf8();
    nifsim::fire<NIF_Tmc_RoadBlockCB>("NIF_Tmc_PlugInRoadBlockNotify", begin.data(), end.data());
}

const phone::EventKind kTrafficEvents[] = {
    {"trafficBar", {"length", "segments"}, &trafficBar},
    {"roadBlock", {"begin", "end"}, &roadBlock},
};
const phone::EventRegistrar kRegistrar(kTrafficEvents);

} // namespace
