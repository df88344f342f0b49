#include "news/NewsLib_Tavrel.h"

NewsLib_Tavrel::NewsLib_Tavrel() = default;
NewsLib_Tavrel::~NewsLib_Tavrel() = default;
