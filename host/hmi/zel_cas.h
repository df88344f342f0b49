/* Process manager of the head unit: queries and starts named processes. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct zel_cas_info zel_cas_info_t;

/* The host's process-manager handle. */
extern zel_cas_info_t *g_info;

/* 0 when the process runs, non-zero otherwise. */
int zel_cas_get_proc_state(zel_cas_info_t *info, const char *name);
/* Starts the process and returns once it runs; 0 on success. */
int zel_cas_start_proc_sync(zel_cas_info_t *info, const char *name);

#ifdef __cplusplus
}
#endif
