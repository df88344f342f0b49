// Map view: scale levels and pinch zoom, orientation, panning, map mode and colours, and the
// two map notifications of the phone (picked point name, car heading). The map is drawn by the
// phone; every call here is a synchronous phone-link call.
#include "TavrelControl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ALLib_Tavrel.h"
#include "ControllerThread.h"
#include "PhoneCallbacks.h"

int iAngle = 0;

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

// Largest jump of the pinch factor between two accepted steps. The factor comes from QML as a
// float: a step of exactly 0.1 (1.0 to 1.1) must not count as a jump through rounding.
constexpr float kPinchMaxStep = 0.1f;
constexpr float kPinchStepTolerance = 1e-5f;

const char *const kImageNorthUp = "../../images/Tavrel/P4Q_Direction-Mark_north-up.png";
const char *const kImageNorthUpOff = "../../images/Tavrel/P4Q_Direction-Mark_north-up_d.png";
const char *const kImage2D = "../../images/Tavrel/P4Q_Direction-Mark_2D.png";
const char *const kImage3D = "../../images/Tavrel/P4Q_Direction-Mark_3D.png";
const char *const kRing3D = "../../images/Tavrel/P4Q_Direction-Mark_3D_round.png";
const char *const kRing2D = "../../images/Tavrel/P4Q_Direction-Mark_2D_round.png";
const char *const kRing2DOff = "../../images/Tavrel/P4Q_Direction-Mark_2D_round_d.png";

} // namespace

// ---- scale and orientation rules of the navigation library ----

const CALLib_Tavrel::ScaleRow CALLib_Tavrel::stScaleTable[CALLib_Tavrel::iScaleLevelCount] = {
    {0, 25.0f, 2.5f},           {1, 50.0f, 5.0f},           {2, 100.0f, 10.0f},
    {3, 200.0f, 20.0f},         {4, 500.0f, 50.0f},         {5, 1000.0f, 100.0f},
    {6, 2000.0f, 200.0f},       {7, 5000.0f, 500.0f},       {8, 10000.0f, 1000.0f},
    {9, 20000.0f, 2000.0f},     {10, 50000.0f, 5000.0f},    {11, 100000.0f, 10000.0f},
    {12, 200000.0f, 20000.0f},  {13, 500000.0f, 50000.0f},  {14, 800000.0f, 80000.0f},
};

QString CALLib_Tavrel::scaleLevelText(int iLevel)
{
    if (!isScaleLevel(iLevel))
        iLevel = 3;   // "200m"
    const int metres = static_cast<int>(stScaleTable[iLevel].fMetres);
    return metres < 1000 ? QString::number(metres) + "m" : QString::number(metres / 1000) + "km";
}

int CALLib_Tavrel::pinchLevelFor(float q, float start)
{
    for (int i = 0; i + 1 < iScaleLevelCount; ++i) {
        const float lower = stScaleTable[i].fMetres;
        const float upper = stScaleTable[i + 1].fMetres;
        if (!(lower < q && q <= upper))
            continue;
        const float d = (upper - lower) / 10.0f;
        if (q >= start)   // zooming out: level i+1 once a tenth of the interval is covered
            return q >= lower + d ? i + 1 : i;
        return q < upper - d ? i : i + 1;   // zooming in
    }
    return -1;
}

int CALLib_Tavrel::pinchStep(float fScale)
{
    if (!isScaleLevel(iPinchStartLevel))
        return -1;
    if (!std::isfinite(fScale) || fScale <= 0.0f)
        return -1;
    if (std::fabs(fPinchLastFactor - fScale) > kPinchMaxStep + kPinchStepTolerance)
        return -1;
    const float start = stScaleTable[iPinchStartLevel].fMetres;
    const float q = start / fScale;
    int level;
    if (q > stScaleTable[iScaleLevelCount - 1].fMetres)
        level = iScaleLevelCount - 1;
    else if (q < stScaleTable[0].fMetres)
        level = 0;
    else
        level = pinchLevelFor(q, start);
    fPinchLastFactor = fScale;
    return level;
}

int CALLib_Tavrel::nextAzimuthMode(int iMode)
{
    return iMode == 0 ? 1 : (iMode == 1 ? 2 : 0);
}

QString CALLib_Tavrel::azimuthImagePath(bool bIsValid, int iAzimuth)
{
    if (iAzimuth == 0)
        return bIsValid ? kImageNorthUp : kImageNorthUpOff;
    return iAzimuth == 1 ? kImage2D : kImage3D;
}

QString CALLib_Tavrel::directionRingImagePath(bool bIsValid, int iAzimuth)
{
    if (iAzimuth == 2)
        return kRing3D;
    return bIsValid ? kRing2D : kRing2DOff;
}

// ---- phone-link callbacks (service threads) ----

void NIF_Map_PickUpMapNameCB(void *, char *name)
{
    if (!name)
        return;
    // The name is read up to its terminator, never beyond the size the service allows it.
    const QString qPickUpName = QString::fromUtf8(
        name, static_cast<int>(strnlen(name, NIF_MAP_PICKUP_NAME_SIZE)));
    tavrel::onControllerThread([qPickUpName] { tavrel::controller()->pickUpMapName(qPickUpName); });
}

void NIF_Map_UpdateCarAngleCB(void *, int angle)
{
    tavrel::onControllerThread([angle] { tavrel::controller()->updateCarAngle(angle); });
}

void CTavrelControl::pickUpMapName(const QString &qPickUpName)
{
    // While a route is being calculated the picked point is not offered.
    if (isCusStatus == 0)
        emit signal_PickUpMapName(qPickUpName);
}

void CTavrelControl::updateCarAngle(int angle)
{
    QML_SetCarAngleForLocation(angle);
    emit signal_UpdateCarAngle(angle);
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
