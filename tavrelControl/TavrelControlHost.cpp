// Host interaction messages.
#include "TavrelControl.h"

void CTavrelControl::registeInteractionMsgAndCallBack() {}
void CTavrelControl::sendHomeAppList() {}
void CTavrelControl::sendLocalLinkVersion() {}
