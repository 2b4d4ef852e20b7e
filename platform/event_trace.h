#pragma once
// A trace of what the window's event loop does, for a game that stands still on a busy
// machine: every timer event, update request, paint and expose, each X event Qt reads and a
// heartbeat with the bytes written to the X server, one timestamped line each, in the file that
// MUNCHY_EVENT_TRACE names. Off (and costing one test of a flag) when it is unset. Started by the
// game's main; the game window adds its own notes (each tick, the game timer's starts and stops).

namespace munchy::platform {

// Starts the trace when MUNCHY_EVENT_TRACE names a file that can be written; needs the
// application object. True when it runs.
bool StartEventTraceFromEnvironment();

// One line "NOTE WHAT VALUE" in the trace, when it runs.
void TraceNote(const char* what, long long value);

}  // namespace munchy::platform
