// Where the test scenes and the main job find the development data: the
// data/dev folder beside the program's bin folder (empty when the program's
// own path cannot be read), and its configuration files.
#pragma once

#include <filesystem>
#include <string>

namespace features::scenes {

std::filesystem::path DevSampleFolder();
// A configuration file of the sample in the folder (res/config/FILE:
// texts.gz, NAME.json.gz), unpacked; empty when it is not there.
std::string DevConfigFile(const std::string& file, const std::filesystem::path& folder = DevSampleFolder());

}  // namespace features::scenes
