// SPDX-License-Identifier: GPL-3.0-or-later
// The plain put of small areas into the X11 window.
#include "x11_put.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <cstdlib>
#include <memory>

namespace {

// Well within the 256 KiB that every X server takes in one request.
constexpr std::size_t kMostBytes = 64 * 1024;

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// The visual's pixels, for the window's depth, are 32-bit words with red, green and blue in
// the bytes that Qt's 0xAARRGGBB images hold them in, in the order this machine stores them.
bool TakesQtPixels(xcb_connection_t* c, xcb_visualid_t visual, std::uint8_t depth) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    bool words = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) words = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!words) return false;
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto d = xcb_screen_allowed_depths_iterator(screen.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xFF0000 && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
    return false;
}

}  // namespace

X11Put::~X11Put() {
    if (context) xcb_free_gc(connection, context);
}

// Asked once per X11 window: Qt makes a window anew only in rare changes of its kind.
bool X11Put::prepare(QWindow* w) {
    // Qt keeps one connection to the display for the program's life.
    if (!lookedUp) {
        lookedUp = true;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 ? x11->connection() : nullptr;
    }
    xcb_connection_t* c = connection;
    if (!c) return false;
    auto id = xcb_window_t(w->winId());
    if (id == window) return usable;
    if (context) xcb_free_gc(c, context);
    window = id;
    context = 0;
    usable = false;
    ReplyOf<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    ReplyOf<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!attributes || !geometry || !TakesQtPixels(c, attributes->visual, geometry->depth)) return false;
    depth = geometry->depth;
    context = xcb_generate_id(c);
    std::uint32_t noExposures = 0;
    xcb_create_gc(c, context, id, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    usable = true;
    return true;
}

bool X11Put::put(QWindow* w, const QImage& image, QRect area) {
    area &= image.rect();
    if (area.isEmpty()) return true;
    std::size_t count = std::size_t(area.width()) * area.height();
    if (count * 4 > kMostBytes || image.depth() != 32 || !prepare(w)) return false;
    pixels.resize(count);
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(area.top() + y)) + area.left();
        std::copy_n(row, area.width(), pixels.begin() + std::ptrdiff_t(y) * area.width());
    }
    xcb_connection_t* c = connection;
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, context, std::uint16_t(area.width()),
                  std::uint16_t(area.height()), std::int16_t(area.left()), std::int16_t(area.top()), 0, depth,
                  std::uint32_t(count * 4), reinterpret_cast<const std::uint8_t*>(pixels.data()));
    xcb_flush(c);
    return true;
}
