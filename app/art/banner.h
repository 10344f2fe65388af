#pragma once

#include <QColor>
#include <QPixmap>

// The 227 x 120 title picture: Korvel's name in large blue letters on the window's colour.
QPixmap titleBanner(const QColor &background);
