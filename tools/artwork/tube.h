// The tube modeller that draws the creatures of set 3 from a few control
// circles.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <vector>

// A creature's body piece is a chain of circles (x, y, radius) joined smoothly;
// the chain is interpolated with a Catmull-Rom spline so that a handful of
// control circles give an organic outline.
struct Node { double x, y, r; };

struct Piece {
    std::vector<QPainterPath> pieces;
    QColor fill;
    QColor outline;      // invalid colour: no outline
    double outlineWidth = 1.2;

    Piece(QColor f, QColor o = QColor()) : fill(f), outline(o) {}
    Piece &tube(const std::vector<Node> &nodes, int steps = 8);
    Piece &ellipse(double cx, double cy, double rx, double ry, double angleDeg = 0);
    Piece &polygon(const std::vector<QPointF> &pts);
    Piece &path(const QPainterPath &path);
    // Draws the outline of all pieces first, then their fill, so that the
    // pieces merge into one shape with one outline.
    void draw(QPainter &p) const;
};

