#include "radio/HimalayanLib_Tavrel.h"

HiamlayanLib_Tavrel::HiamlayanLib_Tavrel() = default;
HiamlayanLib_Tavrel::~HiamlayanLib_Tavrel() = default;
