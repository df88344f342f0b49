// Online music group of the phone-link service stand-in. Requests and commands are logged with
// their identifier last; the notices are registrations that tests fire with nifsim::fire().
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;
using nifsim::core::registerNotify;

// Logged as NIF_Baidu_SearchMusicAsync("周杰伦", 9, 1, 20, <reqID>).
extern "C" int NIF_Baidu_SearchMusicAsync(int reqID, const char *keyword, int len, int page, int count,
                                          void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_SearchMusicAsync").text(keyword, len).arg(len).arg(page).arg(count)
        .request(reqID, context, callback);
}

extern "C" int NIF_Baidu_Status(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_Status").request(reqID, context, callback);
}

extern "C" int NIF_Baidu_RequestSongList(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_RequestSongList").request(reqID, context, callback);
}

// Logged as NIF_Baidu_PlayItem(2, "[{...}]", 812, <reqID>).
extern "C" int NIF_Baidu_PlayItem(int reqID, int index, const char *list, int len, void *context,
                                  NIF_JsonCB callback)
{
    return Call("NIF_Baidu_PlayItem").arg(index).text(list, len).arg(len).request(reqID, context, callback);
}

extern "C" int NIF_Baidu_StopMusic(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_StopMusic").request(reqID, context, callback);
}

extern "C" int NIF_Baidu_PausePlay(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_PausePlay").request(reqID, context, callback);
}

extern "C" int NIF_Baidu_ResumePlay(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_ResumePlay").request(reqID, context, callback);
}

extern "C" int NIF_Baidu_PlayNextImp(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_PlayNextImp").request(reqID, context, callback);
}

extern "C" int NIF_Baidu_PlayPreviousImp(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_PlayPreviousImp").request(reqID, context, callback);
}

// Logged as NIF_Baidu_Seek(115000, <reqID>).
extern "C" int NIF_Baidu_Seek(int reqID, int position, void *context, NIF_JsonCB callback)
{
    return Call("NIF_Baidu_Seek").arg(position).request(reqID, context, callback);
}

NIF_NOTIFY(NIF_Baidu_PositionPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_Baidu_OnPlaySuccessPlugIn, NIF_JsonCB)
NIF_NOTIFY(NIF_Baidu_OnPlayFailPlugIn, NIF_JsonCB)
