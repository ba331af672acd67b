// The development servers of the project, one program with one mode each:
//
//   devserver resources --root DIR [...]   the resource store over HTTP
//   devserver game --port N [...]          the game server's side of the protocol
//   devserver account --port N [...]       the account service and the maker's pay endpoints
//
// Every mode listens on loopback only. `devserver --help` (or -h) prints
// the modes with their options on standard output. A missing or unknown
// mode: one line on standard error, exit status 2.
#include <iostream>
#include <string>
#include <vector>

namespace devserver {
int RunResourcesMode(const std::vector<std::string>& args);
int RunGameMode(const std::vector<std::string>& args);
int RunAccountMode(const std::vector<std::string>& args);
// Each mode's usage line and option list (in its own file).
extern const char* const kResourcesUsage;
extern const char* const kResourcesOptions;
extern const char* const kGameUsage;
extern const char* const kGameOptions;
extern const char* const kAccountUsage;
extern const char* const kAccountOptions;
}  // namespace devserver

int main(int argc, char** argv) {
    struct Mode {
        const char* name;
        int (*run)(const std::vector<std::string>&);
        const char* what;
        const char* usage;
        const char* options;
    };
    const Mode modes[] = {
        {"resources", devserver::RunResourcesMode, "the resource store over HTTP", devserver::kResourcesUsage,
         devserver::kResourcesOptions},
        {"game", devserver::RunGameMode, "the game server's side of the protocol", devserver::kGameUsage,
         devserver::kGameOptions},
        {"account", devserver::RunAccountMode, "the account service and the maker's pay endpoints",
         devserver::kAccountUsage, devserver::kAccountOptions},
    };
    std::string names;
    for (const auto& m : modes) names += std::string(names.empty() ? "" : ", ") + m.name;
    if (argc < 2) {
        std::cerr << "devserver: no mode given (modes: " << names << ")\n";
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "--help" || mode == "-h") {
        std::cout << "usage: devserver MODE [OPTIONS] (modes: " << names << ")\n"
                  << "The development servers, one mode each; every mode listens on loopback only.\n"
                  << "Bad options: one line on standard error, exit status 2.\n";
        for (const auto& m : modes)
            std::cout << "\n" << m.name << ": " << m.what << "\n  " << m.usage << "\n" << m.options;
        std::cout << "\ndevserver --help, -h: this text\n";
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& m : modes)
        if (mode == m.name) return m.run(args);
    std::cerr << "devserver: unknown mode '" << mode << "' (modes: " << names << ")\n";
    return 2;
}
