#include "platform/window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace munchy::platform {

namespace {

// xcb hands out its replies from malloc.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The window manager's _NET_FRAME_EXTENTS of the X window id (left, right, top, bottom), when
// the program runs on X11 and the property is set.
std::optional<QMargins> X11FrameExtents(WId id) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;

  static constexpr char kName[] = "_NET_FRAME_EXTENTS";
  // Only if it exists: a server where no window manager ever set it has no frames to read.
  const ReplyPtr<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr));
  if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;

  const auto window = static_cast<xcb_window_t>(id);
  const ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!property || property->type != XCB_ATOM_CARDINAL || property->format != 32 ||
      xcb_get_property_value_length(property.get()) != 4 * static_cast<int>(sizeof(std::uint32_t)))
    return std::nullopt;

  std::uint32_t v[4];
  std::memcpy(v, xcb_get_property_value(property.get()), sizeof v);
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// The client area's top-left corner of the X window id on the root window, when the program runs
// on X11 and the server answers.
std::optional<QPoint> X11ClientPosition(WId id) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(id);
  // Translated to the window's own root window, which the geometry reply names.
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  if (!geometry) return std::nullopt;
  const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0), nullptr));
  if (!place || !place->same_screen) return std::nullopt;
  return QPoint(place->dst_x, place->dst_y);
}

}  // namespace

QPoint WindowClientPosition(const QWidget& window) {
  if (const WId id = window.internalWinId(); id != 0 && window.isWindow()) {
    if (const std::optional<QPoint> place = X11ClientPosition(id)) return *place;
  }
  return window.geometry().topLeft();
}

QMargins WindowFrameExtents(const QWidget& window) {
  // internalWinId, unlike winId, leaves a window that is not created yet alone.
  if (const WId id = window.internalWinId(); id != 0 && window.isWindow()) {
    if (const std::optional<QMargins> extents = X11FrameExtents(id)) return *extents;
  }
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace munchy::platform
