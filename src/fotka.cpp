// The decoder of a player's photos, one process a photo, started by the game under hard limits
// (src/sady/vlastna_sada_dekoder.h): the photo on standard input, the answer on standard output.
#include "vlastna_sada_dekoder.h"

#include <unistd.h>

int main()
{
    return vlastna::DekodujDoVystupu(STDIN_FILENO, STDOUT_FILENO);
}
