// Map view: scale levels and pinch zoom, orientation, panning, map mode and colours, and the
// two map notifications of the phone (picked point name, car heading). The map is drawn by the
// phone; every call here is a synchronous phone-link call.
#include "controller/TavrelControl.h"

#include <algorithm>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/NaviCallbacks.h"

MapState mapState;

namespace {

// The saved common map settings as the phone holds them; a failed read leaves them zero.
MapCommonStatus savedCommonStatus()
{
    MapCommonStatus status;
    std::memset(&status, 0, sizeof status);
    NIF_Map_GetCommonStatus(&status);
    return status;
}

// Read-modify-write of one field of the saved settings: the other field keeps its saved value.
// Returns the save's result.
int saveCommonStatusField(int MapCommonStatus::*field, int iValue)
{
    MapCommonStatus status = savedCommonStatus();
    status.*field = iValue;
    return NIF_Map_SaveCommonStatus(&status);
}

// The live map's value, or the saved one when bIsSram.
int mapValue(bool bIsSram, int MapCommonStatus::*field, int (*live)())
{
    return bIsSram ? savedCommonStatus().*field : live();
}

// What a notification does on the controller's thread, with the copies its callback made.
void pickUpMapName(CTavrelControl *c, const QString &qPickUpName)
{
    // While a route is being calculated the picked point is not offered.
    if (isCusStatus == 0)
        emit c->signal_PickUpMapName(qPickUpName);
}

void updateCarAngle(CTavrelControl *c, int angle)
{
    c->QML_SetCarAngleForLocation(angle);
    emit c->signal_UpdateCarAngle(angle);
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_Map_PickUpMapNameCB(void *, char *name)
{
    if (!name)
        return;
    const QString qPickUpName = tavrel::terminatedText(name);
    tavrel::onControllerThread([qPickUpName] { pickUpMapName(tavrel::controller(), qPickUpName); });
}

void NIF_Map_UpdateCarAngleCB(void *, int angle)
{
    tavrel::onControllerThread([angle] { updateCarAngle(tavrel::controller(), angle); });
}

// ---- scale ----

int CTavrelControl::QML_NIF_Map_FollowCarWithScale(int iScale, bool bIsSram)
{
    const int result = NIF_Map_FollowCarWithScale(iScale);
    if (bIsSram && result == 0)
        return saveCommonStatusField(&MapCommonStatus::iScaleLevel, iScale);
    return result;
}

int CTavrelControl::QML_NIF_Map_GetCurScale(bool bIsSram)
{
    return mapValue(bIsSram, &MapCommonStatus::iScaleLevel, NIF_Map_GetCurScale);
}

int CTavrelControl::QML_NIF_Map_SetScale(int iScale, bool bIsSram)
{
    const int level = std::clamp(iScale, 0, CALLib_Tavrel::iScaleLevelCount - 1);
    const int result = NIF_Map_SetScale(level);
    if (result == 0 && bIsSram)
        return saveCommonStatusField(&MapCommonStatus::iScaleLevel, level);
    return result;
}

int CTavrelControl::QML_NIF_Map_GetCommonScaleStatus(int iScale)
{
    return saveCommonStatusField(&MapCommonStatus::iScaleLevel, iScale);
}

void CTavrelControl::QML_startPinchScale()
{
    pALLib->iPinchStartLevel = NIF_Map_GetCurScale();
    pALLib->fPinchLastFactor = 1.0f;
}

int CTavrelControl::QML_NIF_Map_FreeZoom(float Scale)
{
    const int level = pALLib->pinchStep(Scale);
    if (level < 0)
        return -1;
    return NIF_Map_SetScale(level) == 0 ? level : -1;
}

// ---- orientation ----

int CTavrelControl::QML_NIF_Map_GetAzimuth(bool bIsSram)
{
    return mapValue(bIsSram, &MapCommonStatus::iAzimuthMode, NIF_Map_GetAzimuth);
}

int CTavrelControl::QML_NIF_Map_SetAzimuth(int DirTpye, bool bIsSram)
{
    const unsigned char mode = static_cast<unsigned char>(DirTpye);
    int result = -1;
    if (bIsSram)
        result = saveCommonStatusField(&MapCommonStatus::iAzimuthMode, mode);
    NIF_Map_SetAzimuth(mode);
    return result;
}

int CTavrelControl::QML_NIF_Map_ChangeAzimuth(bool bIsSram)
{
    const int mode = CALLib_Tavrel::nextAzimuthMode(QML_NIF_Map_GetAzimuth(bIsSram));
    if (bIsSram)
        saveCommonStatusField(&MapCommonStatus::iAzimuthMode, mode);
    NIF_Map_SetAzimuth(static_cast<unsigned char>(mode));
    return mode;
}

// ---- panning ----

int CTavrelControl::QML_NIF_Map_ScrollByTouch(int x, int y) { return NIF_Map_ScrollByTouch(x, y); }
int CTavrelControl::QML_NIF_Map_Scroll_LongPress(int x, int y) { return NIF_Map_Scroll_LongPress(x, y); }
int CTavrelControl::QML_NIF_Map_Scroll_LongPress_Exit() { return NIF_Map_Scroll_LongPress_Exit(); }
int CTavrelControl::QML_NIF_Map_StartDragMap() { return NIF_Map_ScrollStart(); }
int CTavrelControl::QML_NIF_Map_DragAndMoveMap(int iDiffX, int iDiffY) { return NIF_Map_ScrollMove(iDiffX, iDiffY); }
int CTavrelControl::QML_NIF_Map_EndDragMap() { return NIF_Map_ScrollEnd(); }

// ---- map mode and colours ----

void CTavrelControl::QML_NIF_Map_SetMapMode(ushort iMode)
{
    NIF_Map_SetMapMode(iMode);
}

ushort CTavrelControl::QML_NIF_Map_GetMapMode()
{
    return static_cast<ushort>(NIF_Map_GetMapMode());
}

int CTavrelControl::QML_NIF_Map_SaveColorStatus(int iColor)
{
    return NIF_Map_SaveColorStatus(iColor);
}

int CTavrelControl::QML_NIF_Map_GetColorStatus()
{
    int iColor = 1;
    NIF_Map_GetColorStatus(&iColor);
    return iColor;
}

int CTavrelControl::QML_NIF_Map_SaveColorChangeTime(int iNight2Day_iHour, int iNight2Day_iMinute,
                                                     int iDay2Night_iHour, int iDay2Night_iMinute)
{
    ColorChangeTime night2Day = {iNight2Day_iHour, iNight2Day_iMinute, 0};
    ColorChangeTime day2Night = {iDay2Night_iHour, iDay2Night_iMinute, 0};
    NIF_Map_SaveColorChangeTime_Night2Day(&night2Day);
    return NIF_Map_SaveColorChangeTime_Day2Night(&day2Night);
}

int CTavrelControl::QML_NIF_Map_GetColorChangeTime()
{
    ColorChangeTime night2Day = {0, 0, 0};
    ColorChangeTime day2Night = {0, 0, 0};
    NIF_Map_GetColorChangeTime_Night2Day(&night2Day);
    const int result = NIF_Map_GetColorChangeTime_Day2Night(&day2Night);
    emit signal_GetColorChangeTime(night2Day.iHour, night2Day.iMinute, day2Night.iHour, day2Night.iMinute);
    return result;
}

// ---- car heading ----

void CTavrelControl::QML_SetCarAngleForLocation(int angle)
{
    iAngle = angle;
}

int CTavrelControl::QML_GetCarAngleForLocation()
{
    return iAngle;
}

// ---- texts and images ----

QString CTavrelControl::QML_converScaleLevelToString(int iScale)
{
    return CALLib_Tavrel::scaleLevelText(iScale);
}

QString CTavrelControl::QML_converAzimuthToImagePath(bool bIsValid, int, int iAzimuth)
{
    return CALLib_Tavrel::azimuthImagePath(bIsValid, iAzimuth);
}

QString CTavrelControl::QML_getDirectionRingImagePath(bool bIsValid, int iAzimuth)
{
    return CALLib_Tavrel::directionRingImagePath(bIsValid, iAzimuth);
}
