#pragma once
// Windows silently drops input injected into a process of higher integrity (an elevated window),
// so while such a window has the focus keys must reach it untouched.
namespace quilo::platform::win32 {

// True when the foreground window belongs to another process whose integrity level is higher
// than ours, or whose token we may not read (which is what an elevated process looks like).
bool ForegroundOutranksUs();

}  // namespace quilo::platform::win32
