#include "window/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace {

// A scaled window gives up a few pixels of each way's room, so that the
// rounding of its scaled size and place to whole pixels cannot push its
// edge out.
constexpr int RoundingRoom = 3;
constexpr double SmallestScale = 0.1;

// The nearest start of a span of `length` inside [first, first + room),
// from `start`; a span longer than the room starts at its first pixel.
int nearestStart(int start, int length, int first, int room)
{
    return std::max(first, std::min(start, first + room - length));
}

} // namespace

ScreenFit fitOnScreen(QPoint position, QSize clientSize, QMargins frame, QRect available)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    ScreenFit fit;
    const bool fits = clientSize.width() + frameWidth <= available.width()
                      && clientSize.height() + frameHeight <= available.height();
    if (!fits)
        fit.scale = std::clamp(std::min(double(available.width() - frameWidth - RoundingRoom) / clientSize.width(),
                                        double(available.height() - frameHeight - RoundingRoom) / clientSize.height()),
                               SmallestScale, 1.0);
    const int width = int(std::ceil(clientSize.width() * fit.scale)) + frameWidth;
    const int height = int(std::ceil(clientSize.height() * fit.scale)) + frameHeight;
    fit.position = {nearestStart(position.x(), width, available.left(), available.width()),
                    nearestStart(position.y(), height, available.top(), available.height())};
    return fit;
}
