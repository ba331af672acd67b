/*
 * Fills a new player record from a spec: plain fields first, then outfit and held item in their
 * slots of the record's first table, then the look.
 */
#include "scene/player/DevPlayerRecord.h"

#include "framework/data/EntityData.h"
#include "framework/resources/Json.h"
#include "scene/player/PlayerLook.h"
#include "scene/player/PlayerNames.h"

namespace scene {

std::shared_ptr<framework::PlayerData> MakeDevPlayerRecord(const DevPlayerSpec& spec) {
    auto record = std::make_shared<framework::PlayerData>();
    record->EntityId = spec.id;
    record->Kind = framework::EntityKind::Kind259;
    record->ExtraText = spec.name;
    record->MapX = spec.x;
    record->MapY = spec.y;
    auto outfit = std::make_shared<framework::GeneralItemData>();
    outfit->SetText(spec.outfitText);
    outfit->generalNode = framework::Json::Deserialize(R"({"cape": "back"})");
    // The slot constants come from PlayerLook, so code that reads the look's items must use the
    // same ones.
    FirstTable(*record)[PlayerLook::kOutfitSlot] = outfit;
    auto held = std::make_shared<framework::GeneralItemData>();
    held->SetText("weapon_sword");
    held->generalNode = framework::Json::Deserialize(R"({"effects": {"0": [["sword_glow"]]}})");
    FirstTable(*record)[PlayerLook::kHeldSlot] = held;
    // A reference, so the assignments below change the look that belongs to this record.
    PlayerLook& look = LookOf(*record);
    look.bodyClass = spec.bodyClass;
    look.attachmentValue = 5;
    look.groupId = spec.groupId;
    look.groupName = spec.groupName;
    // Without the flag, mount is left as LookOf delivered it.
    if (spec.mounted) {
        look.mount = std::make_shared<MountData>();
        look.mount->ModelName = player_names::kMountName1;
    }
    return record;
}

}  // namespace scene
