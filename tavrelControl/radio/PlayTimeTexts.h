// Durations and positions as the radio player screens show them: whole minutes and the seconds
// left over, each printed with at least two digits ("%02d"), joined by ":" (3725 s is "62:05",
// 6005 s "100:05"). Integer division truncates towards zero, so a negative time prints as
// printf prints its parts (-5 s is "00:-5", -65 s "-1:-5").
#pragma once

#include <QString>

namespace tavrel {

// A duration or position of whole seconds.
QString playTimeText(int seconds);
// A position in milliseconds: its whole seconds (truncated) as playTimeText.
QString playPositionText(int milliseconds);

// The position of a live station, in milliseconds: its whole minutes and the seconds left
// over, each printed with "%02ld" and handed over apart.
struct LivePlayTime {
    QString minutes;
    QString seconds;
};
LivePlayTime livePlayTime(long milliseconds);

} // namespace tavrel
