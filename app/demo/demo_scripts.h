#pragma once
// The runtime's own demo: a few scripts that show timed calls, a routine, a scene load
// and an object kept across loads, played by the demo play script, and a button that
// the window test presses.

namespace demo {

void registerDemoTypes();

}  // namespace demo
