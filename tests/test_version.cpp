// Link package version: the local version file, upgrade checks and downloads reported by the
// phone, the saved version file, and the upgrade process.
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "HmiSim.h"
#include "NIF.h"
#include "NifSim.h"
#include "TestSupport.h"

namespace {

using CheckCB = void (*)(void *, int, int, char *, unsigned int, int);
using ProgressCB = void (*)(void *, int, char *, float, int, int);
using FinishCB = void (*)(void *, int, char *, unsigned int);

// Both paths are resolved through s_root->file(), so the relative one and the absolute one alike
// end up under the test's root and not in the real file system.
const char kLocalVersion[] = "./qml_link/version.ini";
const char kSavedVersion[] = "/var/cache/version.ini";

// The tests share one controller and one root. SetUp() removes both version files but not the
// version the controller last received, so a test that saves first reports a version of its own.
class VersionTest : public tavreltest::ControllerTest
{
protected:

    void SetUp() override
    {
        nifsim::reset();
        // Also forgets the processes started by an earlier test, so the upgrade test begins with
        // the installer not running.
        hmisim::reset();
        s_control->registerCallBack();
        QFile::remove(s_root->file(kLocalVersion));
        QFile::remove(s_root->file(kSavedVersion));
    }

    // Reports a package check as the phone does, from a service thread, and waits for it.
    static void reportCheck(int hasPackage, const char *version, unsigned size = 0, int isLocal = 0)
    {
        // The spy has to exist before the notification is fired, or an early emission would be
        // missed.
        QSignalSpy spy(s_control, &CTavrelControl::signal_Ver_CheckUpgradePkgEnd);
        std::string text = version;
        ASSERT_TRUE(nifsim::fireFromThread<CheckCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, hasPackage, 3,
                                                    &text[0], size, isLocal));
        // wait() succeeds only for an emission made while it runs, so this relies on the signal
        // being delivered by this thread's event loop. A failed ASSERT here leaves only the
        // helper, and the calling test goes on.
        ASSERT_TRUE(spy.wait(5000));
    }

    // QSettings lists keys of the [General] section without a prefix and others as "section/key",
    // so a lone "version" also shows that no other section was written.
    static QStringList savedKeys()
    {
        return QSettings(s_root->file(kSavedVersion), QSettings::IniFormat).allKeys();
    }
    // A missing key and an empty value both give an empty string here. Tests that need to tell
    // them apart also check savedKeys().
    static QString savedVersion()
    {
        return QSettings(s_root->file(kSavedVersion), QSettings::IniFormat).value("version").toString();
    }

};


} // namespace

TEST_F(VersionTest, LocalVersionIsTheTopLevelVersionKey)
{
    EXPECT_EQ(s_control->GetLocalVersion(), QString()) << "no file";

    struct Case {
        const char *content;
        const char *version;
    };
    // A version counts when it stands before any section or under [General], which INI settings
    // treat alike. Under [other] it is ignored, and the result is empty, as for a file without the
    // key.
    const Case cases[] = {
        {"version=1.0.3\n", "1.0.3"},
        {"[General]\nversion=2.4\nbuild=7\n", "2.4"},
        {"build=7\n", ""},
        {"[other]\nversion=9.9\n", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        s_root->write(kLocalVersion, c.content);
        EXPECT_EQ(s_control->GetLocalVersion(), QString::fromUtf8(c.version)) << c.content;
    }
}

TEST_F(VersionTest, VersionNotificationsAreRegisteredInOrder)
{
    std::vector<std::string> names;
    // The names are collected in the order of registration, so comparing the whole list also
    // catches a duplicate or an additional version callback.
    for (const nifsim::Registration &r : nifsim::registrations())
        if (r.name.compare(0, 8, "NIF_Ver_") == 0)
            names.push_back(r.name);
    const std::vector<std::string> expected = {"NIF_Ver_PlugInCheckUpgradePkgNotify",
                                               "NIF_Ver_PlugInGetUpgradePkgProgressNotify",
                                               "NIF_Ver_PlugInUpgradePkgDownloadFinishNotify"};
    EXPECT_EQ(names, expected);
}

TEST_F(VersionTest, VersionCallsPassProductKindThreeAndUtf8AndReturnTheServiceResult)
{
    // Drops whatever SetUp() logged, because the prefix match below would also pick up
    // registration calls that begin with "NIF_Ver_".
    nifsim::clearLog();
    nifsim::setResult("NIF_Ver_CheckUpgradePkg", 7);
    nifsim::setResult("NIF_Ver_GetUpgradePkg", -4);
    EXPECT_EQ(s_control->QML_NIF_Ver_CheckUpgradePkg("1.0.3"), 7);
    EXPECT_EQ(s_control->QML_NIF_Ver_GetUpgradePkg(QString::fromUtf8("2.0-β")), -4);
    // The last argument is the length in bytes, not in characters: "2.0-β" has five characters,
    // but β takes two bytes in UTF-8, which gives 6.
    const std::vector<std::string> expected = {"NIF_Ver_CheckUpgradePkg(3, \"1.0.3\", 5)",
                                               "NIF_Ver_GetUpgradePkg(3, \"2.0-β\", 6)"};
    EXPECT_EQ(nifsim::callsTo("NIF_Ver_"), expected);
}

TEST_F(VersionTest, CheckAnswerTurnsFlagsIntoBooleansAndKeepsTheVersion)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_Ver_CheckUpgradePkgEnd);
    // The 5 here and the -1 in the next report show that any nonzero flag becomes true, not only
    // 1.
    reportCheck(5, "2.1.0", 123456u, 0);
    reportCheck(0, "2.1.1", 0u, -1);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_EQ(spy.at(0).at(1).toInt(), 3);
    EXPECT_EQ(spy.at(0).at(2).toString(), "2.1.0");
    EXPECT_EQ(spy.at(0).at(3).toInt(), 123456);
    EXPECT_FALSE(spy.at(0).at(4).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(4).toBool());

    // The newest reported version is the one saved.
    s_control->QML_Save_Version();
    EXPECT_EQ(savedVersion(), "2.1.1");
}

TEST_F(VersionTest, VersionTextWithoutTerminatorIsReadUpToItsBuffer)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_Ver_GetUpgradePkgEnd);
    // Exactly the buffer, no NUL in it: reading on would run past the allocation.
    std::unique_ptr<char[]> buffer(new char[NIF_VER_NO_SIZE]);
    std::memset(buffer.get(), 'A', NIF_VER_NO_SIZE);
    ASSERT_TRUE(nifsim::fireFromThread<ProgressCB>("NIF_Ver_PlugInGetUpgradePkgProgressNotify", nullptr, 3,
                                                   buffer.get(), 0.25f, 1, 0));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(1).toString(), QString(NIF_VER_NO_SIZE, QLatin1Char('A')));

    QSignalSpy check(s_control, &CTavrelControl::signal_Ver_CheckUpgradePkgEnd);
    // The same unterminated buffer goes through the check notification, since its text has to be
    // bounded separately from the progress text.
    ASSERT_TRUE(nifsim::fireFromThread<CheckCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, 1, 3,
                                                buffer.get(), 10u, 0));
    ASSERT_TRUE(check.wait(5000));
    EXPECT_EQ(check.at(0).at(2).toString().size(), NIF_VER_NO_SIZE);

    // A null text is an empty version.
    ASSERT_TRUE(nifsim::fireFromThread<CheckCB>("NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, 1, 3,
                                                nullptr, 10u, 0));
    ASSERT_TRUE(check.wait(5000));
    // Index 1, because this spy still holds the emission from the unterminated text.
    EXPECT_EQ(check.at(1).at(2).toString(), QString());
}

TEST_F(VersionTest, DownloadProgressAndCompletionReachQml)
{
    QSignalSpy progress(s_control, &CTavrelControl::signal_Ver_GetUpgradePkgEnd);
    QSignalSpy complete(s_control, &CTavrelControl::signal_Ver_DownloadComplete);
    std::string version = "3.0.0";
    ASSERT_TRUE(nifsim::fireFromThread<ProgressCB>("NIF_Ver_PlugInGetUpgradePkgProgressNotify", nullptr, 3,
                                                   &version[0], 0.5f, 1, 0));
    ASSERT_TRUE(nifsim::fireFromThread<ProgressCB>("NIF_Ver_PlugInGetUpgradePkgProgressNotify", nullptr, 3,
                                                   &version[0], 1.0f, 9, 2));
    // The finish notification has a null version and size 0, and the completion signal must still
    // come.
    ASSERT_TRUE(nifsim::fireFromThread<FinishCB>("NIF_Ver_PlugInUpgradePkgDownloadFinishNotify", nullptr, 3,
                                                 nullptr, 0u));
    // All three notifications are fired before the event loop runs, so one wait covers them
    // together. Waiting on a single spy could return while the other still lacked a signal.
    ASSERT_TRUE(tavreltest::waitUntil([&] { return progress.count() == 2 && complete.count() == 1; }));

    EXPECT_EQ(progress.at(0).at(0).toInt(), 3);
    EXPECT_EQ(progress.at(0).at(1).toString(), "3.0.0");
    EXPECT_FLOAT_EQ(progress.at(0).at(2).toFloat(), 0.5f);
    EXPECT_TRUE(progress.at(0).at(3).toBool());
    EXPECT_FALSE(progress.at(0).at(4).toBool());
    EXPECT_FLOAT_EQ(progress.at(1).at(2).toFloat(), 1.0f);
    // The raw flags were 9 and 2, and both must arrive as true.
    EXPECT_TRUE(progress.at(1).at(3).toBool());
    EXPECT_TRUE(progress.at(1).at(4).toBool());
}

TEST_F(VersionTest, SavedVersionFileHoldsOnlyTheVersionKey)
{
    // An empty version (as before any check answer) is still written as the key.
    reportCheck(0, "");
    s_control->QML_Save_Version();
    ASSERT_TRUE(s_root->exists(kSavedVersion));
    // The value alone would not prove this, because reading a missing key also gives an empty
    // string.
    EXPECT_EQ(savedKeys(), QStringList{"version"});
    EXPECT_EQ(savedVersion(), QString());

    // An older, longer file with other keys is replaced whole, and texts that INI files have to
    // escape read back unchanged.
    s_root->write(kSavedVersion, "[General]\nversion=0.0.1\nother=x\n[more]\nkey=" + QByteArray(500, 'y') + "\n");
    // Unescaped, the semicolon would start a comment and the comma would turn the value into a
    // list; the quotes and the non-ASCII characters need escaping too.
    const QString awkward = QString::fromUtf8("1.2;3,4=\"五\" #x");
    reportCheck(1, awkward.toUtf8().constData());
    s_control->QML_Save_Version();
    EXPECT_EQ(savedKeys(), QStringList{"version"});
    EXPECT_EQ(savedVersion(), awkward);
}

TEST_F(VersionTest, SavedVersionIsWrittenBesideAndRenamedIntoPlace)
{
    s_root->write(kSavedVersion, "version=0.9\n");
    struct stat before;
    ASSERT_EQ(stat(QFile::encodeName(s_root->file(kSavedVersion)).constData(), &before), 0);
    // A second name for the old file keeps its inode alive and shows whether it was rewritten in
    // place (a crash there would leave a half-written file).
    const QString keep = s_root->file("/var/cache/version.ini.old");
    ASSERT_EQ(link(QFile::encodeName(s_root->file(kSavedVersion)).constData(), QFile::encodeName(keep).constData()), 0);

    reportCheck(1, "4.5.6");
    s_control->QML_Save_Version();

    struct stat after;
    ASSERT_EQ(stat(QFile::encodeName(s_root->file(kSavedVersion)).constData(), &after), 0);
    // The comparison is conclusive only because the second link holds the old inode: once freed,
    // its number could be given to the new file.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(savedVersion(), "4.5.6");
    QFile old(keep);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("version=0.9\n"));
    // SetUp() removes only the two version files, so this extra name would stay in the shared
    // root.
    QFile::remove(keep);
}

TEST_F(VersionTest, SavingWithoutItsFolderWritesNothing)
{
    const QString folder = s_root->file("/var/cache");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    reportCheck(1, "5.0");
    s_control->QML_Save_Version();
    // An EXPECT, so that a failure here still reaches the next line, which puts the folder back
    // for later tests sharing this root.
    EXPECT_FALSE(s_root->exists(kSavedVersion));
    ASSERT_TRUE(QDir().mkpath(folder));
}

TEST_F(VersionTest, StartUpgradeStartsTheInstallerOnlyWhenItIsNotRunning)
{
    QSignalSpy spy(s_control, &CTavrelControl::signal_Sys_StartLinkUpgrade);
    s_control->startTavrelupgrade();
    // The state is queried first and the start follows only if the process is not running, so the
    // second call below adds just the query.
    const std::vector<std::string> first = {"zel_cas_get_proc_state(\"p4q_link_upgrade\")",
                                            "zel_cas_start_proc_sync(\"p4q_link_upgrade\")"};
    EXPECT_EQ(hmisim::processLog(), first);
    EXPECT_EQ(spy.count(), 1);

    s_control->startTavrelupgrade();   // now running
    std::vector<std::string> second = first;
    second.push_back("zel_cas_get_proc_state(\"p4q_link_upgrade\")");
    EXPECT_EQ(hmisim::processLog(), second);
    // The signal is emitted for both calls, whether or not the installer had to be started.
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(VersionTest, CloseUpgradeRunsTheFixedKillCommand)
{
    // A stand-in killall first on the search path records how the shell called it.
    const QString bin = s_root->file("/fakebin");
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString record = s_root->file("/killall.args");
    QFile script(bin + "/killall");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell's printf repeats its format for each argument, so the record holds the argument
    // count and then every argument: a single name gives "1|p4q_link_upgrade|". A name split in
    // two would start with 2.
    script.write("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" + QFile::encodeName(record) + "'\n");
    // Closing flushes the script to disk and ends the write access, without which the system may
    // refuse to execute it.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    const QByteArray path = qgetenv("PATH");
    // The folder goes in front, so its killall is found first, while the rest of the path stays
    // for the other commands the shell needs.
    qputenv("PATH", QFile::encodeName(bin) + ":" + path);
    s_control->closeTavrelupgrade();
    // Restored before the checks, so that a failing ASSERT cannot leave the changed path to later
    // tests.
    qputenv("PATH", path);

    QFile out(record);
    // The record is read straight away, so the command must have finished by the time
    // closeTavrelupgrade() returns.
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("1|p4q_link_upgrade|"));
}
