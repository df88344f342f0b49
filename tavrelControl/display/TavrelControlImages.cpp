// Images downloaded from the phone into files under "/tmp/", named after their URL by the rule of
// core/ImageFiles.h, and the two file operations QML uses on them.
#include "controller/TavrelControl.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/AnswerRoutes.h"
#include "core/ImageFiles.h"
#include "core/RequestIds.h"
#include "display/ImageCallbacks.h"
#include "display/UfsFiles.h"
#include "NIF.h"

// One outstanding download.
struct TAVREL_IMAGE_REQ_t {
    int iReqID = 0;
    QString qsFilePath;   // the file the image goes to
};

// Every download requested since the last QML_NIF_NET_DeleteImage(), in request order.
std::vector<TAVREL_IMAGE_REQ_t> vecImageReqItem;

namespace {

enum ImageResult {
    ImageSaved = 0,
    ImageNoData = -1,
    ImageWriteFailed = -2,
    ImageOpenFailed = -3,
};

// The two kinds of download differ only in their callback and the signal that reports them.
struct ImageChannel {
    NIF_JsonCB callback;
    void (CTavrelControl::*finished)(int, QString);
};

const ImageChannel kListImages = {NIF_NET_GetImageDataCB, &CTavrelControl::signal_ImageSaveFinished};
const ImageChannel kPlayerImages = {NIF_NET_GetImageDataCBForPlayer,
                                    &CTavrelControl::signal_ImageSaveFinishedForPlayer};

// Writes an answer to `path`. Only a plain file directly inside the image folder is ever
// written, never through a symbolic link: anything else counts as a failed open. The bytes go to
// a scratch file beside it that then replaces the file in one rename, so the file holds either
// its old content or exactly the new bytes, and a failed write leaves nothing behind.
int saveImage(const QString &path, const QByteArray &data)
{
    const QByteArray folder = tavrel::imageFolder().toUtf8();
    const QByteArray target = path.toUtf8();
    if (!target.startsWith(folder))
        return ImageOpenFailed;
    const QByteArray name = target.mid(folder.size());
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
        return ImageOpenFailed;
    struct stat st;
    if (lstat(target.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return ImageOpenFailed;

    static unsigned scratchCounter = 0;
    QByteArray scratch;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd == -1; ++attempt) {
        scratch = folder + ".tavrel-image-" + QByteArray::number(qint64(getpid())) + '-' +
                  QByteArray::number(++scratchCounter);
        fd = UFS_Open(scratch.constData(), UFS_MODE_READWRITE | UFS_MODE_CREATE | UFS_MODE_EXCLUSIVE, 0);
    }
    if (fd == -1)
        return ImageOpenFailed;

    int written = 0;
    const int writeResult = UFS_Write(fd, data.constData(), 0, data.size(), &written);
    const int closeResult = UFS_Close(fd);
    if (writeResult != 0 || closeResult != 0 || rename(scratch.constData(), target.constData()) != 0) {
        UFS_DeleteFile(scratch.constData());
        return ImageWriteFailed;
    }
    return ImageSaved;
}

void requestImage(CTavrelControl *control, const QString &strUrl, int iUrlLength, const ImageChannel &channel)
{
    const QString path = tavrel::imageFilePath(strUrl);
    const int fd = UFS_CheckFileExists(path.toUtf8().constData());
    if (fd != -1) {
        UFS_Close(fd);
        emit (control->*channel.finished)(ImageSaved, path);
        return;
    }
    const int reqID = tavrel::takeRequestId();
    vecImageReqItem.push_back({reqID, path});
    // The service reads `len` bytes of the URL: never more than it has.
    const QByteArray url = strUrl.toUtf8();
    NIF_NEWS_GetImage(reqID, url.constData(), qBound(0, iUrlLength, url.size()), nullptr, channel.callback);
}

// The answer of a download, on the controller's thread. Answers are routed by identifier, so a
// newer request of any kind does not make them stale.
void imageAnswered(const tavrel::AnswerOutcome &o, const ImageChannel &channel)
{
    int result = ImageSaved;
    QString path;
    if (o.state == tavrel::AnswerState::Empty) {
        result = ImageNoData;
    } else {
        const int reqID = o.answer.reqID;
        const auto entry = std::find_if(vecImageReqItem.begin(), vecImageReqItem.end(),
                                        [reqID](const TAVREL_IMAGE_REQ_t &r) { return r.iReqID == reqID; });
        if (entry == vecImageReqItem.end()) {
            result = ImageOpenFailed;
        } else {
            path = entry->qsFilePath;
            result = saveImage(path, o.answer.json);
        }
    }
    emit (tavrel::controller()->*channel.finished)(result, path);
}

// The routes of the two kinds of download: no record, answers routed by identifier.
enum ImageRoute { ListImageRoute, PlayerImageRoute };

const tavrel::AnswerRoute kImageRoutes[] = {
    {"NIF_NET_GetImageDataCB", nullptr, tavrel::Gate::Any, tavrel::FullPrologue, nullptr, nullptr,
     [](const tavrel::AnswerOutcome &o) { imageAnswered(o, kListImages); },
     {tavrel::EndCount::One, "signal_ImageSaveFinished"}},
    {"NIF_NET_GetImageDataCBForPlayer", nullptr, tavrel::Gate::Any, tavrel::FullPrologue, nullptr, nullptr,
     [](const tavrel::AnswerOutcome &o) { imageAnswered(o, kPlayerImages); },
     {tavrel::EndCount::One, "signal_ImageSaveFinishedForPlayer"}},
};
const tavrel::RegisteredRoutes kImageRoutesRegistered("images", kImageRoutes);

} // namespace

// ---- phone-link callbacks (service threads) ----

void NIF_NET_GetImageDataCB(void *context, int reqID, char *data, int len)
{
    tavrel::postAnswer(kImageRoutes[ListImageRoute], context, reqID, data, len);
}

void NIF_NET_GetImageDataCBForPlayer(void *context, int reqID, char *data, int len)
{
    tavrel::postAnswer(kImageRoutes[PlayerImageRoute], context, reqID, data, len);
}

// ---- QML ----

void CTavrelControl::QML_NIF_NET_GetImage(QString strUrl, int iUrlLength)
{
    requestImage(this, strUrl, iUrlLength, kListImages);
}

void CTavrelControl::QML_NIF_NET_GetImageForPlayer(QString strUrl, int iUrlLength)
{
    requestImage(this, strUrl, iUrlLength, kPlayerImages);
}

void CTavrelControl::QML_NIF_NET_DeleteImage()
{
    for (const TAVREL_IMAGE_REQ_t &entry : vecImageReqItem)
        UFS_DeleteFile(entry.qsFilePath.toUtf8().constData());
    vecImageReqItem.clear();
}

bool CTavrelControl::QML_UFS_CheckFileExists(QString qFilePath)
{
    if (qFilePath == tavrel::imageFolder())
        return false;
    const int fd = UFS_CheckFileExists(qFilePath.toUtf8().constData());
    if (fd == -1)
        return false;
    UFS_Close(fd);
    return true;
}

void CTavrelControl::QML_UFS_DeleteFile(QString qFilePath)
{
    UFS_DeleteFile(qFilePath.toUtf8().constData());
}
