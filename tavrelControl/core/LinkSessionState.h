// State of the link session with the phone and the playback-source arbitration. Written by the
// link callbacks and the feature players, read by QML and the host messages.
//
// The flags a link callback sets are set when the callback arrives, on the service's thread
// (atomics), so that whatever runs next (a host message, the home application list) sees the
// link state of that moment; only the signals wait for the controller's thread. The others are
// touched on the controller's thread only.
#pragma once

#include <atomic>

// The phone is connected.
extern std::atomic<bool> bIsSSPLinkStatus;
// Link warning status: 1 once QML set it, back to 0 on disconnection.
extern std::atomic<int> iSSPLinkWaringStatus;
// Kept for QML: whether the map display was cancelled.
extern bool bMapShowCancel;
// Last playback-source command of the phone: 1 play, 2 pause, 3 stop (0 before the first).
extern std::atomic<int> iSourceCtrlType;
// Application playing now: 0 none, 1 news reading, 2 radio track, 3 live radio, 4 music.
extern int iCurrentPlayApp;
