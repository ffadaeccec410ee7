// Watches one pixel of the X screen for bench/startup.mjs: prints "ready RRGGBB" with
// its first colour, then "T RRGGBB" at each change, T being CLOCK_BOOTTIME in
// milliseconds (the clock a process's start time in /proc counts in). Looks every
// 2 ms until killed or after 30 s. Built with the project, never installed.
//
//   tallyfold-screen-probe X Y
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

double bootMs() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

unsigned long pixelAt(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return ~0ul;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return pixel;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: tallyfold-screen-probe X Y\n", stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fputs("tallyfold-screen-probe: cannot open the display\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const int x = std::atoi(argv[1]);
  const int y = std::atoi(argv[2]);
  unsigned long last = pixelAt(display, root, x, y);
  std::printf("ready %06lx\n", last);
  std::fflush(stdout);
  const double end = bootMs() + 30'000;
  const timespec pause{0, 2'000'000};
  while (bootMs() < end) {
    nanosleep(&pause, nullptr);
    const unsigned long pixel = pixelAt(display, root, x, y);
    if (pixel == last) continue;
    last = pixel;
    std::printf("%.1f %06lx\n", bootMs(), pixel);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
