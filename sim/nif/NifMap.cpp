// Map view group of the phone-link service stand-in. The getters return their scripted result
// (nifsim::setResult) and fill the caller's record with the scripted one (nifsim::setRecord);
// the records handed in are written into the log line.
#include "NIF.h"
#include "NifSimCore.h"

#include <string>

using nifsim::core::Call;
using nifsim::core::fill;
using nifsim::core::registerNotify;

namespace {

// Text of the record for the log line, or "null" for a null pointer. A scale level of 5 and an
// azimuth mode of 1 give {iScaleLevel=5, iAzimuthMode=1}.
std::string summary(const MapCommonStatus *s)
{
    if (!s)
        return "null";
    return "{iScaleLevel=" + std::to_string(s->iScaleLevel) +
           ", iAzimuthMode=" + std::to_string(s->iAzimuthMode) + "}";
}

// Chosen over the function above by the pointer type. Numbers are not padded: five past seven
// reads iHour=7, iMinute=5.
std::string summary(const ColorChangeTime *t)
{
    if (!t)
        return "null";
    return "{iHour=" + std::to_string(t->iHour) + ", iMinute=" + std::to_string(t->iMinute) +
           ", iReserved=" + std::to_string(t->iReserved) + "}";
}


} // namespace

extern "C" {

NIF_NOTIFY(NIF_Map_PlugInPickUpNotify, NIF_Map_PickUpNameCB)
NIF_NOTIFY(NIF_Map_PlugInCarAngleNotify, NIF_Map_CarAngleCB)

int NIF_Map_FollowCarWithScale(int scaleLevel) { return Call("NIF_Map_FollowCarWithScale").arg(scaleLevel).done(); }
// There is no out parameter, so the scale level is the return value itself and is scripted as the
// call's result.
int NIF_Map_GetCurScale(void) { return Call("NIF_Map_GetCurScale").done(); }
int NIF_Map_SetScale(int scaleLevel) { return Call("NIF_Map_SetScale").arg(scaleLevel).done(); }
// The record goes out through the pointer and the result through the return value, so the two are
// scripted separately. The quoted name has to match the function's by hand; the compiler does not
// check it.
int NIF_Map_GetCommonStatus(MapCommonStatus *status) { return fill("NIF_Map_GetCommonStatus", status); }

int NIF_Map_SaveCommonStatus(MapCommonStatus *status)
{
    // The fields are turned into text during the call, so the log line shows the values as they
    // were then, whatever the caller does with the record later.
    return Call("NIF_Map_SaveCommonStatus").record(summary(status)).done();
}

int NIF_Map_GetAzimuth(void) { return Call("NIF_Map_GetAzimuth").done(); }
// Widened to a plain number so that the mode cannot be taken for a character: 65 is passed as 65,
// not as the letter A.
int NIF_Map_SetAzimuth(unsigned char mode) { return Call("NIF_Map_SetAzimuth").arg(unsigned(mode)).done(); }

int NIF_Map_ScrollByTouch(int x, int y) { return Call("NIF_Map_ScrollByTouch").arg(x).arg(y).done(); }
int NIF_Map_Scroll_LongPress(int x, int y) { return Call("NIF_Map_Scroll_LongPress").arg(x).arg(y).done(); }
int NIF_Map_Scroll_LongPress_Exit(void) { return Call("NIF_Map_Scroll_LongPress_Exit").done(); }
int NIF_Map_ScrollStart(void) { return Call("NIF_Map_ScrollStart").done(); }
// Takes a signed distance, not a position, so negative values are ordinary input and are passed on
// unchanged.
int NIF_Map_ScrollMove(int diffX, int diffY) { return Call("NIF_Map_ScrollMove").arg(diffX).arg(diffY).done(); }
int NIF_Map_ScrollEnd(void) { return Call("NIF_Map_ScrollEnd").done(); }

int NIF_Map_SetMapMode(unsigned short mode) { return Call("NIF_Map_SetMapMode").arg(unsigned(mode)).done(); }
int NIF_Map_GetMapMode(void) { return Call("NIF_Map_GetMapMode").done(); }

int NIF_Map_SaveColorStatus(int color) { return Call("NIF_Map_SaveColorStatus").arg(color).done(); }
// Here the scripted record is a single int, handled by the same fill() as the structures.
int NIF_Map_GetColorStatus(int *color) { return fill("NIF_Map_GetColorStatus", color); }

// The two directions share a record type and differ only in the call name, which is what keeps
// their log lines apart.
int NIF_Map_SaveColorChangeTime_Night2Day(ColorChangeTime *time)
{
    return Call("NIF_Map_SaveColorChangeTime_Night2Day").record(summary(time)).done();
}

int NIF_Map_SaveColorChangeTime_Day2Night(ColorChangeTime *time)
{
    return Call("NIF_Map_SaveColorChangeTime_Day2Night").record(summary(time)).done();
}

// Scripted under its own name: a time saved through the setter above is logged but not handed back
// here by this function.
int NIF_Map_GetColorChangeTime_Night2Day(ColorChangeTime *time)
{
    return fill("NIF_Map_GetColorChangeTime_Night2Day", time);
}

int NIF_Map_GetColorChangeTime_Day2Night(ColorChangeTime *time)
{
    return fill("NIF_Map_GetColorChangeTime_Day2Night", time);
}

int NIF_Map_OpenMapByPointWithScale(NaviPos *pos, int scale)
{
    // The qualified name reaches the core's overload for NaviPos; the two local ones take other
    // records. The position is added before the scale, in the order of the parameters.
    return Call("NIF_Map_OpenMapByPointWithScale").record(nifsim::core::summary(pos)).arg(scale).done();
}

int NIF_Map_ShowOpenMapMark(NaviPos *pos)
{
    return Call("NIF_Map_ShowOpenMapMark").record(nifsim::core::summary(pos)).done();
}

int NIF_Map_ClearOpenMapMark(void) { return Call("NIF_Map_ClearOpenMapMark").done(); }

} // extern "C"
