// Control base class of the HMI framework: every loadable control library derives its
// controller from it. The host calls createAppControl() once the controller exists.
#pragma once

#include <QObject>
#include <QQmlContext>
#include <QString>

class CAppControl : public QObject
{
    Q_OBJECT
public:
    explicit CAppControl(QObject *parent = nullptr);
    ~CAppControl() override;

    virtual void doAction(int action) = 0;
    virtual void startApp(void (*callback)(void *, int)) = 0;

    // Starts the control and publishes it to QML under `name`.
    void createAppControl(void *context, QString name, void (*callback)(void *, int))
    {
        startApp(callback);
        registerAppControl(context, name);
    }

    // `context` is the host's QQmlContext; a null context publishes nothing.
    void registerAppControl(void *context, QString name)
    {
        if (context)
            static_cast<QQmlContext *>(context)->setContextProperty(name, this);
    }
};
