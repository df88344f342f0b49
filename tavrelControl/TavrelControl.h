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

    // ==== destination and route ====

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
    // Guidance changed: the next guide point and the guide point list, read from the phone.
    void updateTourInfo();
    // Number and unit texts of a distance in metres, as the guidance panels show them.
    static void guideDistanceTexts(int iDistance, QString &qsNumber, QString &qsUnit);
    // UTF-8 text of a fixed char field of a phone record, read up to its first NUL and never
    // beyond `size` bytes.
    static QString fixedFieldText(const char *field, int size);
signals:
    void signal_UpdateGuideData(int iPointKind, QString qDistFromCar, QString qDistType, QString qRestDist,
                                QString qRestType, int iRestTime_h, int iRestTime_m);
    void signal_FlipUp(bool bIsUpEnable);
    void signal_FlipDown(bool bIsDownEnable);
    void signal_GetBigRouteInfo(int iGuideCount, int iPointKind, QString qName, QString qDist, QString qDistType);
    void signal_GetMiddleRouteInfo(int iPointKind, QString qName, QString qDist, QString qDistType);
    void signal_GetSmallRouteInfo(int iPointKind, QString qName, QString qDist, QString qDistType);
    // Declared for QML; never emitted.
    void signal_GetSmallRouteInfo(int iCount, int iFirstDataIdx, int iCarRunDist);
    void signal_UpdateCurrPosName(QString qCurrPosName);
    void signal_NIF_Gid_GuidePointArriveCB(int iDestType);
    void signal_ChangeGuideStatus(bool bCusStatus);

    // ==== lanes, junction views and warnings ====
public:
    Q_INVOKABLE bool QML_getLaneSimpleIndex(int index);
    Q_INVOKABLE bool QML_getLaneMoreRecmdIndex(int index);
    Q_INVOKABLE void QML_GetLaneShow();
    // A lane notification, with its copied record.
    void updateLaneInfo(const struct tagNIF_LaneData_t &stLane);
    // A junction view notification: hidden, or shown with the view's copied pixels and texts.
    void updateCrossView(bool bShow, const QByteArray &qbaImage, const QString &qViewName, int iTolDist,
                         int iRestDist);
    // Progress of the approach to a junction, 0..256.
    static int crossViewProgress(int iTolDist, int iRestDist);
    // Icon of a speed camera or warning value ("" for none).
    static QString eEyeImagePath(int iValue);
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
private:
    void emitLaneInfo(bool bHasLane);
    // Pixels of the junction view shown by pImageViewer, owned here so that they stay valid
    // while shown (the service's buffer is only valid during its callback).
    QByteArray qbaCrossViewImage;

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
