// Entry points the HMI host looks up after loading the library.
#include "controller/TavrelControl.h"

#include "core/Export.h"

// The host's loader callback and its data, kept from the last CreateAppControl. Not exported.
void *loader_data = nullptr;
void (*loader_callback)(void *, int) = nullptr;

TAVREL_EXPORT void CreateAppControl(void *context, QString name, void (*callback)(void *, int), void *data)
{
    CTavrelControl *control = CMultileton<CTavrelControl>::instance();
    loader_data = data;
    loader_callback = callback;
    if (control)
        control->createAppControl(context, name, callback);
    if (loader_callback)
        loader_callback(loader_data, 1);
}

TAVREL_EXPORT void DestroyAppControl()
{
}
