#pragma once

#include <QIcon>
#include <QPixmap>

// A picture that is always a PNG, read without asking the image plugins.
QPixmap pngPixmap(const QString &fileName);

// An icon of the PNG sizes rendered at build time, by base name.
QIcon pngIcon(const QString &name);
