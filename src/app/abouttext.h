#pragma once

#include <QString>

// The program's version, as the project states it: what --version prints,
// the application's version and the About box's second line.
QString programVersion();
// The text of the About box; its second line names the version, its last
// line tells when this binary was built, with the date in the compiler's
// __DATE__ form ("Dec 20 2026", day padded with a blank) and the time in its
// __TIME__ form ("09:05:01").
QString aboutText(const QString &buildDate, const QString &buildTime);
// The same with the date and time of this build.
QString aboutText();
QString buildDate();
QString buildTime();
