#pragma once

#include <QIcon>
#include <QStyle>

// One of the style's stock icons, from the desktop's icon theme where the
// desktop names one, else the style's own.
QIcon stockIcon(QStyle::StandardPixmap which, const QStyle *style);
