/*
 * Answers lookups on the module's shared state and keeps two maps of scene objects by id:
 * templates, which are there to be cloned, and parked objects, which wait to be used again. The
 * scene's model builders reach both maps through Pools, which forwards to the static functions. An
 * id is asked for with IsMissing, given a template with AddTemplate, and then drawn on with Take,
 * while Put parks an object for later.
 */
#include "features/module28/Module28State.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "features/module28/Module28Names.h"
#include "features/text/TextFormat.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1149.h"

namespace features {

namespace {

constexpr int32_t kZeroStageText = 110956;
constexpr int32_t kStageTextBase = 108430;
constexpr int32_t kTierTextBase = 108431;
constexpr int32_t kTopStageText = 108440;

std::string StateText(int32_t id) { return framework::TextTable::GetTextById(id); }

// Drops handles that have become empty, so that Take and PoolSize work on live objects alone.
void Prune(std::vector<engine::Handle<engine::GameObject>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return !o; }), list.end());
}

// The scene's view of the pools.
class Pools : public scene::IModelObjectPools {
public:
    bool IsMissing(int32_t id) override { return Module28State::IsMissing(id); }
    engine::Handle<engine::GameObject> Take(int32_t id, bool fromPool) override {
        return Module28State::Take(id, fromPool);
    }
    void Put(int32_t id, const engine::Handle<engine::GameObject>& object) override { Module28State::Put(id, object); }
    void AddTemplate(int32_t id, const engine::Handle<engine::GameObject>& object) override {
        Module28State::AddTemplate(id, object);
    }
    void ClearPools() override { Module28State::ClearPools(); }
};

}  // namespace

const framework::JsonValue* Module28State::Config() {
    // A found table is kept; a failed lookup leaves null and is tried again on the next call. The
    // returned pointer lives as long as config_ holds the table.
    if (!config_ || !config_->IsObject()) {
        auto table = framework::ConfigTables::Instance().Get(names::kModule28Table);
        config_ = table && table->IsObject() ? table : nullptr;
    }
    return config_.get();
}

bool Module28State::Owns(int32_t id) {
    if (!LastList) return false;
    for (const auto& e : LastList->entries)
        if (e && e->entryId == id) return true;
    return false;
}

std::string Module28State::LevelText(int32_t level) {
    const int32_t max = MaxLevel;
    std::string tier, stage;
    if (level < max) {
        // Level 25 gives q = 2 and r = 5: tier text 108433, stage text 108435. Level 20 gives r =
        // 0 and takes the separate zero-stage text.
        const int32_t q = level / 10, r = level - 10 * q;
        stage = r == 0 ? StateText(kZeroStageText) : StateText(kStageTextBase + r);
        tier = StateText(kTierTextBase + q);
    } else {
        // The top level stays in the tier of the ten levels below it: with a maximum of 50 this is
        // 108435, the text levels 40 to 49 get from 108431 + 4.
        tier = StateText(kStageTextBase + max / 10);
        stage = StateText(kTopStageText);
    }
    return TextFormat(framework::TextTable::GetText(names::kModule28TextLevelFormat), {tier, stage});
}

bool Module28State::IsMissing(int32_t id) {
    auto it = templates_.find(id);
    // Asking has a side effect: an id without a live template empties both maps, for other ids
    // too, and is then reported missing.
    if (it == templates_.end() || !it->second) ClearPools();
    return templates_.find(id) == templates_.end();
}

void Module28State::ClearPools() {
    // The parked objects are in nobody's use: they go with their lists.
    for (auto& [id, list] : pool_)
        for (auto& object : list)
            if (object) engine::Object::Destroy(object);
    pool_.clear();
    for (auto& [id, object] : templates_)
        if (object) engine::Object::Destroy(object);
    templates_.clear();
}

void Module28State::Put(int32_t id, const engine::Handle<engine::GameObject>& object) {
    if (!object) return;
    pool_[id].push_back(object);
}

engine::Handle<engine::GameObject> Module28State::Take(int32_t id, bool fromPool) {
    if (!fromPool) {
        auto it = templates_.find(id);
        if (it == templates_.end() || !it->second) return {};
        return engine::Object::Instantiate(it->second);
    }
    auto it = pool_.find(id);
    if (it == pool_.end()) return {};
    auto& list = it->second;
    Prune(list);
    if (list.empty()) return {};
    // The front object stays behind as the source for clones. With A, B and C parked, two calls
    // hand out B and C, and the third returns a copy of A.
    if (list.size() >= 2) {
        engine::Handle<engine::GameObject> taken = list[1];
        list.erase(list.begin() + 1);
        return taken;
    }
    return engine::Object::Instantiate(list.front());
}

void Module28State::AddTemplate(int32_t id, const engine::Handle<engine::GameObject>& object) {
    auto it = templates_.find(id);
    // The replaced template is destroyed here; adding the same object again must not destroy it.
    if (it != templates_.end() && it->second && it->second != object) engine::Object::Destroy(it->second);
    templates_[id] = object;
}

std::size_t Module28State::PoolSize(int32_t id) {
    auto it = pool_.find(id);
    if (it == pool_.end()) return 0;
    Prune(it->second);
    return it->second.size();
}

void Module28State::ResetForTests() {
    PendingId = 0;
    LastList.reset();
    ShownEntry = ActiveEntry = 0;
    SecondState.reset();
    MaxLevel = 0;
    config_.reset();
    pool_.clear();
    templates_.clear();
}

scene::IModelObjectPools& Module28Pools() {
    static Pools pools;
    return pools;
}

}  // namespace features
