// The client's scripted input (--input FILE): the script is replayed from
// the first frame on (its lines: engine/input/InputScript.h, README).
#pragma once

#include <string>

namespace app {

// Reads and checks the script and starts replaying it (nothing for an
// empty name); 0, or 2 after a one-line error (the file cannot be read, or a
// line is wrong).
int StartInput(const std::string& script);
// True when no script runs or every command of it has played.
bool InputPlayedOut();
// Stops the replay (at the end of the run).
void FinishInput();

}  // namespace app
