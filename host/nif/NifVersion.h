/* Phone-link service: link package version and upgrade. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
