// CTavrelControl: the one controller object through which QML reaches the whole system.
//
// The class holds the QML interface of every feature, grouped below by feature. The
// implementation is split by feature as well: TavrelControl.cpp (construction, language, start),
// and one TavrelControl<Feature>.cpp per feature with its QML methods and phone-link callbacks.
#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

#include "hmi/AppControl.h"
#include "hmi/ListModel.h"
#include "hmi/Multileton.h"

class CALLib_Tavrel;
class WeatherLib_Tavrel;
class HiamlayanLib_Tavrel;
class NewsLib_Tavrel;
class BaiduMusicLib_Tavrel;
class CTavrelImage;
class CTavrelImage2;
class CScreenManager;
struct _io_conf_inst_t;

// Set by CreateAppControl.
extern void *loader_data;
extern void (*loader_callback)(void *, int);

class CTavrelControl : public CAppControl, public CMultileton<CTavrelControl>
{
    Q_OBJECT
    friend class CMultileton<CTavrelControl>;

    // ==== language ====
    Q_PROPERTY(QString qsEmptyString READ getEmptyString NOTIFY signalLanguageChanged)
    Q_PROPERTY(int bLanguageType READ getLanguageType NOTIFY signalLanguageChanged)

public:
    ~CTavrelControl() override;

    void doAction(int action) override;
    void startApp(void (*callback)(void *, int)) override;

    // The display items kept by the controller.
    CTavrelImage *imageViewer() const { return pImageViewer; }
    CTavrelImage2 *imageViewer2() const { return pImageViewer2; }

    // ==== start ====
public:
    Q_INVOKABLE void startTavrelApp();
    // NIF_Init, then every phone-link notification registration, in the order of the table
    // in TavrelControlCallbacks.cpp.
    void registerCallBack();

    // ==== language ====
public:
    Q_INVOKABLE int getLanguageType() { return iLanguageType; }
    QString getEmptyString() { return QString(); }
    void reqChangeLanguage(int iLanguage);
    void changeLanguage(QString qsLanguage);
    QTranslator *translator() { return &pTranslator; }
signals:
    void signalLanguageChanged();

    // ==== host messages ====
public:
    // Registers every host message id with its size and starts the host client thread.
    void registeInteractionMsgAndCallBack();
    // Message 65, the home application list, with the link state of this moment.
    void sendHomeAppList();
    // Message 57, the local link version.
    void sendLocalLinkVersion();

    // ==== link session ====

    // ==== request identifiers ====
public:
    Q_INVOKABLE int QML_NIF_NET_CancelRequest();

    // ==== images and files ====

    // ==== version and upgrade ====

    // ==== map view ====
public:
    // Scale: bIsSram also reads or writes the saved common map settings.
    Q_INVOKABLE int QML_NIF_Map_FollowCarWithScale(int iScale, bool bIsSram);
    Q_INVOKABLE int QML_NIF_Map_GetCurScale(bool bIsSram);
    Q_INVOKABLE int QML_NIF_Map_SetScale(int iScale, bool bIsSram);
    // Saves iScale as the saved scale level; the live map is not touched.
    Q_INVOKABLE int QML_NIF_Map_GetCommonScaleStatus(int iScale);
    // Pinch zoom: begin, then one step per cumulative factor (the new level, or -1).
    Q_INVOKABLE void QML_startPinchScale();
    Q_INVOKABLE int QML_NIF_Map_FreeZoom(float Scale);
    // Orientation: 0 north up, 1 2D, 2 3D.
    Q_INVOKABLE int QML_NIF_Map_GetAzimuth(bool bIsSram);
    Q_INVOKABLE int QML_NIF_Map_SetAzimuth(int DirTpye, bool bIsSram);
    Q_INVOKABLE int QML_NIF_Map_ChangeAzimuth(bool bIsSram);
    // Panning.
    Q_INVOKABLE int QML_NIF_Map_ScrollByTouch(int x, int y);
    Q_INVOKABLE int QML_NIF_Map_Scroll_LongPress(int x, int y);
    Q_INVOKABLE int QML_NIF_Map_Scroll_LongPress_Exit();
    Q_INVOKABLE int QML_NIF_Map_StartDragMap();
    Q_INVOKABLE int QML_NIF_Map_DragAndMoveMap(int iDiffX, int iDiffY);
    Q_INVOKABLE int QML_NIF_Map_EndDragMap();
    // Map mode and colours: the values belong to the phone and are passed on.
    Q_INVOKABLE void QML_NIF_Map_SetMapMode(ushort iMode);
    Q_INVOKABLE ushort QML_NIF_Map_GetMapMode();
    Q_INVOKABLE int QML_NIF_Map_SaveColorStatus(int iColor);
    Q_INVOKABLE int QML_NIF_Map_GetColorStatus();
    Q_INVOKABLE int QML_NIF_Map_SaveColorChangeTime(int iNight2Day_iHour, int iNight2Day_iMinute,
                                                    int iDay2Night_iHour, int iDay2Night_iMinute);
    Q_INVOKABLE int QML_NIF_Map_GetColorChangeTime();
    // Car heading last reported by the phone.
    Q_INVOKABLE void QML_SetCarAngleForLocation(int angle);
    Q_INVOKABLE int QML_GetCarAngleForLocation();
    // Texts and images of the map controls.
    Q_INVOKABLE QString QML_converScaleLevelToString(int iScale);
    Q_INVOKABLE QString QML_converAzimuthToImagePath(bool bIsValid, int iDirection, int iAzimuth);
    Q_INVOKABLE QString QML_getDirectionRingImagePath(bool bIsValid, int iAzimuth);
signals:
    void signal_GetColorChangeTime(int iNight2Day_iHour, int iNight2Day_iMinute, int iDay2Night_iHour,
                                   int iDay2Night_iMinute);
    void signal_PickUpMapName(QString QPickUpName);
    void signal_UpdateCarAngle(int angle);
public:
    // The map notifications, run on the controller's thread with what the phone sent.
    void pickUpMapName(const QString &qPickUpName);
    void updateCarAngle(int angle);

    // ==== destination and route ====
public:
    Q_INVOKABLE int QML_NIF_Cus_SetDest(QString qDestName);
    Q_INVOKABLE int QML_NIF_Cus_SetVia(ushort uIndex, QString qDestName);
    Q_INVOKABLE int QML_NIF_Cus_DelDest();
    Q_INVOKABLE int QML_NIF_Cus_DelVia(int index);
    // The points arrive later through signal_NIF_Cus_GetDestAndViaInforCB.
    Q_INVOKABLE int QML_NIF_Cus_GetDestAndViaInfo();
    // Destination from user mark iIndex (itype 0) or history destination iIndex (itype 1). An
    // index outside the held entries, or another itype, sends a zero position and no name.
    Q_INVOKABLE int QML_NIF_Cus_SetDestByPos(int iIndex, int itype);
    Q_INVOKABLE int QML_NIF_Cus_StartCalc();
    Q_INVOKABLE int QML_NIF_Cus_CancelRoute();
    // Calculation condition 0..3 of the route to take; other values store 0.
    Q_INVOKABLE void QML_SetCurrentType(int iCalcCond);
    Q_INVOKABLE ushort QML_GetCurrentType();
    Q_INVOKABLE int QML_NIF_Cus_SelectOneCus();
    Q_INVOKABLE int QML_NIF_Cus_GetCusStatus();
    // Route status flag: 1 while a route is being calculated.
    Q_INVOKABLE int QML_GetCusStatus();
    Q_INVOKABLE void QML_SetCusStatus(int iStatus);
    // Relays between screens.
    Q_INVOKABLE void QML_NaviStart();
    Q_INVOKABLE void QML_AddHome();
signals:
    void signal_NIF_Cus_GetDestAndViaInforCB(QString qVia1Name, int bIsVia1Valid, int bIsVia1Arrived,
                                             QString qVia2Name, int bIsVia2Valid, int bIsVia2Arrived,
                                             QString qVia3Name, int bIsVia3Valid, int bIsVia3Arrived,
                                             QString qDestName, int bIsDestValid, int bIsDestArrived);
    void signal_CalcRouteFinish(bool bIsCalcSuccess);
    void signal_CalcRouteStatus(int bIsCalcEnd0, int bIsCalcSuccess0, int bIsCalcEnd1, int bIsCalcSuccess1,
                                int bIsCalcEnd2, int bIsCalcSuccess2, int bIsCalcEnd3, int bIsCalcSuccess3);
    void signal_RouteTimeAndDistance(QString qTolDist, QString qDistType, int iTolTime_h, int iTolTime_m);
    void signal_StartReroute();
    void signal_EndReroute();
    void signal_NaviStart();
    void signal_AddHome();
    // Members of the guidance and formatting sections that the route uses; declared here until
    // those sections carry them.
    void signal_ChangeGuideStatus(bool bCusStatus);
public:
    void QML_converDistanceToString(qint32 iDistance, uchar *ucDistance, uchar *ucType);
    // The route notifications, run on the controller's thread with copies of what the phone sent.
    void destAndViaInfo(const struct tagNIF_Dest_t &stDest);
    void calcRouteFinish(int iResult);
    void routeTimeAndDistance(int iTolDist, int iTolTime_h, int iTolTime_m);
    void startReroute();
    void endReroute();

    // ==== guidance ====

    // ==== lanes, junction views and warnings ====

    // ==== navigation stores, search, history and marks ====

    // ==== prompt messages and display formatting ====

    // ==== traffic ====

    // ==== online radio ====

    // ==== online music ====

    // ==== news ====

    // ==== weather ====

private:
    CTavrelControl();
    void ssplink_start_OK();

    static const char *const system_def_content;

    int iLanguageType = 1;
    QTranslator pTranslator;
    _io_conf_inst_t *pConfigFile = nullptr;
    CALLib_Tavrel *pALLib = nullptr;
    WeatherLib_Tavrel *pWeatherLib = nullptr;
    HiamlayanLib_Tavrel *pHiamlayanLib = nullptr;
    NewsLib_Tavrel *pNewsLib = nullptr;
    BaiduMusicLib_Tavrel *pBaiduMusicLib = nullptr;
    QString qsAreaName;
    int iAreaCode = 0;
    int iNewsDataIndex = 0;
    int iNewsClassIndex = 0;
    CTavrelImage *pImageViewer = nullptr;
    CTavrelImage2 *pImageViewer2 = nullptr;
    CListModel *pMemoryListModel = nullptr;
    char acSearchKeyword[50] = {};
    char acMusicSearchKeyword[50] = {};
    CScreenManager *pScreenManager = nullptr;
    QString qsUpgradeVerNo;
    QString qsCurTrackName;
    QString qsBaiduTitle;
    QString qsBaiduTagId;
    QString qsBaiduListId;
    QString qsBaiduBillId;
};
