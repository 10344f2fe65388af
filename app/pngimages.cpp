#include "pngimages.h"

#include <QImageReader>

QPixmap pngPixmap(const QString &fileName)
{
    // A reader that may guess the format first asks every image plugin about the file, which
    // loads them all (Qt SVG and libjpeg among them) for pictures that are always PNG.
    QImageReader reader(fileName, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon pngIcon(const QString &name)
{
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addPixmap(pngPixmap(QStringLiteral(":/art/%1-%2.png").arg(name).arg(size)));
    }
    return icon;
}
