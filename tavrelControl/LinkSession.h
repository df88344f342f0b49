// State of the link session with the phone, shared by the host messages and the link callbacks.
#pragma once

// The phone is connected.
extern bool bIsSSPLinkStatus;
