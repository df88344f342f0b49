// WeatherLib_Tavrel: weather: detail, forecast and the city lists.
#pragma once

#include <QObject>

#include "FeatureSingleton.h"

class WeatherLib_Tavrel : public QObject, public FeatureSingleton<WeatherLib_Tavrel>
{
    Q_OBJECT
    friend class FeatureSingleton<WeatherLib_Tavrel>;

public:
    ~WeatherLib_Tavrel() override;

private:
    WeatherLib_Tavrel();
};
