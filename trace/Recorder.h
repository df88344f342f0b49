// The recorder's core, as its wrappers (Wrappers.cpp) use it: whether it records, the clock and
// the thread of an event, the queue an event goes to, and the real functions of the platform.
#pragma once

#include <cstdint>

#include "TraceEvent.h"

namespace tavrel::trace {

// True while the recorder writes a trace (TAVREL_TRACE was set and its file opened, which the
// first call opens); false in a process without it, in a child after fork(), and once the
// process ends.
bool recording();

// Nanoseconds since the recorder started; the calling thread's id.
std::int64_t nanosSinceStart();
std::uint32_t threadId();

// Copies an event into the queue for the writer. Never waits for the writer: a full queue drops
// the event and counts it.
void queue(EventPieces &event);

// The platform's function of row `row` (the next definition after the recorder's own, or the
// one of the library the row names), or null when none is found (said once on stderr).
void *realFunction(int row);

} // namespace tavrel::trace
