// Guidance: the next guide point, the pageable guide point list, the current road name,
// arrival, start and stop of guidance, the simulated drive and the guidance switches.
#include "controller/TavrelControl.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "navigation/DistanceTexts.h"
#include "navigation/NaviCallbacks.h"

// Turns guidance notifications into signals for the screens and pages a three-row window through
// the route's guide points. Callbacks leave guidanceState alone and post their work to the
// controller's thread, where values are stored before they are emitted, so a screen opened later
// can have them sent again through QML_GetGuideDataInfo. The window position is iGuideOffsetvalue,
// counted from the phone's first guide point; QML_getGuideInfo moves and bounds it, and starting
// or stopping guidance returns it to 0. The rest passes switches and simulated drive commands to
// the phone and maps point kinds to images.
GuidanceState guidanceState;

namespace {

// Guide points shown at once in the guide point list.
constexpr int kGuideWindow = 3;

const char *const kRouteGuidePrefix = "../../images/Tavrel/Navi/Type_C_Route/C_03_Route_Route-Guide/P4Q_";
const char *const kManeuverPrefix = "../images/Tavrel/P4Q_SimpleManeuver/P4Q_SimpleManeuver_";

// Both names hold only what follows their prefix. List names carry their own SimpleManeuver_ part
// because others, such as JCT.png, lack it; kind 2 ends in P4Q_SimpleManeuver_left_up.png in both
// folders.
struct GuideImages {
    const char *routeList;   // after kRouteGuidePrefix
    const char *maneuver;    // after kManeuverPrefix
};

// Images of the guide point kinds 1..21; row 0 serves every other kind.
const GuideImages kGuideImages[] = {
    {"SimpleManeuver_GoStraight.png", "GoStraight.png"},
    {"SimpleManeuver_GoStraight.png", "GoStraight.png"},
    {"SimpleManeuver_left_up.png", "left_up.png"},
    {"SimpleManeuver_LeftHanded_rotat.png", "LeftHanded_rotat.png"},
    {"SimpleManeuver_left_down.png", "left_down.png"},
    {"SimpleManeuver_right_up.png", "right_up.png"},
    {"SimpleManeuver_dextroversion.png", "dextroversion.png"},
    {"SimpleManeuver_right_down.png", "right_down.png"},
    {"SimpleManeuver_Left_turn_back.png", "Left_turn_back.png"},
    {"SimpleManeuver_Right_turn_back.png", "GoStraight.png"},
    {"JCT.png", "dextroversion.png"},
    {"RouteGuide_Via1.png", "GoStraight.png"},
    {"RouteGuide_Via2.png", "GoStraight.png"},
    {"RouteGuide_Via3.png", "GoStraight.png"},
    {"SimpleManeuver_GoStraight.png", "GoStraight.png"},
    {"RouteGuide_Dest.png", "GoStraight.png"},
    {"in.png", "GoStraight.png"},
    {"out.png", "GoStraight.png"},
    {"Tunnel.png", "GoStraight.png"},
    {"TollGate.png", "GoStraight.png"},
    {"SA.png", "GoStraight.png"},
    {"Ferry.png", "GoStraight.png"},
};
// Highest kind with a row of its own: 22 rows less row 0 gives 21. A kind is its row's index, so
// new rows go at the end and existing ones must keep their order.
constexpr int kGuideImageKinds = int(sizeof kGuideImages / sizeof kGuideImages[0]) - 1;

// Kinds outside 1..21, including the -1 held before the first guide point arrives, use row 0, so
// the index stays inside the table.
const GuideImages &guideImages(int iPointKind)
{
    return kGuideImages[iPointKind >= 1 && iPointKind <= kGuideImageKinds ? iPointKind : 0];
}

// A switch getter: an int preset to 0 that the service sets non-zero when the switch is on.
bool switchIsOn(int (*getter)(int *))
{
    // The getter's own result is not looked at; if it leaves the int untouched, the switch reads
    // as off.
    int iStatus = 0;
    getter(&iStatus);
    return iStatus != 0;
}

// A distance between two guide points of the route, kept inside the int range.
int distanceBetween(int iDist, int iCarRunDist)
{
    // Subtracting in int could overflow, which is undefined. A point at 1500 with 1200 already run
    // is 300 away; one already passed gives a negative distance.
    const long long d = static_cast<long long>(iDist) - iCarRunDist;
    return static_cast<int>(std::clamp<long long>(d, INT_MIN, INT_MAX));
}

// What a notification does on the controller's thread, with the copies its callback made.
void updateTourInfo(CTavrelControl *c)
{
    SimpleGuidePoint stPoint;
    std::memset(&stPoint, 0, sizeof stPoint);
    // On failure nothing is stored or emitted, so guidanceState keeps its previous values.
    if (NIF_Gid_GetSimpleGuidePoint(&stPoint) != 0)
        return;
    printf("---[tavrel]--2--NIF_Gid_UpdateTourInforCB---distance is %d.\n", stPoint.iDistFromCar);

    tavrel::distanceTexts(stPoint.iDistFromCar, qsDistFromCar, qsDistType);
    tavrel::distanceTexts(stPoint.iRestDist, qsRestDist, qsRestType);
    isPointKind = stPoint.iPointKind;
    isRestTime_h = stPoint.iRestTime_h;
    isRestTime_m = stPoint.iRestTime_m;

    emit c->signal_UpdateGuideData(isPointKind, qsDistFromCar, qsDistType, qsRestDist, qsRestType, isRestTime_h,
                                   isRestTime_m);
    // A step of 0 keeps the user's paging but bounds the offset afresh, since the first point and
    // the count may have changed since the last call.
    c->QML_getGuideInfo(0);
}

} // namespace

// ---- phone-link callbacks ----

void NIF_Gid_UpdateTourInforCB(void *)
{
    puts("---[tavrel]--1--NIF_Gid_UpdateTourInforCB---");
    tavrel::onControllerThread([] { updateTourInfo(tavrel::controller()); });
}

void NIF_Gid_UpdateCurrPosNameCB(void *, char *name)
{
    // A null name is dropped and the previous road name stays.
    if (!name)
        return;
    const QString qName = tavrel::terminatedText(name);
    // The lambda holds the decoded copy, not the pointer, because it may run after the callback
    // has returned.
    tavrel::onControllerThread([qName] {
        qCurrentName = qName;
        emit tavrel::controller()->signal_UpdateCurrPosName(qName);
    });
}

void NIF_Gid_GuidePointArriveCB(void *, int iDestType, char *)
{
    tavrel::onControllerThread([iDestType] {
        emit tavrel::controller()->signal_NIF_Gid_GuidePointArriveCB(iDestType);
    });
}

// ---- next guide point and the guide point list ----

void CTavrelControl::QML_GetGuideDataInfo()
{
    printf("----[tavrel]-----QML_GetGuideDataInfo----distance is %s.\n", qsDistFromCar.toUtf8().constData());
    // Sends the kept values without asking the phone again; before the first guide point the kind
    // is -1 and the texts are empty.
    emit signal_UpdateGuideData(isPointKind, qsDistFromCar, qsDistType, qsRestDist, qsRestType, isRestTime_h,
                                isRestTime_m);
    QML_getGuideInfo(0);
}

// Moves the window by iValue points, reports which flip directions remain, then emits one signal
// per row. If the tour info cannot be read, the offset and the flip buttons stay as they were.
void CTavrelControl::QML_getGuideInfo(int iValue)
{
    int iCount = 0;
    int iFirstDataIdx = 0;
    int iCarRunDist = 0;
    if (NIF_Gid_GetTourInfo(&iCount, &iFirstDataIdx, &iCarRunDist) != 0)
        return;

    // Worked in 64 bits: the phone's counts and QML's step may lie anywhere in the int range.
    const long long count = iCount;
    const long long first = iFirstDataIdx;
    long long off = static_cast<long long>(iGuideOffsetvalue) + iValue;

    // Points remain after the window only while its start lies before count - 3. With count 10,
    // first 2 and offset 4 + 1 = 5, the test 7 < 7 fails, so the offset becomes 10 - 2 - 3 = 5 and
    // points 7, 8 and 9 form the last page.
    if (first + off < count - kGuideWindow) {
        emit signal_FlipUp(true);
    } else {
        off = count - first - kGuideWindow;
        emit signal_FlipUp(false);
    }
    if (off > 0) {
        emit signal_FlipDown(true);
    } else {
        // Also reached when fewer than three points remain: count 4 and first 2 give -1 above,
        // which would start the window before the first point.
        off = 0;
        emit signal_FlipDown(false);
    }
    if (count == first + 1)
        off = 0;
    off = std::min<long long>(off, INT_MAX);
    // Stored before the rows are fetched, so the new position and the flip signals stand even if
    // the fetch below fails and no row is emitted.
    iGuideOffsetvalue = static_cast<int>(off);
    const int iStart = static_cast<int>(std::clamp<long long>(first + off, INT_MIN, INT_MAX));

    TourDataEntry astEntry[kGuideWindow];
    std::memset(astEntry, 0, sizeof astEntry);
    int got = 0;
    if (NIF_Gid_GetTourData(iStart, kGuideWindow, astEntry, &got) != 0 || got <= 0)
        return;
    // Never more entries than the array asked for holds, whatever count the phone reports.
    got = std::min(got, kGuideWindow);

    // The first row's signal also carries got, which tells the receiver how many rows follow: with
    // 2, no small row is sent.
    for (int k = 0; k < got; ++k) {
        const TourDataEntry &entry = astEntry[k];
        QString qDist;
        QString qDistType;
        tavrel::distanceTexts(distanceBetween(entry.iDist, iCarRunDist), qDist, qDistType);
        const QString qName = tavrel::fixedText(entry.acName);
        if (k == 0)
            emit signal_GetBigRouteInfo(got, entry.iPointKind, qName, qDist, qDistType);
        else if (k == 1)
            emit signal_GetMiddleRouteInfo(entry.iPointKind, qName, qDist, qDistType);
        else
            emit signal_GetSmallRouteInfo(entry.iPointKind, qName, qDist, qDistType);
    }
}

// Stored as given; the next QML_getGuideInfo bounds it before using it.
void CTavrelControl::QML_setGuideOffsetvalue(int iOffVal) { iGuideOffsetvalue = iOffVal; }
int CTavrelControl::QML_getGuideOffsetvalue() { return iGuideOffsetvalue; }
QString CTavrelControl::QML_getInitCurrentName() { return qCurrentName; }

// ---- start and stop of guidance, simulated drive ----

int CTavrelControl::QML_NIF_Gid_StartGuide()
{
    const int iRet = NIF_Gid_StartGuide();
    // Reset before the signal, so a receiver that asks for the list from its handler starts at the
    // first point. Both steps happen whatever the phone answered; only the returned value tells of
    // a failure.
    iGuideOffsetvalue = 0;
    emit signal_ChangeGuideStatus(true);
    return iRet;
}

int CTavrelControl::QML_NIF_Gid_StopGuide()
{
    const int iRet = NIF_Gid_StopGuide();
    iGuideOffsetvalue = 0;
    emit signal_ChangeGuideStatus(false);
    return iRet;
}

int CTavrelControl::QML_NIF_Gid_iGetNaviStatus() { return NIF_Gid_iGetNaviStatus(); }
int CTavrelControl::QML_NIF_Gid_TouchGuide() { return NIF_Gid_TouchGuide(); }
int CTavrelControl::QML_NIF_Gid_StartDemo() { return NIF_Gid_StartDemo(); }
int CTavrelControl::QML_NIF_Gid_StopDemo() { return NIF_Gid_StopDemo(); }
int CTavrelControl::QML_NIF_Gid_DemoPause() { return NIF_Gid_DemoPause(); }
int CTavrelControl::QML_NIF_Gid_DemoContinue() { return NIF_Gid_DemoContinue(); }
int CTavrelControl::QML_NIF_Gid_DemoSpeedUp() { return NIF_Gid_DemoSpeedUp(); }
int CTavrelControl::QML_NIF_Gid_DemoSpeedDown() { return NIF_Gid_DemoSpeedDown(); }

int CTavrelControl::QML_NIF_Gid_DemoGetSpeed()
{
    // Keeps the low 16 bits, so an answer of -1 becomes 65535, which QML_convertDemoSpeedToString
    // shows as X 1 and logs.
    return static_cast<unsigned short>(NIF_Gid_DemoGetSpeed());
}

QString CTavrelControl::QML_convertDemoSpeedToString()
{
    switch (QML_NIF_Gid_DemoGetSpeed()) {
    case 0:
        return QStringLiteral("X 1");
    case 1:
        return QStringLiteral("X 2");
    case 2:
        return QStringLiteral("X 4");
    default:
        qDebug() << "DemoGetSpeed error!!!";
        return QStringLiteral("X 1");
    }
}

// ---- guidance switches ----

bool CTavrelControl::QML_NIF_Gid_GetMagViewStatus() { return switchIsOn(NIF_Gid_GetMagViewStatus); }
bool CTavrelControl::QML_NIF_Gid_GetVoiceGuideStatus() { return switchIsOn(NIF_Gid_GetVoiceGuideStatus); }
bool CTavrelControl::QML_NIF_Gid_GetEEyeStatus() { return switchIsOn(NIF_Gid_GetEEyeStatus); }
bool CTavrelControl::QML_NIF_Gid_GetRouteInfoStatus() { return switchIsOn(NIF_Gid_GetRouteInfoStatus); }

int CTavrelControl::QML_NIF_Gid_SaveMagViewStatus(bool bflag) { return NIF_Gid_SaveMagViewStatus(bflag); }
int CTavrelControl::QML_NIF_Gid_SaveVoiceGuideStatus(bool bflag) { return NIF_Gid_SaveVoiceGuideStatus(bflag); }
int CTavrelControl::QML_NIF_Gid_SaveEEyeStatus(bool bflag) { return NIF_Gid_SaveEEyeStatus(bflag); }
int CTavrelControl::QML_NIF_Gid_SetRouteInfoStatus(bool bflag) { return NIF_Gid_SetRouteInfoStatus(bflag); }

// ---- images and texts ----

QString CTavrelControl::strGetGuideDir(int iPointKind, QString)
{
    return QLatin1String(kRouteGuidePrefix) + QLatin1String(guideImages(iPointKind).routeList);
}

QString CTavrelControl::strGetNaviDir(int iPointKind)
{
    // Kinds 11 to 21 all give GoStraight.png here; only the list images of strGetGuideDir tell
    // them apart.
    return QLatin1String(kManeuverPrefix) + QLatin1String(guideImages(iPointKind).maneuver);
}

