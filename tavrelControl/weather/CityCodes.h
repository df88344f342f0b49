// Table of 32 city names with their administrative division codes, exported for the host's
// other programs. The library itself does not read it.
#pragma once

#include <cstdint>

#include "core/Export.h"

struct CityCode_t {
    char acName[32];   // UTF-8, NUL-padded
    int32_t iCode;
};
static_assert(sizeof(CityCode_t) == 36, "a city code entry is 36 bytes");

TAVREL_EXPORT const CityCode_t g_city_code[32];
