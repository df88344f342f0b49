// The trace recorder, preloaded into a program that talks to the platform's stand-ins in every
// calling style (trace_probe): the calls reach the stand-ins and the callbacks reach the
// program unchanged, and the trace holds each with its arguments, records, entries, texts and
// results, read no further than they reach; a full queue drops events and says so but loses
// no callback; the trace is written only where TAVREL_TRACE says, by one process, mode 0600.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "NIF.h"
#include "TestSupport.h"

namespace {

struct ProbeRun {
    int exitCode = -1;
    QStringList got;       // the probe's "got ..." lines, without "got "
    QString errors;        // its standard error
};

// The command that starts the probe with the recorder preloaded: in a cross build through the
// emulator, whose own preload (its -E LD_PRELOAD=...) the recorder joins.
QStringList probeCommand(const QStringList &arguments, bool preload, QProcessEnvironment &env)
{
    QStringList command = QString::fromLocal8Bit(qgetenv("TAVREL_EMULATOR")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString recorder = QStringLiteral(TAVREL_TRACE_LIBRARY);
    if (preload) {
        bool joined = false;
        for (QString &word : command)
            if (word.startsWith(QLatin1String("LD_PRELOAD="))) {
                word = QStringLiteral("LD_PRELOAD=") + recorder + QLatin1Char(':') + word.mid(11);
                joined = true;
            }
        if (command.isEmpty())
            env.insert(QStringLiteral("LD_PRELOAD"), recorder);
        else if (!joined)
            command << QStringLiteral("-E") << QStringLiteral("LD_PRELOAD=") + recorder;
    }
    // An AddressSanitizer build's runtime comes second behind a preload; it works as well there.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("verify_asan_link_order=0:") + env.value(QStringLiteral("ASAN_OPTIONS")));
    return command << tavreltest::testBuildFile(QStringLiteral("trace_probe")) << arguments;
}

void startProbe(QProcess &process, const QStringList &arguments, const QStringList &variables, bool preload = true)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("TAVREL_TRACE"));
    env.remove(QStringLiteral("TAVREL_TRACE_QUEUE_KB"));
    for (const QString &v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    QStringList command = probeCommand(arguments, preload, env);
    process.setProcessEnvironment(env);
    process.start(command.takeFirst(), command);
}

ProbeRun finishProbe(QProcess &process)
{
    ProbeRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("got ")))
            run.got << line.mid(4);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

ProbeRun runProbe(const QStringList &arguments, const QStringList &variables, bool preload = true)
{
    QProcess process;
    startProbe(process, arguments, variables, preload);
    return finishProbe(process);
}

std::vector<QJsonObject> traceLines(const QString &path)
{
    std::vector<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.left(200).constData();
        lines.push_back(doc.object());
    }
    return lines;
}

// The events of a trace with this function and direction, in the file's order.
std::vector<QJsonObject> eventsOf(const std::vector<QJsonObject> &lines, const char *fn, const char *dir)
{
    std::vector<QJsonObject> found;
    for (const QJsonObject &o : lines)
        if (o.value(QLatin1String("fn")).toString() == QLatin1String(fn) &&
            o.value(QLatin1String("dir")).toString() == QLatin1String(dir))
            found.push_back(o);
    return found;
}

QByteArray compact(const QJsonValue &v)
{
    return QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

QByteArray base64Field(const QJsonValue &v, const char *field)
{
    return QByteArray::fromBase64(v.toObject().value(QLatin1String(field)).toString().toLatin1());
}

template <typename T>
QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), int(sizeof value));
}

// The text of the probe's answer to request 7: what JSON escapes, a NUL, UTF-8.
const char kAnswer[] = "{\"city\":\"\xe6\xb2\x88\xe9\x98\xb3\"}\n\"\\\t\x01\0end";

class TraceRecorderTest : public ::testing::Test
{
protected:
    QString tracePath() const { return m_dir.filePath(QStringLiteral("trace.jsonl")); }
    QTemporaryDir m_dir;
};

TEST_F(TraceRecorderTest, EveryCallingStyleIsForwardedUnchangedAndRecorded)
{
    const ProbeRun run = runProbe({QStringLiteral("conversation")}, {QStringLiteral("TAVREL_TRACE=") + tracePath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // What the stand-ins returned and wrote, and what the callbacks got, as without a recorder.
    const QStringList expectedGot = {
        QStringLiteral("scale 9"), QStringLiteral("common status 7 2"), QStringLiteral("tour info 5 2 800"),
        QStringLiteral("tour data 3 point 1"), QStringLiteral("lanes 1"), QStringLiteral("marks 3"),
        QStringLiteral("marks 1000000"), QStringLiteral("marks -5"), QStringLiteral("marks 2"),
        QStringLiteral("cross view 1 Elm Street Exit"), QStringLiteral("cross view 0 Elm Street Exit"),
        QStringLiteral("upgrade 1 3 1536000 0"), QStringLiteral("play 1"), QStringLiteral("other weather 8 14"),
        QStringLiteral("weather 0x1234 7 %1 %2").arg(sizeof kAnswer - 1).arg(QString::fromLatin1(
            QByteArray(kAnswer, int(sizeof kAnswer) - 1).toHex())),
        QStringLiteral("image 10 10"), QStringLiteral("host 73 LSVAU2180N2183294"), QStringLiteral("parsed 0 record")};
    EXPECT_EQ(run.got.join(QLatin1Char('|')).toStdString(), expectedGot.join(QLatin1Char('|')).toStdString());

    const std::vector<QJsonObject> lines = traceLines(tracePath());
    ASSERT_GE(lines.size(), 3u);
    const QJsonObject header = lines.front();
    EXPECT_EQ(header.value(QLatin1String("trace")).toString(), QLatin1String("tavrel"));
    EXPECT_EQ(header.value(QLatin1String("version")).toInt(), 1);
    EXPECT_EQ(header.value(QLatin1String("pointerBytes")).toInt(), int(sizeof(void *)));
    const QJsonObject end = lines.back();
    EXPECT_TRUE(end.value(QLatin1String("end")).toBool());
    EXPECT_EQ(end.value(QLatin1String("events")).toInt(), int(lines.size()) - 2);
    EXPECT_EQ(end.value(QLatin1String("dropped")).toInt(), 0);

    // Calls, deliveries and answers whose arguments are numbers and texts, as JSON.
    struct Case {
        const char *fn;
        const char *dir;
        int nth;
        const char *args;
        const char *ret;   // null: none
    };
    const Case cases[] = {
        {"NIF_Map_GetCurScale", "out", 0, "[]", "9"},
        {"NIF_Gid_GetTourInfo", "out", 0, "[5,2,800]", "0"},
        {"NIF_Cus_SetDest", "out", 0, "[\"Café \\\"Ost\\\"\\n\",12]", "0"},
        {"NIF_Gid_PlugInLaneNotify", "out", 0, "[true,true]", "0"},
        {"NIF_Link_PlugInSourceCtrlPlayNotify", "in", 0, "[1]", nullptr},
        {"NIF_WEATHER_RequestWeather", "out", 0, "[7,\"CN101070101\",11,true,true]", "0"},
        {"NIF_WEATHER_RequestWeather", "out", 1, "[8,\"CN101010100\",11,null,true]", "0"},
        {"NIF_WEATHER_RequestHotCitys", "out", 0, "[9,null,null]", "0"},
        {"NIF_WEATHER_RequestWeather", "in", 0, "[null,8,\"{\\\"result\\\":\\\"0\\\"}\",14]", nullptr},
        {"RegisterClientCallBackAndStartClientThread", "in", 0, "[73,{\"base64\":\"TFNWQVUyMTgwTjIxODMyOTQ=\"},17]",
         nullptr},
        {"NAVI_SEND_MSG_TO_XXX", "out", 0, "[68,{\"base64\":\"AQAAAA==\"},4]", "0"},
        {"NAVI_SEND_MSG_TO_XXX", "out", 1, "[67,null,0]", "0"},
        {"q51t_parse_json_msg", "out", 0, "[\"{\\\"result\\\":\\\"0\\\",\\\"count\\\":0,\\\"citys\\\":[]}\",true,3]", "0"},
        {"q51t_delete_json_msg", "out", 0, "[true]", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fn) + " " + c.dir + " #" + std::to_string(c.nth));
        const std::vector<QJsonObject> events = eventsOf(lines, c.fn, c.dir);
        ASSERT_GT(events.size(), std::size_t(c.nth));
        const QJsonObject &e = events[std::size_t(c.nth)];
        EXPECT_EQ(compact(e.value(QLatin1String("args"))).toStdString(), c.args);
        EXPECT_EQ(e.contains(QLatin1String("ret")) ? compact(e.value(QLatin1String("ret"))).toStdString() : "none",
                  c.ret ? c.ret : "none");
    }

    // Records as their bytes; a range as the entries the service wrote.
    const QJsonArray common = eventsOf(lines, "NIF_Map_GetCommonStatus", "out").at(0).value(QLatin1String("args")).toArray();
    EXPECT_EQ(common.at(0).toObject().value(QLatin1String("type")).toString(), QLatin1String("MapCommonStatus"));
    EXPECT_EQ(base64Field(common.at(0), "base64"), bytesOf(MapCommonStatus{7, 2}));
    const QJsonArray tour = eventsOf(lines, "NIF_Gid_GetTourData", "out").at(0).value(QLatin1String("args")).toArray();
    EXPECT_EQ(tour.at(2).toObject().value(QLatin1String("count")).toInt(), 3);
    const QByteArray tourBytes = base64Field(tour.at(2), "base64");
    ASSERT_EQ(tourBytes.size(), 3 * int(sizeof(TourDataEntry)));
    EXPECT_STREQ(reinterpret_cast<const TourDataEntry *>(tourBytes.constData())[2].acName, "point 3");
    const QJsonArray byPos = eventsOf(lines, "NIF_Cus_SetDestByPos", "out").at(0).value(QLatin1String("args")).toArray();
    EXPECT_EQ(base64Field(byPos.at(0), "base64"), bytesOf(NaviPos{1200, -3400}));
    EXPECT_EQ(byPos.at(1).toString(), QLatin1String("Harbour Tower"));

    // A delivery on the service's thread, with its record's bytes.
    const QJsonObject laneIn = eventsOf(lines, "NIF_Gid_PlugInLaneNotify", "in").at(0);
    EXPECT_NE(laneIn.value(QLatin1String("th")).toInt(),
              eventsOf(lines, "NIF_Gid_PlugInLaneNotify", "out").at(0).value(QLatin1String("th")).toInt());
    const QByteArray lane = base64Field(laneIn.value(QLatin1String("args")).toArray().at(1), "base64");
    ASSERT_EQ(lane.size(), int(sizeof(tagNIF_LaneData_t)));
    EXPECT_EQ(reinterpret_cast<const tagNIF_LaneData_t *>(lane.constData())->iLaneCnt, 3);
    EXPECT_EQ(reinterpret_cast<const tagNIF_LaneData_t *>(lane.constData())->abLaneDir[2][5], 1);

    // A list's entries as many as its count says, never beyond the list's bound, none for a
    // count below 1; a null pointer as null.
    const std::vector<QJsonObject> marks = eventsOf(lines, "NIF_Poi_PlugInGetUserMarkNotify", "in");
    ASSERT_EQ(marks.size(), 4u);
    const int expectedEntries[] = {3, 100, 0};
    for (int i = 0; i < 3; ++i) {
        const QJsonValue list = marks[std::size_t(i)].value(QLatin1String("args")).toArray().at(1);
        const QByteArray entries = base64Field(list, "pstEntry");
        EXPECT_EQ(entries.size(), expectedEntries[i] * int(sizeof(MarkEntry))) << "list " << i;
        if (expectedEntries[i] > 0) {
            EXPECT_STREQ(reinterpret_cast<const MarkEntry *>(entries.constData())[expectedEntries[i] - 1].acName,
                         ("mark " + std::to_string(expectedEntries[i] - 1)).c_str());
        }
    }
    EXPECT_TRUE(marks[3].value(QLatin1String("args")).toArray().at(1).toObject().value(QLatin1String("pstEntry")).isNull());

    // The junction view's picture while shown, not when hidden.
    const std::vector<QJsonObject> views = eventsOf(lines, "NIF_Gid_PlugInUpdateCrossViewNotify", "in");
    ASSERT_EQ(views.size(), 2u);
    const QByteArray picture = base64Field(views[0].value(QLatin1String("args")).toArray().at(2), "pImageData");
    ASSERT_EQ(picture.size(), 400 * 480 * 2);
    EXPECT_EQ(picture[1000], char(1000 * 7));
    EXPECT_TRUE(views[1].value(QLatin1String("args")).toArray().at(2).toObject().value(QLatin1String("pImageData")).isNull());

    // A text in a field of the service's size is read to the field's end.
    const QJsonArray upgrade =
        eventsOf(lines, "NIF_Ver_PlugInCheckUpgradePkgNotify", "in").at(0).value(QLatin1String("args")).toArray();
    EXPECT_EQ(upgrade.at(3).toString(), QString(NIF_VER_NO_SIZE, QLatin1Char('7')));

    // An answer's text byte for byte (escaped where JSON must), bytes that are no UTF-8 as base64.
    const std::vector<QJsonObject> answers = eventsOf(lines, "NIF_WEATHER_RequestWeather", "in");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].value(QLatin1String("args")).toArray().at(2).toString().toUtf8(),
              QByteArray(kAnswer, int(sizeof kAnswer) - 1));
    const QJsonArray image = eventsOf(lines, "NIF_NEWS_GetImage", "in").at(0).value(QLatin1String("args")).toArray();
    EXPECT_EQ(base64Field(image.at(2), "base64"), QByteArray("\x89PNG\r\n\x1a\n\xff\xfe", 10));

    // Readable by its owner only.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tracePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A storm of deliveries from four threads: with room in the queue every one is in the trace;
// with a queue too small for them some are dropped and counted, and every callback still ran.
TEST_F(TraceRecorderTest, AFullQueueDropsEventsAndSaysSoButEveryCallbackRuns)
{
    constexpr int kThreads = 4, kEach = 5000;
    struct Case {
        const char *queueKib;
        bool drops;
    };
    for (const Case c : {Case{"8192", false}, Case{"4", true}}) {
        SCOPED_TRACE(std::string("queue of ") + c.queueKib + " KiB");
        const ProbeRun run = runProbe({QStringLiteral("storm"), QString::number(kThreads), QString::number(kEach)},
                                      {QStringLiteral("TAVREL_TRACE=") + tracePath(),
                                       QStringLiteral("TAVREL_TRACE_QUEUE_KB=") + QLatin1String(c.queueKib)});
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(run.got, QStringList{QStringLiteral("lanes %1").arg(kThreads * kEach)});
        const std::vector<QJsonObject> lines = traceLines(tracePath());
        ASSERT_GE(lines.size(), 2u);
        const QJsonObject end = lines.back();
        ASSERT_TRUE(end.value(QLatin1String("end")).toBool());
        int events = 0, droppedLines = 0;
        double lastDropped = 0;
        for (const QJsonObject &o : lines) {
            events += o.contains(QLatin1String("fn"));
            if (o.contains(QLatin1String("dropped")) && !o.contains(QLatin1String("end"))) {
                ++droppedLines;
                EXPECT_GT(o.value(QLatin1String("dropped")).toDouble(), lastDropped);
                lastDropped = o.value(QLatin1String("dropped")).toDouble();
            }
        }
        const int dropped = end.value(QLatin1String("dropped")).toInt();
        EXPECT_EQ(events, end.value(QLatin1String("events")).toInt());
        EXPECT_EQ(events + dropped, kThreads * kEach + 1);   // the deliveries and the registration
        EXPECT_EQ(dropped > 0, c.drops);
        EXPECT_EQ(droppedLines > 0, c.drops);
        if (c.drops) {
            EXPECT_EQ(lastDropped, dropped);
        }
    }
}

TEST_F(TraceRecorderTest, WritesOnlyWhereTold)
{
    const QStringList conversationGot =
        runProbe({QStringLiteral("conversation")}, {}, false).got;   // without the recorder
    ASSERT_FALSE(conversationGot.isEmpty());

    // Preloaded without TAVREL_TRACE: nothing is written, everything forwarded.
    ProbeRun run = runProbe({QStringLiteral("conversation")}, {});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.got, conversationGot);
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());

    // A folder: a file of its own for the process.
    run = runProbe({QStringLiteral("conversation")}, {QStringLiteral("TAVREL_TRACE=") + m_dir.path()});
    EXPECT_EQ(run.got, conversationGot);
    const QStringList written = QDir(m_dir.path()).entryList({QStringLiteral("tavrel-trace-*.jsonl")}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_FALSE(traceLines(m_dir.filePath(written.first())).empty());

    // A file that exists, readable by others: replaced, readable by its owner only.
    QFile old(tracePath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older drive, much longer than the new one will be ..........................................\n");
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(tracePath()).constData(), 0644), 0);
    runProbe({QStringLiteral("fork")}, {QStringLiteral("TAVREL_TRACE=") + tracePath()});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tracePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(traceLines(tracePath()).front().value(QLatin1String("trace")).toString(), QLatin1String("tavrel"));

    // A link is not followed: what it points at stays as it was.
    const QString target = m_dir.filePath(QStringLiteral("target"));
    QFile targetFile(target);
    ASSERT_TRUE(targetFile.open(QIODevice::WriteOnly));
    targetFile.write("keep");
    targetFile.close();
    const QString link = m_dir.filePath(QStringLiteral("link.jsonl"));
    ASSERT_TRUE(QFile::link(target, link));
    run = runProbe({QStringLiteral("conversation")}, {QStringLiteral("TAVREL_TRACE=") + link});
    EXPECT_EQ(run.got, conversationGot);
    EXPECT_TRUE(run.errors.contains(QLatin1String("not recording"))) << run.errors.toStdString();
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

// A child after fork() records nothing into its parent's trace; a second process given the same
// file while the first writes it leaves it alone.
TEST_F(TraceRecorderTest, OneProcessWritesATrace)
{
    ProbeRun run = runProbe({QStringLiteral("fork")}, {QStringLiteral("TAVREL_TRACE=") + tracePath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.got, QStringList{QStringLiteral("child 0")});
    std::vector<QJsonObject> lines = traceLines(tracePath());
    EXPECT_EQ(eventsOf(lines, "NIF_Init", "out").size(), 1u);
    EXPECT_EQ(eventsOf(lines, "NIF_NaviUseNet", "out").size(), 1u);
    EXPECT_TRUE(eventsOf(lines, "NIF_Reset", "out").empty());

    QProcess holder;
    startProbe(holder, {QStringLiteral("hold")}, {QStringLiteral("TAVREL_TRACE=") + tracePath()});
    ASSERT_TRUE(tavreltest::waitUntil([&] { return holder.canReadLine() || holder.state() == QProcess::NotRunning; },
                                      60000));
    ASSERT_EQ(holder.readLine().trimmed(), QByteArray("got holding"));
    run = runProbe({QStringLiteral("fork")}, {QStringLiteral("TAVREL_TRACE=") + tracePath()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains(QLatin1String("is being written by another process"))) << run.errors.toStdString();
    holder.closeWriteChannel();
    finishProbe(holder);
    lines = traceLines(tracePath());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(eventsOf(lines, "NIF_Init", "out").size(), 1u);
    EXPECT_TRUE(eventsOf(lines, "NIF_NaviUseNet", "out").empty());
    EXPECT_TRUE(lines.back().value(QLatin1String("end")).toBool());
}

} // namespace
