#pragma once

#include "coretestsupport.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Test entry of the programs that use widgets (the scene, items, editors,
// window): the locale is pinned as in VEMO_CORE_TEST_MAIN. The user's
// settings (the recent files) are never touched: every test program keeps
// its own in a temporary folder.
#define VEMO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        QTemporaryDir settingsDir;                                                                 \
        qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());                              \
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat })         \
            QSettings::setPath(format, QSettings::UserScope, settingsDir.path());                  \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Waits until the scene's calculation on its worker thread (the window's,
// SimulScene::beginCalculation) has been applied or dropped, the event loop
// running meanwhile; true when none runs any more.
template<class Scene> bool waitForCalculation(const Scene *scene, int timeoutMs = 120000)
{
    return QTest::qWaitFor([scene] { return !scene->calculationRunning(); }, timeoutMs);
}
