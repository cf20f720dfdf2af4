#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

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
