#pragma once

// A worksheet on A4 paper: the student's sheet with a name line and empty
// places to fill in, and the solution with each of them filled, in blue.

#include <QByteArray>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
struct Worksheet;

// The PDF of the sheet, or of its solution; empty where it cannot be made.
QByteArray worksheetPdf(const Worksheet &sheet, bool solution);

// The heading, and the document's title: the solution says so.
QString worksheetTitle(const Worksheet &sheet, bool solution);
// A4 upright with room to hold the sheet by: the page a sheet is laid out for.
QPageLayout worksheetPage();
// The sheet, or its solution, on a device of pages: a PDF or a printer.
// False where it cannot be painted there.
bool paintWorksheet(QPagedPaintDevice &device, const Worksheet &sheet, bool solution);

// "…/Arbeitsblatt Lösung.pdf" for "…/Arbeitsblatt.pdf".
QString solutionFileName(const QString &sheetFile);

// Both files, written together or neither; the message of a failure,
// empty on success.
QString saveWorksheet(const Worksheet &sheet, const QString &sheetFile, const QString &solutionFile);
