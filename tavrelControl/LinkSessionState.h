// State of the link session with the phone and the playback-source arbitration. Written by the
// link callbacks and the feature players, read by QML and the host messages; touched on the
// controller's thread only.
#pragma once

// The phone is connected.
extern bool bIsSSPLinkStatus;
// Link warning status: 1 once QML set it, back to 0 on disconnection.
extern int iSSPLinkWaringStatus;
// Kept for QML: whether the map display was cancelled.
extern bool bMapShowCancel;
// Last playback-source command of the phone: 1 play, 2 pause, 3 stop (0 before the first).
extern int iSourceCtrlType;
// Application playing now: 0 none, 1 news reading, 2 radio track, 3 live radio, 4 music.
extern int iCurrentPlayApp;
