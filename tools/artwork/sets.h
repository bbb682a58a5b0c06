// The pictures the generator makes; each function returns finished images.
#pragma once

#include <QImage>
#include <vector>

// Each picture is drawn at `scale` times its standard size (1 or 2), always
// from the same shapes and glyphs, so the double-size pictures are as sharp as
// the screen that shows them.

// Set 1: black animal silhouettes on white; face 0 is the kangaroo.
std::vector<QImage> silhouetteFaces(int scale);
QImage silhouettePreview(int scale);

// Set 2: horses, flowers and meadow life in colour.
std::vector<QImage> meadowFaces(int scale);
QImage meadowPreview(int scale);

// Set 3: creatures of the past, each labelled with its Slovak name.
std::vector<QImage> prehistoricFaces(int scale);
QImage prehistoricPreview(int scale);

// The card back, 100 x 100 at scale 1.
QImage cardBack(int scale);
// The game's icon: a face-down and a face-up card, size x size, transparent.
QImage icon(int size);
