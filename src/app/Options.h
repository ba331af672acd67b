// The client's command line: one table of options (name, value, help), read
// in one place. `client --help` prints the table.
#pragma once

#include <string>

#include "DisplayOptions.h"
#include "ResourceRoot.h"
#include "ServerOption.h"

namespace app {

struct ClientOptions {
    int frames = -1;          // stop after this many frames; -1: until SIGINT/SIGTERM
    double fixedDt = 0;       // > 0: deterministic frames of this many seconds
    int clockRate = 1;        // the real clock's rate (1..8): frames of the same time, sooner
    std::string data;         // the persistent data folder; empty: the default
    std::string scene;        // the scene to start; empty: the start scene
    std::string inputScript;  // an input script to replay; empty: none
    std::string microphone;   // the WAV file the microphone hears; empty: no microphone
    ResourcesOption resources;
    bool update = false;  // with resources: the version check and the resource updater first
    ServerOption server;
    std::string account;  // the account service's address (http://HOST:PORT); empty: the native settings'

    DisplayOptions display;
    bool developer = false;    // the developer commands and the transform tuner answer
    std::string sceneView;     // the scene state's pending view at start; empty: none
    bool listWindows = false;  // print the registered feature windows and exit
    bool logPackets = false;   // a log line for every game packet sent or received
    bool help = false;
};

// The name of the scene the program starts when --scene is not given.
inline constexpr const char* kStartSceneName = "Start";
// The value of --scene that lists the scenes instead of starting one.
inline constexpr const char* kSceneListValue = "list";

// Reads argv into `out`. Returns 0, or 2 after one line on standard error
// naming the bad option. `--help` sets out.help and stops reading.
int ParseOptions(int argc, char** argv, ClientOptions& out);

// The help text: a usage line, then one line per option.
std::string OptionsHelp();

}  // namespace app
