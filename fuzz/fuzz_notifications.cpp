// Every phone-link notification that carries a fixed record or a text: the input is a sequence
// of notifications, each a kind and the bytes of its record (lanes, destinations, route length
// and time, junction view with its picture) or its text (names, version numbers), fired through
// the stand-in phone as the service fires them; after each, QML reads what it shows.
//
// What must hold besides the sanitizers: one lane signal per lane notification; a junction view
// shown with a picture paints exactly that picture. (The other display item, the VIN's QR code,
// draws what the host sends: the host message harness paints it.)
#include <QImage>
#include <QObject>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "NIF.h"
#include "NifSim.h"
#include "TavrelControl.h"
#include "TavrelImage.h"

namespace {

using fuzzsupport::Input;

int s_laneSignals = 0;
std::vector<char> s_picture(CTavrelImage::BufferSize);
bool s_pictureShown = false;
bool s_viewNotified = false;   // in this input: only then can the junction item paint anew

// A record of type R filled with the input's next bytes (zeros where the input ends).
template <typename R>
R record(Input &in)
{
    R r;
    const std::string bytes = in.bytes(sizeof r);
    std::memset(static_cast<void *>(&r), 0, sizeof r);
    std::memcpy(static_cast<void *>(&r), bytes.data(), bytes.size());
    return r;
}

// A text as the service hands it over: terminated, or filling a buffer of `size` bytes without
// a terminator when the input says so.
std::vector<char> text(Input &in, size_t size)
{
    const bool unterminated = in.byte() & 1;
    std::string t = in.text();
    if (unterminated) {
        t.resize(size, 'x');
        return std::vector<char>(t.begin(), t.end());
    }
    std::vector<char> out(t.begin(), t.end());
    out.push_back('\0');
    return out;
}

// A text the service always terminates (names without a size), of up to 64 KiB.
std::vector<char> terminated(Input &in)
{
    const size_t length = in.byte() | size_t(in.byte()) << 8;
    const std::string t = in.bytes(length);
    std::vector<char> out(t.begin(), t.end());
    out.push_back('\0');
    return out;
}

struct Notification {
    const char *name;
    void (*fire)(Input &);
};

const Notification kNotifications[] = {
    {"NIF_Gid_PlugInLaneNotify",
     [](Input &in) {
         tagNIF_LaneData_t lane = record<tagNIF_LaneData_t>(in);
         const int before = s_laneSignals;
         nifsim::fire<void (*)(void *, tagNIF_LaneData_t *)>("NIF_Gid_PlugInLaneNotify", nullptr, &lane);
         fuzzsupport::processQueued();
         FUZZ_CHECK(s_laneSignals == before + 1, "%d lane signals for one notification", s_laneSignals - before);
     }},
    {"NIF_Gid_PlugInUpdateCrossViewNotify",
     [](Input &in) {
         tagNIF_CrossView_t view = record<tagNIF_CrossView_t>(in);
         int show = int(in.byte() % 3);   // 0 hide, else show
         const bool withPicture = in.byte() & 1;
         // The picture: the input's next bytes over and over.
         std::string pattern = in.text();
         if (pattern.empty())
             pattern.assign(1, '\0');
         const size_t full = s_picture.size();
         size_t filled = std::min(pattern.size(), full);
         std::memcpy(s_picture.data(), pattern.data(), filled);
         for (; filled < full; filled *= 2)   // doubling what is there
             std::memcpy(s_picture.data() + filled, s_picture.data(), std::min(filled, full - filled));
         s_viewNotified = true;
         view.pImageData = withPicture ? s_picture.data() : nullptr;
         nifsim::fire<void (*)(void *, int *, tagNIF_CrossView_t *)>("NIF_Gid_PlugInUpdateCrossViewNotify", nullptr,
                                                                     &show, &view);
         fuzzsupport::processQueued();
         s_pictureShown = show != 0 && withPicture;
     }},
    {"NIF_Cus_PlugInGetDestAndViaInfoNotify",
     [](Input &in) {
         tagNIF_Dest_t dest = record<tagNIF_Dest_t>(in);
         nifsim::fire<void (*)(void *, tagNIF_Dest_t *)>("NIF_Cus_PlugInGetDestAndViaInfoNotify", nullptr, &dest);
     }},
    {"NIF_Cus_PlugInSelectOneCusNotify",
     [](Input &in) {
         tagNIF_CusInfo_t info = record<tagNIF_CusInfo_t>(in);
         nifsim::fire<void (*)(void *, tagNIF_CusInfo_t *)>("NIF_Cus_PlugInSelectOneCusNotify", nullptr, &info);
     }},
    {"NIF_Gid_PlugInCurrPosNameNotify",
     [](Input &in) {
         std::vector<char> name = terminated(in);
         nifsim::fire<void (*)(void *, char *)>("NIF_Gid_PlugInCurrPosNameNotify", nullptr, name.data());
     }},
    {"NIF_Map_PlugInPickUpNotify",
     [](Input &in) {
         std::vector<char> name = terminated(in);
         nifsim::fire<void (*)(void *, char *)>("NIF_Map_PlugInPickUpNotify", nullptr, name.data());
     }},
    {"NIF_Gid_PlugInArriveNotify",
     [](Input &in) {
         const int kind = int(in.u32());
         std::vector<char> name = text(in, 256);
         nifsim::fire<void (*)(void *, int, char *)>("NIF_Gid_PlugInArriveNotify", nullptr, kind, name.data());
     }},
    {"NIF_Ver_PlugInCheckUpgradePkgNotify",
     [](Input &in) {
         const int has = int(in.u32()), kind = int(in.u32());
         std::vector<char> number = text(in, NIF_VER_NO_SIZE);
         nifsim::fire<void (*)(void *, int, int, char *, unsigned int, int)>(
             "NIF_Ver_PlugInCheckUpgradePkgNotify", nullptr, has, kind, number.data(), in.u32(), int(in.u32()));
     }},
    {"NIF_Ver_PlugInGetUpgradePkgProgressNotify",
     [](Input &in) {
         const int kind = int(in.u32());
         std::vector<char> number = text(in, NIF_VER_NO_SIZE);
         float progress;
         const uint32_t bits = in.u32();
         std::memcpy(&progress, &bits, sizeof progress);
         nifsim::fire<void (*)(void *, int, char *, float, int, int)>("NIF_Ver_PlugInGetUpgradePkgProgressNotify",
                                                                     nullptr, kind, number.data(), progress,
                                                                     int(in.u32()), int(in.u32()));
     }},
    {"numbers",   // the notifications that carry one number
     [](Input &in) {
         static const char *const kNames[] = {"NIF_Map_PlugInCarAngleNotify", "NIF_Gid_PlugInUpdateEEyeNotify",
                                              "NIF_Cus_PlugInCalcFinishNotify", "NIF_PlugInPlaySoundStateNotify",
                                              "NIF_PlugInNaviVoiceFromTermNotify"};
         const char *name = kNames[in.byte() % (sizeof kNames / sizeof *kNames)];
         nifsim::fire<void (*)(void *, int)>(name, nullptr, int(in.u32()));
     }},
};
constexpr int kCount = sizeof kNotifications / sizeof *kNotifications;

void paintAndCheck(CTavrelControl *c)
{
    QImage painted(CTavrelImage::ImageWidth, CTavrelImage::ImageHeight, QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    {
        QPainter painter(&painted);
        c->imageViewer()->paint(&painter);
    }
    if (s_pictureShown) {
        const QImage expected = QImage(reinterpret_cast<const uchar *>(s_picture.data()), CTavrelImage::ImageWidth,
                                       CTavrelImage::ImageHeight, CTavrelImage::BytesPerLine, QImage::Format_RGB16)
                                    .convertToFormat(QImage::Format_RGB32);
        FUZZ_CHECK(painted == expected, "the junction view does not paint the picture shown");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CTavrelControl *c = fuzzsupport::beginInput();
    static const bool counting =
        (QObject::connect(c, &CTavrelControl::signal_UpdateLaneInfo, [] { ++s_laneSignals; }), true);
    (void)counting;
    Input in(data, size);
    s_viewNotified = false;
    for (int n = 0; n < 8 && !in.empty(); ++n) {
        kNotifications[in.byte() % kCount].fire(in);
        fuzzsupport::processQueued();
        // What QML reads and shows.
        for (int i = -1; i <= 17; ++i) {
            c->QML_getLaneSimpleIndex(i);
            c->QML_getLaneMoreRecmdIndex(i);
        }
        c->QML_getInitCurrentName();
        c->QML_GetCusStatus();
        c->QML_NIF_Cus_GetDestAndViaInfo();
        c->QML_GetCarAngleForLocation();
    }
    if (s_viewNotified)
        paintAndCheck(c);
    // QML_GetLaneShow() reports the held lanes once more.
    const int before = s_laneSignals;
    c->QML_GetLaneShow();
    FUZZ_CHECK(s_laneSignals == before + 1, "QML_GetLaneShow gave %d signals", s_laneSignals - before);
    return 0;
}
