#pragma once

#include <QProxyStyle>

// The desktop's style, except that the menu bar's overflow arrow is read as the PNG it is.
// QMenuBar asks for that icon as it is built, and the style's own icon has the image reader
// guess the format, which loads every image plugin (Qt SVG and libjpeg among them) before the
// window can show, for an arrow that Korvel's fixed-width menu bar never needs.
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
