/*
 * Defines Button2Click and Button3Click with empty bodies: calling them changes nothing.
 */
#include "unit1.h"

void TForm1::Button2Click()
{
}

void TForm1::Button3Click()
{
}
