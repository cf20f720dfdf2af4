#pragma once

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Test entry used by every test program: number texts depend on the default
// locale, so it is pinned here (en_US: decimal point '.', group separator ',')
// and never taken from the machine. Cases that need another locale set it
// themselves and restore it. The user's settings (the recent files) are
// never touched: every test program keeps its own in a temporary folder.
#define VEMO_TEST_MAIN(TestObject)                                              \
    int main(int argc, char *argv[])                                            \
    {                                                                           \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  \
        QTemporaryDir settingsDir;                                              \
        qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());           \
        for (QSettings::Format format : { QSettings::NativeFormat, QSettings::IniFormat }) \
            QSettings::setPath(format, QSettings::UserScope, settingsDir.path()); \
        QApplication app(argc, argv);                                           \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                \
        TestObject tc;                                                          \
        QTEST_SET_MAIN_SOURCE_PATH                                              \
        return QTest::qExec(&tc, argc, argv);                                   \
    }

// Restores the default locale when a test case has switched it.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale m_saved;
};
