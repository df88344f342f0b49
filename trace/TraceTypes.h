// What a parameter's type says of how it is recorded and played, shared by the recorder's
// wrappers and the player's codecs (TraceTable.h describes the rules by these types).
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

#include "nif/NifTypes.h"

namespace tavrel::trace {

template <typename T>
constexpr bool isText = std::is_same_v<T, char *> || std::is_same_v<T, const char *>;
template <typename T>
constexpr bool isFunction = std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>;
// A pointer to a fixed record (described in TraceRecords.h), not to a text, an int, a callback
// or an untyped pointer.
template <typename T>
constexpr bool isRecordPointer = std::is_pointer_v<T> && !isText<T> && !isFunction<T> &&
                                 !std::is_void_v<std::remove_pointer_t<T>> && !std::is_same_v<T, void **> &&
                                 !std::is_same_v<T, int *>;

// Whether parameter I of the tuple's types is of type T (false beyond them).
template <typename Tuple, std::size_t I, typename T>
constexpr bool typeAt()
{
    if constexpr (I < std::tuple_size_v<Tuple>)
        return std::is_same_v<std::tuple_element_t<I, Tuple>, T>;
    else
        return false;
}

// Whether parameter I stands between an int (the count asked for) and an int * (the count
// written): the shape of a range of entries (Rules::range).
template <typename Tuple, std::size_t I>
constexpr bool rangeAt()
{
    return I > 0 && typeAt<Tuple, I - 1, int>() && typeAt<Tuple, I + 1, int *>();
}

// The place of a request's callback among the parameters, or -1 for a call without one.
template <typename... A>
constexpr int jsonCallbackIndex()
{
    int i = 0, found = -1;
    ((std::is_same_v<A, NIF_JsonCB> && found < 0 ? (found = i) : 0, ++i), ...);
    return found;
}

} // namespace tavrel::trace
