#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

// Test entry of the headless core tests (tests/core/), which link the
// core library only: number texts depend on the default locale, so it is
// pinned here (en_US: decimal point '.', group separator ',') and never
// taken from the machine. Cases that need another locale set it themselves
// and restore it.
#define VEMO_CORE_TEST_MAIN(TestObject)                                                            \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        QCoreApplication app(argc, argv);                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// Restores the default locale when a test case has switched it.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &locale)
        : m_saved(QLocale())
    {
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(m_saved); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    QLocale m_saved;
};
