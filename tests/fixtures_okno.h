// What the window tests add to the pictures of fixtures.h: the window's state reset between
// tests.
#pragma once

#include "fixtures.h"

// The game state as the program starts with it, so that each test begins on a clean slate.
void VynulujStav();
