// Records of the phone's navigation answers, made for the tests.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "navigation/ALLib_Tavrel.h"
#include "NIF.h"

namespace tavreltest {

// Writes `text` into a fixed field: cleared first, at most the field's size (no terminator
// when the text fills it).
template <std::size_t N>
void setText(char (&field)[N], const std::string &text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), text.size() < N ? text.size() : N);
}

inline PoiEntry poi(const std::string &name, int distance, int lon, int lat, const std::string &address,
                    const std::string &tel = "010-1")
{
    PoiEntry e{};
    setText(e.acName, name);
    setText(e.acAddress, address);
    setText(e.acTel, tel);
    e.iDistance = distance;
    e.iLon = lon;
    e.iLat = lat;
    return e;
}

// A page of `count` results named <prefix><n>, n counted over the whole search.
inline std::vector<PoiEntry> page(const std::string &prefix, int first, int count)
{
    std::vector<PoiEntry> entries;
    for (int i = first; i < first + count; ++i)
        entries.push_back(poi(prefix + std::to_string(i), 100 + i, 1000 + i, 2000 + i, "addr" + std::to_string(i)));
    return entries;
}

inline KindEntry kind(const std::string &name, int code)
{
    KindEntry e{};
    setText(e.acName, name);
    e.iCode = code;
    return e;
}

// Every store of the navigation library emptied, its page indexes 0 and no crossing road.
inline void clearNaviStores(CALLib_Tavrel &lib)
{
    for (PoiResultStore *s : {&lib.stSrchRslt, &lib.stSrchRDRslt, &lib.stSrchADRslt})
        s->clear();
    for (KindStore *s : {&lib.stQuickKind, &lib.stBigKind, &lib.stMiddleKind})
        s->clear();
    lib.stNCity.clear();
    lib.stSrchDist.clear();
    lib.stUserMark.clear();
    lib.stHistoryDest.clear();
    lib.iSrchRsltPage = lib.iSrchRDRsltPage = lib.iSrchADRsltPage = 0;
    lib.iCrossRoadIndex = -1;
}

} // namespace tavreltest
