/*
 * Keeps the window's screen, normal geometry, maximized flag and one dock layout per mode in the
 * user settings. Restoring applies the edit docks at once but parks the simulation layout in
 * m_pendingSimulDockState. The handler connected by watchWindowPlace applies it when
 * setWindowMode, its docks placed, emits windowModeChanged.
 */
#include "app/usersettings.h"
#include "app/vemo.h"
#include "app/windowgeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const char kScreenKey[] = "window/screen";
const char kGeometryKey[] = "window/geometry";
const char kMaximizedKey[] = "window/maximized";
// Indexed by window mode, so the order must match the values of EditMode and SimulMode.
const char *const kDockKeys[2] = { "window/editDocks", "window/simulDocks" };

} // namespace

void vemo::watchWindowPlace()
{
    // Simulation mode's docks take their remembered layout when the mode is
    // first entered, once its own placing has run.
    connect(this, &vemo::windowModeChanged, this, [this] {
        if (m_windowMode != SimulMode || m_pendingSimulDockState.isEmpty())
            return;
        restoreState(m_pendingSimulDockState, kDockStateVersion);
        // Used once: later entries into the mode must not undo what the user has rearranged since.
        m_pendingSimulDockState.clear();
    });
}

void vemo::saveWindowPlace()
{
    QSettings settings = userSettings();
    if (QScreen *shownOn = screen())
        settings.setValue(QLatin1String(kScreenKey), shownOn->name());
    settings.setValue(QLatin1String(kGeometryKey), normalGeometry());
    settings.setValue(QLatin1String(kMaximizedKey), isMaximized());
    // setWindowMode stores a layout only when its mode is left, so the current one is still
    // missing here.
    m_modeDockStates[m_windowMode] = saveState(kDockStateVersion);
    for (int mode : { EditMode, SimulMode }) {
        // A mode not shown in this session has no state; skipping it keeps the layout stored
        // earlier.
        if (!m_modeDockStates[mode].isEmpty())
            settings.setValue(QLatin1String(kDockKeys[mode]), m_modeDockStates[mode]);
    }
}

bool vemo::restoreWindowPlace(bool *maximized)
{
    QSettings settings = userSettings();
    // The docks of edit mode now, those of simulation mode when it comes.
    const QByteArray editDocks = settings.value(QLatin1String(kDockKeys[EditMode])).toByteArray();
    if (!editDocks.isEmpty() && m_windowMode == EditMode)
        restoreState(editDocks, kDockStateVersion);
    m_pendingSimulDockState = settings.value(QLatin1String(kDockKeys[SimulMode])).toByteArray();

    SavedWindowPlace saved;
    saved.screenName = settings.value(QLatin1String(kScreenKey)).toString();
    saved.normalGeometry = settings.value(QLatin1String(kGeometryKey)).toRect();
    saved.maximized = settings.value(QLatin1String(kMaximizedKey)).toBool();
    QList<ScreenArea> screens;
    QScreen *target = nullptr;
    for (QScreen *s : QGuiApplication::screens()) {
        screens.append({ s->name(), s->availableGeometry() });
        if (s->name() == saved.screenName)
            target = s;
    }
    // On false the docks are already restored, and *maximized is left untouched.
    if (!target || !savedPlaceUsable(saved, screens))
        return false;
    setGeometry(saved.normalGeometry);
    *maximized = saved.maximized;
    return true;
}
