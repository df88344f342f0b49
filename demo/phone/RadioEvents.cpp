// Steps of the online radio: the answer to a catalogue request whose file depends on more than
// one of its arguments (the albums of a tag page by page, the tracks of an album page by page).
//
// {"event": "radioAnswer", "call": "NIF_XM_GetAlbumsList", "key": ["{1}", "{#2}"],
//  "files": {"悬疑/1": "radio/albums-mystery-1.json", "*": "radio/albums-few.json"}}
//
// In the answer to a call, "key" lists the arguments that choose the file ("{1}" the second text
// argument, "{#2}" the third integer one); they are joined with "/" and looked up in "files",
// "*" for any other key. The file's text answers the newest request made through "call" while it
// still awaits its answer; the phone keeps what the tracks and stations it sent show, for its
// player (phone/RadioShown.h).
#include "phone/PhoneEvents.h"
#include "phone/RadioShown.h"

#include <algorithm>
#include <vector>

namespace {

using phone::Phone;
using phone::Step;

// The key of a radioAnswer step: its parts as texts, integers without a fraction.
QString keyOf(const QJsonArray &parts)
{
    QStringList texts;
    for (const QJsonValue &p : parts)
        texts << (p.isDouble() ? QString::number(qint64(p.toDouble())) : p.toString());
    return texts.join(QLatin1Char('/'));
}

void radioAnswer(Phone &phone, const Step &s)
{
    const std::string call = s.text("call").toStdString();
    const QString key = keyOf(s.list("key"));
    const QJsonObject files = s.value("files").toObject();
    const QString file = files.value(files.contains(key) ? key : QStringLiteral("*")).toString();
    if (file.isEmpty()) {
        phone.report(QStringLiteral("%1: no file for \"%2\" and no \"*\", left unanswered").arg(s.where, key));
        return;
    }
    // The step answers the newest request of its call (the head unit takes only the newest
    // request's answer); a request already answered, by the step of a request made right
    // after it, is not answered twice.
    const int reqID = nifsim::lastRequestId(call);
    const std::vector<int> pending = nifsim::pendingRequests();
    if (reqID < 0 || std::find(pending.begin(), pending.end(), reqID) == pending.end())
        return;
    const QByteArray text = phone.readDataFile(file, true);
    if (text.isEmpty())
        return;   // reported by the reading
    nifsim::answer(reqID, text.toStdString());
    radiophone::keepShown(phone, call, text);
}

const phone::EventKind kRadioEvents[] = {
    {"radioAnswer", {"call", "key", "files"}, &radioAnswer},
};
const phone::EventRegistrar kRegistrar(kRadioEvents);

} // namespace
