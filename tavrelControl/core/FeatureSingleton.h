// Singleton base of the feature libraries: a static instance() and destroyInstance() over a
// static m_instance.
#pragma once

template <typename T>
class FeatureSingleton
{
public:
    static T *instance()
    {
        if (!m_instance)
            m_instance = new T;
        return m_instance;
    }

    static void destroyInstance()
    {
        delete m_instance;
        m_instance = nullptr;
    }

protected:
    FeatureSingleton() = default;
    ~FeatureSingleton() = default;

    static inline T *m_instance = nullptr;
};
