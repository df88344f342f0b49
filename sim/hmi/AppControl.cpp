/*
 * Out-of-line constructor and destructor; the parent goes straight to QObject.
 */
#include "hmi/AppControl.h"

CAppControl::CAppControl(QObject *parent) : QObject(parent) {}
CAppControl::~CAppControl() = default;
