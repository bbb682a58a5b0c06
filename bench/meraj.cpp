// The stopwatch of the start-up benchmark. Starts a program on the current X display and
// watches the screen from outside:
//   - first frame: from the launch until the window's pixels reach the picture they then keep
//     (the last change before 1.5 s of stillness). The X server's DAMAGE extension reports each
//     drawing on the screen as it happens, so the stopwatch sleeps until then and takes no CPU
//     from the program it measures;
//   - peak resident memory (VmHWM) once the window is still;
//   - CPU time used over 5 s of idling after that;
//   - with --klik: "Nová hra" is clicked, then a card is pressed, and the time from the press
//     until the card's cell changes on the screen.
// With --snimok only the first frame and the memory are taken, and the program is ended at once.
// Prints one line of key=value pairs. Usage: meraj [--klik | --snimok] program [args...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// From X11/extensions/XTest.h (libxtst-dev), whose library is always present.
extern "C" int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);
extern "C" int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
// From X11/extensions/Xdamage.h (libxdamage-dev), likewise.
extern "C" Bool XDamageQueryExtension(Display*, int* zakladUdalosti, int* zakladChyb);
extern "C" XID XDamageCreate(Display*, Drawable, int uroven);
constexpr int kXDamageReportRawRectangles = 0;
constexpr int kXDamageNotify = 0;

namespace {
using Hodiny = std::chrono::steady_clock;

double Ms(Hodiny::time_point od, Hodiny::time_point po)
{
    return std::chrono::duration<double, std::milli>(po - od).count();
}

struct Obdlznik {
    int x = 0, y = 0, w = 0, h = 0;
};

std::optional<Window> NajdiOkno(Display* d, Window w, const char* meno)
{
    char* nazov = nullptr;
    if (XFetchName(d, w, &nazov) && nazov) {
        const bool zhoda = std::strcmp(nazov, meno) == 0;
        XFree(nazov);
        if (zhoda)
            return w;
    }
    Window koren = 0, rodic = 0, *deti = nullptr;
    unsigned int pocet = 0;
    std::optional<Window> najdene;
    if (XQueryTree(d, w, &koren, &rodic, &deti, &pocet)) {
        for (unsigned int i = 0; i < pocet && !najdene; ++i)
            najdene = NajdiOkno(d, deti[i], meno);
        XFree(deti);
    }
    return najdene;
}

std::optional<Obdlznik> Poloha(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable)
        return std::nullopt;
    Window dieta = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &dieta);
    return Obdlznik{x, y, a.width, a.height};
}

// A fingerprint of what the screen shows in a rectangle.
size_t Odtlacok(Display* d, const Obdlznik& r)
{
    XImage* obraz = XGetImage(d, DefaultRootWindow(d), r.x, r.y, r.w, r.h, AllPlanes, ZPixmap);
    if (!obraz)
        return 0;
    const size_t h = std::hash<std::string_view>{}(
        std::string_view(obraz->data, static_cast<size_t>(obraz->bytes_per_line) * obraz->height));
    XDestroyImage(obraz);
    return h;
}

// The time of the last drawing anywhere on the screen, once none has come for `ticho` ms. The
// screen holds nothing else that draws, so every drawing is the measured program's.
double CasPoslednejKresby(Display* d, int damageNotify, Hodiny::time_point od, double ticho, double limit)
{
    std::optional<Hodiny::time_point> posledna;
    for (;;) {
        while (XPending(d)) {
            XEvent udalost;
            XNextEvent(d, &udalost);
            if (udalost.type == damageNotify)
                posledna = Hodiny::now();
        }
        const auto teraz = Hodiny::now();
        if (Ms(od, teraz) > limit)
            return -1;
        if (posledna && Ms(*posledna, teraz) > ticho)
            return Ms(od, *posledna);
        pollfd spojenie{ConnectionNumber(d), POLLIN, 0};
        poll(&spojenie, 1, 20);
    }
}

long Pamat(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string riadok; std::getline(f, riadok);)
        if (riadok.rfind("VmHWM:", 0) == 0)
            return std::stol(riadok.substr(6));
    return -1;
}

double CasCpu(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), {});
    // fields after the command's closing parenthesis; utime and stime are the 12th and 13th
    std::istringstream polia(s.substr(s.rfind(')') + 2));
    std::string pole;
    long utime = 0, stime = 0;
    for (int i = 1; i <= 13 && polia >> pole; ++i) {
        if (i == 12)
            utime = std::stol(pole);
        if (i == 13)
            stime = std::stol(pole);
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void Klik(Display* d, int x, int y, bool dole)
{
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(d, 1, dole ? True : False, CurrentTime);
    XSync(d, False);
}

// "Nová hra", then a press on the second card of the top row: the time until its cell shows
// something else. The layout places both at fixed points of the window.
double CasOtocenia(Display* d, const Obdlznik& okno)
{
    Klik(d, okno.x + 1005, okno.y + 568, true);
    Klik(d, okno.x + 1005, okno.y + 568, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Obdlznik bunka{okno.x + 93 + 4, okno.y + 1 + 4, 92, 92};
    const size_t pred = Odtlacok(d, bunka);
    XTestFakeMotionEvent(d, -1, bunka.x + 46, bunka.y + 46, CurrentTime);
    XSync(d, False);
    const auto stlacenie = Hodiny::now();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    double cas = -1;
    while (Ms(stlacenie, Hodiny::now()) < 2000) {
        if (Odtlacok(d, bunka) != pred) {
            cas = Ms(stlacenie, Hodiny::now());
            break;
        }
    }
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    return cas;
}
} // namespace

int main(int argc, char* argv[])
{
    int prvy = 1;
    const bool klik = argc > prvy && std::strcmp(argv[prvy], "--klik") == 0;
    const bool lenSnimok = argc > prvy && std::strcmp(argv[prvy], "--snimok") == 0;
    if (klik || lenSnimok)
        ++prvy;
    if (prvy >= argc) {
        std::fprintf(stderr, "usage: meraj [--klik | --snimok] program [args...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "meraj: no X display\n");
        return 2;
    }
    int damage = 0, chyby = 0;
    if (!XDamageQueryExtension(d, &damage, &chyby)) {
        std::fprintf(stderr, "meraj: the X server has no DAMAGE extension\n");
        return 2;
    }
    XDamageCreate(d, DefaultRootWindow(d), kXDamageReportRawRectangles);
    XSync(d, False);
    const auto start = Hodiny::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[prvy], argv + prvy);
        _exit(127);
    }
    std::optional<Window> okno;
    auto kde = [&]() -> std::optional<Obdlznik> {
        if (!okno)
            okno = NajdiOkno(d, DefaultRootWindow(d), "Form1");
        return okno ? Poloha(d, *okno) : std::nullopt;
    };
    const double snimok = CasPoslednejKresby(d, damage + kXDamageNotify, start, 1500, 20000);
    const long pamat = Pamat(pid);
    double cpu = -1;
    if (!lenSnimok) {
        const double cpu0 = CasCpu(pid);
        std::this_thread::sleep_for(std::chrono::seconds(5));
        cpu = CasCpu(pid) - cpu0;
    }
    double otocenie = -1;
    if (klik && kde())
        otocenie = CasOtocenia(d, *kde());
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    std::printf("snimok_ms=%.1f pamat_kb=%ld cpu_necinny_ms=%.0f otocenie_ms=%.1f\n", snimok,
                pamat, cpu, otocenie);
    XCloseDisplay(d);
    return snimok < 0 ? 1 : 0;
}
