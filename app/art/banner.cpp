#include "banner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap titleBanner(const QColor &background)
{
    QPixmap banner(227, 120);
    banner.fill(background);

    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(46);
    font.setBold(true);
    font.setItalic(true);

    QPainterPath name;
    name.addText(18, 40, font, QStringLiteral("Korvel"));

    painter.translate(2, 2);
    painter.fillPath(name, QColor(60, 100, 150, 90));
    painter.translate(-2, -2);

    QLinearGradient blue(0, 4, 0, 44);
    blue.setColorAt(0, QColor(70, 130, 235));
    blue.setColorAt(1, QColor(10, 40, 170));
    painter.fillPath(name, blue);
    painter.setPen(QPen(QColor(5, 25, 110), 1));
    painter.drawPath(name);
    return banner;
}
