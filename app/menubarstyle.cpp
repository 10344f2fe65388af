#include "menubarstyle.h"

#include "pngimages.h"

#include <QGuiApplication>
#include <QStyleOption>

QIcon MenuBarStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The base style's rule: the option's direction, or the application's without one.
    const bool rightToLeft =
        option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    const QString pattern = rightToLeft
                                ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                                 "toolbar-ext-h-rtl-%1.png")
                                : QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                                 "toolbar-ext-h-%1.png");
    QIcon icon;
    for (const int width : {8, 16, 32}) {
        icon.addPixmap(pngPixmap(pattern.arg(width)));
    }
    return icon;
}
