// The two display items, painted into images through their own paint(): the raw 400 x 480
// RGB 5-6-5 picture of CTavrelImage and the VIN QR code of CTavrelImage2, the latter read back
// with a real QR reader (zbarimg).
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <qrencode.h>

#include "display/TavrelImage.h"
#include "display/TavrelImage2.h"

namespace {

const QRgb kSentinel = qRgb(255, 0, 255);   // a colour neither item ever paints

// Debug lines written while the object lives.
class DebugCapture
{
public:
    DebugCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&DebugCapture::handler); }
    ~DebugCapture() { qInstallMessageHandler(m_previous); }
    static const QStringList &lines() { return s_lines; }

private:
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines << msg; }
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
QStringList DebugCapture::s_lines;

// Paints `item` into an image of `size` filled with `background`, with the item's origin at
// `offset`.
QImage paintItem(QQuickPaintedItem &item, QSize size, QRgb background = kSentinel, QPoint offset = {})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.translate(offset);
    item.paint(&painter);
    painter.end();
    return image;
}

// ---- CTavrelImage ----

// A 400 x 480 RGB 5-6-5 buffer whose every pixel differs from its neighbours, numbered so that
// two buffers differ everywhere.
std::vector<quint16> patternBuffer(unsigned variant)
{
    std::vector<quint16> pixels(CTavrelImage::ImageWidth * CTavrelImage::ImageHeight);
    for (int y = 0; y < CTavrelImage::ImageHeight; ++y)
        for (int x = 0; x < CTavrelImage::ImageWidth; ++x)
            pixels[y * CTavrelImage::ImageWidth + x] = static_cast<quint16>((x * 131u + y * 7919u + variant * 40503u) & 0xffff);
    return pixels;
}

// The 8-bit colour of a 5-6-5 pixel, each channel widened by repeating its top bits.
QRgb rgb565ToRgb(quint16 v)
{
    const int r = v >> 11, g = (v >> 5) & 0x3f, b = v & 0x1f;
    return qRgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

// Compares the item's area of `image` with `pixels`; returns the first mismatch as text.
std::string comparePicture(const QImage &image, const std::vector<quint16> &pixels)
{
    for (int y = 0; y < CTavrelImage::ImageHeight; ++y)
        for (int x = 0; x < CTavrelImage::ImageWidth; ++x) {
            const QRgb want = rgb565ToRgb(pixels[y * CTavrelImage::ImageWidth + x]);
            const QRgb got = image.pixel(x, y) | 0xff000000u;
            if (got != want)
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       QString::number(got, 16).toStdString() + ", expected " +
                       QString::number(want, 16).toStdString();
        }
    return {};
}

char *bytes(std::vector<quint16> &pixels) { return reinterpret_cast<char *>(pixels.data()); }

class ImageItemTest : public ::testing::Test
{
protected:
    void SetUp() override { pcImageBuffer = nullptr; }
    void TearDown() override { pcImageBuffer = nullptr; }
};

TEST_F(ImageItemTest, IsFourHundredByFourHundredEighty)
{
    CTavrelImage item;
    EXPECT_EQ(item.width(), 400);
    EXPECT_EQ(item.height(), 480);
    EXPECT_EQ(CTavrelImage::BufferSize, 384000);
}

TEST_F(ImageItemTest, DrawsNothingBeforeAnyBuffer)
{
    CTavrelImage item;
    const QImage painted = paintItem(item, QSize(400, 480));
    QImage untouched(400, 480, QImage::Format_RGB32);
    untouched.fill(kSentinel);
    EXPECT_EQ(painted, untouched);
}

TEST_F(ImageItemTest, DrawsTheBufferAtTheOriginAtItsOwnSize)
{
    std::vector<quint16> pixels = patternBuffer(1);
    CTavrelImage item;
    item.setImage(bytes(pixels));
    EXPECT_EQ(pcImageBuffer, bytes(pixels));   // kept, not copied

    // A larger target: the picture lies at (0, 0), unscaled, and nothing is drawn beside it.
    const QImage painted = paintItem(item, QSize(420, 500));
    EXPECT_EQ(comparePicture(painted, pixels), "");
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 420; ++x) {
            if (x >= 400 || y >= 480) {
                ASSERT_EQ(painted.pixel(x, y) | 0xff000000u, kSentinel) << x << "," << y;
            }
        }
}

TEST_F(ImageItemTest, ShowsChangesOfTheBufferWithoutCopying)
{
    std::vector<quint16> pixels = patternBuffer(2);
    CTavrelImage item;
    item.setImage(bytes(pixels));
    const std::vector<quint16> next = patternBuffer(3);
    std::copy(next.begin(), next.end(), pixels.begin());   // same storage, new content
    ASSERT_EQ(pcImageBuffer, bytes(pixels));
    EXPECT_EQ(comparePicture(paintItem(item, QSize(400, 480)), pixels), "");
}

TEST_F(ImageItemTest, EveryItemShowsTheOneBufferSetThroughAny)
{
    std::vector<quint16> first = patternBuffer(4), second = patternBuffer(5);
    CTavrelImage a, b;
    a.setImage(bytes(first));
    EXPECT_EQ(comparePicture(paintItem(a, QSize(400, 480)), first), "");
    EXPECT_EQ(comparePicture(paintItem(b, QSize(400, 480)), first), "");

    b.setImage(bytes(second));
    EXPECT_EQ(comparePicture(paintItem(a, QSize(400, 480)), second), "");
    EXPECT_EQ(comparePicture(paintItem(b, QSize(400, 480)), second), "");
}

TEST_F(ImageItemTest, NullBufferKeepsTheShownOneAndSaysSo)
{
    std::vector<quint16> pixels = patternBuffer(6);
    CTavrelImage item;
    item.setImage(bytes(pixels));
    {
        DebugCapture capture;
        item.setImage(nullptr);
        EXPECT_EQ(DebugCapture::lines(), QStringList{"CTavrelImage::setImage view buffer is NULL"});
    }
    EXPECT_EQ(pcImageBuffer, bytes(pixels));
    EXPECT_EQ(comparePicture(paintItem(item, QSize(400, 480)), pixels), "");

    // Before any buffer, a null one leaves the item drawing nothing.
    pcImageBuffer = nullptr;
    item.setImage(nullptr);
    EXPECT_EQ(pcImageBuffer, nullptr);
}

// ---- text property and error slot, the same on both items ----

template <typename Item>
class ItemTextTest : public ::testing::Test
{
};
using Items = ::testing::Types<CTavrelImage, CTavrelImage2>;
TYPED_TEST_SUITE(ItemTextTest, Items);

TYPED_TEST(ItemTextTest, SetTextStoresItAndEmitsTextChanged)
{
    TypeParam item;
    QSignalSpy spy(&item, SIGNAL(textChanged()));
    EXPECT_EQ(item.text(), QString());

    item.setText(QStringLiteral("junction 1"));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(item.text(), QStringLiteral("junction 1"));

    // QML writes the property; the same text again still repaints and notifies.
    EXPECT_TRUE(item.setProperty("text", QStringLiteral("junction 1")));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(item.property("text").toString(), QStringLiteral("junction 1"));
}

TYPED_TEST(ItemTextTest, ErrorSlotWritesItsDebugLine)
{
    TypeParam item;
    DebugCapture capture;
    QMetaObject::invokeMethod(&item, "error_slot", Qt::DirectConnection,
                              Q_ARG(QImageReader::ImageReaderError, QImageReader::InvalidDataError));
    const char *expected = std::is_same<TypeParam, CTavrelImage>::value ? "CTavrelImage::error_slot"
                                                                         : "CTavrelImage2::error_slot2";
    EXPECT_EQ(DebugCapture::lines(), QStringList{QString::fromLatin1(expected)});
}

// ---- CTavrelImage2 ----

class QrItemTest : public ::testing::Test
{
protected:
    void SetUp() override { std::memset(acImageVINID, 0, sizeof acImageVINID); }
    void TearDown() override { std::memset(acImageVINID, 0, sizeof acImageVINID); }

    // Text of the QR code the item paints into a 284 x 284 image (over the sentinel colour, so
    // that the item's own white fill is what the reader sees), as zbarimg reads it from a PNG
    // file. zbarimg reads the symbol without a quiet zone around it.
    std::string decode(CTavrelImage2 &item)
    {
        const QImage image = paintItem(item, QSize(284, 284));
        const QString file = m_dir.filePath(QStringLiteral("qr%1.png").arg(m_files++));
        if (!image.save(file, "PNG"))
            return "<not saved>";
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
        if (!zbar.waitForFinished(20000))
            return "<zbarimg did not finish>";
        if (zbar.exitStatus() != QProcess::NormalExit || zbar.exitCode() != 0)
            return "<no code read, exit " + std::to_string(zbar.exitCode()) + ">";
        QByteArray out = zbar.readAllStandardOutput();
        if (out.endsWith('\n'))
            out.chop(1);
        return out.toStdString();
    }

    QTemporaryDir m_dir;
    int m_files = 0;
};

TEST_F(QrItemTest, IsTwoHundredEightyFourSquare)
{
    CTavrelImage2 item;
    EXPECT_EQ(item.width(), 284);
    EXPECT_EQ(item.height(), 284);
}

// One case: calls of setVINID in order, then what the VIN holds and what the QR code reads.
struct VinCase {
    const char *name;
    std::vector<std::pair<const char *, unsigned>> calls;   // {src, len}; src null for a null call
    const char *stored;
    const char *shown;
};

void PrintTo(const VinCase &c, std::ostream *os) { *os << c.name; }

const char kVin17[] = "LSVAU2180N2183294";
const char kVin30[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
const char kVin15[] = "WDB12345678901X";
const char kVin10[] = "JN1AZ00Z9Z";
const char kWithNul[] = "AB\0CD";

const VinCase kVinCases[] = {
    {"NoVinYet", {}, "", "No VIN"},
    {"Vin17", {{kVin17, 17}}, kVin17, kVin17},
    {"ShorterVinReplacesLonger", {{kVin15, 15}, {kVin10, 10}}, kVin10, kVin10},
    {"ThirtyBytesKeepTheFirst22", {{kVin30, 30}}, "ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRSTUV"},
    {"LengthCountsNotTheTerminator", {{kVin17, 5}}, "LSVAU", "LSVAU"},
    {"NullSourceChangesNothing", {{kVin17, 17}, {nullptr, 10}}, kVin17, kVin17},
    {"NullSourceBeforeAnyVin", {{nullptr, 10}}, "", "No VIN"},
    {"ZeroLengthEmptiesTheVin", {{kVin17, 17}, {kVin10, 0}}, "", "No VIN"},
    {"TextEndsAtItsFirstNul", {{kWithNul, 5}}, "AB", "AB"},
};

class VinQrTest : public QrItemTest, public ::testing::WithParamInterface<VinCase>
{
};

TEST_P(VinQrTest, StoresTheVinAndShowsItsQrCode)
{
    const VinCase &c = GetParam();
    CTavrelImage2 item;
    for (const auto &call : c.calls) {
        // Exactly `len` bytes (one for a length of 0), no terminator beyond them.
        std::vector<char> src(std::max(call.second, 1u));
        if (call.first)
            std::copy(call.first, call.first + call.second, src.begin());
        item.setVINID(call.first ? src.data() : nullptr, call.second);
    }
    EXPECT_STREQ(acImageVINID, c.stored);
    EXPECT_EQ(acImageVINID[22], '\0');
    EXPECT_EQ(decode(item), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, VinQrTest, ::testing::ValuesIn(kVinCases),
                         [](const ::testing::TestParamInfo<VinCase> &info) { return std::string(info.param.name); });

TEST_F(QrItemTest, EveryItemShowsTheOneVin)
{
    CTavrelImage2 a, b;
    std::vector<char> vin(kVin17, kVin17 + 17);
    a.setVINID(vin.data(), 17);
    EXPECT_EQ(decode(b), kVin17);
}

// The drawing itself: a white square over the whole item, then one black square of
// 284 / width pixels per dark module, so that the symbol fills the item edge to edge.
TEST_F(QrItemTest, FillsWhiteAndScalesModulesToTheItem)
{
    for (const char *vin : {"No VIN", kVin17, "ABCDEFGHIJKLMNOPQRSTUV"}) {
        SCOPED_TRACE(vin);
        std::vector<char> src(vin, vin + std::strlen(vin));
        CTavrelImage2 item;
        if (std::strcmp(vin, "No VIN") != 0)
            item.setVINID(src.data(), src.size());

        std::unique_ptr<QRcode, void (*)(QRcode *)> code(QRcode_encodeString(vin, 2, QR_ECLEVEL_Q, QR_MODE_8, 1),
                                                         QRcode_free);
        ASSERT_TRUE(code);
        const int w = code->width;
        const double module = 284.0 / w;

        // Painted over a sentinel colour: every pixel of the item is white or black afterwards,
        // and nothing outside the item is touched.
        const QImage image = paintItem(item, QSize(300, 300));
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb p = image.pixel(x, y) | 0xff000000u;
                if (x >= 284 || y >= 284) {
                    ASSERT_EQ(p, kSentinel) << x << "," << y;
                } else {
                    ASSERT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0)) << x << "," << y;
                }
            }

        // Each module's inner pixels (one pixel in from its edges) have the module's colour.
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < w; ++j) {
                const bool dark = code->data[i * w + j] & 0x01;
                const QRgb want = dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                const int x0 = int(j * module) + 1, x1 = int((j + 1) * module) - 2;
                const int y0 = int(i * module) + 1, y1 = int((i + 1) * module) - 2;
                for (int y : {y0, (y0 + y1) / 2, y1})
                    for (int x : {x0, (x0 + x1) / 2, x1})
                        ASSERT_EQ(image.pixel(x, y) | 0xff000000u, want)
                            << "module " << i << "," << j << " pixel " << x << "," << y;
            }
        // The finder patterns reach the item's corners.
        EXPECT_EQ(image.pixel(0, 0) | 0xff000000u, qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(283, 0) | 0xff000000u, qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(0, 283) | 0xff000000u, qRgb(0, 0, 0));
    }
}

// The picture is exactly the one a black square per dark module, drawn with drawRect over a
// white square, gives on the raster engine: not a pixel moves, wherever the item sits.
TEST_F(QrItemTest, PaintsTheSamePixelsAsOneSquarePerModule)
{
    for (const char *vin : {"No VIN", kVin17, "ABCDEFGHIJKLMNOPQRSTUV", "JN1AZ00Z9Z"}) {
        std::unique_ptr<QRcode, void (*)(QRcode *)> code(QRcode_encodeString(vin, 2, QR_ECLEVEL_Q, QR_MODE_8, 1),
                                                         QRcode_free);
        ASSERT_TRUE(code);
        const int w = code->width;
        const double module = 284.0 / w;
        std::vector<char> src(vin, vin + std::strlen(vin));
        CTavrelImage2 item;
        if (std::strcmp(vin, "No VIN") != 0)
            item.setVINID(src.data(), src.size());
        for (QPoint offset : {QPoint(0, 0), QPoint(3, 7)}) {
            SCOPED_TRACE(std::string(vin) + " at " + std::to_string(offset.x()) + "," + std::to_string(offset.y()));
            QImage want(QSize(300, 300), QImage::Format_RGB32);
            want.fill(kSentinel);
            {
                QPainter painter(&want);
                painter.translate(offset);
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::white);
                painter.drawRect(QRectF(0, 0, 284, 284));
                painter.setBrush(Qt::black);
                for (int i = 0; i < w; ++i)
                    for (int j = 0; j < w; ++j)
                        if (code->data[i * w + j] & 0x01)
                            painter.drawRect(QRectF(j * module, i * module, module, module));
            }
            const QImage painted = paintItem(item, QSize(300, 300), kSentinel, offset);
            int differing = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 300; ++x)
                    differing += painted.pixel(x, y) != want.pixel(x, y);
            EXPECT_EQ(differing, 0);
        }
    }
}

} // namespace
