#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// First size and place of the main window, from the available geometry of
// its screen and the window frame's extra width and height.
struct InitialWindowGeometry {
    QSize clientSize;    // size passed to resize()
    bool maximized;      // shown maximized instead of normal
};

InitialWindowGeometry initialWindowSize(const QRect &available, int frameExtraWidth,
                                        int frameExtraHeight);
// Top-left corner of the frame that centres a frame of frameSize in available.
QPoint centredFramePosition(const QRect &available, const QSize &frameSize);

// Where the window stood when it was last closed: its screen, its normal
// (not maximized) client geometry and whether it was maximized.
struct SavedWindowPlace
{
    QString screenName;
    QRect normalGeometry;
    bool maximized = false;
};

// A screen as the window may be placed on it: its name and available area.
struct ScreenArea
{
    QString name;
    QRect available;
};

// Whether the saved place can be taken again: a screen of that name is
// present and the saved window lies wholly in its available area.
bool savedPlaceUsable(const SavedWindowPlace &saved, const QList<ScreenArea> &screens);
