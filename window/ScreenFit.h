#pragma once
// Where the window goes on a screen too small for its layout: the place the
// layout gives it when the whole window, frame and all, fits in the part of
// the screen that windows may take (the taskbar's part left out); else the
// nearest place where it fits; and where even the window cannot fit, its
// contents drawn smaller, all alike, until it does.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

struct ScreenFit
{
    QPoint position;  // the frame's top left
    double scale = 1; // of everything inside the frame, at most 1
    bool operator==(const ScreenFit &) const = default;
};

// All in one unit, the screen's pixels as the window's unscaled contents
// count them: `position` is the frame's top left, `clientSize` what lies
// inside the frame, `frame` the frame's width on each side and `available`
// the screen's free part. The frame is not scaled; the client area is.
ScreenFit fitOnScreen(QPoint position, QSize clientSize, QMargins frame, QRect available);
