/* Phone-link service: online radio. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
