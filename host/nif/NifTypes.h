/* Types shared by every service group of the phone-link service. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Answer of a request: `json` holds `len` bytes of UTF-8 text (not necessarily NUL-terminated). */
typedef void (*NIF_JsonCB)(void *context, int reqID, char *json, int len);

#ifdef __cplusplus
}
#endif
