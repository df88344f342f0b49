#include "ALLib_Tavrel.h"

CALLib_Tavrel::CALLib_Tavrel() = default;
CALLib_Tavrel::~CALLib_Tavrel() = default;
