// A player record dressed from the development data, for the player test
// scene and the benchmarks: an outfit with a cape, the sword with its glow
// effect, a body class, attachment 5, a group and, when mounted, the first
// placement mount.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace framework {
class PlayerData;
}

namespace scene {

struct DevPlayerSpec {
    int64_t id = 0;
    int32_t bodyClass = 1;
    int32_t x = 0;
    int32_t y = 0;
    std::string name;
    std::string outfitText = "cloth_body";
    int32_t groupId = 1;
    std::string groupName;
    bool mounted = false;
};

std::shared_ptr<framework::PlayerData> MakeDevPlayerRecord(const DevPlayerSpec& spec);

}  // namespace scene
