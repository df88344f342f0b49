// Singleton template of the HMI framework: one instance per type, made at the first call and
// never deleted.
#pragma once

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
