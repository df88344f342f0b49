// Stored files survive a kill at any moment: a helper process (crash_rewriter) starts the
// library and rewrites one stored file without end until it gets SIGKILL at a random moment.
// After every kill the file holds exactly its old or its new content, and once the library has
// started again no scratch file is left beside it. TAVREL_CRASH_ROUNDS sets the number of kills
// per file (200 unless set).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "TestSupport.h"

namespace {

const char *const kCityList = "/var/cache/weatherCitySaveList";
const char *const kVersion = "/var/cache/version.ini";
const QStringList kKeptFiles = {"weatherCitySaveList", "version.ini"};

int rounds()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TAVREL_CRASH_ROUNDS", &ok);
    return ok && n > 0 ? n : 200;
}

// One run of the helper process, talking over its standard input and standard error (the library logs on standard output).
class Rewriter
{
public:
    explicit Rewriter(const char *kind)
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());   // the library's log lines
        m_process.setReadChannel(QProcess::StandardError);
        tavreltest::startBuiltProgram(m_process, QStringLiteral("crash_rewriter"), {QString::fromLatin1(kind)});
    }
    ~Rewriter()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // Waits until the library has started in the helper.
    bool started() { return m_process.waitForStarted(10000) && reply('R'); }
    // Brings the file to its first ('a') or second ('b') content.
    bool bring(char which) { return send(which) && reply(which); }
    bool rewriteWithoutEnd() { return send('g'); }
    void kill()
    {
        m_process.kill();   // SIGKILL
        m_process.waitForFinished(10000);
    }
    void quit()
    {
        send('q');
        m_process.waitForFinished(10000);
    }

private:
    bool send(char c)
    {
        const bool sent = m_process.write(&c, 1) == 1;
        m_process.waitForBytesWritten(5000);
        return sent;
    }
    bool reply(char c)
    {
        const QByteArray line = "@rewriter:" + QByteArray(1, c) + '\n';
        while (!m_seen.contains(line)) {
            if (!m_process.waitForReadyRead(20000))
                return false;
            m_seen += m_process.readAllStandardError();
        }
        m_seen.clear();
        return true;
    }

    QProcess m_process;
    QByteArray m_seen;
};

// Everything in the stored files' folder besides the stored files themselves.
QStringList strayEntries(const tavreltest::TempRoot &root)
{
    QStringList entries = QDir(root.file("/var/cache")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                  QDir::NoDotAndDotDot);
    for (const QString &kept : kKeptFiles)
        entries.removeAll(kept);
    return entries;
}

struct StoredFile {
    const char *kind;    // the helper's argument
    const char *path;
    QByteArray initial;  // the file before the first start; empty: none
};

QByteArray longCityRows()
{
    QByteArray rows = "沈阳,CN101070101\n";
    for (int i = 1; i <= 9; ++i)
        rows += QByteArray(2000, char('a' + i)) + ",CN" + QByteArray::number(i) + '\n';
    return rows;
}

} // namespace

// Scratch files a killed process left beside a stored file are removed when the library starts:
// only names of that form, only plain files, only beside the stored files.
TEST(CrashSafety, LibraryStartRemovesOnlyTheScratchFilesOfItsStoredFiles)
{
    tavreltest::TempRoot root;
    const QStringList scratch = {"weatherCitySaveList.AbC123", "version.ini.xYzWvU"};
    const QStringList others = {"weatherCitySaveList.AbC12", "weatherCitySaveList.AbC1234",
                                "weatherCitySaveList-AbC123", "weatherCitySaveList.Ab-123", "other.AbCdEf",
                                "version.iniAbCdEf"};
    for (const QString &name : scratch + others)
        root.write("/var/cache/" + name, "x");
    ASSERT_TRUE(QDir().mkpath(root.file("/var/cache/version.ini.Folder")));
    root.write("/outside", "KEEP");
    ASSERT_EQ(symlink(QFile::encodeName(root.file("/outside")).constData(),
                      QFile::encodeName(root.file("/var/cache/version.ini.LinkAb")).constData()),
              0);
    root.write("/tmp/weatherCitySaveList.AbC123", "x");   // another folder

    Rewriter rewriter("cities");
    ASSERT_TRUE(rewriter.started());
    QStringList expected = others + QStringList{"version.ini.Folder", "version.ini.LinkAb"};
    expected.sort();
    QStringList left = strayEntries(root);
    left.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(root.exists("/tmp/weatherCitySaveList.AbC123"));
    EXPECT_EQ(root.read("/outside"), QByteArray("KEEP"));
    rewriter.quit();
}

TEST(CrashSafety, KillDuringARewriteLeavesTheOldOrTheNewFile)
{
    const StoredFile files[] = {
        {"cities", kCityList, longCityRows()},
        {"version", kVersion, {}},
    };
    const int n = rounds();
    std::mt19937 gen(std::random_device{}());
    for (const StoredFile &f : files) {
        SCOPED_TRACE(f.kind);
        tavreltest::TempRoot root;
        if (!f.initial.isEmpty())
            root.write(f.path, f.initial);

        // The two contents the helper switches between, each written without a kill.
        QByteArray first, second;
        {
            Rewriter learn(f.kind);
            ASSERT_TRUE(learn.started());
            ASSERT_TRUE(learn.bring('b'));
            second = root.read(f.path);
            ASSERT_TRUE(learn.bring('a'));
            first = root.read(f.path);
            learn.quit();
        }
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
        ASSERT_NE(first, second);

        int leftBehind = 0;
        std::uniform_int_distribution<int> delayUs(0, 20000);
        for (int round = 0; round < n; ++round) {
            Rewriter rewriter(f.kind);
            ASSERT_TRUE(rewriter.started()) << "round " << round;
            // The start removed what the previous kill left.
            ASSERT_EQ(strayEntries(root), QStringList()) << "round " << round;
            ASSERT_TRUE(rewriter.rewriteWithoutEnd());
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(gen)));
            rewriter.kill();

            const QByteArray now = root.read(f.path);
            ASSERT_TRUE(now == first || now == second)
                << "round " << round << ": " << now.size() << " bytes, neither content";
            leftBehind += strayEntries(root).size();
        }
        Rewriter last(f.kind);
        ASSERT_TRUE(last.started());
        EXPECT_EQ(strayEntries(root), QStringList());
        last.quit();
        std::printf("%s: %d kills, %d scratch files left behind and removed at the next start\n", f.kind, n,
                    leftBehind);
    }
}
