// The part of a line of text that can reach a stretch of the canvas, and where its ink can lie.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace plovix {

// A piece of a line, to be drawn `x` pixels to the right of where the line starts.
struct TextPiece {
    QString text;
    double x = 0;
};

// The pieces of `line`, drawn as one line in `font` on `device`, whose ink can reach the pixels
// `from` to `to` along the line (counted from where it starts); drawn there, they show what the
// whole line shows. Qt measures a line in 26.6 fixed point, which ends at 2^25 pixels: a long
// line is measured a few grapheme clusters at a time, cut at a cluster beyond `to` (one with
// right-to-left letters only where Qt's measure would end) and drawn in one piece from its start,
// or, when its part before `from` is too long for Qt, cut there too and drawn anew after each tab.
std::vector<TextPiece> piecesReaching(const QString& line, const QFont& font, const QPaintDevice* device,
                                      double from, double to);

// The pixels that `text` drawn in `font` on `device` with the start of its baseline at `origin`
// can ink; nullopt when they are not known.
std::optional<QRect> inkBounds(const QString& text, const QFont& font, const QPaintDevice* device,
                               QPointF origin);

} // namespace plovix
