#include "sady_kariet.h"

const std::vector<TSadaKariet>& SadyKariet()
{
    static const std::vector<TSadaKariet> sady{
// {strip, preview, name, SHA-256}, one line per row of obrazky/sady-kariet.txt.
#include "sady_kariet.inc"
    };
    return sady;
}
