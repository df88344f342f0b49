// Arrival of a list notification of the navigation stores (categories, cities, districts, user
// marks, destination history).
//
// On the service's thread the entries are copied, at most as many as the store holds, and the
// end signal is chosen by the entries kept; on the controller's thread the copies become the
// store's entries and the signal is emitted.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "controller/TavrelControl.h"
#include "core/ControllerThread.h"
#include "navigation/ALLib_Tavrel.h"

namespace tavrel {

using ControllerSignal = void (CTavrelControl::*)();

enum class ListOrder {
    AsSent,
    // The list's last kept entry first, then the others in order.
    LastFirst,
};

// `list`: a list record of the phone (a count and a pointer to its entries), or null.
template <typename List, typename Entry, int N>
void keepListOnArrival(const List *list, EntryStore<Entry, N> CALLib_Tavrel::*store, ListOrder order,
                       ControllerSignal held, ControllerSignal none)
{
    if (!controllerThreadAnchor())
        return;   // nobody to hand the list to yet
    std::vector<Entry> copies = list ? copyEntries<Entry>(list->pstEntry, list->iCount, N) : std::vector<Entry>();
    if (order == ListOrder::LastFirst && copies.size() > 1)
        std::rotate(copies.begin(), copies.end() - 1, copies.end());
    const ControllerSignal end = copies.empty() ? none : held;
    onControllerThread([copies = std::move(copies), store, end] {
        (CALLib_Tavrel::instance()->*store).assign(copies.data(), static_cast<int>(copies.size()));
        emit (controller()->*end)();
    });
}

} // namespace tavrel
