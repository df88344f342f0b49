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

// Length of the longest start of `bytes[0, n)` that does not end inside a UTF-8 character: a
// multi-byte sequence that the end cuts short is left out whole. Bytes that are no UTF-8 at all
// are not judged here (the UTF-8 reading replaces them as usual).
inline std::size_t utf8CompleteLength(const char *bytes, std::size_t n)
{
    if (!bytes || n == 0)
        return 0;
    // The last lead byte among the final bytes, and how many bytes its sequence needs.
    std::size_t lead = n;
    for (std::size_t back = 1; back <= 4 && back <= n; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) != 0x80) {
            lead = n - back;
            break;
        }
    }
    if (lead == n)
        return n;   // only continuation bytes at the end: nothing to complete
    const unsigned char c = static_cast<unsigned char>(bytes[lead]);
    const std::size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return n - lead < need && c >= 0xC0 ? lead : n;
}

// The UTF-8 bytes of `utf8`, at most `maxBytes` of them, never ending inside a character.
inline QByteArray utf8Prefix(const QByteArray &utf8, std::size_t maxBytes)
{
    const std::size_t n = std::min(static_cast<std::size_t>(utf8.size()), maxBytes);
    return utf8.left(static_cast<int>(utf8CompleteLength(utf8.constData(), n)));
}

// Copies UTF-8 bytes into a fixed field like copyFixedText, but a text too long for the field
// is cut before the character that does not fit whole.
template <std::size_t D>
inline void copyFixedUtf8(char (&dst)[D], const QByteArray &utf8)
{
    copyFixedText(dst, utf8Prefix(utf8, D - 1));
}

// Texts that the phone hands over as NUL-terminated UTF-8 without a field size (a picked map
// point's name, the current position's name) are read up to their terminator, but never more
// than this many bytes; a text that reaches the bound is cut before the character it splits.
constexpr std::size_t kTerminatedTextMaxBytes = 8192;

inline QString terminatedText(const char *text)
{
    const std::size_t n = fixedTextLength(text, kTerminatedTextMaxBytes);
    return QString::fromUtf8(text, static_cast<int>(utf8CompleteLength(text, n)));
}

} // namespace tavrel
