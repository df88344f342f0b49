/* Phone-link service: news, reading aloud and image download. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
