#pragma once

// Saving what a view draws, as a picture or as a document to print, and the
// text of a view as a plain file. Every file is written whole or not at all.

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPainter;

// What a view draws into a painter, for an area of the given logical size.
using Painting = std::function<void(QPainter &, QSizeF)>;

enum class ExportFormat { Png, Svg, Pdf, Text };

// The format a file name asks for by its suffix (png, svg, pdf, txt, in any
// case); none for others.
std::optional<ExportFormat> formatOf(const QString &fileName);

// PNG at twice the pixels on white, so it prints sharp; SVG at the logical
// size; PDF as one A4 page with the title on top and the picture fitted below.
// Returns an empty string on success, else a German message naming the file.
QString exportPicture(const Painting &paint, QSizeF size, ExportFormat format, const QString &fileName,
                      const QString &title);

// UTF-8, each line ended by "\n". Same messages as exportPicture.
QString exportText(const QStringList &lines, const QString &fileName);
