// Renders Korvel's pictures once, at build time: the title banner and the icons as PNG, so
// that start-up neither paints the banner nor loads the SVG plugin.
// Usage: korvel_art OUTPUT_FOLDER ICON_FOLDER

#include "banner.h"

#include "app/dialogs/look.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool renderIcon(const QString &svg, int size, const QString &png)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        return false;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.save(png);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: korvel_art OUTPUT_FOLDER ICON_FOLDER\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QDir icons(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "korvel_art: cannot make %s\n", argv[1]);
        return 1;
    }
    bool ok = titleBanner(look::windowColour).save(output.filePath(QStringLiteral("banner.png")));
    for (const int size : {16, 32, 48}) {
        for (const QString &name : {QStringLiteral("korvel"), QStringLiteral("korvel-window")}) {
            ok = ok
                 && renderIcon(icons.filePath(name + QLatin1String(".svg")), size,
                               output.filePath(QStringLiteral("%1-%2.png").arg(name).arg(size)));
        }
    }
    if (!ok) {
        std::fprintf(stderr, "korvel_art: a picture could not be made\n");
        return 1;
    }
    return 0;
}
