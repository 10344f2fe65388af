#pragma once

#include <QColor>
#include <QPixmap>

// The main window's background, which the banner is drawn on.
inline const QColor windowColour(162, 211, 225);

// The 227 x 120 title picture: Korvel's name in large blue letters on the window's colour.
QPixmap titleBanner(const QColor &background);
