/* Phone-link service: session and playback source. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
