// Steps of the guidance: the next guide point and the guide point list, the current road, the
// lanes, the junction view, speed cameras, arrival.
#include "phone/PhoneEvents.h"

#include "NIF.h"

#include <QHash>
#include <QImage>

#include <cstring>
#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// Size of the junction picture the head unit draws: 400 x 480 pixels of RGB 5-6-5.
constexpr int kPictureWidth = 400;
constexpr int kPictureHeight = 480;

// Most guide points the stand-in's guide point list holds (its script format, NifGuide.cpp).
constexpr int kMaxTourEntries = 64;
struct TourDataScript {
    int iTotal;
    int iReportedGot;
    TourDataEntry astEntry[kMaxTourEntries];
};

struct GuidanceState {
    QJsonArray points;                   // the route's guide points, from the last step that gave them
    QHash<QString, QByteArray> pictures;   // junction pictures read so far, as the head unit gets them
};

// {"event": "guide", "kind": 2, "toNext": 850, "remaining": 12400, "hours": 0, "minutes": 24,
//  "next": 0, "driven": 0, "points": [{"kind": 2, "name": "...", "at": 850}, ...]}
// Fills the next guide point and the guide point list ("points" kept from the last step that
// gave them), then tells the head unit that guidance changed.
void guide(Phone &phone, const Step &s)
{
    QJsonArray &points = phone.state<GuidanceState>().points;
    if (s.has("points"))
        points = s.list("points");

    SimpleGuidePoint point;
    std::memset(&point, 0, sizeof point);
    point.iPointKind = s.number("kind");
    point.iDistFromCar = s.number("toNext");
    point.iRestTime_h = s.number("hours");
    point.iRestTime_m = s.number("minutes");
    point.iRestDist = s.number("remaining");
    nifsim::setRecord("NIF_Gid_GetSimpleGuidePoint", point);

    std::vector<TourDataScript> list(1);   // zeroed, on the heap
    const int count = std::min<int>(points.size(), kMaxTourEntries);
    list[0].iTotal = count;
    for (int i = 0; i < count; ++i) {
        const QJsonObject p = points[i].toObject();
        list[0].astEntry[i].iPointKind = phone::intOf(p, "kind");
        phone::putText(list[0].astEntry[i].acName, phone::textOf(p, "name"));
        list[0].astEntry[i].iDist = phone::intOf(p, "at");
    }
    nifsim::setRecord("NIF_Gid_GetTourData", list.data(), sizeof(TourDataScript));
    const int info[3] = {count, s.number("next"), s.number("driven")};
    nifsim::setRecord("NIF_Gid_GetTourInfo", info, sizeof info);

    phone.notify<NIF_Gid_TourUpdateCB>("NIF_Gid_PlugInTourUpdateNotify");
}

void road(Phone &phone, const Step &s)
{
    char name[256];
    phone::putText(name, s.text("name"));
    phone.notify<NIF_Gid_CurrPosNameCB>("NIF_Gid_PlugInCurrPosNameNotify", name);
}

// {"event": "lanes", "lanes": [[1], [0], [0, 4]], "recommended": [0]}: per lane the directions
// (0..7) of its arrows; an empty list hides the lanes.
void lanes(Phone &phone, const Step &s)
{
    tagNIF_LaneData_t data;
    std::memset(&data, 0, sizeof data);
    const QJsonArray lanes = s.list("lanes");
    data.iLaneFlag = lanes.isEmpty() ? 0 : 1;
    data.iLaneCnt = std::min<int>(lanes.size(), 16);
    for (int i = 0; i < data.iLaneCnt; ++i)
        for (const QJsonValue &d : lanes[i].toArray())
            if (d.toInt(-1) >= 0 && d.toInt() < 8)
                data.abLaneDir[i][d.toInt()] = 1;
    for (const QJsonValue &d : s.list("recommended"))
        if (d.toInt(-1) >= 0 && d.toInt() < 8)
            data.abRecmdDir[d.toInt()] = 1;
    phone.notify<NIF_Gid_LaneCB>("NIF_Gid_PlugInLaneNotify", &data);
}

// {"event": "junction", "show": 1, "picture": "images/junction.png", "name": "...",
//  "total": 500, "rest": 300}, or {"event": "junction", "show": 0} to hide it.
void junction(Phone &phone, const Step &s)
{
    int show = s.number("show");
    tagNIF_CrossView_t view;
    std::memset(&view, 0, sizeof view);
    QByteArray pixels;
    if (show) {
        QHash<QString, QByteArray> &pictures = phone.state<GuidanceState>().pictures;
        const QString file = s.text("picture");
        if (!pictures.contains(file)) {
            const QImage image(phone.dataPath(file));
            if (image.isNull()) {
                phone.report(QStringLiteral("%1: not a picture that can be read; the junction view stays hidden")
                                 .arg(file.isEmpty() ? QStringLiteral("(junction step without \"picture\")") : file));
                return;
            }
            const QImage rgb = image.scaled(kPictureWidth, kPictureHeight).convertToFormat(QImage::Format_RGB16);
            QByteArray bytes;
            for (int y = 0; y < kPictureHeight; ++y)
                bytes.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), kPictureWidth * 2);
            pictures.insert(file, bytes);
        }
        pixels = pictures.value(file);
        view.pImageData = pixels.data();
        phone::putText(view.acViewName, s.text("name"));
        view.iTolDist = s.number("total");
        view.iRestDist = s.number("rest");
    }
    phone.notify<NIF_Gid_CrossViewCB>("NIF_Gid_PlugInUpdateCrossViewNotify", &show, &view);
}

void camera(Phone &phone, const Step &s)
{
    phone.notify<NIF_Gid_EEyeCB>("NIF_Gid_PlugInUpdateEEyeNotify", s.number("value"));
}

void arrive(Phone &phone, const Step &s)
{
    QByteArray text = s.text("text").toUtf8();
    phone.notify<NIF_Gid_ArriveCB>("NIF_Gid_PlugInArriveNotify", s.number("type"), text.data());
}

const phone::EventKind kGuidanceEvents[] = {
    {"guide", {"kind", "toNext", "remaining"}, &guide},
    {"road", {"name"}, &road},
    {"lanes", {"lanes"}, &lanes},
    {"junction", {"show"}, &junction},
    {"camera", {"value"}, &camera},
    {"arrive", {"type"}, &arrive},
};
const phone::EventRegistrar kRegistrar(kGuidanceEvents);

} // namespace
