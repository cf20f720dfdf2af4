/*
 * Pure arithmetic on rectangles for the main window's size and place, touching no window or screen
 * itself.
 */
#include "app/windowgeometry.h"

InitialWindowGeometry initialWindowSize(
    const QRect &available, int frameExtraWidth, int frameExtraHeight)
{
    const int w = available.width();
    const int h = available.height();
    // For 1920 x 1080 and frame extras 16 and 39: 1728 - 16 = 1712 by 972 - 39 = 933, not
    // maximized.
    return { QSize(int(0.9 * w - frameExtraWidth), int(0.9 * h - frameExtraHeight)), w <= 1024 };
}

QPoint centredFramePosition(const QRect &available, const QSize &frameSize)
{
    return QPoint(available.x() + int((available.width() - frameSize.width()) * 0.5),
        available.y() + int((available.height() - frameSize.height()) * 0.5));
}

bool savedPlaceUsable(const SavedWindowPlace &saved, const QList<ScreenArea> &screens)
{
    if (!saved.normalGeometry.isValid())
        return false;
    for (const ScreenArea &screen : screens) {
        // The first screen of that name decides.
        if (screen.name == saved.screenName)
            return screen.available.contains(saved.normalGeometry);
    }
    return false;
}
