// The player model tests' fixture pieces: a player record with an outfit
// (cape part), a held sword with an effect, a table attachment, a mount and
// a group, over the development sample's player bundles.
#pragma once

#include <memory>
#include <string>

#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "scene/player/PlayerLook.h"

namespace scene::test {

struct PlayerRecordOptions {
    int32_t bodyClass = 1;
    bool mounted = true;
    int32_t attachment = 5;
    int64_t id = 7001;
    int32_t x = 300, y = 300;
};

// Installs the attachment table (5: the wing; 1: the default wing; 7: a model with no bundle).
void InstallPlayerTables();
std::shared_ptr<framework::PlayerData> MakePlayerRecord(const PlayerRecordOptions& options = {});

}  // namespace scene::test
