// Construction, language and start of the controller.
#include "controller/TavrelControl.h"

#include <QCoreApplication>
#include <QtQml>

#include <cstdio>
#include <cstring>

#include "core/ControllerThread.h"
#include "core/RequestIds.h"
#include "core/SavedFiles.h"
#include "core/SystemPaths.h"
#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"
#include "hmi/HmiBackUp.h"
#include "hmi/ScreenManager.h"
#include "hmi/zel_cas.h"
#include "music/BaiduMusicLib_Tavrel.h"
#include "navigation/ALLib_Tavrel.h"
#include "news/NewsLib_Tavrel.h"
#include "radio/HimalayanLib_Tavrel.h"
#include "weather/WeatherLib_Tavrel.h"

// Language 1 here agrees with the initial value of iLanguageType.
const char *const CTavrelControl::system_def_content = "[system]\nm_language = 1\n";

static const char *const kLinkProcess = "app-Kesto-Link";

// The application object must exist by now, because a saved language of 0 installs a translator
// during construction.
CTavrelControl::CTavrelControl()
{
    tavrel::setControllerThreadAnchor(this);
    tavrel::removeRewriteLeftovers();

    // The configuration handle is needed only for this one read, so it is released and cleared
    // before the language is applied.
    const QByteArray confPath = tavrel::systemPathBytes("hmi_system.conf");
    CHmiBackUp::openConfigFile(&pConfigFile, confPath.constData(), system_def_content);
    CHmiBackUp::getIntegerValue(pConfigFile, "system", "m_language", &iLanguageType);
    CHmiBackUp::ConfigFileRelease(pConfigFile);
    pConfigFile = nullptr;

    reqChangeLanguage(iLanguageType);

    std::memset(acSearchKeyword, 0, sizeof acSearchKeyword);
    std::memset(acMusicSearchKeyword, 0, sizeof acMusicSearchKeyword);

    // Creating the weather library already touches the disk: it loads the saved city list and, if
    // that is empty, stores a default city.
    pALLib = CALLib_Tavrel::instance();
    pWeatherLib = WeatherLib_Tavrel::instance();
    pHiamlayanLib = HiamlayanLib_Tavrel::instance();
    pNewsLib = NewsLib_Tavrel::instance();
    pBaiduMusicLib = BaiduMusicLib_Tavrel::instance();

    // QML creates its own items from the registered types. The two made here have no parent, so
    // the destructor must delete them.
    qmlRegisterType<CTavrelImage>("TavrelImageLibrary", 1, 0, "TavrelImageViewer");
    pImageViewer = new CTavrelImage(nullptr);
    qmlRegisterType<CTavrelImage2>("TavrelImageLibrary2", 1, 0, "TavrelImageViewer2");
    pImageViewer2 = new CTavrelImage2(nullptr);

    pMemoryListModel = new CListModel(1);
    pScreenManager = CScreenManager::instance();
}

CTavrelControl::~CTavrelControl()
{
    // The anchor is cleared only while it still points to this object, so one set since then
    // survives.
    if (tavrel::controllerThreadAnchor() == this)
        tavrel::setControllerThreadAnchor(nullptr);

    CALLib_Tavrel::destroyInstance();
    WeatherLib_Tavrel::destroyInstance();
    NewsLib_Tavrel::destroyInstance();
    HiamlayanLib_Tavrel::destroyInstance();
    BaiduMusicLib_Tavrel::destroyInstance();

    delete pImageViewer;
    pImageViewer = nullptr;
    delete pImageViewer2;
    pImageViewer2 = nullptr;

    pMemoryListModel->removeAll();
    delete pMemoryListModel;
    pMemoryListModel = nullptr;
}

void CTavrelControl::doAction(int) {}

// Host messages are registered first because the start that follows already sends two of them, the
// home application list and the link version.
void CTavrelControl::startApp(void (*)(void *, int))
{
    registeInteractionMsgAndCallBack();
    startTavrelApp();
}

void CTavrelControl::startTavrelApp()
{
    // A state of 0 means the link process needs no start; any other value requests one before the
    // phone-link callbacks are registered.
    if (zel_cas_get_proc_state(g_info, kLinkProcess) != 0)
        zel_cas_start_proc_sync(g_info, kLinkProcess);
    ssplink_start_OK();
    sendLocalLinkVersion();
}

void CTavrelControl::ssplink_start_OK()
{
    registerCallBack();
    puts("---[tavrel]-----ssplink_start_OK-----");
    sendHomeAppList();
}

// Language 0 loads the English translation; any other value removes the translator, which leaves
// the source texts. The signal comes last so that QML bindings reading qsEmptyString are evaluated
// again with the new translator state, although that string stays empty.
void CTavrelControl::reqChangeLanguage(int iLanguage)
{
    iLanguageType = iLanguage;
    if (iLanguage == 0)
        changeLanguage(QStringLiteral("en"));
    else
        QCoreApplication::removeTranslator(&pTranslator);
    emit signalLanguageChanged();
}

void CTavrelControl::changeLanguage(QString qsLanguage)
{
    // For "en" the name ends in "translator_en", to which Qt can add ".qm" itself.
    const QString file = tavrel::systemPath("/usr/bin/qml_link/translatorfile/translator_") + qsLanguage;
    // The translator is a member because Qt keeps only a pointer to it once installed; a local
    // object would be gone on return.
    if (pTranslator.load(file))
        QCoreApplication::installTranslator(&pTranslator);
}

int CTavrelControl::QML_NIF_NET_CancelRequest()
{
    return tavrel::cancelPendingRequests();
}
