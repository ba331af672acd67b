// The development servers of the project, one program with one mode each:
//
//   devserver resources --root DIR [...]   the resource store over HTTP
//   devserver game --port N [...]          the game server's side of the protocol
//   devserver account --port N [...]       the account service and the maker's pay endpoints
//
// Every mode listens on loopback only. A missing or unknown mode: one line
// on standard error, exit status 2.
#include <iostream>
#include <string>
#include <vector>

namespace devserver {
int RunResourcesMode(const std::vector<std::string>& args);
int RunGameMode(const std::vector<std::string>& args);
int RunAccountMode(const std::vector<std::string>& args);
}  // namespace devserver

int main(int argc, char** argv) {
    struct Mode {
        const char* name;
        int (*run)(const std::vector<std::string>&);
    };
    const Mode modes[] = {
        {"resources", devserver::RunResourcesMode},
        {"game", devserver::RunGameMode},
        {"account", devserver::RunAccountMode},
    };
    std::string names;
    for (const auto& m : modes) names += std::string(names.empty() ? "" : ", ") + m.name;
    if (argc < 2) {
        std::cerr << "devserver: no mode given (modes: " << names << ")\n";
        return 2;
    }
    const std::string mode = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& m : modes)
        if (mode == m.name) return m.run(args);
    std::cerr << "devserver: unknown mode '" << mode << "' (modes: " << names << ")\n";
    return 2;
}
