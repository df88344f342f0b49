/*
 * Each text comes from integer division and remainder by 60, after milliseconds are cut to whole
 * seconds: 59999 ms shows as "00:59".
 */
#include "radio/PlayTimeTexts.h"

namespace tavrel {

QString playTimeText(int seconds)
{
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}

QString playPositionText(int milliseconds)
{
    return playTimeText(milliseconds / 1000);
}

LivePlayTime livePlayTime(long milliseconds)
{
    const long seconds = milliseconds / 1000;
    return {QString::asprintf("%02ld", seconds / 60), QString::asprintf("%02ld", seconds % 60)};
}

} // namespace tavrel
