#pragma once

#include "coretestsupport.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

// Test entry of the programs that use widgets (the scene, items, editors,
// window): the locale is pinned as in VEMO_CORE_TEST_MAIN.
#define VEMO_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
