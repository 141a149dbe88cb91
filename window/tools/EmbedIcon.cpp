// Build tool: writes a rendered icon as a C++ header of raw ARGB32 pixels,
// so that the program shows its icon without decoding an image file.
//   embed-icon ICON.png OUTPUT.h
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QImage icon = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    FILE *out = std::fopen(argv[2], "w");
    if (icon.isNull() || !out)
        return 1;
    std::fprintf(out, "#pragma once\n// Generated from %s.\n#include <cstdint>\n\n",
                 qPrintable(QFileInfo(QString::fromLocal8Bit(argv[1])).fileName()));
    std::fprintf(out, "inline constexpr int AppIconSize = %d;\n", icon.width());
    std::fprintf(out, "alignas(4) inline constexpr std::uint8_t AppIconPixels[] = {");
    const auto *bytes = icon.constBits();
    for (qsizetype i = 0; i < icon.sizeInBytes(); ++i)
        std::fprintf(out, "%s0x%02x,", i % 16 ? " " : "\n    ", bytes[i]);
    std::fprintf(out, "\n};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
