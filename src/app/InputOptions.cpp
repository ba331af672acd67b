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

int StartInput(const std::string& file) {
    if (file.empty()) return 0;
    auto script = std::make_unique<engine::InputScript>();
    std::string error;
    if (!script->Load(file, &error)) {
        std::fprintf(stderr, "client: --input: %s\n", error.c_str());
        return 2;
    }
    script->Start();
    Script() = std::move(script);
    return 0;
}

bool InputPlayedOut() { return !Script() || Script()->finished(); }

void FinishInput() { Script().reset(); }

}  // namespace app
