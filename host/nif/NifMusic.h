/* Phone-link service: online music. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#ifdef __cplusplus
}
#endif
