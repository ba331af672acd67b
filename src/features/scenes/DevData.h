// Where the test scenes and the main job find the development data: the
// data/dev folder beside the program's bin folder (empty when the program's
// own path cannot be read).
#pragma once

#include <filesystem>

namespace features::scenes {

std::filesystem::path DevSampleFolder();

}  // namespace features::scenes
