// Set 3's painters, shared between its files. Each draws in the face's 0..100
// coordinates (see renderFace), the creature above kBand and nothing in the
// band below, where prehistoric.cpp prints the name.
#pragma once

#include "common.h"
#include "tube.h"

namespace prehistoric_set {

constexpr double kBand = 80.5;   // top of the label band
constexpr double kGround = 77.0; // where feet stand

enum class Scene { Land, Sky, Sea, SeaFloor };

// --- scenery and small drawings (prehistoric_scene.cpp) ----------------------
void background(QPainter &p, Scene scene);
void eye(QPainter &p, double x, double y, double r = 2.0);
void line(QPainter &p, QColor c, double w, std::vector<QPointF> pts);
void teeth(QPainter &p, QPointF from, QPointF to, int n, double size, bool down = true);

// The outline colour of a piece, and a piece of that colour with its outline.
inline QColor ol(const QColor &c) { return c.darker(210); }
inline Piece piece(QColor c) { return Piece(c, ol(c)); }

// --- the creatures -----------------------------------------------------------
// prehistoric_hunters.cpp
void tyrannosaurus(QPainter &p);
void spinosaurus(QPainter &p);
void velociraptor(QPainter &p);
void dimetrodon(QPainter &p);
// prehistoric_plant_eaters.cpp
void brontosaurus(QPainter &p);
void stegosaurus(QPainter &p);
void triceratops(QPainter &p);
void ankylosaurus(QPainter &p);
void parasaurolophus(QPainter &p);
void pachycephalosaurus(QPainter &p);
void mammoth(QPainter &p);
// prehistoric_winged.cpp
void pterodactyl(QPainter &p);
void archaeopteryx(QPainter &p);
void dodo(QPainter &p);
// prehistoric_sea.cpp
void plesiosaurus(QPainter &p);
void ichthyosaurus(QPainter &p);
void trilobite(QPainter &p);
void ammonite(QPainter &p);

} // namespace prehistoric_set
