/*
 * Turns the bytes of a queued event into one line of JSON, and builds the header, dropped and end
 * lines around them. appendEventLine copies the head, sets a Reader on the bytes behind it and has
 * appendValue consume one tagged value after another, so the order of the reads must match the
 * order in which the event was put together. Every read is checked against the event's own length,
 * and a failed one makes appendEventLine take back what it had appended. No state is kept between
 * calls; all output goes to the caller's string.
 */
#include "TraceFormat.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "TraceEvent.h"
#include "TraceTable.h"

namespace tavrel::trace {

namespace {

const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendSeconds(std::string &out, std::int64_t nanos)
{
    // The fraction is cut to microseconds, not rounded: 1234567890 gives 1.234567 and -1500 gives
    // -0.000001. The sign is written separately because the whole part may be 0.
    char text[48];
    const char *sign = nanos < 0 ? "-" : "";
    // Adding 1 before negating keeps the smallest int64 from overflowing; the 1 is given back once
    // the value is unsigned.
    const std::uint64_t n = nanos < 0 ? std::uint64_t(-(nanos + 1)) + 1 : std::uint64_t(nanos);
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%06" PRIu64, sign, n / 1000000000u, n % 1000000000u / 1000u);
    out += text;
}

// Reads the values of one event, bounded by its own length.
class Reader
{
public:
    Reader(const char *at, std::size_t n) : m_at(at), m_end(at + n) {}

    template <typename T>
    bool get(T &v)
    {
        // Compares with the bytes left instead of advancing first, so m_at never passes m_end, and
        // a failed read consumes nothing.
        if (std::size_t(m_end - m_at) < sizeof v)
            return false;
        // Values lie back to back behind one-byte tags, so they may be unaligned and must be
        // copied out, not read through a cast pointer.
        std::memcpy(&v, m_at, sizeof v);
        m_at += sizeof v;
        return true;
    }
    // The result points into the event itself and is valid only as long as its bytes are. A length
    // of 0 gives a non-null pointer even at the end, so an empty text is not taken for a failure.
    const unsigned char *bytes(std::size_t n)
    {
        if (std::size_t(m_end - m_at) < n)
            return nullptr;
        const auto *b = reinterpret_cast<const unsigned char *>(m_at);
        m_at += n;
        return b;
    }

private:
    const char *m_at;
    const char *m_end;
};

void appendBytesObject(std::string &out, const unsigned char *bytes, std::uint32_t n)
{
    out += "{\"base64\":\"";
    appendBase64(out, bytes, n);
    out += "\"}";
}

bool appendValue(std::string &out, Reader &r)
{
    // A false return may leave half a value in `out`; the caller has to cut it off.
    std::uint8_t tag = 0;
    if (!r.get(tag))
        return false;
    char text[64];
    switch (static_cast<Tag>(tag)) {
    case Tag::Int: {
        std::int64_t v = 0;
        if (!r.get(v))
            return false;
        std::snprintf(text, sizeof text, "%" PRId64, v);
        out += text;
        return true;
    }
    case Tag::Unsigned: {
        std::uint64_t v = 0;
        if (!r.get(v))
            return false;
        std::snprintf(text, sizeof text, "%" PRIu64, v);
        out += text;
        return true;
    }
    case Tag::Real: {
        double v = 0;
        if (!r.get(v))
            return false;
        if (v != v || v - v != 0)   // NaN or infinite: JSON has no such number
            out += "null";
        else {
            // 17 significant digits bring the same double back when read: 0.1 is written as
            // 0.10000000000000001.
            std::snprintf(text, sizeof text, "%.17g", v);
            out += text;
        }
        return true;
    }
    case Tag::Null: out += "null"; return true;
    case Tag::Opaque:
    case Tag::Stored: out += "true"; return true;
    case Tag::Unstored: out += "false"; return true;
    case Tag::Text:
    case Tag::Payload: {
        std::uint32_t n = 0;
        if (!r.get(n))
            return false;
        const unsigned char *b = r.bytes(n);
        if (!b)
            return false;
        // A text that is not valid UTF-8, such as one cut in the middle of a character, keeps its
        // exact bytes as a base64 object, the form a Payload has in any case.
        if (static_cast<Tag>(tag) == Tag::Text && isUtf8(b, n))
            appendJsonString(out, reinterpret_cast<const char *>(b), n);
        else
            appendBytesObject(out, b, n);
        return true;
    }
    case Tag::Record: {
        // The event holds the description's address, not its contents, so the line must be made in
        // the process that queued the event.
        const RecordDesc *desc = nullptr;
        std::uint32_t n = 0;
        if (!r.get(desc) || !desc || !r.get(n))
            return false;
        const unsigned char *b = r.bytes(n);
        if (!b)
            return false;
        out += "{\"type\":\"";
        out += desc->name;
        out += "\",\"base64\":\"";
        appendBase64(out, b, n);
        out += '"';
        // Each pointee has a length in the event, followed or not, so the loop must read one per
        // description entry to stay in step.
        for (int i = 0; i < desc->pointeeCount; ++i) {
            std::uint32_t m = 0;
            if (!r.get(m))
                return false;
            out += ",\"";
            out += desc->pointees[i].name;
            out += "\":";
            // Checked before the length is used as one. Null means the pointer was not followed; a
            // length of 0 gives an empty string instead.
            if (m == kNotFollowed) {
                out += "null";
                continue;
            }
            const unsigned char *e = r.bytes(m);
            if (!e)
                return false;
            out += '"';
            appendBase64(out, e, m);
            out += '"';
        }
        out += '}';
        return true;
    }
    case Tag::Array: {
        const RecordDesc *desc = nullptr;
        std::uint32_t count = 0;
        if (!r.get(desc) || !desc || !r.get(count))
            return false;
        const std::uint64_t n = std::uint64_t(count) * desc->bytes;
        const unsigned char *b = r.bytes(std::size_t(n));
        if (!b)
            return false;
        out += "{\"type\":\"";
        out += desc->name;
        std::snprintf(text, sizeof text, "\",\"count\":%" PRIu32 ",\"base64\":\"", count);
        out += text;
        appendBase64(out, b, std::size_t(n));
        out += "\"}";
        return true;
    }
    }
    return false;
}

} // namespace

void appendBase64(std::string &out, const unsigned char *b, std::size_t n)
{
    // Each started group of three bytes takes four characters: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve(out.size() + (n + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // Three bytes make 24 bits, cut into four indexes of 6: 4d 61 6e gives 19, 22, 5, 46,
        // which is TWFu. The top index needs no mask, as v stays below 2^24.
        const std::uint32_t v = std::uint32_t(b[i]) << 16 | std::uint32_t(b[i + 1]) << 8 | b[i + 2];
        out += kBase64[v >> 18];
        out += kBase64[v >> 12 & 63];
        out += kBase64[v >> 6 & 63];
        out += kBase64[v & 63];
    }
    // The missing bytes count as zero bits and padding fills the group: 4d alone gives TQ==, 4d 61
    // gives TWE=.
    if (n - i == 1) {
        const std::uint32_t v = std::uint32_t(b[i]) << 16;
        out += kBase64[v >> 18];
        out += kBase64[v >> 12 & 63];
        out += "==";
    } else if (n - i == 2) {
        const std::uint32_t v = std::uint32_t(b[i]) << 16 | std::uint32_t(b[i + 1]) << 8;
        out += kBase64[v >> 18];
        out += kBase64[v >> 12 & 63];
        out += kBase64[v >> 6 & 63];
        out += '=';
    }
}

bool isUtf8(const unsigned char *b, std::size_t n)
{
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more;
        std::uint32_t cp;
        // Starting at c2 leaves out c0 and c1, which could only begin overlong two-byte forms; the
        // check after the loop therefore covers just the longer ones.
        if (c >= 0xc2 && c <= 0xdf) {
            more = 1;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            more = 2;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            more = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and `more` others must remain: with 3 bytes left a four-byte form fails
        // here, before b[i + k] could read past the end.
        if (n - i <= std::size_t(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            if ((b[i + k] & 0xc0) != 0x80)
                return false;
            // Each following byte adds 6 bits: e2 82 ac goes from 2 to 82 to 20ac (hex).
            cp = cp << 6 | (b[i + k] & 0x3f);
        }
        // Overlong forms, UTF-16 surrogates and code points beyond U+10FFFF are not UTF-8.
        if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || (cp >= 0xd800 && cp <= 0xdfff) ||
            cp > 0x10ffff)
            return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

void appendJsonString(std::string &out, const char *bytes, std::size_t n)
{
    out += '"';
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so that bytes from 0x80 on do not compare as negative and fall among the
        // control characters below.
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04x", c);
                out += esc;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

std::string headerLine(long pid, const std::string &startedUtc)
{
    char text[256];
    // `startedUtc` goes in unescaped and must fit into the 256 bytes with the rest, as snprintf
    // cuts off what is beyond.
    std::snprintf(text, sizeof text,
                  "{\"trace\":\"tavrel\",\"version\":%d,\"pointerBytes\":%d,\"pid\":%ld,\"started\":\"%s\"}\n",
                  kFormatVersion, int(sizeof(void *)), pid, startedUtc.c_str());
    return text;
}

std::size_t appendEventLine(std::string &out, const char *event, std::size_t available)
{
    EventHead head;
    if (available < sizeof head)
        return 0;
    std::memcpy(&head, event, sizeof head);
    // The lower bound keeps the subtraction for the Reader's length from wrapping; the upper one
    // keeps it within what the caller has.
    if (head.bytes < sizeof head || head.bytes > available)
        return 0;
    // Where the line begins in `out`, which may already hold earlier lines.
    const std::size_t mark = out.size();
    out += "{\"t\":";
    appendSeconds(out, head.nanos);
    char text[64];
    std::snprintf(text, sizeof text, ",\"th\":%" PRIu32 ",\"dir\":\"%s\",\"fn\":\"", head.thread,
                  head.direction == Direction::In ? "in" : "out");
    out += text;
    out += head.row < Row::Count ? kRows[head.row].name : "?";
    out += "\",\"args\":[";
    Reader r(event + sizeof head, head.bytes - sizeof head);
    // The head counts the return value among its values: 3 values with hasReturn set are 2
    // arguments and then `ret`.
    const int args = head.values - (head.hasReturn ? 1 : 0);
    bool whole = true;
    for (int i = 0; i < args && whole; ++i) {
        if (i > 0)
            out += ',';
        whole = appendValue(out, r);
    }
    out += ']';
    if (whole && head.hasReturn) {
        out += ",\"ret\":";
        whole = appendValue(out, r);
    }
    if (!whole) {
        // Never happens with the recorder's own events; a line is still a whole line.
        out.resize(mark);
        // Still the event's full size, so that a caller stepping by the result gets past it.
        return head.bytes;
    }
    out += "}\n";
    return head.bytes;
}

std::string droppedLine(std::int64_t nanos, std::uint64_t dropped)
{
    std::string out = "{\"t\":";
    appendSeconds(out, nanos);
    char text[64];
    std::snprintf(text, sizeof text, ",\"dropped\":%" PRIu64 "}\n", dropped);
    return out + text;
}

std::string endLine(std::int64_t nanos, std::uint64_t events, std::uint64_t dropped)
{
    std::string out = "{\"t\":";
    appendSeconds(out, nanos);
    char text[96];
    std::snprintf(text, sizeof text, ",\"end\":true,\"events\":%" PRIu64 ",\"dropped\":%" PRIu64 "}\n", events,
                  dropped);
    return out + text;
}

} // namespace tavrel::trace
