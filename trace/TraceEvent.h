// An event as the recorder queues it: the bytes the caller's thread copies, in one piece, and
// the writer's thread turns into a line of the trace (TraceFormat.h). Nothing here allocates:
// the caller only copies what it was given.
//
// An event is a head, then its values back to back, each a tag and what the tag says:
//   Int (int64), Unsigned (uint64), Real (double): a number;
//   Null, Opaque: a null pointer, a pointer not followed; Stored, Unstored: a void ** whose
//   pointer is set or null;
//   Text, Payload: a uint32 length and that many bytes;
//   Record: the RecordDesc pointer, a uint32 length and the record's bytes, then per pointee of
//   the description a uint32 length (kNotFollowed: none) and the entries' bytes;
//   Array: the RecordDesc pointer of the entries, a uint32 count and the entries' bytes.
// The values are the arguments in order, then the return value when the head says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "TraceRecords.h"

namespace tavrel::trace {

enum class Tag : std::uint8_t { Int, Unsigned, Real, Null, Opaque, Stored, Unstored, Text, Payload, Record, Array };

enum class Direction : std::uint8_t { Out, In };

constexpr std::uint32_t kNotFollowed = 0xffffffffu;

struct EventHead {
    std::uint32_t bytes;      // the whole event, head included
    std::uint16_t row;
    Direction direction;
    std::uint8_t values;      // arguments, and the return value when hasReturn
    std::uint8_t hasReturn;
    std::uint8_t reserved[3];
    std::uint32_t thread;
    std::int64_t nanos;       // since the recorder started
};

// The pieces of one event: small values staged here, texts and records referred to where the
// caller holds them (valid for the call), copied into the queue in one go.
class EventPieces
{
public:
    static constexpr int kMaxPieces = 96;
    static constexpr std::size_t kStaging = 1024;

    EventPieces(std::uint16_t row, Direction direction, std::uint32_t thread, std::int64_t nanos)
    {
        m_head = EventHead{0, row, direction, 0, 0, {}, thread, nanos};
        piece(&m_head, sizeof m_head);
    }
    EventPieces(const EventPieces &) = delete;
    EventPieces &operator=(const EventPieces &) = delete;

    void value() { ++m_head.values; }
    void returnValue() { ++m_head.values; m_head.hasReturn = 1; }

    template <typename T>
    void put(const T &v) { stage(&v, sizeof v); }
    void tag(Tag t) { put(static_cast<std::uint8_t>(t)); }
    // Bytes the caller holds, taken as they are when the event is queued.
    void refer(const void *bytes, std::size_t n)
    {
        m_lastStaged = false;
        piece(bytes, n);
    }

    // False when the event had more pieces than it can hold (it is then not queued).
    bool complete() const { return !m_overflow; }
    std::size_t total() const { return m_total; }
    // Copies the event to `to`, which holds total() bytes.
    void copyTo(char *to)
    {
        m_head.bytes = static_cast<std::uint32_t>(m_total);
        for (int i = 0; i < m_count; ++i) {
            std::memcpy(to, m_pieces[i].bytes, m_pieces[i].n);
            to += m_pieces[i].n;
        }
    }

private:
    void stage(const void *bytes, std::size_t n)
    {
        if (m_staged + n > kStaging) {
            m_overflow = true;
            return;
        }
        char *at = m_staging + m_staged;
        std::memcpy(at, bytes, n);
        m_staged += n;
        // Staged bytes that follow staged bytes extend the same piece.
        if (m_lastStaged) {
            m_pieces[m_count - 1].n += n;
            m_total += n;
        } else {
            piece(at, n);
            m_lastStaged = !m_overflow;
        }
    }

    void piece(const void *bytes, std::size_t n)
    {
        if (n == 0)
            return;
        if (m_count == kMaxPieces) {
            m_overflow = true;
            return;
        }
        m_pieces[m_count++] = {bytes, n};
        m_total += n;
    }

    struct Piece {
        const void *bytes;
        std::size_t n;
    };
    EventHead m_head{};
    Piece m_pieces[kMaxPieces];
    int m_count = 0;
    std::size_t m_total = 0;
    char m_staging[kStaging];
    std::size_t m_staged = 0;
    bool m_lastStaged = false;   // the last piece is staged bytes, ending where staging goes on
    bool m_overflow = false;
};

} // namespace tavrel::trace
