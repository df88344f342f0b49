// Weather group of the phone-link service stand-in.
#include "NIF.h"
#include "NifSimCore.h"

using nifsim::core::Call;

extern "C" int NIF_WEATHER_CancelRequest(int reqID)
{
    // The identifier is an ordinary argument here, so the observer finds it among the integers and
    // sees reqID as -1. The request stays open and can still be answered.
    return Call("NIF_WEATHER_CancelRequest").arg(reqID).done();
}

// Logged as NIF_WEATHER_RequestWeather("CN101070101", 11, <reqID>).
extern "C" int NIF_WEATHER_RequestWeather(int reqID, const char *cityCode, int len, void *context, NIF_JsonCB callback)
{
    return Call("NIF_WEATHER_RequestWeather").text(cityCode, len).arg(len).request(reqID, context, callback);
}

extern "C" int NIF_WEATHER_GetCurrentCity(int reqID, void *context, NIF_JsonCB callback)
{
    // With no other arguments the log line holds the identifier alone, e.g.
    // NIF_WEATHER_GetCurrentCity(7).
    return Call("NIF_WEATHER_GetCurrentCity").request(reqID, context, callback);
}

extern "C" int NIF_WEATHER_RequestSearchCitys(int reqID, const char *name, int len, void *context, NIF_JsonCB callback)
{
    // request() must end the chain: it logs the call.
    return Call("NIF_WEATHER_RequestSearchCitys").text(name, len).arg(len).request(reqID, context, callback);
}

extern "C" int NIF_WEATHER_RequestHotCitys(int reqID, void *context, NIF_JsonCB callback)
{
    return Call("NIF_WEATHER_RequestHotCitys").request(reqID, context, callback);
}
