// Lanes ahead, junction close-up views and speed camera warnings during guidance.
#include "controller/TavrelControl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "display/TavrelImage.h"
#include "navigation/CrossView.h"
#include "navigation/DistanceTexts.h"
#include "navigation/NaviCallbacks.h"

LaneState laneState;

namespace {

constexpr int kLanes = 16;
constexpr int kLaneDirs = 8;

const char *const kEEyeImages[] = {
    "../../images/Navi/TypeD_Location/Location_D-01/W52_Location_Electroniceye_Redlight.png",
    "../../images/Navi/TypeD_Location/Location_D-01/W52_Location_Electroniceye_Speed limit.png",
    "../../images/Navi/TypeD_Location/Location_D-01/W52_Location_Electroniceye_Monitor.png",
    "../../images/Navi/TypeD_Location/Location_D-01/W52_Location_Electroniceye_Tunnel electronic eye.png",
    "../../images/Navi/TypeD_Location/Location_D-01/W52_Location_Security monitoring.png",
};
constexpr int kEEyeValues = int(sizeof kEEyeImages / sizeof kEEyeImages[0]);

// Pixels of the junction view the first display item shows, owned here so that they stay valid
// while shown (the service's buffer is only valid during its callback). Each view brings its
// own buffer; the item is pointed at it as soon as it is kept.
QByteArray qbaCrossViewImage;

// The flag of lane `index` (lanes numbered from 1); false for a lane that is not held.
bool laneFlagAt(const unsigned char (&flags)[kLanes], int index)
{
    return index >= 1 && index <= kLanes && flags[index - 1] != 0;
}

// What a notification does on the controller's thread, with the copies its callback made.
void emitLaneInfo(CTavrelControl *c, bool bHasLane)
{
    const int *v = iLaneInfo;
    emit c->signal_UpdateLaneInfo(bHasLane, iLaneCnt, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9],
                                  v[10], v[11], v[12], v[13], v[14], v[15], iLaneRecmdInfo);
}

void updateLaneInfo(CTavrelControl *c, const tagNIF_LaneData_t &stLane)
{
    std::memset(bLaneSimple, 0, sizeof bLaneSimple);
    std::memset(bLaneMoreRecmd, 0, sizeof bLaneMoreRecmd);

    if (stLane.iLaneFlag == 1) {
        for (int i = 0; i < kLanes; ++i) {
            int iMask = 0;
            int iArrows = 0;
            bool bRecmd = false;
            for (int b = 0; b < kLaneDirs; ++b) {
                const int iByte = stLane.abLaneDir[i][b];
                iMask += iByte << b;
                iArrows += iByte;
                if (iByte != 0 && stLane.abRecmdDir[b] != 0)
                    bRecmd = true;
            }
            iLaneInfo[i] = iMask;
            bLaneSimple[i] = iArrows == 1;
            bLaneMoreRecmd[i] = bRecmd;
        }
        iLaneRecmdInfo = 0;
        for (int b = 0; b < kLaneDirs; ++b)
            iLaneRecmdInfo += stLane.abRecmdDir[b] << b;
    }

    if (NIF_Gid_iGetNaviStatus() == 1)
        bLaneIsShow = stLane.iLaneFlag != 0;
    // The per-lane values exist for 16 lanes; a count outside 0..16 is held as its nearest bound.
    iLaneCnt = std::clamp(stLane.iLaneCnt, 0, kLanes);
    emitLaneInfo(c, stLane.iLaneFlag != 0);
}

QString eEyeImagePath(int iValue)
{
    if (iValue < 1 || iValue > kEEyeValues)
        return QString();
    return QString::fromUtf8(kEEyeImages[iValue - 1]);
}

} // namespace

// ---- phone-link callbacks ----

void NIF_Gid_UpdateLaneNotifyCB(void *, tagNIF_LaneData_t *pstLane)
{
    if (!pstLane)
        return;
    const tagNIF_LaneData_t stLane = *pstLane;
    tavrel::onControllerThread([stLane] { updateLaneInfo(tavrel::controller(), stLane); });
}

void NIF_Gid_UpdateCrossViewCB(void *, int *piShowFlag, tagNIF_CrossView_t *pstView)
{
    const bool bShow = piShowFlag && pstView && *piShowFlag != 0 && pstView->pImageData;
    QByteArray qbaImage;
    QString qViewName;
    int iTolDist = 0;
    int iRestDist = 0;
    if (bShow) {
        // The service's pixels are only valid during this call. This copy is the only one: it
        // is moved on and becomes the buffer the controller shows.
        qbaImage = QByteArray(pstView->pImageData, CTavrelImage::BufferSize);
        qViewName = tavrel::fixedText(pstView->acViewName);
        iTolDist = pstView->iTolDist;
        iRestDist = pstView->iRestDist;
    }
    tavrel::onControllerThread([bShow, qbaImage = std::move(qbaImage), qViewName, iTolDist, iRestDist]() mutable {
        tavrel::updateCrossView(bShow, std::move(qbaImage), qViewName, iTolDist, iRestDist);
    });
}

void NIF_Gid_UpdateEEyeAndWarningCB(void *, int iValue)
{
    tavrel::onControllerThread([iValue] {
        emit tavrel::controller()->signal_EEyeAndWarningNotify(
            eEyeImagePath(iValue));
    });
}

// ---- lanes ----

void CTavrelControl::QML_GetLaneShow()
{
    emitLaneInfo(this, bLaneIsShow);
}

bool CTavrelControl::QML_getLaneSimpleIndex(int index) { return laneFlagAt(bLaneSimple, index); }
bool CTavrelControl::QML_getLaneMoreRecmdIndex(int index) { return laneFlagAt(bLaneMoreRecmd, index); }

// ---- junction views ----

void tavrel::updateCrossView(bool bShow, QByteArray &&qbaImage, const QString &qViewName, int iTolDist,
                             int iRestDist)
{
    CTavrelControl *c = controller();
    if (!bShow) {
        iCrossShowFlag = 0;
        emit c->signal_HideCrossView();
        return;
    }
    if (iCrossShowFlag == 0)
        emit c->signal_ShowCrossView();
    iCrossShowFlag = 1;

    // The view's pixels become the shown buffer; they are held by this member alone, so data()
    // does not copy them. The previous buffer is released here and the display item is pointed
    // at the new one before this thread returns to its event loop: the items paint only while
    // it is blocked, so they never see the released buffer. A picture shorter than a full one
    // is padded with zeros (a longer one cut), so the item never reads past the buffer.
    qbaCrossViewImage = std::move(qbaImage);
    const int iHeld = qbaCrossViewImage.size();
    if (iHeld != CTavrelImage::BufferSize) {
        qbaCrossViewImage.resize(CTavrelImage::BufferSize);
        if (iHeld < CTavrelImage::BufferSize)
            std::memset(qbaCrossViewImage.data() + iHeld, 0,
                        static_cast<std::size_t>(CTavrelImage::BufferSize - iHeld));
    }
    c->imageViewer()->setImage(qbaCrossViewImage.data());

    if (iTolDist == 0)
        return;
    QString qTolDist;
    QString qDistType;
    distanceTexts(iTolDist, qTolDist, qDistType);
    emit c->signal_CrossViewSupdate(qViewName, qTolDist, qDistType, crossViewProgress(iTolDist, iRestDist));
}

int tavrel::crossViewProgress(int iTolDist, int iRestDist)
{
    if (iTolDist == 0)
        return 0;
    const double dProgress =
        std::trunc((static_cast<double>(iTolDist) - iRestDist) * (256.0 / static_cast<double>(iTolDist)));
    if (dProgress > 255)
        return 256;
    return dProgress < INT_MIN ? INT_MIN : static_cast<int>(dProgress);
}

// ---- warnings ----

