/*
 * Keeps the module's two configuration tables after their first use and answers small questions
 * about the player's team and the shared sprite bundle. The tables live in static slots, so the
 * pointers handed out are borrowed and last until ResetForTests empties the slots.
 */
#include "features/module29/Module29State.h"

#include <algorithm>

#include "features/module29/Module29Names.h"
#include "framework/data/DataManager.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"

namespace features {

namespace {
const framework::JsonValue* Load(std::shared_ptr<const framework::JsonValue>& slot, const char* name) {
    // A failed load leaves the slot empty, so the next call tries again instead of remembering the
    // failure.
    if (!slot) {
        auto table = framework::ConfigTables::Instance().Get(name);
        if (table && table->IsObject()) slot = table;
    }
    return slot.get();
}
}  // namespace

const framework::JsonValue* Module29State::GetTableA() { return Load(tableA_, names::kModule29TableA); }
const framework::JsonValue* Module29State::GetTableB() { return Load(tableB_, names::kModule29TableB); }

std::vector<std::string> Module29State::OtherMemberNames() {
    std::vector<std::string> names;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) return names;
    // Ids and names are parallel lists; stopping at the shorter one keeps the index valid in both
    // when their lengths differ.
    const size_t count = std::min(own->TeamMembers.size(), own->TeamMemberNames.size());
    for (size_t i = 0; i < count; ++i)
        if (own->TeamMembers[i] != own->EntityId) names.push_back(own->TeamMemberNames[i]);
    return names;
}

std::string Module29State::MemberNamesText() {
    const std::vector<std::string> names = OtherMemberNames();
    if (names.empty()) return "";
    if (names.size() == 1) return names[0];
    return names[0] + names::kModule29MemberSeparator + names[1];
}

void Module29State::ResetForTests() {
    IdSet = false;
    PageIndex = 0;
    EntryCount = 0;
    SkipCostConfirm = false;
    tableA_.reset();
    tableB_.reset();
}

std::string Module29BundlePath() {
    return framework::AssetPaths::BundlePath(names::kModule29Bundle, names::kModule29BundleFolder);
}

engine::Handle<ui::GameSprite> Module29BundleSprite(engine::GameObject* parent, const std::string& sprite, float x,
                                                    float y, int32_t depth) {
    // Width and height of 1 are only starting values passed to the factory.
    auto s = ui::UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(names::kModule29Bundle, sprite, names::kModule29BundleFolder),
        x, y, 0, 1, 1);
    s->SetDepth(depth);
    return s;
}

}  // namespace features
