// What the host's messages leave for later: the show type of message 51 (voice-recognition
// requests reach QML only while it is 1 or 2) and the VIN of message 73. The handlers write it
// on the controller's thread; nothing else touches it. One struct, so that a test resets it in
// one assignment (hostMessageState = {}).
#pragma once

struct HostMessageState {
    int iLinkShowFlag = 0;      // last show type of message 51
    char acVINID[23] = {};      // VIN of message 73, NUL-terminated, at most 15 characters
};
extern HostMessageState hostMessageState;
inline int &iLinkShowFlag = hostMessageState.iLinkShowFlag;
inline char (&acVINID)[23] = hostMessageState.acVINID;
