// BaiduMusicLib_Tavrel: online music search and playback.
#pragma once

#include <QObject>

#include "core/FeatureSingleton.h"

class BaiduMusicLib_Tavrel : public QObject, public FeatureSingleton<BaiduMusicLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<BaiduMusicLib_Tavrel>;

public:
    ~BaiduMusicLib_Tavrel() override;

private:
    BaiduMusicLib_Tavrel();
};
