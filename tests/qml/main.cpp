// Qt Quick tests of the simulated head unit's screens, against the control library loaded as
// the HMI host loads it and the scripted phone playing the data of demo/data.
//
// Environment: TAVREL_CONTROL_LIBRARY (the library to load), TAVREL_ROOT (the head unit's
// files), TAVREL_PHONE_DATA (the phone's data folder; demo/data when unset),
// TAVREL_STORED_FILES_RECORD and TAVREL_STORED_FILES_RECORDED (StoredFilesCheck.h).
// The run fails when Qt or its QML engine printed any warning, even if every test passed.
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <atomic>
#include <cstdio>
#include <memory>

#include "ControlLoader.h"
#include "HeadUnit.h"
#include "HeadUnitPicture.h"
#include "ScriptedPhone.h"
#include "StoredFilesCheck.h"

namespace {

std::atomic<int> g_warnings{0};
QtMessageHandler g_previous = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        ++g_warnings;
        std::fprintf(stderr, "[qt] warning: %s\n", message.toUtf8().constData());
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QQmlContext *context = engine->rootContext();
        if (!m_control) {
            const QDir root(qEnvironmentVariable("TAVREL_ROOT"));
            root.mkpath(QStringLiteral("tmp"));
            root.mkpath(QStringLiteral("var/cache"));
            m_headUnit = std::make_unique<HeadUnit>();
            QString data = qEnvironmentVariable("TAVREL_PHONE_DATA");
            if (data.isEmpty())
                data = QStringLiteral(TAVREL_DEMO_DATA);
            m_phone = std::make_unique<ScriptedPhone>(data);
            context->setContextProperty(QStringLiteral("headUnit"), m_headUnit.get());
            const LoadedControl loaded = loadControl(qgetenv("TAVREL_CONTROL_LIBRARY"), context,
                                                     QStringLiteral("tavrelControl"));
            if (!loaded.control)
                qFatal("%s", qPrintable(loaded.error));
            m_control = loaded.control;
            m_storedFiles = std::make_unique<StoredFilesCheck>(m_control);
            // The screens are tested in English, as the tour runs by default.
            m_headUnit->sendLanguage(0);
            m_phone->start();
        }
        // Every test file has an engine of its own; they share the one controller and phone.
        context->setContextProperty(QStringLiteral("tavrelControl"), m_control);
        context->setContextProperty(QStringLiteral("headUnit"), m_headUnit.get());
        context->setContextProperty(QStringLiteral("phone"), m_phone.get());
        context->setContextProperty(QStringLiteral("storedFiles"), m_storedFiles.get());
    }

    // What the stored files read back as the run ends, for the next run's check.
    bool recordStoredFiles()
    {
        const QString file = qEnvironmentVariable("TAVREL_STORED_FILES_RECORD");
        if (file.isEmpty() || !m_storedFiles)
            return true;
        if (m_storedFiles->record(file))
            return true;
        std::fprintf(stderr, "FAIL: could not record the stored files into %s\n", qPrintable(file));
        return false;
    }

private:
    QObject *m_control = nullptr;
    std::unique_ptr<HeadUnit> m_headUnit;
    std::unique_ptr<ScriptedPhone> m_phone;
    std::unique_ptr<StoredFilesCheck> m_storedFiles;
};

int main(int argc, char **argv)
{
    g_previous = qInstallMessageHandler(countWarnings);
    QGuiApplication app(argc, argv);
    Setup setup;
    HeadUnitPicture::registerType();
    const int failed = quick_test_main_with_setup(argc, argv, "tavrel_screens", TAVREL_QML_TESTS, &setup);
    const bool recorded = setup.recordStoredFiles();
    if (g_warnings.load() > 0)
        std::fprintf(stderr, "FAIL: Qt printed %d warnings\n", g_warnings.load());
    return failed != 0 || !recorded || g_warnings.load() > 0 ? 1 : 0;
}

#include "main.moc"
