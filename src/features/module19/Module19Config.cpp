/*
 * Reads the stage configuration, builds the record shown for a stage and decides whether the local
 * player may enter it. One lazily created instance holds the table and the current stage.
 * BuildEntry sets that stage and CanEnter later judges it, so a stage has to be selected before
 * the check unless stage 0 is meant.
 */
#include "features/module19/Module19Config.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/module15/LevelText.h"
#include "features/module19/Module19Names.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"

namespace features {

namespace n = names;
using framework::TextTable;

Module19Config& Module19Config::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<Module19Config>();
        instance_->LoadTable();
    }
    return *instance_;
}

// References obtained from Instance are invalid after this call.
void Module19Config::Reset() { instance_.reset(); }
bool Module19Config::Exists() { return bool(instance_); }

void Module19Config::LoadTable() {
    auto t = framework::ConfigTables::Instance().Get(n::kModule19MapConfigTable);
    // A table that is missing or not an object is stored as null, which CanEnter tests before
    // searching it.
    table = t && t->IsObject() ? t : nullptr;
}

// The base map id is argument 0 and the stage argument 1: stage 2 gives "28100" and "2".
std::string Module19Config::Path(const char* format, int32_t stage) const {
    return framework::FormatIndexedSafe(format, {std::to_string(baseMapId), std::to_string(stage)});
}

int32_t Module19Config::RequiredLevel(int32_t stage) const {
    return ui::ConfigPath::GetInt(table.get(), Path(n::kModule19StageLevelPath, stage));
}

Module19Entry Module19Config::BuildEntry(int32_t stage) {
    currentStage = stage;
    Module19Entry e;
    e.stage = stage;
    e.value = ui::ConfigPath::GetInt(table.get(), Path(n::kModule19StageValuePath, stage));
    e.levelText = FormatLevel(RequiredLevel(stage));
    const framework::JsonValue* rewards =
        ui::ConfigPath::GetNode(table.get(), Path(n::kModule19StageRewardPath, stage));
    if (rewards && rewards->IsArray()) e.rewards = *rewards;
    return e;
}

bool Module19Config::CanEnter() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the level is 0, so a stage requiring level 1 or more is refused.
    const int32_t level = own ? own->Level : 0;
    if (level < RequiredLevel(currentStage)) {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule19LevelNotice));
        return false;
    }
    const framework::JsonValue* node = table ? table->Find(std::to_string(baseMapId)) : nullptr;
    if (node && !node->IsObject()) node = nullptr;
    // The path is formatted with stage 0 and the current stage is appended as its last part, so
    // stage 3 ends in ".3".
    const std::optional<std::string> text =
        ui::ConfigPath::GetString(table.get(), Path(n::kModule19StageListPath, 0) + "." + std::to_string(currentStage));
    // A missing entry counts as 0; a present one has to begin with a number for std::stoi.
    const int32_t value = text ? std::stoi(*text) : 0;
    // Written only after the level check, so a refusal leaves the earlier values untouched.
    SharedEntryWindowValues::stage = currentStage;
    SharedEntryWindowValues::configNode = node ? std::optional<framework::JsonValue>(*node) : std::nullopt;
    SharedEntryWindowValues::value = value;
    return true;
}

std::string Module19Config::FormatLevel(int32_t level) {
    return LevelText(level, 1000, TextTable::GetText(n::kModule19LevelFormat1),
                     TextTable::GetText(n::kModule19LevelFormat2), true);
}

}  // namespace features
