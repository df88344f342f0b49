// Screen manager of the HMI framework: knows which form (screen) is on display.
#pragma once

class CScreenManager
{
public:
    static CScreenManager *instance();
    // Id of the form on display; `bPrevious` asks for the form shown before it instead.
    int getCurrentFormId(bool bPrevious);

private:
    CScreenManager() = default;
};
