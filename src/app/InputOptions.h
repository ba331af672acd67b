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
// True when a command of the script could not do its part (an element to
// tap that is not visible, a wait that ran out; its error line is in the
// log): the run then ends with status 1.
bool InputFailed();
// Stops the replay (at the end of the run).
void FinishInput();

// --log-packets: one log line for every packet sent or received on the game's
// connections ("packet: send 10400918", "packet: recv 478 code 0"), which
// lets a scripted run tell what each step asked and was answered.
void LogPackets();

}  // namespace app
