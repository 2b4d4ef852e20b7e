/*
 * Writes a timestamped line to a text file for chosen events of a running Qt program.
 * StartEventTraceFromEnvironment opens the file, starts the clock and then installs a filter for
 * Qt's own events, a filter for native X events and a repeating timer. These and TraceNote all
 * write through Line, which uses the shared traceFile and traceClock and so needs both set up
 * first. Both filters return false, so the events go on to their receivers.
 */
#include "platform/event_trace.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace munchy::platform {

namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Set once the file is open and not cleared again; TraceNote relies on it before it calls Line.
bool traceOn = false;
std::unique_ptr<std::FILE, CloseFile> traceFile;
QElapsedTimer traceClock;

void Line(const char* kind, const QByteArray& what, const QString& detail) {
  // The time is in whole microseconds since the trace started: 1234567 ns is written as 1234.
  std::fprintf(traceFile.get(), "%lld %s %s %s\n", static_cast<long long>(traceClock.nsecsElapsed() / 1000), kind,
               what.constData(), detail.toUtf8().constData());
  // Flushing each line hands it to the system at once, so the last lines before the program hangs
  // or is killed are still in the file.
  std::fflush(traceFile.get());
}

// Falls back to the class name for an object without a name, and to "-" for none, so that the
// column is not left empty.
QByteArray Name(const QObject* o) {
  if (!o) return "-";
  const QString name = o->objectName();
  return name.isEmpty() ? QByteArray(o->metaObject()->className()) : name.toUtf8();
}

QString RectText(const QRect& r) { return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// Null when there is no application object or Qt does not run on X11; callers must test for it.
xcb_connection_t* Connection() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

class QtEvents : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Timer: {
        const auto* t = static_cast<QTimerEvent*>(event);
        Line("timer", Name(watched), QString::number(t->timerId()));
        break;
      }
      case QEvent::UpdateRequest: Line("update-request", Name(watched), {}); break;
      case QEvent::Paint:
        Line("paint", Name(watched), RectText(static_cast<QPaintEvent*>(event)->region().boundingRect()));
        break;
      case QEvent::Expose:
        if (auto* w = qobject_cast<QWindow*>(watched))
          Line("expose", Name(watched), w->isExposed() ? "exposed" : "not-exposed");
        break;
      case QEvent::Show:
      case QEvent::Hide:
        // Child widgets get Show and Hide events as well; only top-level windows are written.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
          Line(event->type() == QEvent::Show ? "show" : "hide", Name(watched), {});
        break;
      case QEvent::MouseButtonPress:
      case QEvent::KeyPress:
      // Three events share this kind, so the detail is Qt's type number: 2 for a mouse press, 6
      // for a key press, 10 for Enter. Which key or button it was is not written.
      case QEvent::Enter: Line("input", Name(watched), QString::number(event->type())); break;
      default: break;
    }
    return false;
  }
};

class XEvents : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event that another client sent. Without the mask a sent client
    // message would read as 161 instead of 33 and miss its branch below.
    const int kind = e->response_type & 0x7f;
    QString detail = QString::number(kind);
    if (kind == XCB_CLIENT_MESSAGE) {
      const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
      detail += QString(" type=%1 d0=%2 d2=%3").arg(m->type).arg(m->data.data32[0]).arg(m->data.data32[2]);
    } else if (kind == XCB_EXPOSE) {
      const auto* x = reinterpret_cast<const xcb_expose_event_t*>(e);
      detail += QString(" win=%1 count=%2").arg(x->window).arg(x->count);
    } else if (kind == XCB_CONFIGURE_NOTIFY) {
      const auto* c = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
      detail += QString(" win=%1 %2x%3").arg(c->window).arg(c->width).arg(c->height);
    }
    Line("x11", "event", detail);
    return false;
  }
};

}  // namespace

bool StartEventTraceFromEnvironment() {
  const char* path = std::getenv("MUNCHY_EVENT_TRACE");
  // A second call while the trace runs returns true and leaves the file alone; without a path or
  // an application object the answer is false.
  if (!path || !*path || !qApp || traceOn) return traceOn;
  traceFile.reset(std::fopen(path, "w"));
  if (!traceFile) return false;
  traceOn = true;
  traceClock.start();
  // Where the trace's clock starts on the wall clock, in microseconds: a reader can tell how long
  // ago each line was written.
  Line("start", "epoch-us", QString::number(QDateTime::currentMSecsSinceEpoch() * 1000));
  qApp->installEventFilter(new QtEvents(qApp));
  // This filter is not a QObject and cannot have qApp as its parent as the other one does; being
  // static keeps it alive after this function returns.
  static XEvents xEvents;
  qApp->installNativeEventFilter(&xEvents);
  // Every 250 ms: what has gone out to the X server and come back from it, in bytes.
  auto* beat = new QTimer(qApp);
  // The beat's own timer events pass through QtEvents too; the name lets a reader tell them from
  // the program's timers.
  beat->setObjectName("TraceBeat");
  QObject::connect(beat, &QTimer::timeout, [] {
    xcb_connection_t* c = Connection();
    if (!c) return;
    Line("beat", "xcb", QString("written=%1 read=%2").arg(xcb_total_written(c)).arg(xcb_total_read(c)));
  });
  beat->start(250);
  return true;
}

void TraceNote(const char* what, long long value) {
  if (traceOn) Line("note", what, QString::number(value));
}

}  // namespace munchy::platform
