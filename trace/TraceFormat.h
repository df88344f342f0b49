// The lines of a trace (trace/FORMAT.md), as the writer's thread makes them from the queued
// events (TraceEvent.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tavrel::trace {

constexpr int kFormatVersion = 1;

// The first line: what the file is, its version, the size of a pointer on the build that wrote
// it, the process and when it started (UTC).
std::string headerLine(long pid, const std::string &startedUtc);
// Appends the line of the event whose bytes start at `event` (at most `available` bytes) to
// `out`; returns the bytes the event took, or 0 when they do not hold a whole event.
std::size_t appendEventLine(std::string &out, const char *event, std::size_t available);
// A line saying that `dropped` events were dropped so far, the queue having been full.
std::string droppedLine(std::int64_t nanos, std::uint64_t dropped);
// The last line of a trace whose process ended in order.
std::string endLine(std::int64_t nanos, std::uint64_t events, std::uint64_t dropped);

// Pieces of the format, shared with the tests.
void appendBase64(std::string &out, const unsigned char *bytes, std::size_t n);
bool isUtf8(const unsigned char *bytes, std::size_t n);
// A JSON string of valid UTF-8 `bytes`, quoted and escaped.
void appendJsonString(std::string &out, const char *bytes, std::size_t n);

} // namespace tavrel::trace
