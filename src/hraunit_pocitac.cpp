/*
 * Defines a TPlocha step that returns at once, changing nothing.
 */
#include "hraunit.h"

void TPlocha::Pocitac()
{
}
