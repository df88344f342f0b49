// Ids of the messages exchanged with the HMI host, and the senders every part of the controller
// uses. Payloads are little-endian; an int is 32 bits.
#pragma once

#include <QtGlobal>

namespace tavrel {

enum HostMessageId {
    MsgMapShowStatus = 50,
    MsgLinkShow = 51,
    MsgLanguage = 52,
    MsgVoiceSource = 53,
    MsgUpgradeShow = 54,
    MsgStartOK = 55,
    MsgLinkVersion = 57,
    MsgVoiceRecognition = 60,
    MsgStopGuide = 63,
    MsgNaviEntered = 64,
    MsgHomeAppList = 65,
    MsgFullMode = 66,
    MsgHalfMode = 67,
    MsgLinkState = 68,
    MsgBackground = 69,
    MsgVIN = 73,
    MsgDisplayOK = 75,
    MsgHardKey = 77,
    MsgDisconnectTextIndex = 79,
    MsgFlickForbid = 82,
    MsgFreeMemory = 84,
};

// Sends a message whose payload is one int, one byte (1 or 0), or nothing.
void sendHostInt(int id, qint32 value);
void sendHostByte(int id, bool value);
void sendHostEmpty(int id);

} // namespace tavrel
