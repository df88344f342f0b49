// Version of the installed link package, upgrade checks and downloads through the phone, the
// saved version, and the upgrade process that installs a new package.
#include "controller/TavrelControl.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

#include "core/ControllerThread.h"
#include "core/FixedText.h"
#include "core/SavedFiles.h"
#include "core/SystemPaths.h"
#include "hmi/zel_cas.h"
#include "session/SessionCallbacks.h"

namespace {

// Every version request is made for this product kind.
constexpr int kProductKind = 3;
const char *const kUpgradeProcess = "p4q_link_upgrade";
// Fixed command; nothing else is ever handed to the shell.
const char *const kKillUpgradeCommand = "killall  p4q_link_upgrade";

// The content of an INI file whose only entry is the top-level key "version", exactly as
// QSettings in INI format writes it (so that it reads back the same, whatever the text holds).
bool versionIniContent(const QString &version, QByteArray &content)
{
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return false;
    const QString path = scratch.filePath(QStringLiteral("version.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("version"), version);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    content = file.readAll();
    return true;
}

int requestWithVersion(int (*call)(int, const char *, int), const QString &version)
{
    const QByteArray bytes = version.toUtf8();
    return call(kProductKind, bytes.constData(), bytes.size());
}

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_Ver_CheckUpgradePkgCB(void *, int bHasUpgradePkg, int iProdKind, char *upgradeVerNo,
                               unsigned int iPkgSize, int bIsLocal)
{
    const QString version = tavrel::fixedText(upgradeVerNo, NIF_VER_NO_SIZE);
    tavrel::onControllerThread([=] {
        CTavrelControl *c = tavrel::controller();
        c->qsUpgradeVerNo = version;
        emit c->signal_Ver_CheckUpgradePkgEnd(bHasUpgradePkg != 0, iProdKind, version, int(iPkgSize), bIsLocal != 0);
    });
}

void NIF_Ver_GetUpgradePkgCB(void *, int iProdKind, char *upgradeVerNo, float fProgress, int bSucc, int bFinish)
{
    const QString version = tavrel::fixedText(upgradeVerNo, NIF_VER_NO_SIZE);
    tavrel::onControllerThread([=] {
        emit tavrel::controller()->signal_Ver_GetUpgradePkgEnd(iProdKind, version, fProgress, bSucc != 0, bFinish != 0);
    });
}

void NIF_Ver_DownloadCompleteCB(void *, int, char *, unsigned int)
{
    tavrel::onControllerThread([] { emit tavrel::controller()->signal_Ver_DownloadComplete(); });
}

// ---- controller ----

QString CTavrelControl::GetLocalVersion()
{
    const QString path = tavrel::systemPath("./qml_link/version.ini");
    if (!QFileInfo::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("/version")).toString();
}

int CTavrelControl::QML_NIF_Ver_CheckUpgradePkg(QString localVerNo)
{
    return requestWithVersion(NIF_Ver_CheckUpgradePkg, localVerNo);
}

int CTavrelControl::QML_NIF_Ver_GetUpgradePkg(QString upgradeVerNo)
{
    return requestWithVersion(NIF_Ver_GetUpgradePkg, upgradeVerNo);
}

void CTavrelControl::QML_Save_Version()
{
    QByteArray content;
    if (!versionIniContent(qsUpgradeVerNo, content))
        return;
    tavrel::rewriteFile(tavrel::systemPath(tavrel::kSavedVersionFile), content);
}

void CTavrelControl::startTavrelupgrade()
{
    if (zel_cas_get_proc_state(g_info, kUpgradeProcess) != 0)
        zel_cas_start_proc_sync(g_info, kUpgradeProcess);
    emit signal_Sys_StartLinkUpgrade();
}

void CTavrelControl::closeTavrelupgrade()
{
    const int ignored = std::system(kKillUpgradeCommand);
    (void)ignored;
}
