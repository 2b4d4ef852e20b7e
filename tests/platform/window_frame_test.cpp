// The frame extents of a top-level window on a real X server with no window manager (the
// property a window manager would set is set here by hand), and where its client area lies, also
// under a scale of Qt's own.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "platform/window_frame.h"

void PrintTo(const QMargins& m, std::ostream* os) {
  *os << "left " << m.left() << ", top " << m.top() << ", right " << m.right() << ", bottom " << m.bottom();
}

using namespace munchy::platform;

namespace {

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name) {
  xcb_connection_t* c = Connection();
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Sets a 32-bit property on the window as a window manager would, and waits until it is set.
void SetProperty(const QWidget& window, xcb_atom_t type, const std::vector<std::uint32_t>& values) {
  xcb_connection_t* c = Connection();
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), Atom("_NET_FRAME_EXTENTS"),
                      type, 32, static_cast<std::uint32_t>(values.size()), values.data());
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

TEST(WindowFrameExtents, ReadsTheWindowManagersExtentsInQtsOrder) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> leftRightTopBottom;
    QMargins expected;
  };
  const Case cases[] = {
      {"a title bar and thin sides", {1, 1, 21, 1}, QMargins(1, 21, 1, 1)},
      {"every side different", {2, 3, 5, 7}, QMargins(2, 5, 3, 7)},
      {"no decoration at all", {0, 0, 0, 0}, QMargins()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.resize(200, 100);
    SetProperty(window, XCB_ATOM_CARDINAL, c.leftRightTopBottom);
    EXPECT_EQ(WindowFrameExtents(window), c.expected);
  }
}

TEST(WindowFrameExtents, AMalformedPropertyFallsBackToQtsMargins) {
  struct Case {
    const char* what;
    xcb_atom_t type;
    std::vector<std::uint32_t> values;
  };
  const Case cases[] = {
      {"too few values", XCB_ATOM_CARDINAL, {1, 1, 21}},
      {"not cardinals", XCB_ATOM_INTEGER, {1, 1, 21, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.resize(200, 100);
    SetProperty(window, c.type, c.values);
    // No window manager runs, so Qt knows of no frame either.
    EXPECT_EQ(WindowFrameExtents(window), QMargins());
  }
}

TEST(WindowFrameExtents, WithoutTheProperty) {
  QWidget window;
  window.resize(200, 100);
  window.winId();
  EXPECT_EQ(WindowFrameExtents(window), QMargins());
}

TEST(WindowFrameExtents, LeavesAWindowThatIsNotCreatedAlone) {
  QWidget window;
  EXPECT_EQ(WindowFrameExtents(window), QMargins());
  EXPECT_EQ(window.internalWinId(), WId{0});
  EXPECT_FALSE(window.testAttribute(Qt::WA_WState_Created));
}

// Moved by someone else (a window manager placing it), the window is where the server says at
// once, before Qt hears of the move; in Qt's pixels, which under QT_SCALE_FACTOR=2 (CTest runs
// these cases so too) are two of the server's.
TEST(WindowClientPosition, ReadsTheServersPlaceAheadOfQtsRecord) {
  QWidget window;
  window.setGeometry(50, 60, 200, 100);
  window.show();
  xcb_connection_t* c = Connection();
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  const std::uint32_t place[] = {300, 200};
  xcb_configure_window(c, static_cast<xcb_window_t>(window.winId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                       place);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  const int scale = qRound(window.devicePixelRatioF());
  EXPECT_EQ(WindowClientPosition(window), QPoint(300, 200) / scale);
  EXPECT_EQ(window.geometry().topLeft(), QPoint(50, 60)) << "Qt has not yet heard of the move";
}

TEST(WindowClientPosition, LeavesAWindowThatIsNotCreatedAlone) {
  QWidget window;
  window.move(40, 30);
  EXPECT_EQ(WindowClientPosition(window), QPoint(40, 30));
  EXPECT_EQ(window.internalWinId(), WId{0});
}

}  // namespace

int main(int argc, char** argv) {
  // It needs an X server: CTest runs it in a private one.
  if (!std::getenv("DISPLAY")) {
    std::puts("SKIP: no X display");
    return 77;
  }
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
