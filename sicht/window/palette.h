#pragma once

// Every colour the viewer draws with, in one place, and which ink meets
// which ground: a test holds each pair to a contrast of at least 4.5 : 1,
// so the texts and the colour codes still read on a washed-out projector.
// A box's kind shows in its stroke as well as in its pale fill.

#include <QPalette>
#include <QRgb>

namespace colours {

// The window's grounds and inks.
constexpr QRgb paper = qRgb(0xFF, 0xFF, 0xFF), window = qRgb(0xEF, 0xEF, 0xEF), ink = qRgb(0x10, 0x10, 0x10),
               hint = qRgb(0x5F, 0x5F, 0x5F), highlight = qRgb(0x1D, 0x5F, 0x9E);

// The tree: each kind of box a fill and a stroke of its own hue.
constexpr QRgb openFill = paper, openStroke = qRgb(0x55, 0x55, 0x55);
constexpr QRgb faint = qRgb(0x6B, 0x6B, 0x6B); // calls not begun: dashed, and their text
constexpr QRgb doneFill = qRgb(0xE3, 0xF2, 0xE3), doneStroke = qRgb(0x2E, 0x6B, 0x2E);
constexpr QRgb baseFill = qRgb(0xDB, 0xEA, 0xFE), baseStroke = qRgb(0x1F, 0x4E, 0x9A);
constexpr QRgb rememberedFill = qRgb(0xEC, 0xE0, 0xFA), rememberedStroke = qRgb(0x6A, 0x3D, 0x9A);
constexpr QRgb wrappedFill = qRgb(0xFD, 0xDD, 0xDD), alarm = qRgb(0xB0, 0x00, 0x00);
constexpr QRgb current = qRgb(0xFF, 0xF0, 0xA8), way = qRgb(0x8A, 0x4F, 0x00); // the current call and the way to it
constexpr QRgb failedFill = qRgb(0xF8, 0xB4, 0xB4), failedStroke = qRgb(0x8B, 0x00, 0x00);
constexpr QRgb foldFill = qRgb(0xEE, 0xEE, 0xEE), line = qRgb(0x66, 0x66, 0x66);

// The side panels: the banner, a guess's verdict, the definition's asides.
constexpr QRgb bannerGround = qRgb(0xFF, 0xF4, 0xC2), bannerInk = qRgb(0x33, 0x33, 0x22);
constexpr QRgb alarmGround = qRgb(0xF9, 0xD0, 0xD0), alarmBannerInk = qRgb(0x66, 0x00, 0x00);
constexpr QRgb right = qRgb(0x00, 0x60, 0x00), wrong = qRgb(0xA0, 0x00, 0x00);

// Lists of numbers as bars: a call's lists, and the one it returns.
constexpr QRgb bar = qRgb(0x1F, 0x4E, 0x9A), barResult = qRgb(0x2E, 0x6B, 0x2E);

// The editor: the notation's words and numbers; comments in the hint's grey.
constexpr QRgb keyword = qRgb(0x1F, 0x4E, 0x9A), numberInk = qRgb(0x8A, 0x4F, 0x00);
// Worksheets: the solution's answers, boxes given to the student.
constexpr QRgb solution = qRgb(0x1F, 0x4E, 0x9A), given = foldFill;

struct Pair {
    const char *what;
    QRgb fore, ground;
};

// Each colour beside every ground it is drawn on.
constexpr Pair pairs[] = {
    {"Text im Fenster", ink, window},
    {"Text in Feldern und im Baum", ink, paper},
    {"Platzhalter und Aufforderung", hint, paper},
    {"Definition: Art des Falls", hint, window},
    {"Definition: Art des gewählten Falls", hint, current},
    {"Auswahl", paper, highlight},
    {"Fokusrahmen des Baums", highlight, paper},
    {"offener Aufruf: Rand", openStroke, paper},
    {"noch nicht begonnen: Rand und Text", faint, paper},
    {"zurückgekehrt: Rand", doneStroke, paper},
    {"zurückgekehrt: Rand an der Füllung", doneStroke, doneFill},
    {"zurückgekehrt: Text", ink, doneFill},
    {"Basisfall: Rand", baseStroke, paper},
    {"Basisfall: Rand an der Füllung", baseStroke, baseFill},
    {"Basisfall: Text", ink, baseFill},
    {"aus der Tabelle: Rand", rememberedStroke, paper},
    {"aus der Tabelle: Rand an der Füllung", rememberedStroke, rememberedFill},
    {"aus der Tabelle: Text", ink, rememberedFill},
    {"übergelaufen: Rand und Text", alarm, wrappedFill},
    {"übergelaufen: Rand", alarm, paper},
    {"aktueller Aufruf und Weg dorthin", way, paper},
    {"aktueller Aufruf: Rand an der Füllung", way, current},
    {"aktueller Aufruf: Text", ink, current},
    {"Abbruch: Rand", failedStroke, paper},
    {"Abbruch: Rand an der Füllung", failedStroke, failedFill},
    {"Abbruch: Text", ink, failedFill},
    {"Verbindungslinien", line, paper},
    {"Falte und Stufen: Text", ink, foldFill},
    {"Falte: Rand", line, foldFill},
    {"Hinweis", bannerInk, bannerGround},
    {"Warnung", alarmBannerInk, alarmGround},
    {"Urteil: richtig", right, window},
    {"Urteil: falsch, Überlauf im Schritt", wrong, window},
    {"Stapel: aktueller Aufruf", ink, current},
    {"Balken: Liste eines Aufrufs", bar, paper},
    {"Balken: Ergebnis", barResult, paper},
    {"Editor: Schlüsselwort", keyword, paper},
    {"Editor: Zahl", numberInk, paper},
    {"Editor: Fehlerstelle", ink, alarmGround},
    {"Arbeitsblatt: Lösung", solution, paper},
    {"Arbeitsblatt: vorgegebenes Kästchen", ink, given},
    {"Arbeitsblatt: Fußzeile und Hinweise", hint, paper},
};

// The window's own roles, where the style's may read too faintly; disabled
// texts keep the style's grey.
inline void applyTo(QPalette &palette)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Base, paper);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::ButtonText, ink);
        palette.setColor(group, QPalette::PlaceholderText, hint);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, paper);
        palette.setColor(group, QPalette::ToolTipText, ink);
    }
}

} // namespace colours
