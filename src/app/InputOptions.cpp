#include "InputOptions.h"

#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/input/InputScript.h"

namespace app {

namespace {
std::unique_ptr<engine::InputScript>& Script() {
    static std::unique_ptr<engine::InputScript> script;
    return script;
}
}  // namespace

int TakeInputOption(int& argc, char** argv, InputOption& out) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        std::string_view value;
        if (arg == "--input") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: --input needs a script file\n");
                return 2;
            }
            value = argv[++i];
        } else if (arg.rfind("--input=", 0) == 0) {
            value = arg.substr(8);
        } else {
            argv[kept++] = argv[i];
            continue;
        }
        if (value.empty()) {
            std::fprintf(stderr, "client: --input needs a script file\n");
            return 2;
        }
        out.script = std::string(value);
    }
    argc = kept;
    argv[argc] = nullptr;
    return 0;
}

int StartInput(const InputOption& option) {
    if (option.script.empty()) return 0;
    auto script = std::make_unique<engine::InputScript>();
    std::string error;
    if (!script->Load(option.script, &error)) {
        std::fprintf(stderr, "client: --input: %s\n", error.c_str());
        return 2;
    }
    script->Start();
    Script() = std::move(script);
    return 0;
}

void FinishInput() { Script().reset(); }

}  // namespace app
