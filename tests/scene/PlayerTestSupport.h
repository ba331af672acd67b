// The player model tests' fixture pieces: a player record with an outfit
// (cape part), a held sword with an effect, a table attachment, a mount and
// a group, over the development sample's player bundles.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"

namespace scene::test {

struct PlayerRecordOptions {
    int32_t bodyClass = 1;
    bool mounted = true;
    int32_t attachment = 5;
    int64_t id = 7001;
    int32_t x = 300, y = 300;
};

// The feature modules' side of the players: their tables (set by the
// tests), no guide, no listed mount, the piece offset by (shifted, class)
// and the automatic revival's answer.
class PlayerFeaturesFake : public IPlayerFeatures {
public:
    std::shared_ptr<const framework::JsonValue> attachments, pieces, mountDecorations;
    bool guide = false, revive = false;
    std::vector<std::string> listedModels;
    std::map<std::pair<bool, int32_t>, engine::Vector3> offsets;
    int32_t reviveRequests = 0;

    void RemoveAttachments(int64_t) override {}
    void ClearPickedTarget() override {}
    bool GuideControllerExists() const override { return false; }
    bool Module01ListsMap(int32_t) const override { return false; }
    int32_t Module01State() const override { return 0; }
    bool ReviveDelayFlag() const override { return false; }
    bool Module65DeathFlag() const override { return false; }
    bool GuideActive() const override { return guide; }
    bool HasListedModel(const std::string& name) const override;
    const framework::JsonValue* AttachmentTable() const override { return attachments.get(); }
    const framework::JsonValue* PieceTable() const override { return pieces.get(); }
    const framework::JsonValue* MountDecorationTable() const override { return mountDecorations.get(); }
    engine::Vector3 PieceOffset(bool shifted, int32_t bodyClass) const override;
    bool TrySendAutoRevive() override {
        ++reviveRequests;
        return revive;
    }
};

// Installs the fake with the attachment table (5: the wing; 1: the default
// wing; 7: a model with no bundle) and returns it.
PlayerFeaturesFake& InstallPlayerTables();
std::shared_ptr<framework::PlayerData> MakePlayerRecord(const PlayerRecordOptions& options = {});

}  // namespace scene::test
