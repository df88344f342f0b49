/* Phone-link service: traffic. */
#pragma once

#include <stdint.h>

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One traffic segment of the route: its place along the route as the phone counts it, and its
 * status (only 1 and 2 are shown). */
typedef struct {
    uint32_t uiFirst;      /* 0 */
    uint32_t uiSecond;     /* 4 */
    int32_t iStatus;       /* 8 */
} TmcBarEntry;

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(TmcBarEntry) == 12, "TmcBarEntry size");
#else
_Static_assert(sizeof(TmcBarEntry) == 12, "TmcBarEntry size");
#endif
