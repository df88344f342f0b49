// CTavrelControl: the one controller object through which QML reaches the whole system.
//
// The class holds the QML interface of every feature, grouped below by feature, and the members
// the designs place on the controller; nothing else. A feature's helpers, buffers and state live
// in its room (file-local in its source file, or in its state struct). The implementation is
// split by feature as well: TavrelControl.cpp (construction, language, start), and one
// TavrelControl<Feature>.cpp per feature with its QML methods and phone-link callbacks.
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

    // The display items kept by the controller, for the host to paint and for the features that
    // show on them.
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

    Q_INVOKABLE void QML_CloseTavrel();
    Q_INVOKABLE void QML_ShowTavrel();
    Q_INVOKABLE void QML_HideTavrelUpgrade();
    Q_INVOKABLE void QML_ShowTavrelUpgrade();
    Q_INVOKABLE void QML_ChangeLinkMapShowStatus(int iStatus);
    Q_INVOKABLE void QML_SendVRResult(int iResult, ushort usVRType);
    Q_INVOKABLE void QML_NotifyNaviEnterned();
    Q_INVOKABLE void QML_ChangeToHalfMode();
    Q_INVOKABLE void QML_NotifyConnectStatus();
    Q_INVOKABLE void QML_NotifyTavrelDisplayOK();
    Q_INVOKABLE void QML_NotifyStartOK();
    Q_INVOKABLE void QML_NotifyDisconnectTextIndex(int iIndex);
    Q_INVOKABLE void QML_NotifyFlickForbidFlag(bool bIsForbid);
signals:
    void signalLinkAppVisibleStatus(int iShowStatus);
    void signalVRMessage(ushort usVRType);
    void signalChangeToFullMode(uint uiAppID);
    void signalChangeBackground(QString qstrPath);
    void signalHKEvent(int iHKEventType);
    void signalDisconnectTextIndexChanged(int iTextIndex);
    void signalMemoryGC();

    // ==== link session ====
public:
    // Session state and the playing application (globals of LinkSessionState.h).
    Q_INVOKABLE bool QML_GetSppLinkStatus();
    Q_INVOKABLE int QML_GetSppLinkWarningStatus();
    Q_INVOKABLE void QML_SetSppLinkWarningStatus();
    Q_INVOKABLE int QML_GetSourceCtrlType();
    Q_INVOKABLE int QML_GetCurrentPlayApp();
    Q_INVOKABLE void QML_SetCurrentPlayApp(int appType);
    Q_INVOKABLE void QML_SetMapShowCancel(bool bCancel);
    Q_INVOKABLE bool QML_GetMapShowCancel();
signals:
    void signal_sspLinkStatusChanged(bool bIsConnectPhone);
    void signal_playSoundStatusChanged(int iStatus);
    void signal_SourceCtrlPlay();
    void signal_SourceCtrlPause();
    void signal_SourceCtrlStop();
    void signalPipeChanged();

    // ==== request identifiers ====
public:
    Q_INVOKABLE int QML_NIF_NET_CancelRequest();

    // ==== images and files ====
public:
    // Images named by URL are downloaded once into files under "/tmp/"; the result signal
    // carries the file's path.
    Q_INVOKABLE void QML_NIF_NET_GetImage(QString strUrl, int iUrlLength);
    Q_INVOKABLE void QML_NIF_NET_GetImageForPlayer(QString strUrl, int iUrlLength);
    // Deletes the file of every download requested so far and forgets the downloads.
    Q_INVOKABLE void QML_NIF_NET_DeleteImage();
    Q_INVOKABLE bool QML_UFS_CheckFileExists(QString qFilePath);
    Q_INVOKABLE void QML_UFS_DeleteFile(QString qFilePath);
signals:
    // iRslt: 0 present or saved, -1 no data, -2 writing failed, -3 opening failed or no such
    // download (then strFileName is empty).
    void signal_ImageSaveFinished(int iRslt, QString strFileName);
    void signal_ImageSaveFinishedForPlayer(int iRslt, QString strFileName);

    // ==== version and upgrade ====
public:
    // The installed link package version ("version" of "./qml_link/version.ini"), or empty.
    Q_INVOKABLE QString GetLocalVersion();
    Q_INVOKABLE int QML_NIF_Ver_CheckUpgradePkg(QString localVerNo);
    Q_INVOKABLE int QML_NIF_Ver_GetUpgradePkg(QString upgradeVerNo);
    // Records the newest reported version in "/var/cache/version.ini".
    Q_INVOKABLE void QML_Save_Version();
    Q_INVOKABLE void startTavrelupgrade();
    Q_INVOKABLE void closeTavrelupgrade();
signals:
    void signal_Ver_CheckUpgradePkgEnd(bool bHasUpgradePkg, int iProdKind, QString upgradeVerNo, int iPkgSize,
                                       bool bIsLocal);
    void signal_Ver_GetUpgradePkgEnd(int iProdKind, QString upgradeVerNo, float fProgress, bool bSucc, bool bFinish);
    void signal_Ver_DownloadComplete();
    void signal_Sys_StartLinkUpgrade();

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

    // ==== guidance ====
public:
    Q_INVOKABLE void QML_GetGuideDataInfo();
    Q_INVOKABLE void QML_getGuideInfo(int iValue);
    Q_INVOKABLE void QML_setGuideOffsetvalue(int iOffVal);
    Q_INVOKABLE int QML_getGuideOffsetvalue();
    Q_INVOKABLE QString QML_getInitCurrentName();
    Q_INVOKABLE int QML_NIF_Gid_StartGuide();
    // Also run for host message 63; like every method here, on the controller's thread.
    Q_INVOKABLE int QML_NIF_Gid_StopGuide();
    Q_INVOKABLE int QML_NIF_Gid_iGetNaviStatus();
    Q_INVOKABLE int QML_NIF_Gid_TouchGuide();
    Q_INVOKABLE int QML_NIF_Gid_StartDemo();
    Q_INVOKABLE int QML_NIF_Gid_StopDemo();
    Q_INVOKABLE int QML_NIF_Gid_DemoPause();
    Q_INVOKABLE int QML_NIF_Gid_DemoContinue();
    Q_INVOKABLE int QML_NIF_Gid_DemoSpeedUp();
    Q_INVOKABLE int QML_NIF_Gid_DemoSpeedDown();
    Q_INVOKABLE int QML_NIF_Gid_DemoGetSpeed();
    Q_INVOKABLE QString QML_convertDemoSpeedToString();
    Q_INVOKABLE bool QML_NIF_Gid_GetMagViewStatus();
    Q_INVOKABLE bool QML_NIF_Gid_GetVoiceGuideStatus();
    Q_INVOKABLE bool QML_NIF_Gid_GetEEyeStatus();
    Q_INVOKABLE bool QML_NIF_Gid_GetRouteInfoStatus();
    Q_INVOKABLE int QML_NIF_Gid_SaveMagViewStatus(bool bflag);
    Q_INVOKABLE int QML_NIF_Gid_SaveVoiceGuideStatus(bool bflag);
    Q_INVOKABLE int QML_NIF_Gid_SaveEEyeStatus(bool bflag);
    Q_INVOKABLE int QML_NIF_Gid_SetRouteInfoStatus(bool bflag);
    Q_INVOKABLE QString strGetGuideDir(int iPointKind, QString iTpye);
    Q_INVOKABLE QString strGetNaviDir(int iPointKind);
signals:
    void signal_UpdateGuideData(int iPointKind, QString qDistFromCar, QString qDistType, QString qRestDist,
                                QString qRestType, int iRestTime_h, int iRestTime_m);
    void signal_FlipUp(bool bIsUpEnable);
    void signal_FlipDown(bool bIsDownEnable);
    void signal_GetBigRouteInfo(int iGuideCount, int iPointKind, QString qName, QString qDist, QString qDistType);
    void signal_GetMiddleRouteInfo(int iPointKind, QString qName, QString qDist, QString qDistType);
    // Declared for QML; never emitted. It comes before the emitted form: QML binds a handler to
    // the overload declared last.
    void signal_GetSmallRouteInfo(int iCount, int iFirstDataIdx, int iCarRunDist);
    void signal_GetSmallRouteInfo(int iPointKind, QString qName, QString qDist, QString qDistType);
    void signal_UpdateCurrPosName(QString qCurrPosName);
    void signal_NIF_Gid_GuidePointArriveCB(int iDestType);
    void signal_ChangeGuideStatus(bool bCusStatus);

    // ==== lanes, junction views and warnings ====
public:
    Q_INVOKABLE bool QML_getLaneSimpleIndex(int index);
    Q_INVOKABLE bool QML_getLaneMoreRecmdIndex(int index);
    Q_INVOKABLE void QML_GetLaneShow();
signals:
    void signal_UpdateLaneInfo(bool bHasLane, int iLaneCnt, int iLaneInfo1, int iLaneInfo2, int iLaneInfo3,
                               int iLaneInfo4, int iLaneInfo5, int iLaneInfo6, int iLaneInfo7, int iLaneInfo8,
                               int iLaneInfo9, int iLaneInfo10, int iLaneInfo11, int iLaneInfo12,
                               int iLaneInfo13, int iLaneInfo14, int iLaneInfo15, int iLaneInfo16,
                               int iLaneRecmdInfo);
    void signal_CrossViewSupdate(QString qViewName, QString qTolDist, QString qDistType, int iCount);
    void signal_ShowCrossView();
    void signal_HideCrossView();
    void signal_EEyeAndWarningNotify(QString qImagePath);

    // ==== navigation stores, search, history and marks ====
    // Reading a model property rebuilds the model from its store (the traffic bar excepted);
    // the notify signals are never emitted here: the end signals tell QML when to read.
public:
    Q_PROPERTY(QObject *comListModel READ comListModel NOTIFY comListModelChanged)
    Q_PROPERTY(QObject *roadListModel READ roadListModel NOTIFY roadListModelChanged)
    Q_PROPERTY(QObject *srchardListModel READ srchardListModel NOTIFY srchardListModelChanged)
    Q_PROPERTY(QObject *srchdistListModel READ srchdistListModel NOTIFY srchdistListModelChanged)
    Q_PROPERTY(QObject *addrNCityListModel READ addrNCityListModel NOTIFY addrNCityListModelChanged)
    Q_PROPERTY(QObject *comPoiListModel READ comPoiListModel NOTIFY comPoiListModelChanged)
    Q_PROPERTY(QObject *bigPoiListModel READ bigPoiListModel NOTIFY bigPoiListModelChanged)
    Q_PROPERTY(QObject *midPoiListModel READ midPoiListModel NOTIFY midPoiListModelChanged)
    Q_PROPERTY(QObject *userMarkListModel READ userMarkListModel)
    Q_PROPERTY(QObject *historyListModel READ historyListModel)
    Q_PROPERTY(QObject *tmcBarListModel READ tmcBarListModel)
    Q_PROPERTY(int compoiCount READ compoiCount)
    Q_PROPERTY(QString comTitle READ comTitle)
    Q_PROPERTY(int comhhCount READ comhhCount)
public:
    QObject *comListModel();
    QObject *roadListModel();
    QObject *srchardListModel();
    QObject *srchdistListModel();
    QObject *addrNCityListModel();
    QObject *comPoiListModel();
    QObject *bigPoiListModel();
    QObject *midPoiListModel();
    QObject *userMarkListModel();
    QObject *historyListModel();
    QObject *tmcBarListModel();
    // Asks the phone for its number of user marks on every read.
    int compoiCount();
    QString comTitle();
    int comhhCount();
    Q_INVOKABLE void QML_SSPLINK_cleanComListModel();
signals:
    void comListModelChanged();
    void roadListModelChanged();
    void srchardListModelChanged();
    void srchdistListModelChanged();
    void addrNCityListModelChanged();
    void comPoiListModelChanged();
    void bigPoiListModelChanged();
    void midPoiListModelChanged();

    // ==== place search ====
public:
    // Search state (PoiSearchState, PhoneCallbacks.h): the screens' flags, plain stores and loads.
    Q_INVOKABLE void QML_SSPLink_vSetSearchMode(int iflag);
    Q_INVOKABLE int QML_SSPLink_iGetSearchMode();
    Q_INVOKABLE void QML_SSPLink_SetSearchType(int iflag);
    Q_INVOKABLE int QML_SSPLink_GetSearchType();
    Q_INVOKABLE void QML_SSPLink_ToKeyCrossMain(int iflag);
    Q_INVOKABLE int QML_SSPLink_iGetToKeyCrossMain();
    Q_INVOKABLE void QML_SSPLink_ToSrchArea(int iflag);
    Q_INVOKABLE int QML_SSPLink_iGetToSrchArea();
    Q_INVOKABLE void QML_SSPLink_ToOpenMap(int iflag);
    Q_INVOKABLE int QML_SSPLink_iGetToOpenMap();
    Q_INVOKABLE void QML_SSPLink_SetSrchRsltMove(int iIndex);
    Q_INVOKABLE void QML_SSPLink_SetSrchRDRsltMove(int iIndex);
    Q_INVOKABLE void QML_SSPLink_SetSrchADRsltMove(int iIndex);
    Q_INVOKABLE int QML_SSPLink_GetSrchRsltMove();
    Q_INVOKABLE int QML_SSPLink_GetSrchRDRsltMove();
    Q_INVOKABLE int QML_SSPLink_GetSrchADRsltMove();
    Q_INVOKABLE void QML_SSPLink_iSetSearchKind(int iKind, bool bSrchRd);
    Q_INVOKABLE void QML_SSPLink_iSetSrchArdflag(int iSrchArdflag, bool bSrchRd);
    Q_INVOKABLE void QML_SSPLink_iSetSrchKind(bool bSrchRd);
    Q_INVOKABLE int QML_SSPLink_igetSearchKind();
    Q_INVOKABLE void QML_SSPLink_iSetSrhArdMode(uchar ucSearchArdtype);
    Q_INVOKABLE void QML_setClickAlongBtn(int iClick);
    Q_INVOKABLE void QML_SSPLink_vsetiSrchTolnum();
    Q_INVOKABLE void QML_SSPLink_vsetiSrchArdTolnum();
    Q_INVOKABLE void QML_SSPLink_ToSrchRslt(int iflag);
    // Searches; each returns the service's result. Keyword, category and road searches are
    // confined to the current search district. A category index outside the held list sends
    // the code 0; a crossing search for a road outside the held road results sends nothing and
    // returns -1.
    Q_INVOKABLE int QML_NIF_Poi_SrchByKeyword(QString strData);
    Q_INVOKABLE int QML_NIF_Poi_SrchByKindCode(int iIndex);
    Q_INVOKABLE int QML_NIF_Poi_SrchAroundByKindCode(int iIndex);
    Q_INVOKABLE int QML_NIF_Poi_SrchAlongRouteByKindCode(int iIndex);
    Q_INVOKABLE int QML_NIF_Poi_SrchRoadCross(int iIndex);
    Q_INVOKABLE int QML_NIF_Poi_SrchRoadByKeyword(QString strData);
    Q_INVOKABLE int QML_NIF_Poi_GetQuickKind();
    Q_INVOKABLE int QML_NIF_Poi_GetBigKind();
    Q_INVOKABLE int QML_NIF_Poi_GetMiddleKind(int iIndex);
    // Result page iStartIdxnum of the current search, 20 results a page.
    Q_INVOKABLE int QML_NIF_Poi_RequestPoiResult(int iStartIdxnum);
    Q_INVOKABLE int QML_NIF_Poi_SetAroundSrchRange(int iRange);
    Q_INVOKABLE int QML_NIF_Poi_GetAroundSrchRange();
    Q_INVOKABLE int QML_getClickAlongBtn();
signals:
    void signal_SrchInPutNoValid();
    void signal_updateStartIdx(int iStartIdxnum);
    void searchEnd();
    void searchPageEnd();
    void searchRDPageEnd();
    void searchEndNoResult();
    void comPoiEnd();
    void comPoiEndNoResult();
    void bigPoiEnd();
    void bigPoiEndNoResult();
    void midPoiEnd();
    void midPoiEndNoResult();
    // Declared for QML; never emitted.
    void sspLinkTextChanged();

    // ==== search district ====
public:
    Q_INVOKABLE int QML_NIF_Poi_GetNationwideCityList();
    Q_INVOKABLE int QML_NIF_Poi_SrchDistInfo(QString qKeyword);
    // The district becomes entry iIndex of the city list or of the district search result and
    // is set on the phone; an index outside the held entries changes and sends nothing.
    Q_INVOKABLE void QML_SSPLink_strSetAreaInfoByNCityList(int iIndex);
    Q_INVOKABLE void QML_SSPLink_strSetAreaInfoBySrchdistList(int iIndex);
    // The phone's search district, or the car's when the phone has none usable.
    Q_INVOKABLE QString QML_SSPLink_strGetAreaName();
signals:
    void addrNCityEnd();
    void searchDistEnd();
    void searchDistEndNoResult();
    // Declared for QML; never emitted.
    void addrListEnd();
    void addrCityEnd();
    void addrCountyEnd();
    void addrListModelChanged();
    void addrCityListModelChanged();
    void addrCountyListModelChanged();

    // ==== result selection and map preview ====
public:
    Q_PROPERTY(QObject *openMapListModel READ openMapListModel NOTIFY openMapListModelChanged)
    // Selects entry iIndex (counted over all pages) of a store: its texts and position. An
    // index outside the held entries selects nothing: the selection stays as it was.
    Q_INVOKABLE void QML_getSrchRsltListInfo(int iIndex);
    Q_INVOKABLE void QML_getSrchArdRsltListInfo(int iIndex);
    Q_INVOKABLE void QML_getpoiListInfo(int iIndex);
    Q_INVOKABLE void QML_gethhListInfo(int iIndex);
    Q_INVOKABLE QString QML_getcomTitle();
    Q_INVOKABLE QString QML_getcomAdd();
    Q_INVOKABLE QString QML_getcomTel();
    // The phone's map at the selected place.
    Q_INVOKABLE int QML_NIF_Map_OpenMapByPointWithScale(int iScale);
    Q_INVOKABLE int QML_NIF_Map_ShowOpenMapMark();
    Q_INVOKABLE int QML_NIF_Map_ClearOpenMapMark();
    Q_INVOKABLE void QML_SetIndexOpenMap(int iIndex);
    Q_INVOKABLE int QML_GetIndexOpenMap();
    Q_INVOKABLE void QML_SetIndexOpenMapSec(int iIndex);
    Q_INVOKABLE int QML_GetIndexOpenMapSec();
    // Steps the preview: itype 0 refresh, 1 previous, 2 next; iSrchType names the list (plain
    // results 0..3 and 6..8, marks 4, history 5), bIsopenMap false the around results.
    Q_INVOKABLE void QML_changeIndexOpenMap(int itype, int iSrchType, bool bIsopenMap);
    QObject *openMapListModel();
signals:
    void signal_sspLinksrchresultup(bool bIsUpEnable, bool bIsDownEnable);
    void openMapListModelChanged();

    // ==== prompt messages and display formatting ====
public:
    // Prompt table lookups by message id: "", 0 and false for an id no row has.
    Q_INVOKABLE QString QML_getMessageString(uint uiMsgType);
    Q_INVOKABLE int QML_getMessageTime(uint uiMsgType);
    Q_INVOKABLE bool QML_getMessageTouchClearFlag(uint uiMsgType);
    // Writes the distance text and its unit as NUL-terminated ASCII into two buffers of 9 bytes
    // (tavrel::kDistanceTextSize, navigation/DistanceTexts.h): "0" "m" up to 0, metres up to
    // 999, km with one decimal up to 9949, whole km (at most 9999) from there. Nothing is
    // written to a null buffer.
    void QML_converDistanceToString(qint32 iDistance, uchar *ucDistance, uchar *ucType);
    // A text longer than uiStrCount characters keeps its first uiStrCount - 1 and gets "....".
    Q_INVOKABLE QString QML_cutStringForDisplay(QString strSource, uint uiStrCount);

    // ==== history, marks and home ====
    // Keywords of past searches, read afresh from the phone on every read; the notify signal is
    // never emitted here.
    Q_PROPERTY(QObject *memoryListModel READ memoryListModel NOTIFY memoryListModelChanged)
public:
    // The marks and the history arrive later through userMarkEnd() and historyEnd().
    Q_INVOKABLE int QML_NIF_Poi_GetMark();
    Q_INVOKABLE int QML_NIF_Poi_SetMark(QString qMarkName);
    Q_INVOKABLE int QML_NIF_Poi_DelMark(int iId);
    Q_INVOKABLE int QML_NIF_Poi_ClearMark();
    Q_INVOKABLE int QML_NIF_Poi_GetUserMarkCount();
    Q_INVOKABLE int QML_NIF_Poi_GetHistoryDest();
    Q_INVOKABLE void QML_NIF_Poi_DelHistoryDest(int iId);
    Q_INVOKABLE void QML_NIF_Poi_ClearHistoryDest();
    Q_INVOKABLE int QML_NIF_Poi_SetHome(QString qHomeName);
    Q_INVOKABLE bool QML_NIF_Poi_IsHomeExist();
    // Starts the single route home: the route status is set whatever the phone answers.
    Q_INVOKABLE int QML_NIF_Poi_GoHome();
    // Remembers a keyword (at most 91 bytes of UTF-8, cut between characters); "" is ignored.
    Q_INVOKABLE void QML_NIF_Poi_SetHistorySearch(QString strData);
    Q_INVOKABLE void QML_cleanHistroyMemoryListModel();
    Q_INVOKABLE int QML_NIF_Reset();
    QObject *memoryListModel();
signals:
    void userMarkEnd();
    void historyEnd();
    void memoryListModelChanged();

    // ==== traffic ====
signals:
    void signal_TMC_GetInfo(int isCarRunDist, int isCusDist);
    void signal_TMC_GetData();
    void signal_TMC_SetShowStatus();
    void signal_TMC_GetRoadBlockInfo(QString beginRoad, QString endRoad);
    void signal_TMC_SegmentUpdateDataCB();
public:
    // Fetches the traffic bar into tmcBarListModel. Returns the phone's code, or 2 when the
    // route has no segments.
    Q_INVOKABLE int QML_NIF_Tmc_Get();
    Q_INVOKABLE bool QML_NIF_Tmc_GetShowSwitch();
    Q_INVOKABLE int QML_NIF_Tmc_SetShowSwitch(bool bflag);
    Q_INVOKABLE bool QML_NIF_Tmc_GetAvoidSwitch();
    Q_INVOKABLE int QML_NIF_Tmc_SetAvoidSwitch(bool bflag);

    // ==== online radio ====
    // Catalogue lists: some are rebuilt from the held answer when their property is read, the
    // others change only through their QML_Set... method. Their notify signals are never
    // emitted here: the screens emit them to make QML read the property again.
    // Rebuilt when read: the on-demand, tag, province, city, station and rank lists.
    Q_PROPERTY(QObject *xmOnDemandListModel READ xmOnDemandListModel NOTIFY signal_OnDemandListModelChanged)
    Q_PROPERTY(QObject *xmCategoriesListModel READ xmCategoriesListModel NOTIFY signal_CategoriesListModelChanged)
    Q_PROPERTY(QObject *xmTagListModel READ xmTagListModel NOTIFY signal_TagListModelChanged)
    Q_PROPERTY(QObject *xmAlbumsListModel READ xmAlbumsListModel NOTIFY signal_AlbumsListModelChanged)
    Q_PROPERTY(QObject *xmAlbumsBrowseListModel READ xmAlbumsBrowseListModel NOTIFY signal_AlbumsBrowseListModelChanged)
    Q_PROPERTY(QObject *xmLiveProvinceListModel READ xmLiveProvinceListModel NOTIFY signal_LiveProvinceListModelChanged)
    Q_PROPERTY(QObject *xmLiveCityListModel READ xmLiveCityListModel NOTIFY signal_LiveCityListModelChanged)
    Q_PROPERTY(QObject *xmLiveRadioOfCityListModel READ xmLiveRadioOfCityListModel NOTIFY signal_LiveRadioOfCityListModelChanged)
    Q_PROPERTY(QObject *xmRankListModel READ xmRankListModel NOTIFY signal_RankListModelChanged)
    Q_PROPERTY(QObject *xmRankAlbumListModel READ xmRankAlbumListModel NOTIFY signal_RankAlbumListModelChanged)
public:
    // Catalogue requests: each takes a request identifier and returns the service's result.
    Q_INVOKABLE int qml_XM_RefreshDemandList();
    Q_INVOKABLE int QML_NIF_XM_RequestCategoriesList();
    Q_INVOKABLE int QML_NIF_XM_RequestTagList(QString iCategoriesId);
    Q_INVOKABLE int QML_NIF_XM_RequestAlbumsList(QString iCategoriesId, QString tagName, int page, int count);
    // Page 1 first sets the album id (QML_getAlbumid) to 0.
    Q_INVOKABLE int QML_NIF_XM_RequestAlbumsBrowseList(QString albumId, int page, int count);
    Q_INVOKABLE int QML_NIF_XM_RequestRankList();
    // Albums of rank `index` of the held rank list; bRemoveList: the next rank-album build
    // replaces the list instead of extending it. Without a held rank list, or with an index
    // outside it, nothing is sent and -1 is returned.
    Q_INVOKABLE int QML_NIF_XM_GetRankAlbum(int index, int page, int count, bool bRemoveList);
    Q_INVOKABLE int QML_NIF_XM_RequestLiveProvince();
    Q_INVOKABLE int QML_NIF_XM_RequestLiveCity(int provinceCode);
    Q_INVOKABLE int QML_NIF_XM_RequestLiveRadioOfCity(int cityCode, int page, int count);
    // Totals of the last answers, the page of the held album-browse answer (1 without one).
    Q_INVOKABLE int QML_GetAlbumsListtotalnum();
    Q_INVOKABLE int QML_GetAlbumsBrowseListtotalnum();
    Q_INVOKABLE int QML_GetRankAlbumsListtotalnum();
    Q_INVOKABLE int QML_GetAlbumCurrentPage();
    Q_INVOKABLE int QML_getAlbumid();
    // Values the screens store and read back; no request reads them.
    Q_INVOKABLE void QML_NIF_XM_SetCategoriesId(int iCateriesId);
    Q_INVOKABLE int QML_NIF_XM_GetCategoriesId();
    Q_INVOKABLE void QML_NIF_XM_SetAlbumsId(int iAlbumsId);
    Q_INVOKABLE int QML_NIF_XM_GetAlbumsId();
    Q_INVOKABLE void QML_SetCityName(QString qCityName);
    Q_INVOKABLE QString QML_GetCityName();
    Q_INVOKABLE void QML_SetCityCode(int iCityCodeN);
    Q_INVOKABLE int QML_GetCityCode();
    Q_INVOKABLE void QML_SetProvinceCode(int iProvinceCodeN);
    Q_INVOKABLE int QML_GetProvinceCode();
    Q_INVOKABLE void QML_NIF_XM_SetIsNeedShowLoading(bool iShowType);
    Q_INVOKABLE bool QML_NIF_XM_GetIsNeedShowLoading();
    // Builders of the lists that change only here.
    Q_INVOKABLE void QML_SetCategoriesListModel();
    Q_INVOKABLE void QML_SetAlbumsList();
    Q_INVOKABLE void QML_SetAlbumsBrowseList();
    Q_INVOKABLE void QML_SetRankAlbumListModel();
    // The live-station list: its rows, and emptying it.
    Q_INVOKABLE int QML_GetRadiocount();
    Q_INVOKABLE void QML_RemoveRadioChannel();
    // One cover download per entry of the held answer (QML_NIF_NET_GetImage).
    Q_INVOKABLE void QML_NIF_XM_RequestCategoriesIcon();
    Q_INVOKABLE void QML_NIF_XM_RequestAlbumsIcon();
    Q_INVOKABLE void QML_NIF_XM_RequestAlbumsBrowseIcon();
    Q_INVOKABLE void QML_NIF_XM_RequestLiveRadioOfCityIcon();
    Q_INVOKABLE void QML_NIF_XM_RequestRankAlbumIcon();
signals:
    void signal_OnDemandListEnd();
    void signal_CategoriesListEnd(int iRslt, int data_cnt);
    void signal_TagListEnd(int iRslt, int data_cnt, QString qfirstTagName);
    void signal_AlbumsListEnd(int iRslt, int data_cnt);
    void signal_AlbumsBrowseListEnd(int iRslt, int data_cnt);
    void signal_LiveProvinceListEnd(int iRslt, int data_cnt);
    void signal_LiveCityListEnd(int iRslt, int data_cnt);
    void signal_LiveRadioOfCityListEnd(int iRslt, int data_cnt);
    void signal_RankListEnd(int iRslt);
    void signal_RankAlbumListEnd(int iRslt);
    void signal_RankAlbumListEndNoResult();
    // Declared for the screens; never emitted here.
    void signal_CategoriesListEndNoResult();
    void signal_TagListEndNoResult();
    void signal_AlbumsListEndNoResult();
    void signal_AlbumsBrowseListEndNoResult();
    void signal_RankListEndNoResult();
    void signal_OnDemandListModelChanged();
    void signal_CategoriesListModelChanged();
    void signal_TagListModelChanged();
    void signal_AlbumsListModelChanged();
    void signal_AlbumsBrowseListModelChanged();
    void signal_LiveProvinceListModelChanged();
    void signal_LiveCityListModelChanged();
    void signal_LiveRadioOfCityListModelChanged();
    void signal_RankListModelChanged();
    void signal_RankAlbumListModelChanged();
public:
    QObject *xmOnDemandListModel();
    QObject *xmCategoriesListModel();
    QObject *xmTagListModel();
    QObject *xmAlbumsListModel();
    QObject *xmAlbumsBrowseListModel();
    QObject *xmLiveProvinceListModel();
    QObject *xmLiveCityListModel();
    QObject *xmLiveRadioOfCityListModel();
    QObject *xmRankListModel();
    QObject *xmRankAlbumListModel();
    // Playback on the phone: tracks of the list shown and live stations. Every command takes a
    // request identifier (only the current-track and current-station queries are answered as
    // requests; the player states answer without being waited for) and returns the service's
    // result; what a command changes of the play state is changed before the call, whatever
    // the result.
public:
    Q_INVOKABLE int QML_NIF_XM_RequestTrackPlay(int trackIndex, int isSave);
    Q_INVOKABLE int QML_NIF_XM_RequestPauseTrackPlay();
    Q_INVOKABLE int QML_NIF_XM_RequesResumeTrackPlay();
    Q_INVOKABLE int QML_NIF_XM_RequestPlayNextTrack();
    Q_INVOKABLE int QML_NIF_XM_RequestPlayPrevTrack();
    Q_INVOKABLE int QML_NIF_XM_RequestFastForword();
    Q_INVOKABLE int QML_NIF_XM_RequestFastBackword();
    Q_INVOKABLE int QML_NIF_XM_RequestSetTrackPlayMode(int playMode);
    Q_INVOKABLE int QML_NIF_XM_RequestSeekToTime(int second);
    Q_INVOKABLE int QML_NIF_XM_RequestCurrentTrack();
    Q_INVOKABLE int QML_NIF_XM_RequestStopTracePlay();
    Q_INVOKABLE int QML_NIF_XM_RequestRadioPlay(int radioIndex, int isSave);
    Q_INVOKABLE int QML_NIF_XM_RequestPauseRadioPlay();
    Q_INVOKABLE int QML_NIF_XM_RequestResumeRadioPlay();
    Q_INVOKABLE int QML_NIF_XM_RequestPlayNextRadio();
    Q_INVOKABLE int QML_NIF_XM_RequestPlayPrevRadion();
    Q_INVOKABLE int QML_NIF_XM_RequestCurrentRadio();
    Q_INVOKABLE int QML_NIF_XM_RequestStopLivePlay();
    Q_INVOKABLE int QML_NIF_XM_GetTrackPlayStatus();
    Q_INVOKABLE int QML_NIF_XM_GetRadioPlayStatus();
    // The play state and the values the player screens keep.
    Q_INVOKABLE void QML_GetPlayStatus();
    Q_INVOKABLE bool QML_GetIsTrackPause();
    Q_INVOKABLE bool QML_GetIsRadioPause();
    Q_INVOKABLE int QML_GetTrackPlayMode();
    Q_INVOKABLE QString QML_GetTrackPlayTime();
    Q_INVOKABLE double QML_GetPercentage();
    Q_INVOKABLE QString QML_GetRadioPlayTime();
    Q_INVOKABLE void QML_XM_SetPlayBtnStates(bool isPlay);
    Q_INVOKABLE int QML_XM_GetPlayBtnStates();
    Q_INVOKABLE QString QML_GetCurTrackName();
    Q_INVOKABLE void QML_SetTrackId(QString id);
    Q_INVOKABLE QString QML_GetTrackId();
    Q_INVOKABLE void QML_SetPlayTime(QString time);
    Q_INVOKABLE QString QML_GetPlayTime();
    Q_INVOKABLE void QML_SetRaidoPlayIndex(int index);
    Q_INVOKABLE int QML_GetRaidoPlayIndex();
    Q_INVOKABLE void QML_SetRaidoPlayId(QString id);
    Q_INVOKABLE QString QML_GetRaidoPlayId();
    Q_INVOKABLE void QML_SetTrackPlayIndex(int index);
    Q_INVOKABLE int QML_GetTrackPlayIndex();
    // Playing from the history: true also empties the album-track list, so that the next
    // album-track answer starts it afresh.
    Q_INVOKABLE void QML_SetIsHistoryPlay(bool play);
    Q_INVOKABLE bool QML_GetIsHistoryPlay();
    // The cover of the track or station playing (QML_NIF_NET_GetImageForPlayer); nothing while
    // no start report or current answer is held.
    Q_INVOKABLE void QML_NIF_XM_RequestPlayTrackIcon();
    Q_INVOKABLE void QML_NIF_XM_RequestPlayRadioIcon();
    // The listening history keeps the playing item once the phone reported its start and it is a
    // track of an album, a searched track or a station; then, unless refresh is 0,
    // signal_SaveHistoryListEnd(). Without an argument refresh is 1.
    Q_INVOKABLE void QML_SaveHistoryList(int refresh);
    Q_INVOKABLE void QML_SaveHistoryList();
signals:
    void signal_StartPlayTrackInfoEnd(QString title, QString tag, QString intro, QString duration);
    void signal_StartPlayRadioInfoEnd(QString radio_name, QString program_name);
    void signal_TrackProcessPlugInEnd(QString playtime, double percentage);
    void signal_TrackProcessPlugInEndNoResult();
    // qHour carries the whole minutes, qMin the seconds left over.
    void signal_RadioProcessPlugInEnd(QString qHour, QString qMin);
    void signal_RadioProcessPlugInEndNoResult();
    void signal_CurrentTrackDataEndNoResult();
    void signal_CurrentRadioDataEndNoResult();
    void signal_TrackStatusInfoEnd(int status);
    void signal_RadioStatusInfoEnd(int status);
    void signal_XM_PlayFailed();
    void signal_GetPlayStatus();
    void signal_SaveHistoryListEnd();
    // Declared for the screens; never emitted here.
    void signal_TrackProcessPlugInModelChanged();
public:

    // Search by keyword: the albums and the single tracks found, page by page, and the keyword
    // history. Reading a result list's property adds the held page to it (or, with its result
    // count set to 0, starts it afresh); the RE properties give the list as it is.
    Q_PROPERTY(QObject *xmSearchAlbumsListModel READ xmSearchAlbumsListModel NOTIFY signal_SearchAlbumsListModelChanged)
    Q_PROPERTY(QObject *xmSearchAlbumsREListModel READ xmSearchAlbumsREListModel
                   NOTIFY signal_SearchAlbumsListModelChanged)
    Q_PROPERTY(QObject *xmSearchTracksListModel READ xmSearchTracksListModel NOTIFY signal_SearchTracksListModelChanged)
    Q_PROPERTY(QObject *xmSearchTracksREListModel READ xmSearchTracksREListModel
                   NOTIFY signal_SearchTracksListModelChanged)
    Q_PROPERTY(QObject *xmPlayingSearchTracksListModel READ xmPlayingSearchTracksListModel)
    Q_PROPERTY(QObject *xmSearchKeywordListModel READ xmSearchKeywordListModel
                   NOTIFY signal_XM_SearchKeywordListModelChanged)
public:
    // A new keyword (kept in acSearchKeyword, at most 49 bytes of UTF-8 cut between characters)
    // and a page of its albums; the later requests send the keyword kept.
    Q_INVOKABLE int QML_NIF_XM_RequestSearchAlbums(QString keyword, int page, int count);
    Q_INVOKABLE int QML_NIF_XM_RequestSearchAlbumsNoKeywd(int page, int count);
    Q_INVOKABLE int QML_NIF_XM_RequestSearchTrack(int page, int count);
    // Pages of 20: a page beyond the results is refused (-1 and the page's no-result signal).
    Q_INVOKABLE int QML_NIF_XM_RequestSearchAlbumspage(int page);
    Q_INVOKABLE int QML_NIF_XM_RequestSearchTrackpage(int page);
    Q_INVOKABLE void QML_RESearchAlbumsListModel();
    Q_INVOKABLE int QML_GetXMsSrhAlbumscount();
    Q_INVOKABLE int QML_GetXMSrhSoundcount();
    Q_INVOKABLE void RemoveXMsSrhAlbumsListModel();
    Q_INVOKABLE void RemoveXMsSrhSoundListModel();
    Q_INVOKABLE void iSetSrchAblumscnt(int iCnt);
    Q_INVOKABLE void iSetSrchSoundcnt(int iCnt);
    Q_INVOKABLE void Set_XM_SrchSingleflag(int flag);
    Q_INVOKABLE bool Get_XM_SrchSingleflag();
    Q_INVOKABLE void QML_setSearchSoundPlay(bool play);
    Q_INVOKABLE bool QML_getSearchSoundPlay();
    Q_INVOKABLE void QML_SetPlaySearchTrackListModel();
    // One cover download per result of the held page; return the page's number of results.
    Q_INVOKABLE int QML_NIF_XM_RequestSrhAblumsIcon();
    Q_INVOKABLE int QML_NIF_XM_RequestSrhSoundIcon();
    Q_INVOKABLE void QML_NIF_XM_AddSearchKeyword(QString keyword);
    Q_INVOKABLE void QML_NIF_XM_DeleteSearchKeyword(QString keyword);
    Q_INVOKABLE void QML_NIF_XM_LoadSearchKeywordList();
    Q_INVOKABLE void QML_NIF_XM_ClearSearchKeywordList();
    Q_INVOKABLE int QML_NIF_XM_GetSearchKeywordListSize();
signals:
    void signal_SearchAlbumsListEnd();
    void signal_GetSearchAlbumsListNoRes();
    void signal_GetSearchAlbumsListPageNoRes();
    void signal_SearchAlbumsREListEnd();
    void signal_SearchTracksListEnd();
    void signal_SearchTracksListEndNoResult();
    void signal_SearchTracksLisPageNoRes();
    // Declared for the screens; never emitted here.
    void signal_SearchAlbumsListEndNoResult();
    void signal_SearchAlbumsListModelChanged();
    void signal_SearchTracksListModelChanged();
    void signal_XM_SearchKeywordListModelChanged();
public:
    QObject *xmSearchAlbumsListModel();
    QObject *xmSearchAlbumsREListModel();
    QObject *xmSearchTracksListModel();
    QObject *xmSearchTracksREListModel();
    QObject *xmPlayingSearchTracksListModel();
    QObject *xmSearchKeywordListModel();

    // The listening history: the albums and stations listened to, newest first, kept in
    // "/var/cache/himalayanhistorylist"; read once per run, before anything is added to it.
    Q_PROPERTY(QObject *xmHistoryTracksListModel READ xmHistoryTracksListModel
                   NOTIFY signal_HistoryTracksListModelChanged)
public:
    Q_INVOKABLE void QML_AddHistoryItem(QString name, QString id, QString url, QString type, QString alubumId,
                                        QString playtime);
    Q_INVOKABLE void QML_LoadHistoryList();
    // 0 a track is playing, 1 a live station, 2 a replay of the history was asked for (the
    // album title of the album tracks held is then forgotten).
    Q_INVOKABLE void QML_SetPlayType(int type);
    Q_INVOKABLE int QML_GetPlayType();
    Q_INVOKABLE void QML_GetHistoryListIcon();
    // Plays an entry again: types "1" a live station, else a track from `playtime` seconds on.
    // The phone answers as to an album-track request (signal_AlbumsBrowseListEnd).
    Q_INVOKABLE void QML_NIF_XM_PlayHistory(QString Alubumids, QString SourceId, QString playtime, QString types);
    // Whether the album tracks held hold the track QML_GetTrackId() names.
    Q_INVOKABLE bool QML_IsTrackidInAlbum();
signals:
    void signal_GetHistoryListIconEnd();
    // Declared for the screens; never emitted here.
    void signal_HistoryTracksListModelChanged();
public:
    QObject *xmHistoryTracksListModel();

    // ==== online music ====
    Q_PROPERTY(QObject *bdmSearchKeywordListModel READ getSearchKeywordListModel
                   NOTIFY signal_Baidu_SearchKeywordListModelChanged)
    Q_PROPERTY(QObject *bdmSearchMusicListModel READ getSearchMusicListModel
                   NOTIFY signal_Baidu_SearchMusicListModelChanged)
    Q_PROPERTY(QObject *bdmPlayingMusicListModel READ getPlayingMusicListModel
                   NOTIFY signal_Baidu_PlayingMusicListModelChanged)
    Q_PROPERTY(QObject *bdmRequestSongListModel READ getRequestSongListModel
                   NOTIFY signal_Baidu_RequestSongListModelChanged)
signals:
    void signal_Baidu_SearchMusicEnd();
    void signal_Baidu_SearchMusicEndNoResult();
    void signal_Baidu_PlayItemSuccess(QString title, QString artist, QString duration);
    void signal_Baidu_PlayItemFailed();
    void signal_Baidu_PlayProgressInfoEnd(QString playtime, double percentage);
    void signal_Baidu_RequestSongListEnd();
    void signal_MusicStatusInfoEnd(int status);
    void signal_MusicStatusNoResult();
    // Declared for QML, never emitted.
    void signal_MusicPlayItemNoResult();
    void signal_MusicPlayItemInfoEnd();
    void signal_MusicPositionNoResult();
    void signal_MusicPositionInfoEnd();
    // Declared for QML, never emitted: the model objects never change.
    void signal_Baidu_SearchKeywordListModelChanged();
    void signal_Baidu_SearchMusicListModelChanged();
    void signal_Baidu_PlayingMusicListModelChanged();
    void signal_Baidu_RequestSongListModelChanged();
public:
    // Search, in pages; the answer ends in signal_Baidu_SearchMusicEnd or ...EndNoResult.
    Q_INVOKABLE int QML_NIF_Baidu_RequestSearchMusic(QString keyword, int page, int count);
    Q_INVOKABLE int QML_NIF_Baidu_RequestSearchMusicPage(int page);
    Q_INVOKABLE void QML_ReSearchMusicListModel();
    // Keyword history.
    Q_INVOKABLE void QML_NIF_Baidu_AddSearchKeyword(QString keyword);
    Q_INVOKABLE void QML_NIF_Baidu_DeleteSearchKeyword(QString keyword);
    Q_INVOKABLE void QML_NIF_Baidu_LoadSearchKeywordList();
    Q_INVOKABLE void QML_NIF_Baidu_ClearSearchKeywordList();
    Q_INVOKABLE int QML_NIF_Baidu_GetSearchKeywordListSize();
    // Playback on the phone: the outcome of a play arrives as a notice.
    Q_INVOKABLE int QML_NIF_Baidu_PlayItem(int iPlayIndex, int type);
    Q_INVOKABLE int QML_NIF_Baidu_StopMusic();
    Q_INVOKABLE int QML_NIF_Baidu_PausePlay();
    Q_INVOKABLE int QML_NIF_Baidu_ResumePlay();
    Q_INVOKABLE int QML_NIF_Baidu_PlayNextImp();
    Q_INVOKABLE int QML_NIF_Baidu_PlayPreviousImp();
    Q_INVOKABLE int QML_NIF_Baidu_Seek(int iProgress);
    // 15 s forward or back from the last reported position: the seek's result, or 0 when
    // nothing is sent.
    Q_INVOKABLE int QML_NIF_Baidu_FastForword();
    Q_INVOKABLE int QML_NIF_Baidu_FastBackword();
    Q_INVOKABLE int QML_NIF_Baidu_Status();
    Q_INVOKABLE int QML_NIF_Baidu_GetPlayerStates();
    Q_INVOKABLE int QML_NIF_Baidu_Position();
    Q_INVOKABLE int QML_NIF_Baidu_ResetPlay();
    Q_INVOKABLE int QML_NIF_Baidu_GetCurrentPosition();
    Q_INVOKABLE int QML_NIF_Baidu_RequestSongList();
    // Pictures: the recommended songs' covers, the picture of the song playing.
    Q_INVOKABLE int QML_Baidu_RequestSongListIcon();
    Q_INVOKABLE void QML_Baidu_RequestPlayIcon();
    // The song playing.
    Q_INVOKABLE void QML_Baidu_GetPlayInfo();
    Q_INVOKABLE int QML_Baidu_GetCurIndex();
    Q_INVOKABLE QString QML_Baidu_GetPlayTime();
    Q_INVOKABLE double QML_Baidu_GetPercentage();
    // Values QML stores and reads back.
    Q_INVOKABLE void QML_Baidu_SetPlayBtnStates(bool isPlay);
    Q_INVOKABLE int QML_Baidu_GetPlayBtnStates();
    Q_INVOKABLE void QML_Baidu_SetIsPlay(bool play);
    Q_INVOKABLE bool QML_Baidu_GetIsPlay();
    Q_INVOKABLE bool QML_Baidu_GetSongPauseFlag();
    Q_INVOKABLE void QML_Baidu_SetTitle(QString title);
    Q_INVOKABLE QString QML_Baidu_GetTitle();
    Q_INVOKABLE void QML_Baidu_SetTagId(QString tagid);
    Q_INVOKABLE QString QML_Baidu_GetTagId();
    Q_INVOKABLE void QML_Baidu_SetListId(QString listid);
    Q_INVOKABLE QString QML_Baidu_GetListId();
    Q_INVOKABLE void QML_Baidu_SetBillId(QString billid);
    Q_INVOKABLE QString QML_Baidu_GetBillId();
    QObject *getSearchKeywordListModel();
    QObject *getSearchMusicListModel();
    QObject *getPlayingMusicListModel();
    QObject *getRequestSongListModel();

    // ==== news ====
    // Reading a model property builds it: the channels and a page of titles from the answer held
    // (released once read), the detail from the selected item. The notify signals are never
    // emitted here.
    Q_PROPERTY(QObject *news_GetchannelListModel READ GetchannelListModel NOTIFY signal_GetchannelListModelChanged)
    Q_PROPERTY(QObject *news_GetnewsTitleListModel READ GetnewTitleListModel NOTIFY signal_GetnewsTitleListModelChanged)
    Q_PROPERTY(QObject *GetNewsDetailModel READ GetNewsDetailModel NOTIFY signal_GetNewsDetailModelChanged)
signals:
    void signal_GetChannelsDataEnd();
    void signal_GetChannelsDataNoRes();
    void signal_GetNewsTitleDataEnd();
    void signal_GetNewsTitleDataNoRes();
    void signal_GetNewsDataPageNoRes();
    void signal_News_PlayFinished();
    // Declared for QML, never emitted.
    void signal_NewDataAllListModelChanged();
    void signal_GetNewsImagefirEnd();
    void signal_GetchannelListModelChanged();
    void signal_GetnewsTitleListModelChanged();
    void signal_GetNewsDetailModelChanged();
public:
    Q_INVOKABLE int QML_NIF_NEWS_RequestNewsChannels();
    // Page pageNum of channel row iIndex, which becomes the selected channel. Whether the page
    // replaces or follows the titles held is the page last set (QML_SET_NEWS_Page or
    // QML_NIF_NEWS_RequestNewsDetailPage).
    Q_INVOKABLE int QML_NIF_NEWS_RequestNewsDetail(int iIndex, int pageNum);
    // Another page of the selected channel; beyond the reported total it is still requested,
    // after signal_GetNewsDataPageNoRes().
    Q_INVOKABLE int QML_NIF_NEWS_RequestNewsDetailPage(int pageNum);
    Q_INVOKABLE void QML_SET_NEWS_Page(int pageNum);
    Q_INVOKABLE void QML_SET_NewsDataIndex(int iIndex);
    // The selected channel's name and the selected item's texts; "" (0) without such a row.
    Q_INVOKABLE QString QML_GET_NEWS_NewsClass();
    Q_INVOKABLE QString QML_GET_NEWS_NewsDataTitle();
    Q_INVOKABLE QString QML_GET_NEWS_NewsDatasource();
    Q_INVOKABLE QString QML_GET_NEWS_NewsDataTime();
    Q_INVOKABLE int QML_GET_ImgCnt();
    // Downloads the pictures of the selected item (signal_ImageSaveFinished for each).
    Q_INVOKABLE void QML_GetNewsImage();
    Q_INVOKABLE int QML_GetNewsTitlecount();
    Q_INVOKABLE int QML_GetNewsChannelcount();
    Q_INVOKABLE void QML_RemoveNewsTitle();
    Q_INVOKABLE void QML_RemoveNewsChannel();
    Q_INVOKABLE int QML_GetNewsClassIndex();
    // Reading aloud on the phone: the text of the detail built last.
    Q_INVOKABLE int QML_NIF_NEWS_PlayVoice();
    Q_INVOKABLE int QML_NIF_NEWS_PauseVoice();
    Q_INVOKABLE int QML_NIF_NEWS_ResumeVoice();
    Q_INVOKABLE int QML_NIF_NEWS_StopVoice();
    // Lines `line` takes in a box `width` pixels wide in the news font: its width over the box's,
    // rounded to the nearest whole number (a half up), plus one; 1 for a width of 0 or less.
    Q_INVOKABLE int QML_GetNewsLineCount(QString line, int width);
    QObject *GetchannelListModel();
    QObject *GetnewTitleListModel();
    QObject *GetNewsDetailModel();

    // ==== weather ====
    Q_PROPERTY(QObject *news_GetHotCitysListModel READ GetHotCitysListModel NOTIFY signal_GetHotCitysListModelChanged)
    Q_PROPERTY(QObject *news_GetCitysListModel READ GetCitysListModel NOTIFY signal_GetCitysListModelChanged)
    Q_PROPERTY(QObject *news_GetWeathersListModel READ GetWeathersListModel NOTIFY signal_GetWeathersListModelChanged)
public:
    Q_INVOKABLE int QML_NIF_WEATHER_RequestWeather(int index);
    Q_INVOKABLE int QML_NIF_WEATHER_GetCurrentCity();
    Q_INVOKABLE int QML_NIF_WEATHER_RequestCurrentCityCode(QString qCurrentCityName);
    Q_INVOKABLE int QML_NIF_WEATHER_RequestWeatherHotCitys();
    Q_INVOKABLE int QML_NIF_WEATHER_RequestWeatherCitys(QString qInput);
    // Emit the detail and the air quality of the held weather record, or nothing.
    Q_INVOKABLE void QML_updateWeatherDetail();
    Q_INVOKABLE void QML_updateWeatherAirDetail();
    // The saved city list.
    Q_INVOKABLE int QML_WeatherCity_count();
    Q_INVOKABLE void QML_WeatherHotCity_save(int index);
    Q_INVOKABLE void QML_WeatherCity_save(int index);
    Q_INVOKABLE void QML_WeatherCity_delete(int index);
    Q_INVOKABLE int QML_WeatherCity_getClickIndex();
    Q_INVOKABLE void QML_WeatherCity_setClickIndex(int index);
    Q_INVOKABLE void QML_WeatherCity_indexChange();
    QObject *GetHotCitysListModel();
    QObject *GetCitysListModel();
    QObject *GetWeathersListModel();
signals:
    void signal_GetWeatherInfoResult(int iRslt);
    void signal_GetCurrentCityName(QString qCurrentCity);
    void signal_GetCurrentCitysData(bool bResult);
    void signalUpdateWeatherDetailInfo(
        QString Temp_city, QString Temp_date, QString Temp_time, QString Temp_weather_id, QString Temp_weather,
        QString Temp_temp, QString Temp_l_tmp, QString Temp_h_tmp, QString Temp_wind_direct, QString Temp_wind_power,
        QString Temp_air_quality, QString Temp_aqi, QString Temp_sr, QString Temp_ss, QString Temp_spd,
        QString Temp_fl, QString Temp_hum, QString Temp_pres, QString Temp_vis, QString Temp_pop, QString Temp_pcpn,
        QString Temp_weatherlist1_date, QString Temp_weatherlist1_code_d, QString Temp_weatherlist1_min,
        QString Temp_weatherlist1_max, QString Temp_cWeek1,
        QString Temp_weatherlist2_date, QString Temp_weatherlist2_code_d, QString Temp_weatherlist2_min,
        QString Temp_weatherlist2_max, QString Temp_cWeek2,
        QString Temp_weatherlist3_date, QString Temp_weatherlist3_code_d, QString Temp_weatherlist3_min,
        QString Temp_weatherlist3_max, QString Temp_cWeek3,
        QString Temp_weatherlist4_date, QString Temp_weatherlist4_code_d, QString Temp_weatherlist4_min,
        QString Temp_weatherlist4_max, QString Temp_cWeek4,
        QString Temp_weatherlist5_date, QString Temp_weatherlist5_code_d, QString Temp_weatherlist5_min,
        QString Temp_weatherlist5_max, QString Temp_cWeek5,
        QString Temp_weatherlist6_date, QString Temp_weatherlist6_code_d, QString Temp_weatherlist6_min,
        QString Temp_weatherlist6_max, QString Temp_cWeek6);
    void signalUpdateWeatherAirDetailInfo(QString Temp_pm10, QString Temp_pm25, QString Temp_co, QString Temp_no2,
                                          QString Temp_o3, QString Temp_so2);
    void signal_GetHotCitysDataEnd();
    void signal_GetHotCitysDataNoRes();
    void signal_GetCitysDataEnd();
    void signal_GetCitysDataNoRes();
    void signal_WeatherIsAbleToPage(bool bIsAble);
    void signal_indexChange();
    // Declared for QML, never emitted: the models change when their property is read.
    void signal_GetHotCitysListModelChanged();
    void signal_GetCitysListModelChanged();
    void signal_GetWeathersListModelChanged();

private:
    CTavrelControl();
    void ssplink_start_OK();

    // The package check's notification keeps the reported version in qsUpgradeVerNo.
    friend void NIF_Ver_CheckUpgradePkgCB(void *context, int bHasUpgradePkg, int iProdKind, char *upgradeVerNo,
                                          unsigned int iPkgSize, int bIsLocal);

    // The radio's start reports and current-track answers keep the title in qsCurTrackName.
    friend class RadioPlaybackAnswers;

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

namespace tavrel {

// The controller, for the free callback functions and handlers that work on its behalf.
inline CTavrelControl *controller()
{
    return CMultileton<CTavrelControl>::instance();
}

} // namespace tavrel
