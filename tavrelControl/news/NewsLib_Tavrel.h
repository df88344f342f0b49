// NewsLib_Tavrel: news channels, items and reading aloud.
#pragma once

#include <QObject>

#include "core/FeatureSingleton.h"

class NewsLib_Tavrel : public QObject, public FeatureSingleton<NewsLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<NewsLib_Tavrel>;

public:
    ~NewsLib_Tavrel() override;

private:
    NewsLib_Tavrel();
};
