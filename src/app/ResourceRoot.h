// The client's --resources URL: the remote resource root the start-up
// files, the configuration tables and the downloadable resources come
// from.
//
// The resource root is an http:// address ending in "/res", such as
// http://127.0.0.1:8000/res (the development resource server's root), or
// with a resource folder before it: http://HOST:PORT/FOLDER/res.
#pragma once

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

// The session values (until the scene area keeps them), installed once.
void InstallSessionValues();

// Points the asset paths (and the session's resource server and folder) at
// the root.
void PointAtResourceRoot(const ResourcesOption& resources);

}  // namespace app
