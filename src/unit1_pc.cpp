/*
 * Defines KrokPC and Timer1Timer with empty bodies: calling them changes nothing.
 */
#include "unit1.h"

void TForm1::KrokPC()
{
}

void TForm1::Timer1Timer()
{
}
