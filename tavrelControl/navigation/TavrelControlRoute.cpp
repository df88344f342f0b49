// Destination, via points and route calculation: the phone plans the route, the head unit
// tells it where to go and turns its route notifications into signals. Owns the route status
// flag that the other navigation screens read.
#include "controller/TavrelControl.h"

#include <cstdio>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "hmi/ScreenManager.h"
#include "navigation/ALLib_Tavrel.h"
#include "navigation/DistanceTexts.h"
#include "navigation/NaviCallbacks.h"

RouteState routeState;

namespace {

// Host screen on which every calculation result is passed on and nothing else changes.
constexpr int kFormRouteResultsOnly = 24;
// Failed results after which the calculation of all four routes has failed.
constexpr int kAllRoutesFailed = 4;

// One slot of the destination list as QML receives it.
struct DestSlot {
    QString qName;
    int bIsValid = 0;
    int bIsArrived = 0;
};

// Slot of a point type: via points 1..3 in slots 0..2, the destination in slot 3; -1 to skip.
int destSlotOf(int iType)
{
    switch (iType) {
    case NIF_DEST_TYPE_VIA1: return 0;
    case NIF_DEST_TYPE_VIA2: return 1;
    case NIF_DEST_TYPE_VIA3: return 2;
    case NIF_DEST_TYPE_DEST: return 3;
    default: return -1;
    }
}

// What a notification does on the controller's thread, with the copies its callback made.
void destAndViaInfo(CTavrelControl *c, const tagNIF_Dest_t &stDest)
{
    DestSlot stSlot[4];
    for (const DestEntry &entry : stDest.astEntry) {
        const int slot = destSlotOf(entry.iType);
        if (slot < 0)
            continue;
        stSlot[slot].qName = tavrel::fixedText(entry.acName);
        stSlot[slot].bIsValid = entry.bIsValid;
        stSlot[slot].bIsArrived = entry.bIsArrived;
    }
    emit c->signal_NIF_Cus_GetDestAndViaInforCB(stSlot[0].qName, stSlot[0].bIsValid, stSlot[0].bIsArrived,
                                                stSlot[1].qName, stSlot[1].bIsValid, stSlot[1].bIsArrived,
                                                stSlot[2].qName, stSlot[2].bIsValid, stSlot[2].bIsArrived,
                                                stSlot[3].qName, stSlot[3].bIsValid, stSlot[3].bIsArrived);
}

void calcRouteFinish(CTavrelControl *c, int iResult)
{
    if (CScreenManager::instance()->getCurrentFormId(false) == kFormRouteResultsOnly) {
        emit c->signal_CalcRouteFinish(iResult != 0);
        return;
    }
    if (iResult == 1) {
        // The first route found ends the calculation; later successes are silent.
        if (isCusStatus == 1) {
            isCusStatus = 0;
            emit c->signal_CalcRouteFinish(true);
            siFalseCount = 0;
        }
    } else if (iResult == 0) {
        emit c->signal_CalcRouteFinish(false);
        if (++siFalseCount == kAllRoutesFailed) {
            isCusStatus = 0;
            siFalseCount = 0;
        }
    }
}

void routeTimeAndDistance(CTavrelControl *c, int iTolDist, int iTolTime_h, int iTolTime_m)
{
    QString qTolDist;
    QString qDistType;
    tavrel::distanceTexts(iTolDist, qTolDist, qDistType);
    emit c->signal_RouteTimeAndDistance(qTolDist, qDistType, iTolTime_h, iTolTime_m);
}

void startReroute(CTavrelControl *c)
{
    isCusStatus = 1;
    emit c->signal_StartReroute();
    emit c->signal_ChangeGuideStatus(false);
}

void endReroute(CTavrelControl *c)
{
    isCusStatus = 0;
    iGuideOffsetvalue = 0;
    emit c->signal_EndReroute();
    emit c->signal_ChangeGuideStatus(true);
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_Cus_GetDestAndViaInforCB(void *, tagNIF_Dest_t *pstDest)
{
    if (!pstDest)
        return;
    tagNIF_Dest_t stDest;
    std::memcpy(&stDest, pstDest, sizeof stDest);
    tavrel::onControllerThread([stDest] { destAndViaInfo(tavrel::controller(), stDest); });
}

void NIF_Cus_CalcRouteFinishCB(void *, int iResult)
{
    tavrel::onControllerThread([iResult] { calcRouteFinish(tavrel::controller(), iResult); });
}

void NIF_Cus_GetRouteTimeAndDistanceCB(void *, tagNIF_CusInfo_t *pstInfo)
{
    if (!pstInfo)
        return;
    const tagNIF_CusInfo_t stInfo = *pstInfo;
    tavrel::onControllerThread([stInfo] {
        routeTimeAndDistance(tavrel::controller(), stInfo.iTolDist, stInfo.iTolTime_h, stInfo.iTolTime_m);
    });
}

void NIF_Cus_StartRerouteCB(void *)
{
    tavrel::onControllerThread([] { startReroute(tavrel::controller()); });
}

void NIF_Cus_EndRerouteCB(void *)
{
    tavrel::onControllerThread([] { endReroute(tavrel::controller()); });
}

// ---- notifications on the controller's thread ----

// ---- destination and via points ----

int CTavrelControl::QML_NIF_Cus_SetDest(QString qDestName)
{
    const QByteArray name = qDestName.toUtf8();
    return NIF_Cus_SetDest(name.constData(), name.size());
}

int CTavrelControl::QML_NIF_Cus_SetVia(ushort uIndex, QString qDestName)
{
    const QByteArray name = qDestName.toUtf8();
    return NIF_Cus_SetVia(uIndex, name.constData(), name.size());
}

int CTavrelControl::QML_NIF_Cus_DelDest()
{
    return NIF_Cus_DelDest();
}

int CTavrelControl::QML_NIF_Cus_DelVia(int index)
{
    return NIF_Cus_DelVia(static_cast<unsigned short>(index));
}

int CTavrelControl::QML_NIF_Cus_GetDestAndViaInfo()
{
    return NIF_Cus_GetDestAndViaInfo();
}

int CTavrelControl::QML_NIF_Cus_SetDestByPos(int iIndex, int itype)
{
    int iLon = 0;
    int iLat = 0;
    QByteArray name;
    if (itype == 0)
        pALLib->markEntry(iIndex, iLon, iLat, name);
    else if (itype == 1)
        pALLib->historyEntry(iIndex, iLon, iLat, name);

    NaviPos stPos = {iLon, iLat};
    char acName[NIF_DEST_BY_POS_NAME_SIZE];
    tavrel::copyFixedText(acName, name);   // cleared, at most 254 bytes, terminated
    return NIF_Cus_SetDestByPos(&stPos, acName);
}

// ---- route calculation ----

int CTavrelControl::QML_NIF_Cus_StartCalc()
{
    iGuideOffsetvalue = 0;
    const int result = NIF_Cus_StartCalc(0, 1);
    if (result == 0)
        isCusStatus = 1;
    bLaneIsShow = false;
    return result;
}

int CTavrelControl::QML_NIF_Cus_CancelRoute()
{
    const int result = NIF_Cus_CancelRoute();
    if (result == 0)
        isCusStatus = 0;
    return result;
}

void CTavrelControl::QML_SetCurrentType(int iCalcCond)
{
    usCusCalcCond = (iCalcCond >= 1 && iCalcCond <= 3) ? static_cast<unsigned short>(iCalcCond) : 0;
}

ushort CTavrelControl::QML_GetCurrentType()
{
    return usCusCalcCond;
}

int CTavrelControl::QML_NIF_Cus_SelectOneCus()
{
    return NIF_Cus_SelectOneCus(usCusCalcCond);
}

int CTavrelControl::QML_NIF_Cus_GetCusStatus()
{
    RouteCalcStatus status;
    std::memset(&status, 0, sizeof status);
    const int result = NIF_Cus_GetCusStatus(&status);
    const RouteCalcEntry *r = status.astRoute;
    emit signal_CalcRouteStatus(r[0].bIsCalcEnd, r[0].bIsCalcSuccess, r[1].bIsCalcEnd, r[1].bIsCalcSuccess,
                                r[2].bIsCalcEnd, r[2].bIsCalcSuccess, r[3].bIsCalcEnd, r[3].bIsCalcSuccess);
    return result;
}

int CTavrelControl::QML_GetCusStatus()
{
    return isCusStatus;
}

void CTavrelControl::QML_SetCusStatus(int iStatus)
{
    isCusStatus = iStatus;
}

void CTavrelControl::QML_NaviStart()
{
    emit signal_NaviStart();
}

void CTavrelControl::QML_AddHome()
{
    emit signal_AddHome();
}
