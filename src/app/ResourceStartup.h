// The client's --resources URL run: loads the start-up files (text table,
// table list, bundle index, error codes) and the configuration tables from
// a remote resource root through the framework's loader, one log line per
// file, and reports when the tables are there. Until the game's start-up
// component takes this over, a small driver in this program does the
// frame's loading work (loader tick, next table, channels once loaded).
//
// The resource root is an http:// address ending in "/res", such as
// http://127.0.0.1:8000/res (the development resource server's root), or
// with a resource folder before it: http://HOST:PORT/FOLDER/res.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace app {

struct ResourcesOption {
    bool given = false;
    std::string url;     // as given, without a trailing '/'
    std::string server;  // HOST:PORT (the session's resource server)
    std::string folder;  // "" or "/FOLDER" (the session's resource folder)
};

// Reads the value of --resources. Returns an empty text, or why the value
// is bad.
std::string ParseResourcesValue(std::string_view value, ResourcesOption& out);

// Points the asset paths (and the session's resource server and folder) at
// the root; a headless message box logs its text.
void PointAtResourceRoot(const ResourcesOption& resources);

// Points the asset paths at the root and starts loading; onLoaded runs once,
// in the frame after the last table arrived. A file that fails for good
// ends the run.
void StartResourceStartup(const ResourcesOption& resources, std::function<void()> onLoaded);

// After the run: 0 when the tables were loaded, else 1 after a summary line.
int FinishResourceStartup();

}  // namespace app
