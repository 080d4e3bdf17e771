#pragma once

// What the window's files share: helpers for its sentences and labels, where
// own definitions begin in the list of examples, and the job computing them.

#include "sichtwindow.h"

#include "calltree.h"
#include "exact.h"
#include "interpreter.h"
#include "picturemodel.h"
#include "quote.h"

#include <QAccessible>
#include <QLabel>
#include <QString>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace windowshared {

inline QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

inline QString number(std::int64_t v)
{
    return qs(groupedValue(v));
}

// Typed text quoted in a sentence: plain, cut short, invisible characters
// written out.
inline QString quoted(const QString &text, std::size_t most = 40)
{
    return SichtWindow::tr("„%1“").arg(qs(quoteTyped(text.toStdString(), most)));
}

// A count in a sentence: "≈ 2,93 · 10^897.595.079 Aufrufe (eine Zahl mit
// 897.595.080 Stellen)" where only its size is known. The phrase holds the
// count as %1, with its noun where it has one.
inline QString callsPhrase(const Count &count, const QString &phrase = QStringLiteral("%1"))
{
    if (count.isExact() || count.isInfinite())
        return phrase.arg(qs(count.text()));
    return SichtWindow::tr("%1 (eine Zahl mit %2 Stellen)")
        .arg(phrase.arg(CallTree::shortCount(count)), qs(grouped(std::uint64_t(std::floor(count.log10())) + 1)));
}

// A label's own ink, ground and weight, or the window's: in its palette and
// font, since a style sheet would hold its font at the size it had then.
inline void mark(QLabel *label, std::optional<QRgb> ink, std::optional<QRgb> ground = std::nullopt, bool bold = false)
{
    QPalette own;
    if (ink)
        own.setColor(QPalette::WindowText, *ink);
    if (ground)
        own.setColor(QPalette::Window, *ground);
    label->setPalette(own);
    label->setAutoFillBackground(ground.has_value());
    QFont weight;
    if (bold)
        weight.setBold(true);
    label->setFont(weight);
}

// A text that changes, for the eye and the ear: a screen reader reads the
// caption with the text as the label's name and hears it change.
inline void showText(QLabel *label, const QString &caption, const QString &text)
{
    const QString name = text.isEmpty()            ? SichtWindow::tr("%1: –").arg(caption)
                         : text.startsWith(caption) ? text
                                                    : SichtWindow::tr("%1: %2").arg(caption, text);
    label->setText(text);
    if (label->accessibleName() == name)
        return;
    label->setAccessibleName(name);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The list of examples: the six, then own definitions, blank or from the
// examples' table.
constexpr int ownIndex = 7, firstOwnExample = 8;

inline Arithmetic arithmeticAt(int index)
{
    return index == 1 ? Arithmetic::Bits32 : index == 2 ? Arithmetic::Bits64 : Arithmetic::Exact;
}

} // namespace windowshared

// Own definitions computed in a thread of their own; the window watches the
// progress and may cancel. Shared, so a job outlives a window that stops
// waiting for it. The interpreter watches the progress only while it runs.
// An own definition's job: the text and the call as typed, read and
// computed off the GUI thread; what went wrong in reading, or the run.
// The most distinct calls a run may have for its output to be listed.
constexpr std::uint64_t mostOutputCalls = 1'000'000;

struct OwnJob {
    std::string text;
    std::string typed;
    Arithmetic arithmetic = Arithmetic::Exact;
    Notation notation = Notation::Board;
    // The calls the text itself makes (Python's module, Java's main).
    std::vector<std::string> prepared;
    Progress progress;
    std::optional<TextError> textError, callError;
    std::shared_ptr<Interpreter> interpreter; // once both are read
    CallRequest call;
    std::atomic<bool> outOfMemory{false};
    // Where the definitions draw or move discs, the picture is prepared in
    // the same thread after the run (a drawing's millions of strokes take a
    // moment), with the run it reads; the window takes both over.
    std::atomic<bool> preparing{false};
    std::unique_ptr<InterpretedRun> run;
    std::unique_ptr<PictureModel> picture;
};

