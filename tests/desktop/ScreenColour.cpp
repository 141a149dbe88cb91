// Prints the colour of one point of the X screen as six hex digits, for the
// tests at a real X server to tell which screen a window shows:
//   screen-colour X Y
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    QGuiApplication app(argc, argv);
    const QImage point = app.primaryScreen()->grabWindow(0, std::atoi(argv[1]), std::atoi(argv[2]), 1, 1).toImage();
    if (point.isNull())
        return 1;
    std::printf("%06x\n", point.pixel(0, 0) & 0xFFFFFF);
    return 0;
}
