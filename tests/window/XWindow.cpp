/*
 * Talks to another program's window through Xlib: one function asks it to close, the other copies
 * its pixels into a Picture. Both open a display connection of their own, which is closed on every
 * return path, and report failure as false with a reason in the error text.
 */
#include "XWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace {

struct DisplayCloser {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayCloser>;

DisplayPtr Open(std::string& error) {
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display) error = "cannot open the X display";
    return display;
}

// The 8-bit value of a channel given by its mask.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit the search below would not find an end.
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long max = mask >> shift;
    // Scales the channel to the full range. With mask 0xF800 the shift is 11 and the maximum 31,
    // so a raw 16 becomes 16 * 255 / 31 = 131 and 31 becomes 255.
    return std::uint8_t(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool CloseWindow(unsigned long window, std::string& error) {
    DisplayPtr display = Open(error);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // This is the polite request a window manager sends, and the program decides how to answer it;
    // true means the request went out, not that the window has closed.
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(display.get(), window, False, NoEventMask, &event)) {
        error = "cannot send the close request";
        return false;
    }
    // Waits until the server has handled the request, before the connection closes on return.
    XSync(display.get(), False);
    return true;
}

bool GrabWindow(unsigned long window, Picture& picture, std::string& error) {
    DisplayPtr display = Open(error);
    if (!display) return false;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display.get(), window, &attributes)) {
        error = "the window is gone";
        return false;
    }
    XImage* image = XGetImage(display.get(), window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image) {
        error = "cannot read the window's pixels";
        return false;
    }
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.rgba.resize(size_t(picture.width) * size_t(picture.height) * 4);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Rows are packed without padding: in a picture 10 wide, the pixel at x 2, y 1 starts
            // at byte 48.
            std::uint8_t* out = &picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4];
            out[0] = Channel(pixel, image->red_mask);
            out[1] = Channel(pixel, image->green_mask);
            out[2] = Channel(pixel, image->blue_mask);
            // Window pixels are taken as opaque, whatever their spare bits hold.
            out[3] = 255;
        }
    XDestroyImage(image);
    return true;
}
