#include "music/BaiduMusicLib_Tavrel.h"

BaiduMusicLib_Tavrel::BaiduMusicLib_Tavrel() = default;
BaiduMusicLib_Tavrel::~BaiduMusicLib_Tavrel() = default;
