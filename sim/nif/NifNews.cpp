// News group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

// ---- news ----

extern "C" int NIF_NEWS_GetNewsChannels(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_GetNewsChannels").request(reqID, context, callback);
}

// Logged as NIF_NEWS_RequestNews("news_guonei", 11, 2, <reqID>).
extern "C" int NIF_NEWS_RequestNews(int reqID, const char *channelKey, int len, int pageNum, void *context,
                                    NIF_JsonCB callback)
{
    return Call("NIF_NEWS_RequestNews").text(channelKey, len).arg(len).arg(pageNum).request(reqID, context, callback);
}

// ---- reading aloud: commands, logged with their identifier last; nothing answers them ----

// Logged as NIF_NEWS_PlayVoice("今天...", 300, <reqID>).
extern "C" int NIF_NEWS_PlayVoice(int reqID, const char *text, int len, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_PlayVoice").text(text, len).arg(len).request(reqID, context, callback);
}

extern "C" int NIF_NEWS_PauseVoice(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_PauseVoice").request(reqID, context, callback);
}

extern "C" int NIF_NEWS_ResumeVoice(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_ResumeVoice").request(reqID, context, callback);
}

extern "C" int NIF_NEWS_StopVoice(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_StopVoice").request(reqID, context, callback);
}

// ---- notification: fired by tests with nifsim::fire() ----

NIF_NOTIFY(NIF_NEWS_PlayFinishPlugIn, NIF_NEWS_PlayFinishNotifyCB)

// ---- image download ----

// Logged as NIF_NEWS_GetImage("http://host/pic/a1b2c3.jpg", 26, <reqID>).
extern "C" int NIF_NEWS_GetImage(int reqID, const char *url, int len, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_GetImage").text(url, len).arg(len).request(reqID, context, callback);
}
