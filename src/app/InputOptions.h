// The client's scripted input:
//   --input FILE   replay the input script FILE from the first frame on
//                  (the script's lines: engine/input/InputScript.h, README)
#pragma once

#include <string>

namespace app {

struct InputOption {
    std::string script;  // empty: none
};

// Takes --input FILE (or --input=FILE) out of argv (argc shrinks) so that
// the rest of the command line parses as before. Returns 0, or 2 after a
// one-line error on standard error for a missing file name.
int TakeInputOption(int& argc, char** argv, InputOption& out);

// Reads and checks the script and starts replaying it; 0, or 2 after a
// one-line error (the file cannot be read, or a line is wrong).
int StartInput(const InputOption& option);
// Stops the replay (at the end of the run).
void FinishInput();

}  // namespace app
