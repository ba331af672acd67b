/*
 * Keeps the process-wide list of service interfaces that the templates in Service.h declare, and
 * answers which of them have an implementation. The list holds a function per interface instead of
 * a stored state, so the answer reflects the slots at the moment of asking.
 */
#include "engine/core/Service.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct Declaration {
    const char* name;
    bool (*installed)();
};

// Filled while the program's code is loaded (before main), read afterwards.
std::vector<Declaration>& Declarations() {
    // Built on first use, because declarations arrive from static initialisers of other source
    // files, whose relative order isn't fixed.
    static std::vector<Declaration> declarations;
    return declarations;
}

}  // namespace

namespace detail {

void ReportMissingService(std::string_view serviceName) {
    Debug::Log("service " + std::string(serviceName) + " is not installed; going on without it");
}

bool DeclareService(const char* serviceName, bool (*installed)()) {
    Declarations().push_back({serviceName, installed});
    return true;
}

}  // namespace detail

std::vector<DeclaredService> DeclaredServices() {
    std::vector<DeclaredService> list;
    for (const Declaration& d : Declarations()) list.push_back({d.name, d.installed()});
    // Declaration order depends on initialisation order; sorting by name makes the result
    // repeatable.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

std::vector<std::string> UninstalledServices() {
    std::vector<std::string> names;
    for (const DeclaredService& d : DeclaredServices())
        if (!d.installed) names.push_back(d.name);
    return names;
}

}  // namespace engine
