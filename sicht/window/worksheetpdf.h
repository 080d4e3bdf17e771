#pragma once

// A worksheet on A4 paper: the student's sheet with a name line and empty
// places to fill in, and the solution with each of them filled, in blue.

#include <QByteArray>
#include <QString>

struct Worksheet;

// The PDF of the sheet, or of its solution; empty where it cannot be made.
QByteArray worksheetPdf(const Worksheet &sheet, bool solution);

// "…/Arbeitsblatt Lösung.pdf" for "…/Arbeitsblatt.pdf".
QString solutionFileName(const QString &sheetFile);

// Both files, written together or neither; the message of a failure,
// empty on success.
QString saveWorksheet(const Worksheet &sheet, const QString &sheetFile, const QString &solutionFile);
