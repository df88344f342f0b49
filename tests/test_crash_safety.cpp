// Stored files survive a kill at any moment: a helper process (crash_rewriter) starts the
// library and rewrites one stored file without end until it gets SIGKILL at a random moment.
// After every kill the file holds exactly its old or its new content, and once the library has
// started again no scratch file is left beside it. Every stored file of tavrel::kStoredFiles is
// checked so. TAVREL_CRASH_ROUNDS sets the number of kills per file (200 unless set).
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

#include "core/StoredFiles.h"
#include "TestSupport.h"

namespace {

QString fileName(const char *path) { return QFileInfo(QString::fromUtf8(path)).fileName(); }
QString folderOf(const char *path) { return QFileInfo(QString::fromUtf8(path)).path(); }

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
    explicit Rewriter(const char *storedFile)
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());   // the library's log lines
        m_process.setReadChannel(QProcess::StandardError);
        tavreltest::startBuiltProgram(m_process, QStringLiteral("crash_rewriter"), {QString::fromUtf8(storedFile)});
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
    // What the helper wrote on standard error, for a failure message.
    std::string said() { return (m_seen + m_process.readAllStandardError()).toStdString(); }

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

// Everything in the stored files' folders besides the stored files themselves, as paths
// relative to the root ("/var/cache/x").
QStringList strayEntries(const tavreltest::TempRoot &root)
{
    QStringList folders, kept;
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles) {
        if (!folders.contains(folderOf(stored.path)))
            folders << folderOf(stored.path);
        kept << QString::fromUtf8(stored.path);
    }
    QStringList stray;
    for (const QString &folder : folders)
        for (const QString &name : QDir(root.file(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                     QDir::NoDotAndDotDot))
            if (!kept.contains(folder + '/' + name))
                stray << folder + '/' + name;
    stray.sort();
    return stray;
}

} // namespace

// Scratch files a killed process left beside a stored file are removed when the library starts:
// only names of that form, only plain files, only beside the stored files.
TEST(CrashSafety, LibraryStartRemovesOnlyTheScratchFilesOfItsStoredFiles)
{
    tavreltest::TempRoot root;
    root.write("/outside", "KEEP");
    root.write("/var/cache/other.AbCdEf", "x");
    QStringList expected = {"/var/cache/other.AbCdEf"};
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles) {
        const QString path = QString::fromUtf8(stored.path);
        const QString name = fileName(stored.path);
        root.write(path + ".AbC123", "x");   // a scratch file
        root.write(path + ".xYzWvU", "x");
        // Names of another form, a folder and a link of the scratch form stay.
        const QStringList others = {path + ".AbC12", path + ".AbC1234",
                                    path + "-AbC123", path + ".Ab-123", path + "AbCdEf"};
        for (const QString &other : others)
            root.write(other, "x");
        ASSERT_TRUE(QDir().mkpath(root.file(path + ".Folder")));
        ASSERT_EQ(symlink(QFile::encodeName(root.file("/outside")).constData(),
                          QFile::encodeName(root.file(path + ".LinkAb")).constData()),
                  0);
        root.write("/tmp/" + name + ".AbC123", "x");   // another folder
        expected << others << path + ".Folder" << path + ".LinkAb";
    }
    expected.sort();

    Rewriter rewriter(tavrel::kStoredFiles[0].path);
    ASSERT_TRUE(rewriter.started()) << rewriter.said();
    EXPECT_EQ(strayEntries(root), expected);
    for (const tavrel::StoredFile &stored : tavrel::kStoredFiles)
        EXPECT_TRUE(root.exists("/tmp/" + fileName(stored.path) + ".AbC123")) << stored.path;
    EXPECT_EQ(root.read("/outside"), QByteArray("KEEP"));
    rewriter.quit();
}

TEST(CrashSafety, KillDuringARewriteLeavesTheOldOrTheNewFile)
{
    const int n = rounds();
    std::mt19937 gen(std::random_device{}());
    for (const tavrel::StoredFile &f : tavrel::kStoredFiles) {
        SCOPED_TRACE(f.path);
        tavreltest::TempRoot root;

        // The two contents the helper switches between, each written without a kill.
        QByteArray first, second;
        {
            Rewriter learn(f.path);
            ASSERT_TRUE(learn.started()) << learn.said();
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
            Rewriter rewriter(f.path);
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
        Rewriter last(f.path);
        ASSERT_TRUE(last.started());
        EXPECT_EQ(strayEntries(root), QStringList());
        last.quit();
        std::printf("%s: %d kills, %d scratch files left behind and removed at the next start\n", f.path, n,
                    leftBehind);
    }
}
