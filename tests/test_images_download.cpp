// Image download into "/tmp/" and the file helpers: the file name rule, answers routed by
// identifier, the result codes, safe writing of names that come from the phone, and the
// exported UFS_ helpers.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "controller/TavrelControl.h"
#include "ControllerTest.h"
#include "core/RequestIds.h"
#include "display/ImageCallbacks.h"
#include "display/UfsFiles.h"
#include "NifSim.h"
#include "TestSupport.h"

// File names in failure messages as text, not as the bytes of the string.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class ImagesTest : public tavreltest::ControllerTest
{
protected:

    void SetUp() override
    {
        s_control->QML_NIF_NET_DeleteImage();
        nifsim::reset();
        vecReqID.clear();
        QDir(tmp()).removeRecursively();
        QDir().mkpath(tmp());
    }

    static QString tmp(const QString &name = QString()) { return s_root->file("/tmp/") + name; }
    static QByteArray bytes(const QString &path) { return QFile::encodeName(path); }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    // Asks for `url` and returns the request's identifier (-1 when none was made).
    static int request(const QString &url, bool forPlayer = false)
    {
        const int before = nifsim::lastRequestId("NIF_NEWS_GetImage");
        const QByteArray utf8 = url.toUtf8();
        if (forPlayer)
            s_control->QML_NIF_NET_GetImageForPlayer(url, utf8.size());
        else
            s_control->QML_NIF_NET_GetImage(url, utf8.size());
        const int after = nifsim::lastRequestId("NIF_NEWS_GetImage");
        return after == before ? -1 : after;
    }

    // Answers `reqID` from a service thread and returns what the signal reported.
    static std::pair<int, QString> answer(int reqID, const std::string &data, bool forPlayer = false)
    {
        QSignalSpy spy(s_control, forPlayer ? &CTavrelControl::signal_ImageSaveFinishedForPlayer
                                            : &CTavrelControl::signal_ImageSaveFinished);
        const bool delivered = data.empty() ? nifsim::answerEmpty(reqID) : nifsim::answerFromThread(reqID, data);
        if (!delivered || !spy.wait(5000) || spy.count() != 1)
            return {99, QStringLiteral("no signal")};
        return {spy.at(0).at(0).toInt(), spy.at(0).at(1).toString()};
    }

    // Only the image file itself is left in the folder (no scratch file beside it).
    static QStringList folderEntries()
    {
        return QDir(tmp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

};


using Result = std::pair<int, QString>;

} // namespace

TEST_F(ImagesTest, FileNameIsTheLastUrlSegmentWithoutItsLastFourCharacters)
{
    struct Case {
        const char *url;
        const char *name;
    };
    const Case cases[] = {
        {"http://host/pic/a1b2c3.jpg", "a1b2c3"},
        {"http://host/pic/x.png", "x"},
        {"cover.jpeg", "cover."},           // no "/": the whole URL is the segment
        {"http://host/pic/abc", "abc"},     // shorter than four characters: whole
        {"http://host/p/新闻图片.jpg", "新闻图片"},
        {"http://host/p/a.b/c?d=1.jpg", "c?d=1"},
    };
    for (const Case &c : cases) {
        const QString url = QString::fromUtf8(c.url);
        const int id = request(url);
        ASSERT_NE(id, -1) << c.url;
        EXPECT_EQ(answer(id, "IMG"), Result(0, tmp(QString::fromUtf8(c.name)))) << c.url;
        EXPECT_EQ(readFile(tmp(QString::fromUtf8(c.name))), QByteArray("IMG")) << c.url;
    }
}

TEST_F(ImagesTest, LongNamesAreCutToTheBufferWithoutBreakingACharacter)
{
    // 300 three-byte characters: the path is cut to at most 255 bytes and stays valid UTF-8.
    const QString name(300, QChar(0x4E2D));
    const int id = request("http://host/" + name + ".jpg");
    ASSERT_NE(id, -1);
    const Result r = answer(id, "IMG");
    EXPECT_EQ(r.first, 0);
    const QByteArray path = r.second.toUtf8();
    EXPECT_LE(path.size(), 255);
    EXPECT_GT(path.size(), 252);
    EXPECT_TRUE(r.second.startsWith(tmp(QString(4, QChar(0x4E2D)))));
    EXPECT_FALSE(r.second.contains(QChar::ReplacementCharacter));
    EXPECT_EQ(readFile(r.second), QByteArray("IMG"));
}

TEST_F(ImagesTest, RequestCarriesTheUrlAndAnIdentifierThatIsPending)
{
    const QString url = "http://host/pic/a1b2c3.jpg";
    s_control->QML_NIF_NET_GetImage(url, url.size());
    const int id = nifsim::lastRequestId("NIF_NEWS_GetImage");
    EXPECT_EQ(id, iReqId);
    EXPECT_EQ(vecReqID, std::vector<int>{id});
    EXPECT_EQ(nifsim::callsTo("NIF_NEWS_GetImage"),
              std::vector<std::string>{"NIF_NEWS_GetImage(\"http://host/pic/a1b2c3.jpg\", 26, " + std::to_string(id) + ")"});

    // The caller's length goes unchanged; one beyond the URL's bytes is cut to them.
    nifsim::clearLog();
    s_control->QML_NIF_NET_GetImage(url, 11);
    s_control->QML_NIF_NET_GetImage(url, 4000);
    const std::vector<std::string> calls = nifsim::callsTo("NIF_NEWS_GetImage");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].substr(0, 36), "NIF_NEWS_GetImage(\"http://host\", 11,");
    EXPECT_EQ(calls[1].substr(0, 50), "NIF_NEWS_GetImage(\"http://host/pic/a1b2c3.jpg\", 26");
}

TEST_F(ImagesTest, PresentFileIsReportedAtOnceWithoutARequest)
{
    writeFile(tmp("a1b2c3"), "OLD");
    QSignalSpy spy(s_control, &CTavrelControl::signal_ImageSaveFinished);
    EXPECT_EQ(request("http://host/pic/a1b2c3.jpg"), -1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
    EXPECT_EQ(spy.at(0).at(1).toString(), tmp("a1b2c3"));
    EXPECT_TRUE(nifsim::callsTo("NIF_NEWS_GetImage").empty());
    EXPECT_TRUE(vecReqID.empty());

    // Such a file is not one of the downloads: deleting the downloads keeps it.
    s_control->QML_NIF_NET_DeleteImage();
    EXPECT_EQ(readFile(tmp("a1b2c3")), QByteArray("OLD"));
}

// Only a plain file with a valid name counts as present. Names that are the folder itself or
// its parent, and links, folders and FIFOs under the image's name, take the download road, whose
// writer refuses them: the answer reports -3, nothing is written anywhere.
TEST_F(ImagesTest, OnlyAPlainFileCountsAsPresent)
{
    const QString outside = s_root->file("/outside.txt");
    writeFile(outside, "KEEP");
    ASSERT_EQ(symlink(bytes(outside).constData(), bytes(tmp("linked")).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(tmp("folder")));
    ASSERT_EQ(mkfifo(bytes(tmp("pipe")).constData(), 0600), 0);
    struct Case {
        const char *url;
        QString path;
    };
    const Case cases[] = {
        {"http://h/", tmp()},               // no segment: the folder itself
        {"http://h/abcd", tmp()},           // four characters, all cut
        {"http://h/..abcd", tmp("..")},     // the folder's parent
        {"http://h/.jpeg", tmp(".")},
        {"http://h/linked.jpg", tmp("linked")},
        {"http://h/folder.jpg", tmp("folder")},
        {"http://h/pipe.jpg", tmp("pipe")},   // and the request does not wait for a writer
    };
    const QStringList before = folderEntries();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        QSignalSpy spy(s_control, &CTavrelControl::signal_ImageSaveFinished);
        const int id = request(QString::fromUtf8(c.url));
        ASSERT_NE(id, -1);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_EQ(answer(id, "EVIL"), Result(-3, c.path));
        EXPECT_FALSE(s_control->QML_UFS_CheckFileExists(c.path));
        EXPECT_EQ(UFS_CheckFileExists(bytes(c.path).constData()), -1);
    }
    EXPECT_EQ(readFile(outside), QByteArray("KEEP"));
    EXPECT_EQ(folderEntries(), before);
    EXPECT_TRUE(QFileInfo(tmp("linked")).isSymLink());
}

TEST_F(ImagesTest, AnswerResultsAndTheSignalOfEachKind)
{
    QSignalSpy list(s_control, &CTavrelControl::signal_ImageSaveFinished);
    QSignalSpy player(s_control, &CTavrelControl::signal_ImageSaveFinishedForPlayer);

    // Saved, reported by the signal of the kind of request.
    const int forList = request("http://host/a.jpg");
    const int forPlayer = request("http://host/b.jpg", true);
    EXPECT_EQ(answer(forPlayer, "PLAYER", true), Result(0, tmp("b")));
    EXPECT_EQ(answer(forList, "LIST"), Result(0, tmp("a")));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(player.count(), 1);
    EXPECT_EQ(readFile(tmp("b")), QByteArray("PLAYER"));

    // No data: -1 with no file name, and nothing written.
    const int empty = request("http://host/c.jpg");
    EXPECT_EQ(answer(empty, ""), Result(-1, QString()));
    EXPECT_FALSE(QFileInfo::exists(tmp("c")));
    EXPECT_TRUE(vecReqID.empty());
}

TEST_F(ImagesTest, AnswersAreRoutedByIdentifierNotByRecency)
{
    const int first = request("http://host/first.jpg");
    const int second = request("http://host/second.jpg");
    tavrel::takeRequestId();   // any newer request of another feature
    EXPECT_EQ(answer(first, "ONE"), Result(0, tmp("first")));
    EXPECT_EQ(answer(second, "TWO"), Result(0, tmp("second")));
    EXPECT_EQ(readFile(tmp("first")), QByteArray("ONE"));
    EXPECT_EQ(vecReqID, std::vector<int>{iReqId});
}

TEST_F(ImagesTest, SameUrlTwiceBeforeTheAnswerLeavesExactlyTheLastAnswer)
{
    const int first = request("http://host/pic/same.jpg");
    const int second = request("http://host/pic/same.jpg");
    ASSERT_NE(first, -1);
    ASSERT_NE(second, -1);
    EXPECT_EQ(answer(first, std::string(4096, 'L')), Result(0, tmp("same")));
    // A shorter image over a longer one: no tail of the old one stays.
    EXPECT_EQ(answer(second, "short"), Result(0, tmp("same")));
    EXPECT_EQ(readFile(tmp("same")), QByteArray("short"));
    EXPECT_EQ(folderEntries(), QStringList{"same"});
}

TEST_F(ImagesTest, AnswerAfterDeleteImageIsUnknown)
{
    const int id = request("http://host/gone.jpg");
    s_control->QML_NIF_NET_DeleteImage();
    EXPECT_EQ(answer(id, "IMG"), Result(-3, QString()));
    EXPECT_FALSE(QFileInfo::exists(tmp("gone")));

    // An identifier that was never asked for, straight from a service thread.
    QSignalSpy spy(s_control, &CTavrelControl::signal_ImageSaveFinishedForPlayer);
    char data[] = "IMG";
    std::thread([&] { NIF_NET_GetImageDataCBForPlayer(nullptr, 424242, data, 3); }).join();
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(0).toInt(), -3);
    EXPECT_EQ(spy.at(0).at(1).toString(), QString());
}

TEST_F(ImagesTest, NeverWritesThroughALinkOrIntoAnythingButAPlainFile)
{
    const QString outside = s_root->file("/outside.txt");
    writeFile(outside, "KEEP");

    // A link that points nowhere yet: the existence check fails and the request is made.
    ASSERT_EQ(symlink(bytes(s_root->file("/created-by-link")).constData(), bytes(tmp("dangling")).constData()), 0);
    const int dangling = request("http://host/dangling.jpg");
    ASSERT_NE(dangling, -1);
    EXPECT_EQ(answer(dangling, "EVIL"), Result(-3, tmp("dangling")));
    EXPECT_FALSE(QFileInfo::exists(s_root->file("/created-by-link")));

    // Links and folders that appear between the request and its answer.
    const int toFile = request("http://host/tofile.jpg");
    const int toDir = request("http://host/todir.jpg");
    ASSERT_EQ(symlink(bytes(outside).constData(), bytes(tmp("tofile")).constData()), 0);
    ASSERT_TRUE(QDir().mkpath(tmp("todir")));
    EXPECT_EQ(answer(toFile, "EVIL"), Result(-3, tmp("tofile")));
    EXPECT_EQ(answer(toDir, "EVIL"), Result(-3, tmp("todir")));
    EXPECT_EQ(readFile(outside), QByteArray("KEEP"));
    EXPECT_TRUE(QFileInfo(tmp("tofile")).isSymLink());
    EXPECT_TRUE(QFileInfo(tmp("todir")).isDir());

    // A second name of a file elsewhere is replaced, never written through.
    const int hard = request("http://host/hard.jpg");
    ASSERT_EQ(link(bytes(outside).constData(), bytes(tmp("hard")).constData()), 0);
    EXPECT_EQ(answer(hard, "NEW"), Result(0, tmp("hard")));
    EXPECT_EQ(readFile(outside), QByteArray("KEEP"));
    EXPECT_EQ(readFile(tmp("hard")), QByteArray("NEW"));
}

TEST_F(ImagesTest, DotNamesNeverNameTheFolderOrItsParent)
{
    // The folder is missing when the request is made (so the existence check lets it through)
    // and back when the answer comes.
    struct Case {
        const char *url;
        const char *name;
    };
    const Case cases[] = {{"http://host/..jpg", "."}, {"http://host/...jpg", ".."}};
    for (const Case &c : cases) {
        ASSERT_TRUE(QDir(tmp()).removeRecursively());
        const int id = request(QString::fromLatin1(c.url));
        ASSERT_NE(id, -1) << c.url;
        ASSERT_TRUE(QDir().mkpath(tmp()));
        EXPECT_EQ(answer(id, "EVIL"), Result(-3, tmp(QString::fromLatin1(c.name)))) << c.url;
        EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(',').toStdString();
        EXPECT_TRUE(QFileInfo(tmp()).isDir());
    }
}

TEST_F(ImagesTest, FailedWriteIsReportedAndLeavesNoIncompleteFile)
{
    const int id = request("http://host/big.jpg");
    ASSERT_NE(id, -1);

    // Files of this process may not grow beyond 1 KiB while the answer is written.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const Result r = answer(id, std::string(8192, 'B'));
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_EQ(r, Result(-2, tmp("big")));
    EXPECT_TRUE(folderEntries().isEmpty()) << folderEntries().join(',').toStdString();
    // So the next request fetches the image again.
    EXPECT_NE(request("http://host/big.jpg"), -1);
}

TEST_F(ImagesTest, DeleteImageRemovesTheFileOfEveryDownload)
{
    s_control->QML_NIF_NET_DeleteImage();   // nothing queued: nothing happens
    writeFile(tmp("keep"), "K");
    const int a = request("http://host/a.jpg");
    const int b = request("http://host/b.jpg");
    request("http://host/never.jpg");   // never answered
    ASSERT_EQ(answer(a, "A").first, 0);
    ASSERT_EQ(answer(b, "B").first, 0);
    s_control->QML_NIF_NET_DeleteImage();
    EXPECT_EQ(folderEntries(), QStringList{"keep"});

    // The queue is empty now: a second call deletes nothing more.
    writeFile(tmp("a"), "again");
    s_control->QML_NIF_NET_DeleteImage();
    EXPECT_TRUE(QFileInfo::exists(tmp("a")));
}

TEST_F(ImagesTest, QmlFileChecksAndDeletion)
{
    writeFile(tmp("here"), "H");
    EXPECT_TRUE(s_control->QML_UFS_CheckFileExists(tmp("here")));
    EXPECT_FALSE(s_control->QML_UFS_CheckFileExists(tmp("missing")));
    EXPECT_FALSE(s_control->QML_UFS_CheckFileExists(tmp()));
    EXPECT_FALSE(s_control->QML_UFS_CheckFileExists(QString()));

    s_control->QML_UFS_DeleteFile(tmp("here"));
    EXPECT_FALSE(QFileInfo::exists(tmp("here")));
    s_control->QML_UFS_DeleteFile(tmp("missing"));
    // A folder is never removed, even an empty one.
    ASSERT_TRUE(QDir().mkpath(tmp("empty")));
    s_control->QML_UFS_DeleteFile(tmp("empty"));
    EXPECT_TRUE(QFileInfo(tmp("empty")).isDir());
}

// ---- UFS_ helpers ----

TEST_F(ImagesTest, UfsOpenModesGiveTheirFlags)
{
    struct Case {
        int mode;
        bool fileExists;
        int access;          // expected O_ACCMODE, or -1 for a failed open
        int extra;           // flags expected besides the access mode
        bool createsFile;
    };
    const Case cases[] = {
        {0x1, true, O_RDONLY, 0, false},
        {0x1, false, -1, 0, false},
        {0x2, false, -1, 0, false},                  // write-only does not create
        {0x2, true, O_WRONLY, 0, false},
        {0x4, false, O_RDWR, 0, true},               // read-write always creates
        {0x6, false, O_RDWR, 0, true},
        {0x102, false, O_WRONLY, 0, true},
        {0x10A, true, O_WRONLY, O_APPEND, false},
        {0x504, true, -1, 0, false},                 // exclusive on an existing file
        {0x504, false, O_RDWR, 0, true},
    };
    for (const Case &c : cases) {
        const QString path = tmp("mode");
        QFile::remove(path);
        if (c.fileExists)
            writeFile(path, "content");
        const int fd = UFS_Open(bytes(path).constData(), c.mode, 0);
        const std::string label = "mode " + std::to_string(c.mode) + (c.fileExists ? " existing" : " missing");
        if (c.access == -1) {
            EXPECT_EQ(fd, -1) << label;
            continue;
        }
        ASSERT_GE(fd, 0) << label;
        const int flags = fcntl(fd, F_GETFL);
        EXPECT_EQ(flags & O_ACCMODE, c.access) << label;
        EXPECT_EQ(flags & O_APPEND, c.extra & O_APPEND) << label;
        EXPECT_EQ(UFS_Close(fd), 0);
        if (c.createsFile) {
            struct stat st;
            ASSERT_EQ(stat(bytes(path).constData(), &st), 0) << label;
            const mode_t mask = umask(0);
            umask(mask);
            EXPECT_EQ(st.st_mode & 0777, 0777u & ~mask) << label;
        }
    }

    // Truncate empties an existing file.
    writeFile(tmp("trunc"), "content");
    const int fd = UFS_Open(bytes(tmp("trunc")).constData(), 0x202, 0);
    ASSERT_GE(fd, 0);
    UFS_Close(fd);
    EXPECT_EQ(QFileInfo(tmp("trunc")).size(), 0);

    EXPECT_EQ(UFS_Open(nullptr, 0x4, 0), -1);
    EXPECT_EQ(UFS_Open("", 0x4, 0), -1);
}

TEST_F(ImagesTest, FailedOpenLogsThePathThenTheSystemError)
{
    const QByteArray path = bytes(tmp("no-such-folder/file"));
    // Standard output and standard error both go to one file while UFS_Open runs, so that the
    // order of the two lines shows as a log reader sees it.
    std::fflush(stdout);
    std::fflush(stderr);
    FILE *capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    const int savedOut = dup(1), savedErr = dup(2);
    dup2(fileno(capture), 1);
    dup2(fileno(capture), 2);
    const int fd = UFS_Open(path.constData(), 0x2, 0);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);

    std::rewind(capture);
    std::string logged;
    for (int ch; (ch = std::fgetc(capture)) != EOF;)
        logged += char(ch);
    std::fclose(capture);

    EXPECT_EQ(fd, -1);
    EXPECT_EQ(logged, "[UFS_Open,72] path:" + path.toStdString() + " , Handle: -1 \n" + "UFS_Open NG: " +
                          std::strerror(ENOENT) + "\n");
}

TEST_F(ImagesTest, UfsReadWriteAndCloseResults)
{
    const int fd = UFS_Open(bytes(tmp("rw")).constData(), 0x104, 0);
    ASSERT_GE(fd, 0);
    char buf[16] = {};
    int out = 77;

    // Bad arguments.
    struct BadCall {
        int fd;
        bool nullBuffer;
        bool nullOut;
        int size;
    };
    const BadCall bad[] = {{-1, false, false, 4}, {fd, true, false, 4}, {fd, false, true, 4}, {fd, false, false, 0},
                           {fd, false, false, -5}};
    for (const BadCall &b : bad) {
        EXPECT_EQ(UFS_Write(b.fd, b.nullBuffer ? nullptr : "abcd", 0, b.size, b.nullOut ? nullptr : &out), -2);
        EXPECT_EQ(UFS_Read(b.fd, 0, b.size, b.nullBuffer ? nullptr : buf, b.nullOut ? nullptr : &out), -2);
    }

    EXPECT_EQ(UFS_Write(fd, "hello world", 0, 11, &out), 0);
    EXPECT_EQ(out, 11);
    EXPECT_EQ(UFS_Write(fd, "W", 6, 1, &out), 0);
    EXPECT_EQ(UFS_Read(fd, 6, 5, buf, &out), 0);
    EXPECT_EQ(out, 5);
    EXPECT_EQ(std::string(buf, 5), "World");
    // Past the end fewer bytes are read.
    EXPECT_EQ(UFS_Read(fd, 8, 10, buf, &out), 0);
    EXPECT_EQ(out, 3);
    EXPECT_EQ(UFS_Read(fd, -1, 4, buf, &out), -1);
    EXPECT_EQ(UFS_Write(fd, "x", -1, 1, &out), -1);

    EXPECT_EQ(UFS_Close(fd), 0);
    EXPECT_EQ(UFS_Close(fd), -1);
    EXPECT_EQ(UFS_Close(-1), -2);
    EXPECT_EQ(UFS_Read(fd, 0, 4, buf, &out), -1);

    EXPECT_EQ(UFS_DeleteFile(bytes(tmp("rw")).constData()), 0);
    EXPECT_EQ(UFS_DeleteFile(bytes(tmp("rw")).constData()), -1);
    EXPECT_EQ(UFS_DeleteFile(nullptr), -1);
    EXPECT_EQ(UFS_CheckFileExists(bytes(tmp("rw")).constData()), -1);
    EXPECT_EQ(UFS_CheckFileExists(nullptr), -1);
}

TEST_F(ImagesTest, LibraryExportsTheHelpersUnderTheirPlainNames)
{
    void *library = dlopen(TAVREL_LIBRARY_PATH, RTLD_LAZY | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char *name : {"UFS_Open", "UFS_Read", "UFS_Write", "UFS_Close", "UFS_DeleteFile", "UFS_CheckFileExists"})
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    EXPECT_EQ(dlsym(library, "_Z8UFS_OpenPKcii"), nullptr);
    // The download's own helpers stay inside.
    EXPECT_EQ(dlsym(library, "_Z22NIF_NET_GetImageDataCBPviPci"), nullptr);
    dlclose(library);
}
