// Singleton template of the HMI framework: one instance per type, made at the first call and
// never deleted.
//
// The single instance of a framework class belongs to the framework library: its header
// declares the specialisation of instance() with HMI_FRAMEWORK_INSTANCE, the library defines it,
// and the host and every module it loads share that one object. A class of a module's own (the
// control object) keeps the template's instance, inside that module.
#pragma once

#define HMI_FRAMEWORK_INSTANCE(T) \
    template <>                   \
    __attribute__((visibility("default"))) T *CMultileton<T>::instance();

template <typename T>
class CMultileton
{
public:
    static T *instance()
    {
        if (!s_instance)
            s_instance = new T;
        return s_instance;
    }

protected:
    CMultileton() = default;
    ~CMultileton() = default;

private:
    static inline T *s_instance = nullptr;
};
