// frametool: helpers for the end-to-end picture tests.
//
//   frametool compare A.png B.png TOLERANCE MAX_FRACTION
//       exit 0 when the images have the same size and at most MAX_FRACTION
//       of their pixels differ by more than TOLERANCE in a colour channel;
//       1 otherwise (with the numbers on standard error)
//   frametool size FILE.png             prints "WIDTHxHEIGHT"
//   frametool pixel FILE.png X Y        prints "R G B" (X, Y from the top-left)
//   frametool grab NAME OUT.png [TIMEOUT [SETTLE]]
//       waits up to TIMEOUT seconds (10) for a shown X window titled NAME on
//       $DISPLAY, then SETTLE seconds more (1), and writes its contents
//   frametool resize NAME WIDTH HEIGHT  asks the window titled NAME for a new size
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/render/Texture.h"

using engine::Color32;

namespace {

bool Load(const char* path, engine::image::Decoded& out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    if (!engine::image::Decode(bytes, out, error)) {
        std::fprintf(stderr, "frametool: %s: %s\n", path, error.c_str());
        return false;
    }
    return true;
}

int Compare(const char* a, const char* b, int tolerance, double maxFraction) {
    engine::image::Decoded x, y;
    if (!Load(a, x) || !Load(b, y)) return 1;
    if (x.width != y.width || x.height != y.height) {
        std::fprintf(stderr, "frametool: %s is %dx%d, %s is %dx%d\n", a, x.width, x.height, b, y.width, y.height);
        return 1;
    }
    size_t off = 0;
    int worst = 0;
    for (size_t i = 0; i < x.pixels.size(); ++i) {
        const Color32 p = x.pixels[i], q = y.pixels[i];
        int d = std::abs(p.r - q.r);
        d = std::max(d, std::abs(p.g - q.g));
        d = std::max(d, std::abs(p.b - q.b));
        worst = std::max(worst, d);
        if (d > tolerance) ++off;
    }
    const double fraction = double(off) / double(x.pixels.size());
    std::fprintf(stderr, "frametool: %zu of %zu pixels differ by more than %d (worst %d)\n", off, x.pixels.size(),
                 tolerance, worst);
    return fraction <= maxFraction ? 0 : 1;
}

// A window may be gone between the tree's listing and its reading (the
// client makes and drops windows as it starts): its error is let pass, and
// the call that met it reports nothing found.
int LetGoneWindowsPass(Display*, XErrorEvent*) { return 0; }

Window Find(Display* d, Window w, const char* name) {
    char* title = nullptr;
    if (XFetchName(d, w, &title) && title) {
        const bool match = std::strcmp(title, name) == 0;
        XFree(title);
        XWindowAttributes a;
        if (match && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) found = Find(d, children[i], name);
        if (children) XFree(children);
    }
    return found;
}

Window Wait(Display* d, const char* name, double timeout) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (std::chrono::steady_clock::now() < end) {
        if (Window w = Find(d, DefaultRootWindow(d), name)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

int Shift(unsigned long mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

int Grab(const char* name, const char* out, double timeout, double settle) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "frametool: cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(LetGoneWindowsPass);
    Window w = Wait(d, name, timeout);
    if (!w) {
        std::fprintf(stderr, "frametool: no window titled '%s' within %.0f s\n", name, timeout);
        XCloseDisplay(d);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    XWindowAttributes a;
    XImage* img = XGetWindowAttributes(d, w, &a)
                      ? XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap)
                      : nullptr;
    if (!img) {
        std::fprintf(stderr, "frametool: cannot read the window\n");
        XCloseDisplay(d);
        return 1;
    }
    std::vector<Color32> px(size_t(a.width) * a.height);
    const int rs = Shift(img->red_mask), gs = Shift(img->green_mask), bs = Shift(img->blue_mask);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            px[size_t(y) * a.width + x] =
                Color32(uint8_t((p & img->red_mask) >> rs), uint8_t((p & img->green_mask) >> gs),
                        uint8_t((p & img->blue_mask) >> bs), 255);
        }
    XDestroyImage(img);
    XCloseDisplay(d);
    std::vector<uint8_t> png = engine::image::EncodePNG(px.data(), a.width, a.height, a.width, 3);
    std::ofstream f(out, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return f ? 0 : 1;
}

int Resize(const char* name, int width, int height) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    XSetErrorHandler(LetGoneWindowsPass);
    Window w = Wait(d, name, 10);
    if (w) {
        XResizeWindow(d, w, unsigned(width), unsigned(height));
        XSync(d, False);
    }
    XCloseDisplay(d);
    return w ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "compare" && argc == 6) return Compare(argv[2], argv[3], std::atoi(argv[4]), std::atof(argv[5]));
    if (cmd == "size" && argc == 3) {
        engine::image::Decoded x;
        if (!Load(argv[2], x)) return 1;
        std::printf("%dx%d\n", x.width, x.height);
        return 0;
    }
    if (cmd == "pixel" && argc == 5) {
        engine::image::Decoded x;
        if (!Load(argv[2], x)) return 1;
        const int px = std::atoi(argv[3]), py = std::atoi(argv[4]);
        if (px < 0 || py < 0 || px >= x.width || py >= x.height) return 1;
        const Color32 c = x.pixels[size_t(py) * x.width + px];
        std::printf("%d %d %d\n", c.r, c.g, c.b);
        return 0;
    }
    if (cmd == "grab" && argc >= 4 && argc <= 6)
        return Grab(argv[2], argv[3], argc > 4 ? std::atof(argv[4]) : 10.0, argc > 5 ? std::atof(argv[5]) : 1.0);
    if (cmd == "resize" && argc == 5) return Resize(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    std::fprintf(stderr, "usage: frametool compare|size|pixel|grab|resize ... (see frametool.cpp)\n");
    return 2;
}
