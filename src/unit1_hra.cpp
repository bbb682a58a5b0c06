#include "unit1.h"

void TForm1::Button1Click()
{
}

void TForm1::Image4MouseDown(Qt::MouseButton, Qt::MouseButtons, int, int)
{
}

void TForm1::Image4MouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
}
