#include "WeatherLib_Tavrel.h"

WeatherLib_Tavrel::WeatherLib_Tavrel() = default;
WeatherLib_Tavrel::~WeatherLib_Tavrel() = default;
