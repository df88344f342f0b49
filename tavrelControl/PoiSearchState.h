// State of the place search: the flags the screens steer the search with and the counters of
// the results received. The search-finished notification reads and writes some of it on its
// arrival, on the service's thread (those members are atomics); everything else is touched on
// the controller's thread only.
#pragma once

#include <atomic>

struct PoiSearchState {
    // Kind of the current search: 0 category of the quick list, 1 of the middle list; 4 to 7
    // choose the store and the paging type of the phone.
    std::atomic<int> g_iSearchKind{0};
    // 2: around or along-route search with a quick category, 3: with a middle category.
    std::atomic<int> iSrchArd{0};
    // The result pages being requested belong to a road search.
    bool bSrhRoad = false;
    // Set when a road page is requested: the next page that arrives goes to the road store.
    std::atomic<bool> btype{false};
    unsigned char ucSrhArdflag = 0;
    // Around-range button: 1..4 for 500 m, 1 km, 5 km, 10 km; 5 along the route.
    int iClickAlongBtn = 1;
    // Results received since QML last reset them, plain and around searches.
    std::atomic<int> iSrchTolnum{0};
    std::atomic<int> iSrchArdTolnum{0};
    // Page index last requested of the plain, road and around stores, as QML reads it back.
    int iSrchRsltMoveIndex = 0;
    int iSrchRDRsltMoveIndex = 0;
    int iSrchADRsltMoveIndex = 0;
    // Kept for the screens only.
    int g_iSearchMode = 0;
    int iSearchType = 0;
    int iToKeyCrossMain = 0;
    int iToSrchArea = 0;
    int iToOpenMap = 0;

    // An around or along-route search is under way.
    bool isAround() const
    {
        const int ard = iSrchArd;
        return ard == 2 || ard == 3;
    }
    // Everything back to its start value.
    void reset();
};

namespace tavrel {
extern PoiSearchState poiSearch;
} // namespace tavrel
