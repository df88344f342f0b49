// Prompt messages: the texts of the common prompt box of every screen, how long each stays and
// whether a touch dismisses it, looked up by message id.
#pragma once

#include <QString>

// One row of the prompt table.
struct TAVREL_MSG_t {
    int uiMsgType;         // message id
    QString qsMsgString;   // text
    int iMsgTime;          // display time in milliseconds; -1: stays until the screen removes it
    bool bTouchClear;      // a touch on the screen dismisses the prompt
};

constexpr int kMsgTableSize = 26;

// The prompt table, built when the library is loaded; it never changes.
extern const TAVREL_MSG_t stMsgTable[kMsgTableSize];

namespace tavrel {
// The first row whose id equals `uiMsgType` (the id is compared, not used as an index);
// null when no row has it.
const TAVREL_MSG_t *findMessage(uint uiMsgType);
// Text, display time and touch-clear flag of a message; "", 0 and false for an unknown id.
QString messageString(uint uiMsgType);
int messageTime(uint uiMsgType);
bool messageTouchClearFlag(uint uiMsgType);
} // namespace tavrel
