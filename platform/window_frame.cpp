#include "platform/window_frame.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <cmath>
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

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The atom of name, when the server has it (some client made it).
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
  const ReplyPtr<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return atom ? atom->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// True when the window manager lists atom among what it supports (_NET_SUPPORTED on root).
bool WindowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t atom) {
  const xcb_atom_t supported = ExistingAtom(connection, "_NET_SUPPORTED");
  if (supported == XCB_ATOM_NONE) return false;
  // A window manager lists a few hundred atoms at most; more is not read.
  const ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!property || property->type != XCB_ATOM_ATOM || property->format != 32) return false;
  const int count = xcb_get_property_value_length(property.get()) / static_cast<int>(sizeof(xcb_atom_t));
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
  for (int i = 0; i < count; ++i)
    if (atoms[i] == atom) return true;
  return false;
}

// The window manager's _NET_FRAME_EXTENTS of the X window id (left, right, top, bottom), when
// the program runs on X11 and the property is set.
std::optional<QMargins> X11FrameExtents(WId id) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return std::nullopt;

  // Only if it exists: a server where no window manager ever set it has no frames to read.
  const xcb_atom_t atom = ExistingAtom(connection, "_NET_FRAME_EXTENTS");
  if (atom == XCB_ATOM_NONE) return std::nullopt;

  const auto window = static_cast<xcb_window_t>(id);
  const ReplyPtr<xcb_get_property_reply_t> property(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!property || property->type != XCB_ATOM_CARDINAL || property->format != 32 ||
      xcb_get_property_value_length(property.get()) != 4 * static_cast<int>(sizeof(std::uint32_t)))
    return std::nullopt;

  std::uint32_t v[4];
  std::memcpy(v, xcb_get_property_value(property.get()), sizeof v);
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

// Asks the window manager for the frame the unmapped X window id will get, and waits up to
// waitMs for its answer; none when no window manager offers to say.
std::optional<QMargins> X11RequestFrameExtents(WId id, int waitMs) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return std::nullopt;
  const auto window = static_cast<xcb_window_t>(id);
  const ReplyPtr<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
  const xcb_atom_t request = ExistingAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (!geometry || request == XCB_ATOM_NONE || !WindowManagerSupports(connection, geometry->root, request))
    return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(connection, 0, geometry->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // The answer is a property on the window; each look is a round trip of its own.
  QElapsedTimer waited;
  waited.start();
  while (true) {
    if (const std::optional<QMargins> extents = X11FrameExtents(id)) return extents;
    if (waited.elapsed() >= waitMs) return std::nullopt;
    QThread::msleep(5);
  }
}

// The window manager counts in the screen's pixels; Qt's geometry, under a scale of its own
// (QT_SCALE_FACTOR), in larger ones: a part of one counts as a whole.
QMargins InWindowPixels(const QMargins& native, const QWidget& window) {
  const qreal ratio = window.devicePixelRatioF();
  if (ratio <= 1.0) return native;
  auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio)); };
  return {up(native.left()), up(native.top()), up(native.right()), up(native.bottom())};
}

// A place on the screen in the screen's pixels, in Qt's under a scale of its own: Qt keeps each
// screen's corner where it is and scales the distance from it.
QPoint InWindowPlace(const QPoint& native, const QWidget& window) {
  const qreal ratio = window.devicePixelRatioF();
  const QScreen* screen = window.screen();
  if (ratio <= 1.0 || !screen) return native;
  const QPoint corner = screen->geometry().topLeft();
  const QPointF scaled = QPointF(native - corner) / ratio;
  return corner + QPoint(static_cast<int>(std::lround(scaled.x())), static_cast<int>(std::lround(scaled.y())));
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

QMargins ExpectedFrameExtents(QWidget& window, int waitMs) {
  if (!window.isWindow()) return {};
  if (!window.isVisible()) {
    if (const std::optional<QMargins> extents = X11RequestFrameExtents(window.winId(), waitMs))
      return InWindowPixels(*extents, window);
  }
  return WindowFrameExtents(window);
}

QPoint WindowClientPosition(const QWidget& window) {
  if (const WId id = window.internalWinId(); id != 0 && window.isWindow()) {
    if (const std::optional<QPoint> place = X11ClientPosition(id)) return InWindowPlace(*place, window);
  }
  return window.geometry().topLeft();
}

QMargins WindowFrameExtents(const QWidget& window) {
  // internalWinId, unlike winId, leaves a window that is not created yet alone.
  if (const WId id = window.internalWinId(); id != 0 && window.isWindow()) {
    if (const std::optional<QMargins> extents = X11FrameExtents(id)) return InWindowPixels(*extents, window);
  }
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace munchy::platform
