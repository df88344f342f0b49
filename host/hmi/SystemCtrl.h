// System control of the HMI framework.
#pragma once

#include "Multileton.h"

class CSystemCtrl : public CMultileton<CSystemCtrl>
{
public:
    // Switches the host's background picture.
    void setBackGroundType(int type);
};

// The framework's one system control, shared by the host and the modules it loads.
HMI_FRAMEWORK_INSTANCE(CSystemCtrl)
