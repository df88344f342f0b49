// Helpers of the online music tests: song list answers as the phone writes them, and a fixture
// that drives the controller's music calls through the stand-in phone.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "ControllerTest.h"
#include "controller/TavrelControl.h"
#include "core/LinkSessionState.h"
#include "core/RequestIds.h"
#include "music/MusicCallbacks.h"
#include "NifSim.h"
#include "Q51tSim.h"
#include "TestSupport.h"

namespace musictest {

// Song `n` of the answers below: every field names its song, the title holds a space.
inline QJsonObject song(int n)
{
    const QString i = QString::number(n);
    return QJsonObject{{"id", "s" + i},
                       {"album", "album " + i},
                       {"artist", "artist " + i},
                       {"album_id", "a" + i},
                       {"artist_id", "p" + i},
                       {"picture_small", "http://img/small" + i + ".jpg"},
                       {"picture_large", "http://img/large" + i + ".jpg"},
                       {"cover", "http://img/cover" + i + ".jpg"},
                       {"title", "song " + i}};
}

// A song list answer with songs first .. first + count - 1, laid out as a phone does (indented,
// with line breaks), the songs after the result code.
inline std::string songList(int first, int count, int result = 0)
{
    QJsonArray songs;
    for (int n = first; n < first + count; ++n)
        songs.append(song(n));
    QJsonObject root{{"result", result}, {"count", count}, {"songs", songs}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// The titles of a list text the phone is sent, read as JSON: "" when it is no JSON array of
// objects.
inline QStringList titlesOf(const std::string &listText)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(listText), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return {QStringLiteral("<not a JSON array: %1>").arg(QString::fromStdString(listText))};
    QStringList titles;
    for (const QJsonValue &v : doc.array())
        titles << v.toObject().value("title").toString();
    return titles;
}

// "song<first>" .. : the titles of songs as they come back in a compact list text (no blanks).
inline QStringList compactTitles(int first, int count)
{
    QStringList titles;
    for (int n = first; n < first + count; ++n)
        titles << "song" + QString::number(n);
    return titles;
}

class MusicTest : public tavreltest::ControllerTest
{
protected:
    void SetUp() override
    {
        tavreltest::resetPhone();
        musicState = {};
        iCurrentPlayApp = 0;
        s_control->registerCallBack();
        tavreltest::processQueued();
    }

    // A search of page `page` answered with `json`.
    void search(int page, const std::string &json, const QString &keyword = QStringLiteral("song"))
    {
        if (page == 1)
            s_control->QML_NIF_Baidu_RequestSearchMusic(keyword, 1, 35);
        else
            s_control->QML_NIF_Baidu_RequestSearchMusicPage(page);
        answerLast("NIF_Baidu_SearchMusicAsync", json);
    }

    // Fires a JSON notice of the phone (a registration name) with `json` (null: no text).
    static void notice(const char *registration, const char *json, int reqID = 0, bool fromThread = false)
    {
        using Notice = void (*)(void *, int, char *, int);
        std::string text = json ? json : "";
        char *data = json ? &text[0] : nullptr;
        const int len = json ? static_cast<int>(text.size()) : 0;
        ASSERT_TRUE(fromThread ? nifsim::fireFromThread<Notice>(registration, nullptr, reqID, data, len)
                               : nifsim::fire<Notice>(registration, nullptr, reqID, data, len))
            << registration;
        tavreltest::processQueued();
    }

    // The list text of the last play request: its text argument.
    static std::string lastPlayedList()
    {
        const std::vector<std::string> plays = nifsim::callsTo("NIF_Baidu_PlayItem(");
        if (plays.empty())
            return "<no play request>";
        const std::string &line = plays.back();
        const std::size_t open = line.find('"'), close = line.rfind('"');
        return open == std::string::npos || close == open ? "<no text>" : line.substr(open + 1, close - open - 1);
    }
};

} // namespace musictest
