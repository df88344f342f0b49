/* Phone-link service: link package version and upgrade. */
#pragma once

#include "NifTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Version numbers reach the head unit in a buffer of this many bytes: UTF-8 text,
 * NUL-terminated when shorter than the buffer. */
#define NIF_VER_NO_SIZE 64

/* ---- requests (answered through the notifications below) ---- */

/* Asks whether a package newer than `localVerNo` (`len` bytes of UTF-8) exists for the
 * product kind. */
int NIF_Ver_CheckUpgradePkg(int iProdKind, const char *localVerNo, int len);
/* Has the phone deliver the package `upgradeVerNo` (`len` bytes of UTF-8). */
int NIF_Ver_GetUpgradePkg(int iProdKind, const char *upgradeVerNo, int len);

/* ---- notifications ---- */

typedef void (*NIF_Ver_CheckUpgradePkgNotifyCB)(void *context, int bHasUpgradePkg, int iProdKind,
                                                char *upgradeVerNo, unsigned int iPkgSize, int bIsLocal);
typedef void (*NIF_Ver_GetUpgradePkgNotifyCB)(void *context, int iProdKind, char *upgradeVerNo,
                                              float fProgress, int bSucc, int bFinish);
typedef void (*NIF_Ver_DownloadFinishNotifyCB)(void *context, int iProdKind, char *upgradeVerNo,
                                               unsigned int iPkgSize);

int NIF_Ver_PlugInCheckUpgradePkgNotify(void *context, NIF_Ver_CheckUpgradePkgNotifyCB callback);
int NIF_Ver_PlugInGetUpgradePkgProgressNotify(void *context, NIF_Ver_GetUpgradePkgNotifyCB callback);
int NIF_Ver_PlugInUpgradePkgDownloadFinishNotify(void *context, NIF_Ver_DownloadFinishNotifyCB callback);

#ifdef __cplusplus
}
#endif
