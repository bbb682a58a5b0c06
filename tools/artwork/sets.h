// The pictures the generator makes; each function returns finished images.
#pragma once

#include <QImage>
#include <vector>

// Set 1: black animal silhouettes on white; face 0 is the kangaroo.
std::vector<QImage> silhouetteFaces();
QImage silhouettePreview();

// Set 2: horses, flowers and meadow life in colour.
std::vector<QImage> meadowFaces();
QImage meadowPreview();

// Set 3: creatures of the past, each labelled with its Slovak name.
std::vector<QImage> prehistoricFaces();
QImage prehistoricPreview();

// The card back, 100 x 100.
QImage cardBack();
// The game's icon: a face-down and a face-up card, size x size, transparent.
QImage icon(int size);
