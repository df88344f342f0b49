// CALLib_Tavrel: navigation stores and list models.
#pragma once

#include <QObject>

#include "FeatureSingleton.h"

class CALLib_Tavrel : public QObject, public FeatureSingleton<CALLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<CALLib_Tavrel>;

public:
    ~CALLib_Tavrel() override;

private:
    CALLib_Tavrel();
};
