// HiamlayanLib_Tavrel: online radio catalogue, playback and history.
#pragma once

#include <QObject>

#include "core/FeatureSingleton.h"

class HiamlayanLib_Tavrel : public QObject, public FeatureSingleton<HiamlayanLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<HiamlayanLib_Tavrel>;

public:
    ~HiamlayanLib_Tavrel() override;

private:
    HiamlayanLib_Tavrel();
};
