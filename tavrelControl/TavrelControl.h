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
    // The answer of a package check, handed over from its callback.
    void upgradePkgChecked(bool bHasUpgradePkg, int iProdKind, const QString &upgradeVerNo, int iPkgSize,
                           bool bIsLocal);
signals:
    void signal_Ver_CheckUpgradePkgEnd(bool bHasUpgradePkg, int iProdKind, QString upgradeVerNo, int iPkgSize,
                                       bool bIsLocal);
    void signal_Ver_GetUpgradePkgEnd(int iProdKind, QString upgradeVerNo, float fProgress, bool bSucc, bool bFinish);
    void signal_Ver_DownloadComplete();
    void signal_Sys_StartLinkUpgrade();

    // ==== map view ====

    // ==== destination and route ====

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
