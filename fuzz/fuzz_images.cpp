// Image downloads: the URL (and so the file name) and the answer's bytes come from outside.
// Each input is a few requests for URLs it gives on either channel, answered with its bytes or
// with nothing, now and then after QML deleted the downloads, then QML's checks on the names.
//
// What must hold besides the sanitizers: one result signal per request; an image reported
// saved is a plain file directly inside the image folder holding exactly the answer's bytes;
// nothing appears outside the image folder.
#include <QDir>
#include <QFileInfo>
#include <QObject>

#include <sys/stat.h>

#include "controller/TavrelControl.h"
#include "FuzzSupport.h"
#include "NifSim.h"

namespace {

struct Result {
    int code = 99;
    QString path;
    int count = 0;
};
Result s_list, s_player;

QStringList s_outsideBefore;

void watch(CTavrelControl *c)
{
    QObject::connect(c, &CTavrelControl::signal_ImageSaveFinished, [](int code, QString path) {
        s_list = {code, path, s_list.count + 1};
    });
    QObject::connect(c, &CTavrelControl::signal_ImageSaveFinishedForPlayer, [](int code, QString path) {
        s_player = {code, path, s_player.count + 1};
    });
    QDir().mkpath(fuzzsupport::file("/tmp/"));
    s_outsideBefore = fuzzsupport::entriesOutside("/tmp/");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const bool watching = (watch(c), true);
    (void)watching;
    const QString folder = fuzzsupport::file("/tmp/");
    fuzzsupport::Input in(data, size);
    for (int n = 0; n < 4 && !in.empty(); ++n) {
        const uint8_t flags = in.byte();
        const QString url = QString::fromUtf8(QByteArray::fromStdString(in.text()));
        const int urlLength = int(int16_t(in.byte() | in.byte() << 8));
        const size_t length = in.byte() | size_t(in.byte()) << 8;
        const std::string answer = in.bytes(length);
        const bool player = flags & 1;
        Result &result = player ? s_player : s_list;

        const int before = nifsim::lastRequestId("NIF_NEWS_GetImage");
        const int signalsBefore = result.count;
        if (player)
            c->QML_NIF_NET_GetImageForPlayer(url, urlLength);
        else
            c->QML_NIF_NET_GetImage(url, urlLength);
        const int reqID = nifsim::lastRequestId("NIF_NEWS_GetImage");
        if (reqID == before) {
            // Answered at once from a file already there: a plain file inside the folder.
            FUZZ_CHECK(result.count == signalsBefore + 1 && result.code == 0, "no result for a present file");
            struct stat st;
            FUZZ_CHECK(lstat(QFile::encodeName(result.path).constData(), &st) == 0 && S_ISREG(st.st_mode),
                       "reported present, but no plain file");
            continue;
        }
        FUZZ_CHECK(result.count == signalsBefore, "a result before the answer");
        const bool empty = flags & 2;
        const bool forgotten = flags & 4;   // the downloads deleted before the answer comes
        if (forgotten)
            c->QML_NIF_NET_DeleteImage();
        FUZZ_CHECK(empty ? nifsim::answerEmpty(reqID) : nifsim::answer(reqID, answer), "answer not delivered");
        fuzzsupport::processQueued();
        FUZZ_CHECK(result.count == signalsBefore + 1, "%d results for one answer", result.count - signalsBefore);
        if (result.code == 0) {
            FUZZ_CHECK(!forgotten && !empty && !answer.empty(), "saved without data or without a download");
            const QFileInfo saved(result.path);
            FUZZ_CHECK(saved.isFile() && !saved.isSymLink(), "saved image is no plain file");
            FUZZ_CHECK(saved.absolutePath() + QLatin1Char('/') == folder, "saved image outside its folder");
            FUZZ_CHECK(fuzzsupport::readFile(result.path) == QByteArray::fromStdString(answer),
                       "saved image does not hold the answer's bytes");
        }
        c->QML_UFS_CheckFileExists(url);
        c->QML_UFS_CheckFileExists(result.path);
    }
    FUZZ_CHECK(fuzzsupport::entriesOutside("/tmp/") == s_outsideBefore, "a file appeared outside the image folder");
    // The downloads of this input go, so that the next one starts from an empty folder.
    c->QML_NIF_NET_DeleteImage();
    return 0;
}
