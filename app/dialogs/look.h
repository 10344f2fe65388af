#pragma once

#include <QColor>
#include <QFont>

// The two windows are laid out in fixed pixels on fixed colours, whatever the desktop's theme.
namespace look {

inline const QColor windowColour(162, 211, 225);
inline const QColor textColour(0, 0, 0);
inline const QColor panelColour(149, 180, 210);
inline const QColor frameColour(60, 133, 187);
inline const QColor songBoxColour(85, 151, 223);
inline const QColor silver(192, 192, 192);
inline const QColor countdownTextColour(128, 128, 255);
inline const QColor armedColour(0, 255, 0);
inline const QColor disarmedColour(255, 0, 0);

inline const QColor dialogColour(35, 113, 190);
inline const QColor dialogEditColour(128, 180, 232);

// Liberation Sans is drawn to the metrics of the classic sans the layout was made for.
inline QFont windowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

} // namespace look
