// Phone-link callbacks of the link session and of the link package's version and upgrade. Each is
// called on a service thread: it copies what it received and hands the rest of its work to the
// controller's thread.
#pragma once

#include "NIF.h"

// ==== link session ====
void NIF_ConnectionCB(void *context);
void NIF_DisconnetCB(void *context);
void NIF_PlaySoundStateCB(void *context, int iStatus);
void NIF_SoundSourceCB(void *context, int iVoiceKind);
void NIF_Link_SourceCtrlPlayCB(int iValue);
void NIF_Link_SourceCtrlPauseCB(int iValue);
void NIF_Link_SourceCtrlStopCB(int iValue);
void NIF_PipeChangeCB(void *context);

// ==== version and upgrade ====
void NIF_Ver_CheckUpgradePkgCB(void *context, int bHasUpgradePkg, int iProdKind, char *upgradeVerNo,
                               unsigned int iPkgSize, int bIsLocal);
void NIF_Ver_GetUpgradePkgCB(void *context, int iProdKind, char *upgradeVerNo, float fProgress, int bSucc,
                             int bFinish);
void NIF_Ver_DownloadCompleteCB(void *context, int iProdKind, char *upgradeVerNo, unsigned int iPkgSize);
