// Set 2's painters, shared between its files. Each draws in the face's 0..100
// coordinates (see renderFace); meadow.cpp puts the faces in the order of the
// names file.
#pragma once

#include "common.h"

namespace meadow_set {

inline const QColor kLeaf(70, 150, 60);

// --- scenery (meadow_scenery.cpp) ------------------------------------------
void sky(QPainter &p, QColor top, QColor bottom, double to = 100);
void meadow(QPainter &p, double horizon, QColor near = QColor(86, 170, 64),
            QColor far = QColor(150, 205, 100));
void hill(QPainter &p, double x0, double x1, double top, QColor c);
void sun(QPainter &p, QPointF c, double r, bool rays = true);
void cloud(QPainter &p, QPointF c, double s);
void grass(QPainter &p, quint32 seed, double y0, double y1, int n, QColor c = QColor(50, 125, 45));
void tinyFlowers(QPainter &p, quint32 seed, QRectF area, int n, std::vector<QColor> colours);
void stem(QPainter &p, QPointF base, QPointF top, double width, double bend = 0);
void leaf(QPainter &p, QPointF base, double angleDeg, double len, double width, QColor c = kLeaf);
void blossom(QPainter &p, QPointF c, double r, int n, QColor petal, QColor centre,
             double centreFrac = 0.3, double petalWidth = 0.32, double rot = 0);

// --- the faces ---------------------------------------------------------------
// meadow_horses.cpp
void whiteHorseFace(QPainter &p);
void brownHorseFace(QPainter &p);
void blackHorseFace(QPainter &p);
void horseHeadFace(QPainter &p);
// meadow_flowers.cpp
void sunflowerFace(QPainter &p);
void poppyFace(QPainter &p);
void tulipFace(QPainter &p);
void daisyFace(QPainter &p);
void cornflowerFace(QPainter &p);
void mushroomFace(QPainter &p);
void dandelionFace(QPainter &p);
// meadow_animals.cpp
void butterflyFace(QPainter &p);
void ladybirdFace(QPainter &p);
void beeFace(QPainter &p);
void snailFace(QPainter &p);
void rabbitFace(QPainter &p);
void dragonflyFace(QPainter &p);
// meadow_scenery.cpp
void rainbowFace(QPainter &p);

} // namespace meadow_set
