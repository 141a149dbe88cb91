// Saves an X window as it is on the screen as a PNG and, given a colour,
// prints how many of its points are near that colour (text in it, smoothed
// at the edges, keeps the colour in the middle of its strokes):
//   window-shot FILE WINDOW_ID [RRGGBB]
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Near = 24; // per channel

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= Near && std::abs(qGreen(a) - qGreen(b)) <= Near
           && std::abs(qBlue(a) - qBlue(b)) <= Near;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && argc != 4)
        return 2;
    QGuiApplication app(argc, argv);
    const QImage shot = app.primaryScreen()->grabWindow(WId(std::strtoul(argv[2], nullptr, 10))).toImage();
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc == 4) {
        const QRgb colour = QRgb(std::strtoul(argv[3], nullptr, 16));
        long count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += near(shot.pixel(x, y), colour);
        std::printf("%ld\n", count);
    }
    return 0;
}
