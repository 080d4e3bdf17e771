#pragma once

#include <QString>

// The installed family that texts asked for in `family` are set in: the
// family itself where it is installed, else the one the system's font
// configuration puts in its place (Liberation Sans for Arial on Debian).
// Qt finds the same stand-in on its own, but only by sorting every installed
// font for the family, which on a desktop with a few thousand fonts is the
// dearest single step of a start-up. Naming the stand-in directly spares
// that; for characters the stand-in lacks, Qt's fallbacks stay as they were.
QString installedFamily(const QString &family);
