// News group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

// ---- image download ----

// Logged as NIF_NEWS_GetImage("http://host/pic/a1b2c3.jpg", 26, <reqID>).
extern "C" int NIF_NEWS_GetImage(int reqID, const char *url, int len, void *context, NIF_JsonCB callback)
{
    return Call("NIF_NEWS_GetImage").text(url, len).arg(len).request(reqID, context, callback);
}
