// tavrel-artwork: draws the head unit's pictures, plain vector shapes, into PNG files under the
// names the control library hands to QML (turn kinds, guide points, cameras, map direction
// marks) and the names the screens use for what the library hands over as codes or bitmasks
// (lane arrows, weather conditions), and the home screen's application icons.
//
//   tavrel-artwork OUT_DIR     writes every picture under OUT_DIR ("images/..." of the head unit)
//                              and their list, OUT_DIR/artwork.list
//   tavrel-artwork --list      prints the pictures' paths, one a line
//   tavrel-artwork --sheet OUT.png WIDTH COLUMNS PICTURE...
//                              lays the pictures out in a grid of COLUMNS, each scaled to a
//                              cell of WIDTH / COLUMNS, on the screens' background: a contact
//                              sheet (the README's picture of the tour's screens)
//
// Every picture is one row of kPictures: its path, its size and the function that draws it on a
// 100 x 100 canvas (scaled to the size), with one integer argument.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QColor kWhite(0xf2, 0xf5, 0xf8);
const QColor kDim(0x6a, 0x78, 0x86);
const QColor kBlue(0x3f, 0x8f, 0xe0);
const QColor kRed(0xd8, 0x3a, 0x3a);
const QColor kAmber(0xf0, 0xb4, 0x30);
const QColor kGreen(0x3f, 0xbf, 0x5f);
const QColor kGrey(0xb8, 0xc4, 0xd0);

QPolygonF poly(std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); }

QPen strokePen(const QColor &color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrowhead with its tip at `tip`, pointing along `degrees` (0 up, 90 right).
void arrowHead(QPainter &p, QPointF tip, qreal degrees, qreal size, const QColor &color)
{
    const qreal a = qDegreesToRadians(degrees);
    const QPointF dir(qSin(a), -qCos(a));
    const QPointF side(-dir.y(), dir.x());
    const QPointF base = tip - dir * size;
    const QPolygonF head = poly({tip, base + side * (size * 0.62), base - side * (size * 0.62)});
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

// A manoeuvre arrow: a stem from the bottom, then a leg turned by `degrees` (0 straight on,
// negative to the left), or a U-turn to the left (degrees -180) or right (180).
void turnArrow(QPainter &p, int degrees, const QColor &color)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(strokePen(color, 12));
    if (degrees == -180 || degrees == 180) {
        const qreal s = degrees < 0 ? -1 : 1;   // the side the arrow comes back on
        const qreal up = 50 - 14 * s, down = 50 + 14 * s;
        QPainterPath path(QPointF(up, 92));
        path.lineTo(up, 40);
        path.arcTo(QRectF(qMin(up, down), 26, 28, 28), 180 * (s < 0 ? 0 : 1), -180 * s);
        path.lineTo(down, 56);
        p.drawPath(path);
        arrowHead(p, QPointF(down, 78), 180, 24, color);
        return;
    }
    const qreal a = qDegreesToRadians(qreal(degrees));
    // A sharp turn bends high, so that its leg comes back down beside the stem.
    const bool sharp = degrees < -90 || degrees > 90;
    const QPointF bend(50 - (sharp ? (degrees < 0 ? -20 : 20) : 0), degrees == 0 ? 40 : sharp ? 26 : 58);
    const qreal leg = degrees == 0 ? 0 : sharp ? 26 : 26;
    const QPointF end = bend + QPointF(qSin(a), -qCos(a)) * leg;
    QPainterPath path(QPointF(bend.x(), 94));
    path.lineTo(bend);
    path.lineTo(end);
    p.drawPath(path);
    arrowHead(p, end + QPointF(qSin(a), -qCos(a)) * 22, degrees, 24, color);
}

void maneuver(QPainter &p, int degrees) { turnArrow(p, degrees, kWhite); }

// Lane arrows: one picture per direction bit, drawn on the same stem so that the arrows of one
// lane lie on top of each other. Bit 0 straight, 1 left, 2 right, 3 turn back, 4 slight left,
// 5 slight right, 6 sharp left, 7 sharp right; the argument's bit 8 marks a recommended lane.
void laneArrow(QPainter &p, int arg)
{
    static const int kDegrees[8] = {0, -90, 90, -180, -45, 45, -135, 135};
    turnArrow(p, kDegrees[arg & 7], arg & 0x100 ? kWhite : kDim);
}

void roundedPlate(QPainter &p, const QColor &color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(6, 6, 88, 88), 16, 16);
}

// A tunnel mouth: the band between two arches (`outer`, `inner`, each a circle's box whose upper
// half is the arch) standing on the ground at `ground`.
void tunnelArch(QPainter &p, const QRectF &outer, const QRectF &inner, qreal ground)
{
    QPainterPath arch;
    arch.moveTo(outer.left(), ground);
    arch.lineTo(outer.left(), outer.center().y());
    arch.arcTo(outer, 180, -180);
    arch.lineTo(outer.right(), ground);
    arch.lineTo(inner.right(), ground);
    arch.lineTo(inner.right(), inner.center().y());
    arch.arcTo(inner, 0, 180);
    arch.lineTo(inner.left(), ground);
    arch.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPath(arch);
}

// A map pin with 1 to 3 dots (via points) or a chequered flag (destination: 0).
void pin(QPainter &p, int dots)
{
    QPainterPath body;
    body.moveTo(50, 94);
    body.cubicTo(20, 60, 18, 48, 18, 38);
    body.arcTo(QRectF(18, 6, 64, 64), 180, -180);
    body.cubicTo(82, 48, 80, 60, 50, 94);
    p.setPen(Qt::NoPen);
    p.setBrush(dots ? kBlue : kRed);
    p.drawPath(body);
    p.setBrush(kWhite);
    if (dots) {
        for (int i = 0; i < dots; ++i)
            p.drawEllipse(QPointF(50 + (i - (dots - 1) / 2.0) * 16, 38), 6, 6);
        return;
    }
    // A small chequered flag inside the pin.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 0)
                p.drawRect(QRectF(34 + c * 8, 26 + r * 8, 8, 8));
    p.setPen(strokePen(kWhite, 3));
    p.drawRect(QRectF(34, 26, 32, 24));
}

// The guide points of the route list that are not turns.
void guidePoint(QPainter &p, int which)
{
    switch (which) {
    case 0: {   // junction: the road splits
        p.setPen(strokePen(kWhite, 12));
        p.drawLine(QPointF(50, 94), QPointF(50, 56));
        p.drawLine(QPointF(50, 56), QPointF(30, 28));
        p.drawLine(QPointF(50, 56), QPointF(70, 28));
        arrowHead(p, QPointF(22, 14), -35, 22, kWhite);
        arrowHead(p, QPointF(78, 14), 35, 22, kWhite);
        break;
    }
    case 1:   // motorway entrance: an arrow joining a road
    case 2: { // motorway exit: an arrow leaving it
        roundedPlate(p, kGreen);
        p.setPen(strokePen(kWhite, 8));
        p.drawLine(QPointF(36, 86), QPointF(36, 14));
        p.setPen(strokePen(kWhite, 9));
        if (which == 1) {
            p.drawLine(QPointF(76, 80), QPointF(50, 48));
            arrowHead(p, QPointF(40, 34), -40, 18, kWhite);
        } else {
            p.drawLine(QPointF(40, 76), QPointF(62, 46));
            arrowHead(p, QPointF(74, 30), 36, 18, kWhite);
        }
        break;
    }
    case 3: {   // tunnel: an arch over the road
        tunnelArch(p, QRectF(8, 10, 84, 80), QRectF(26, 28, 48, 48), 90);
        p.setBrush(kAmber);
        p.drawRect(QRectF(47, 62, 6, 10));
        p.drawRect(QRectF(47, 80, 6, 10));
        break;
    }
    case 4: {   // toll gate: a booth and its barrier
        p.setPen(Qt::NoPen);
        p.setBrush(kGrey);
        p.drawRect(QRectF(12, 30, 24, 60));
        p.setBrush(kBlue);
        p.drawRect(QRectF(16, 38, 16, 14));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i % 2 ? kWhite : kRed);
            p.drawRect(QRectF(36 + i * 14, 54, 14, 9));
        }
        p.setBrush(kGrey);
        p.drawRect(QRectF(8, 88, 84, 4));
        break;
    }
    case 5: {   // service area: a cup on its saucer
        roundedPlate(p, kBlue);
        p.setPen(strokePen(kWhite, 6));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(58, 40, 20, 20), -90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        QPainterPath cup;
        cup.moveTo(26, 34);
        cup.lineTo(66, 34);
        cup.lineTo(62, 68);
        cup.quadTo(46, 76, 30, 68);
        cup.closeSubpath();
        p.drawPath(cup);
        p.drawRoundedRect(QRectF(20, 74, 52, 6), 3, 3);
        break;
    }
    case 6: {   // ferry: a boat on the waves
        p.setPen(Qt::NoPen);
        p.setBrush(kWhite);
        QPainterPath hull;
        hull.moveTo(10, 58);
        hull.lineTo(90, 58);
        hull.lineTo(76, 76);
        hull.lineTo(24, 76);
        hull.closeSubpath();
        p.drawPath(hull);
        p.drawRect(QRectF(32, 40, 36, 18));
        p.drawRect(QRectF(44, 24, 10, 16));
        p.setPen(strokePen(kBlue, 5));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i)
            p.drawArc(QRectF(8 + i * 22, 80, 22, 12), 0, -180 * 16);
        break;
    }
    }
}

// Speed cameras and warnings: 0 red light, 1 speed limit, 2 monitoring camera, 3 tunnel camera,
// 4 security monitoring.
void camera(QPainter &p, int which)
{
    p.setPen(Qt::NoPen);
    if (which == 0) {   // a traffic light
        p.setBrush(QColor(0x30, 0x38, 0x40));
        p.drawRoundedRect(QRectF(30, 4, 40, 92), 12, 12);
        p.setBrush(kRed);
        p.drawEllipse(QPointF(50, 22), 11, 11);
        p.setBrush(QColor(0x5a, 0x4a, 0x20));
        p.drawEllipse(QPointF(50, 50), 11, 11);
        p.setBrush(QColor(0x20, 0x4a, 0x2a));
        p.drawEllipse(QPointF(50, 78), 11, 11);
        return;
    }
    if (which == 1) {   // a speed limit sign, empty: the screen writes the limit when it has one
        p.setBrush(kRed);
        p.drawEllipse(QPointF(50, 50), 46, 46);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(50, 50), 34, 34);
        return;
    }
    if (which == 3) {   // a tunnel arch behind the camera
        tunnelArch(p, QRectF(4, 8, 92, 92), QRectF(16, 22, 68, 68), 96);
    }
    if (which == 4) {   // a shield
        p.setBrush(kBlue);
        QPainterPath shield;
        shield.moveTo(50, 4);
        shield.lineTo(90, 18);
        shield.cubicTo(90, 60, 72, 84, 50, 96);
        shield.cubicTo(28, 84, 10, 60, 10, 18);
        shield.closeSubpath();
        p.drawPath(shield);
    }
    // The camera: a body, its lens and its mount.
    const qreal y = which == 3 ? 50 : which == 4 ? 38 : 34;
    p.setBrush(kWhite);
    p.drawRoundedRect(QRectF(22, y, 52, 26), 6, 6);
    p.drawRect(QRectF(74, y + 6, 10, 14));
    p.drawRect(QRectF(42, y + 26, 8, 18));
    p.setBrush(which == 4 ? kBlue : QColor(0x30, 0x38, 0x40));
    p.drawEllipse(QPointF(36, y + 13), 7, 7);
}

// Map direction marks: 0 north up, 1 2D (heading up), 2 3D; bit 4 dims the mark (no position),
// bit 8 draws the compass ring instead.
void directionMark(QPainter &p, int arg)
{
    const QColor color = arg & 0x10 ? kDim : kWhite;
    if (arg & 0x100) {
        p.setPen(strokePen(color, 6));
        p.setBrush(Qt::NoBrush);
        if ((arg & 3) == 2)
            p.drawEllipse(QRectF(8, 24, 84, 52));
        else
            p.drawEllipse(QRectF(8, 8, 84, 84));
        p.setPen(Qt::NoPen);
        p.setBrush(kRed);
        p.drawPolygon(poly({QPointF(50, (arg & 3) == 2 ? 14 : 0), QPointF(42, (arg & 3) == 2 ? 28 : 14),
                                QPointF(58, (arg & 3) == 2 ? 28 : 14)}));
        return;
    }
    p.setPen(Qt::NoPen);
    const int kind = arg & 3;
    QPolygonF needle = kind == 2 ? poly({QPointF(50, 18), QPointF(84, 86), QPointF(50, 70), QPointF(16, 86)})
                                 : poly({QPointF(50, 8), QPointF(78, 90), QPointF(50, 74), QPointF(22, 90)});
    p.setBrush(kind == 0 ? (arg & 0x10 ? kDim : kRed) : color);
    p.drawPolygon(needle);
    if (kind == 0) {   // north up: the needle's north half red, a white tail
        p.setBrush(color);
        p.drawPolygon(poly({QPointF(50, 74), QPointF(78, 90), QPointF(50, 56)}));
    }
}

void sun(QPainter &p, QPointF c, qreal r)
{
    p.setPen(strokePen(kAmber, r * 0.22));
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(45.0 * i);
        const QPointF d(qCos(a), qSin(a));
        p.drawLine(c + d * (r * 1.35), c + d * (r * 1.75));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kAmber);
    p.drawEllipse(c, r, r);
}

void cloud(QPainter &p, QPointF at, qreal s, const QColor &color)
{
    QPainterPath path;
    path.addEllipse(at + QPointF(-22, 4) * s, 16 * s, 14 * s);
    path.addEllipse(at + QPointF(0, -8) * s, 20 * s, 20 * s);
    path.addEllipse(at + QPointF(22, 4) * s, 16 * s, 14 * s);
    path.addRoundedRect(QRectF(at + QPointF(-34, 0) * s, QSizeF(68 * s, 18 * s)), 9 * s, 9 * s);
    path.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path.simplified());
}

// Weather conditions: 0 sunny, 1 cloudy, 2 partly cloudy, 3 overcast, 4 shower, 5 rain,
// 6 thunderstorm, 7 snow, 8 sleet, 9 fog, 10 haze, 11 unknown.
void weather(QPainter &p, int which)
{
    const QColor cloudy = which == 3 || which == 5 || which == 6 || which == 8 ? kGrey : kWhite;
    switch (which) {
    case 0: sun(p, QPointF(50, 50), 22); return;
    case 1: cloud(p, QPointF(50, 52), 1.2, kWhite); return;
    case 2:
        sun(p, QPointF(36, 36), 16);
        cloud(p, QPointF(58, 60), 1.0, kWhite);
        return;
    case 3:
        cloud(p, QPointF(40, 40), 0.9, kDim);
        cloud(p, QPointF(56, 56), 1.1, kGrey);
        return;
    case 9:
    case 10: {
        p.setPen(strokePen(which == 9 ? kGrey : kAmber, 7));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(16 + (i % 2) * 8, 30 + i * 14), QPointF(84 - (i % 2) * 8, 30 + i * 14));
        return;
    }
    case 11: {
        cloud(p, QPointF(50, 50), 1.1, kDim);
        return;
    }
    default: break;
    }
    if (which == 4)
        sun(p, QPointF(30, 30), 13);
    cloud(p, QPointF(52, 40), 1.05, cloudy);
    p.setPen(strokePen(kBlue, 6));
    if (which == 4 || which == 5 || which == 8)
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(34 + i * 16, 70), QPointF(28 + i * 16, 86));
    if (which == 6) {
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        p.drawPolygon(poly({QPointF(54, 62), QPointF(40, 82), QPointF(50, 82), QPointF(44, 98),
                                QPointF(62, 74), QPointF(52, 74), QPointF(58, 62)}));
    }
    if (which == 7 || which == 8) {
        p.setPen(strokePen(kWhite, 4));
        for (int i = which == 8 ? 1 : 0; i < 3; i += which == 8 ? 2 : 1) {
            const QPointF c(34 + i * 16, 80);
            for (int k = 0; k < 3; ++k) {
                const qreal a = qDegreesToRadians(60.0 * k);
                const QPointF d(qCos(a) * 7, qSin(a) * 7);
                p.drawLine(c - d, c + d);
            }
        }
    }
}

// The home screen's application icons, on a round plate (the pressed icon's plate darker):
// 0 navigation, 1 weather, 2 news, 3 radio, 4 music; bit 8 is the pressed icon.
void homeIcon(QPainter &p, int arg)
{
    static const QColor kPlates[5] = {QColor(0x1f, 0x5f, 0xc8), QColor(0x1f, 0x8a, 0x80), QColor(0xb0, 0x2a, 0x6e),
                                      QColor(0xb0, 0x40, 0x10), QColor(0x55, 0x5a, 0xb0)};
    const int which = arg & 7;
    p.setPen(Qt::NoPen);
    p.setBrush(arg & 0x100 ? kPlates[which].darker(150) : kPlates[which]);
    p.drawEllipse(QRectF(4, 4, 92, 92));
    p.setBrush(kWhite);
    switch (which) {
    case 0:   // a navigation arrow
        p.drawPolygon(poly({QPointF(50, 18), QPointF(76, 80), QPointF(50, 66), QPointF(24, 80)}));
        break;
    case 1:
        sun(p, QPointF(40, 40), 13);
        cloud(p, QPointF(56, 62), 0.8, kWhite);
        break;
    case 2:   // a newspaper: a sheet with its lines
        p.drawRoundedRect(QRectF(24, 24, 52, 54), 4, 4);
        p.setPen(strokePen(kPlates[2], 4));
        p.drawLine(QPointF(32, 36), QPointF(68, 36));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(32, 48 + i * 9), QPointF(i == 2 ? 56 : 68, 48 + i * 9));
        break;
    case 3: { // a radio with its aerial
        p.drawRoundedRect(QRectF(20, 40, 60, 38), 6, 6);
        p.setPen(strokePen(kWhite, 4));
        p.drawLine(QPointF(34, 40), QPointF(64, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(kPlates[3]);
        p.drawEllipse(QPointF(38, 59), 10, 10);
        p.drawRect(QRectF(56, 50, 16, 4));
        p.drawRect(QRectF(56, 60, 16, 4));
        break;
    }
    case 4: { // a pair of notes
        p.drawEllipse(QPointF(34, 70), 10, 8);
        p.drawEllipse(QPointF(64, 64), 10, 8);
        p.drawRect(QRectF(40, 26, 5, 44));
        p.drawRect(QRectF(70, 20, 5, 44));
        p.drawPolygon(poly({QPointF(40, 26), QPointF(75, 20), QPointF(75, 30), QPointF(40, 36)}));
        break;
    }
    }
}

struct Picture {
    const char *path;
    int size;   // square, in pixels
    void (*draw)(QPainter &, int);
    int arg;
};

#define SIMPLE "images/Tavrel/P4Q_SimpleManeuver/P4Q_SimpleManeuver_"
#define ROUTE "images/Tavrel/Navi/Type_C_Route/C_03_Route_Route-Guide/P4Q_"
#define EYE "images/Navi/TypeD_Location/Location_D-01/W52_Location_"
#define MARK "images/Tavrel/P4Q_Direction-Mark_"
#define LANE "images/Tavrel/Lane/P4Q_Lane_"
#define WEATHER "images/Tavrel/Weather/P4Q_Weather_"
#define HOME "images/Tavrel/Type_I_Home/I_02_Home/P4Q_icon_"

const Picture kPictures[] = {
    // The guidance panel's manoeuvre arrows.
    {SIMPLE "GoStraight.png", 160, maneuver, 0},
    {SIMPLE "left_up.png", 160, maneuver, -45},
    {SIMPLE "LeftHanded_rotat.png", 160, maneuver, -90},
    {SIMPLE "left_down.png", 160, maneuver, -135},
    {SIMPLE "right_up.png", 160, maneuver, 45},
    {SIMPLE "dextroversion.png", 160, maneuver, 90},
    {SIMPLE "right_down.png", 160, maneuver, 135},
    {SIMPLE "Left_turn_back.png", 160, maneuver, -180},
    // The route list's guide points.
    {ROUTE "SimpleManeuver_GoStraight.png", 64, maneuver, 0},
    {ROUTE "SimpleManeuver_left_up.png", 64, maneuver, -45},
    {ROUTE "SimpleManeuver_LeftHanded_rotat.png", 64, maneuver, -90},
    {ROUTE "SimpleManeuver_left_down.png", 64, maneuver, -135},
    {ROUTE "SimpleManeuver_right_up.png", 64, maneuver, 45},
    {ROUTE "SimpleManeuver_dextroversion.png", 64, maneuver, 90},
    {ROUTE "SimpleManeuver_right_down.png", 64, maneuver, 135},
    {ROUTE "SimpleManeuver_Left_turn_back.png", 64, maneuver, -180},
    {ROUTE "SimpleManeuver_Right_turn_back.png", 64, maneuver, 180},
    {ROUTE "JCT.png", 64, guidePoint, 0},
    {ROUTE "RouteGuide_Via1.png", 64, pin, 1},
    {ROUTE "RouteGuide_Via2.png", 64, pin, 2},
    {ROUTE "RouteGuide_Via3.png", 64, pin, 3},
    {ROUTE "RouteGuide_Dest.png", 64, pin, 0},
    {ROUTE "in.png", 64, guidePoint, 1},
    {ROUTE "out.png", 64, guidePoint, 2},
    {ROUTE "Tunnel.png", 64, guidePoint, 3},
    {ROUTE "TollGate.png", 64, guidePoint, 4},
    {ROUTE "SA.png", 64, guidePoint, 5},
    {ROUTE "Ferry.png", 64, guidePoint, 6},
    // Speed cameras and warnings.
    {EYE "Electroniceye_Redlight.png", 96, camera, 0},
    {EYE "Electroniceye_Speed limit.png", 96, camera, 1},
    {EYE "Electroniceye_Monitor.png", 96, camera, 2},
    {EYE "Electroniceye_Tunnel electronic eye.png", 96, camera, 3},
    {EYE "Security monitoring.png", 96, camera, 4},
    // The map's direction marks and compass rings.
    {MARK "north-up.png", 64, directionMark, 0},
    {MARK "north-up_d.png", 64, directionMark, 0x10},
    {MARK "2D.png", 64, directionMark, 1},
    {MARK "3D.png", 64, directionMark, 2},
    {MARK "2D_round.png", 96, directionMark, 0x101},
    {MARK "2D_round_d.png", 96, directionMark, 0x111},
    {MARK "3D_round.png", 96, directionMark, 0x102},
    // Lane arrows, one per direction bit, plain and recommended.
    {LANE "0.png", 72, laneArrow, 0}, {LANE "1.png", 72, laneArrow, 1},
    {LANE "2.png", 72, laneArrow, 2}, {LANE "3.png", 72, laneArrow, 3},
    {LANE "4.png", 72, laneArrow, 4}, {LANE "5.png", 72, laneArrow, 5},
    {LANE "6.png", 72, laneArrow, 6}, {LANE "7.png", 72, laneArrow, 7},
    {LANE "0_recommended.png", 72, laneArrow, 0x100}, {LANE "1_recommended.png", 72, laneArrow, 0x101},
    {LANE "2_recommended.png", 72, laneArrow, 0x102}, {LANE "3_recommended.png", 72, laneArrow, 0x103},
    {LANE "4_recommended.png", 72, laneArrow, 0x104}, {LANE "5_recommended.png", 72, laneArrow, 0x105},
    {LANE "6_recommended.png", 72, laneArrow, 0x106}, {LANE "7_recommended.png", 72, laneArrow, 0x107},
    // The home screen's application icons, plain and pressed.
    {HOME "Navi_98.png", 98, homeIcon, 0}, {HOME "Navi_98_p.png", 98, homeIcon, 0x100},
    {HOME "Weather_98.png", 98, homeIcon, 1}, {HOME "Weather_98_p.png", 98, homeIcon, 0x101},
    {HOME "News_98.png", 98, homeIcon, 2}, {HOME "News_98_p.png", 98, homeIcon, 0x102},
    {HOME "Himalayan_98.png", 98, homeIcon, 3}, {HOME "Himalayan_98_p.png", 98, homeIcon, 0x103},
    {HOME "baidumusic_98.png", 98, homeIcon, 4}, {HOME "baidumusic_98_p.png", 98, homeIcon, 0x104},
    // Weather conditions.
    {WEATHER "sunny.png", 96, weather, 0},
    {WEATHER "cloudy.png", 96, weather, 1},
    {WEATHER "partly_cloudy.png", 96, weather, 2},
    {WEATHER "overcast.png", 96, weather, 3},
    {WEATHER "shower.png", 96, weather, 4},
    {WEATHER "rain.png", 96, weather, 5},
    {WEATHER "thunderstorm.png", 96, weather, 6},
    {WEATHER "snow.png", 96, weather, 7},
    {WEATHER "sleet.png", 96, weather, 8},
    {WEATHER "fog.png", 96, weather, 9},
    {WEATHER "haze.png", 96, weather, 10},
    {WEATHER "unknown.png", 96, weather, 11},
};

bool write(const Picture &picture, const QDir &out)
{
    QImage image(picture.size, picture.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(picture.size / 100.0, picture.size / 100.0);
    picture.draw(painter, picture.arg);
    painter.end();
    const QString path = out.filePath(QString::fromUtf8(picture.path));
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "tavrel-artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int contactSheet(int argc, char **argv)
{
    const int width = std::atoi(argv[3]);
    const int columns = std::atoi(argv[4]);
    const int count = argc - 5;
    if (width < 100 || columns < 1 || count < 1) {
        std::fprintf(stderr, "usage: tavrel-artwork --sheet OUT.png WIDTH COLUMNS PICTURE...\n");
        return 2;
    }
    QVector<QImage> pictures;
    for (int i = 0; i < count; ++i) {
        QImage picture(QString::fromLocal8Bit(argv[5 + i]));
        if (picture.isNull()) {
            std::fprintf(stderr, "tavrel-artwork: cannot read %s\n", argv[5 + i]);
            return 1;
        }
        pictures.append(picture);
    }
    const int gap = 8;
    const int cell = (width - gap * (columns + 1)) / columns;
    const QSize first = pictures.first().size();
    const int cellHeight = cell * first.height() / qMax(1, first.width());
    const int rows = (count + columns - 1) / columns;
    QImage sheet(width, gap + rows * (cellHeight + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x0a, 0x10, 0x16));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
        const QRect box(gap + (i % columns) * (cell + gap), gap + (i / columns) * (cellHeight + gap), cell, cellHeight);
        const QImage scaled = pictures[i].scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(box.topLeft() + QPoint((cell - scaled.width()) / 2, (cellHeight - scaled.height()) / 2), scaled);
    }
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "tavrel-artwork: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--sheet") == 0) {
        if (argc < 6) {
            std::fprintf(stderr, "usage: tavrel-artwork --sheet OUT.png WIDTH COLUMNS PICTURE...\n");
            return 2;
        }
        return contactSheet(argc, argv);
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrel-artwork OUT_DIR | --list\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--list") == 0) {
        for (const Picture &picture : kPictures)
            std::printf("%s\n", picture.path);
        return 0;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const Picture &picture : kPictures)
        ok = write(picture, out) && ok;
    // The list is written last, so that it stands for a complete set.
    const QString listPath = out.filePath(QStringLiteral("artwork.list"));
    std::FILE *list = ok ? std::fopen(qPrintable(listPath), "w") : nullptr;
    if (list) {
        for (const Picture &picture : kPictures)
            std::fprintf(list, "%s\n", picture.path);
        ok = std::fclose(list) == 0;
    }
    if (!list || !ok)
        std::fprintf(stderr, "tavrel-artwork: cannot write %s\n", qPrintable(listPath));
    return list && ok ? 0 : 1;
}
