// Texts inside the fixed records of the phone-link service.
//
// A text field of a record is a char array that should hold a NUL-terminated UTF-8 text, but the
// phone may fill it to the last byte. These helpers never read past the field: a field without a
// terminator gives all of its bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tavrel {

// Bytes of the text in `field`: up to its first NUL, at most `size`. A null field has none.
inline std::size_t fixedTextLength(const char *field, std::size_t size)
{
    if (!field)
        return 0;
    const void *nul = std::memchr(field, 0, size);
    return nul ? static_cast<std::size_t>(static_cast<const char *>(nul) - field) : size;
}

// The text of a fixed char field, read up to its size, as UTF-8.
inline QString fixedText(const char *field, std::size_t size)
{
    return QString::fromUtf8(field, static_cast<int>(fixedTextLength(field, size)));
}

template <std::size_t N>
inline QString fixedText(const char (&field)[N])
{
    return fixedText(field, N);
}

template <std::size_t N>
inline QString fixedText(const unsigned char (&field)[N])
{
    return fixedText(reinterpret_cast<const char *>(field), N);
}

// The raw bytes of a fixed char field, read the same way.
inline QByteArray fixedBytes(const char *field, std::size_t size)
{
    return QByteArray(field, static_cast<int>(fixedTextLength(field, size)));
}

template <std::size_t N>
inline QByteArray fixedBytes(const char (&field)[N])
{
    return fixedBytes(field, N);
}

// Copies the text of field `src` (read up to `srcSize`) into field `dst` of `dstSize` bytes:
// `dst` is cleared first and keeps a terminator within its size, so at most dstSize - 1 bytes
// are copied. A null `src` leaves `dst` cleared.
inline void copyFixedText(char *dst, std::size_t dstSize, const char *src, std::size_t srcSize)
{
    if (!dst || dstSize == 0)
        return;
    std::memset(dst, 0, dstSize);
    std::size_t n = fixedTextLength(src, srcSize);
    if (n > dstSize - 1)
        n = dstSize - 1;
    if (n)
        std::memcpy(dst, src, n);
}

template <std::size_t D, std::size_t S>
inline void copyFixedText(char (&dst)[D], const char (&src)[S])
{
    copyFixedText(dst, D, src, S);
}

// Copies UTF-8 bytes of a QString into a fixed field the same way (cleared, terminated).
template <std::size_t D>
inline void copyFixedText(char (&dst)[D], const QByteArray &utf8)
{
    copyFixedText(dst, D, utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// How many of the first `n` bytes of UTF-8 text to keep so that no character is split: a last
// character whose bytes would reach past `n` is left out whole. Only those `n` bytes are read.
inline std::size_t utf8CompleteLength(const char *bytes, std::size_t n)
{
    if (!bytes)
        return 0;
    // The start of the last character: back over at most three continuation bytes (10xxxxxx).
    std::size_t start = n;
    while (start > 0 && n - start < 3 && (static_cast<unsigned char>(bytes[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start == 0)
        return n;
    const unsigned char lead = static_cast<unsigned char>(bytes[start - 1]);
    const std::size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return start - 1 + need > n ? start - 1 : n;
}

// UTF-8 text cut to at most `max` bytes at a character boundary.
inline QByteArray utf8Prefix(const QByteArray &bytes, int max)
{
    const std::size_t n = static_cast<std::size_t>(std::max(0, std::min(max, bytes.size())));
    return bytes.left(static_cast<int>(utf8CompleteLength(bytes.constData(), n)));
}

// Most bytes read of a text that the phone hands over NUL-terminated without a field size
// (road names, place names).
constexpr std::size_t kTerminatedTextBound = 8192;

// Such a text, read up to its terminator and at most kTerminatedTextBound bytes; a text that
// reaches the bound is cut there at a character boundary. A null text is empty.
inline QString terminatedText(const char *text)
{
    const std::size_t len = fixedTextLength(text, kTerminatedTextBound);
    const std::size_t keep = len < kTerminatedTextBound ? len : utf8CompleteLength(text, len);
    return QString::fromUtf8(text, static_cast<int>(keep));
}

} // namespace tavrel
