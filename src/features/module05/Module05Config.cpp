/*
 * Holds the task board's data: the configured tasks, parsed once from the feature's table, and the
 * list of their current states. The two are joined by task id, which is how a state gets its page.
 * Further functions turn a server message into a state, put states in display order, tell whether
 * a page has something to claim and choose a task's icon. The shared instance parses the table on
 * its first use, so the table has to be loaded before that.
 */
#include "features/module05/Module05Config.h"

#include <algorithm>

#include "features/module05/Module05Names.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "net/messages/Msg1093.h"
#include "ui/UIAssets.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

namespace {

namespace n = names;
using ui::ConfigPath;

// Task id 1-35 -> icon (21 sprites; equal letters share one).
constexpr const char* kIcons[35] = {
    n::kModule05IconA, n::kModule05IconA, n::kModule05IconB, n::kModule05IconB, n::kModule05IconB, n::kModule05IconC,
    n::kModule05IconC, n::kModule05IconC, n::kModule05IconC, n::kModule05IconD, n::kModule05IconE, n::kModule05IconF,
    n::kModule05IconG, n::kModule05IconG, n::kModule05IconH, n::kModule05IconH, n::kModule05IconC, n::kModule05IconI,
    n::kModule05IconI, n::kModule05IconJ, n::kModule05IconJ, n::kModule05IconK, n::kModule05IconL, n::kModule05IconM,
    n::kModule05IconN, n::kModule05IconO, n::kModule05IconP, n::kModule05IconQ, n::kModule05IconR, n::kModule05IconS,
    n::kModule05IconT, n::kModule05IconT, n::kModule05IconT, n::kModule05IconT, n::kModule05IconU};

std::unique_ptr<Module05Config>& Slot() {
    static std::unique_ptr<Module05Config> instance;
    return instance;
}

}  // namespace

// Claimable wins over finished: a task with both flags set still shows as claimable, and counts as
// done only once its claimable flag is 0.
int32_t Module05TaskState::DisplayState() const {
    if (finished != 0 && claimable == 0) return kDone;
    if (claimable != 0) return kClaimable;
    return kInProgress;
}

Module05Config& Module05Config::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new Module05Config());
    return *slot;
}

// The next Instance() call parses the table anew; references taken from the old instance are
// dangling after this.
void Module05Config::ResetForTests() { Slot().reset(); }

Module05Config::Module05Config() {
    auto t = framework::ConfigTables::Instance().Get(n::kModule05FeatureName);
    if (t && t->IsObject()) {
        table = t;
        Parse();
    }
}

void Module05Config::Parse() {
    // Set before the list is checked, so a table without a task list gives an empty map, while a
    // missing table leaves no map at all. TaskOf answers null for both.
    tasks.emplace();
    const framework::JsonValue* list = ConfigPath::GetNode(table.get(), n::kModule05TaskListPath);
    if (!list || !list->IsArray()) return;
    for (const framework::JsonValue& e : list->AsArray()) {
        Module05Task task;
        task.id = ConfigPath::GetInt(&e, n::kModule05IdKey);
        task.page = ConfigPath::GetInt(&e, n::kModule05PageKey);
        task.name = ConfigPath::GetString(&e, n::kModule05NameKey).value_or("");
        task.description = ConfigPath::GetString(&e, n::kModule05DescriptionKey).value_or("");
        const framework::JsonValue* rewards = ConfigPath::GetNode(&e, n::kModule05RewardsKey);
        if (!rewards || !rewards->IsObject()) break;  // this task and the later ones stay out
        for (const auto& [key, value] : rewards->AsObject()) {
            (void)value;
            // A reward row is an array read by position: 0 is the item, 1 its count, 2 its State.
            const framework::JsonValue* row = ConfigPath::GetNode(rewards, key + n::kModule05RewardSuffix);
            std::shared_ptr<framework::ItemData> item;
            if (row && row->IsArray()) {
                // A reward whose item lookup throws does not stop the parse; its item just stays
                // null.
                try {
                    item = ui::ItemUtil::GetItemDataFor(ConfigPath::GetString(row, "0").value_or(""));
                } catch (const std::exception&) {}
                if (item) {
                    item->count = ConfigPath::GetInt(row, "1");
                    item->State = ConfigPath::GetInt(row, "2");
                }
            }
            // The key is stored even when no item was made, so readers of the rewards must expect
            // null entries.
            task.rewards[key] = item;
        }
        (*tasks)[std::to_string(task.id)] = std::move(task);
    }
}

const Module05Task* Module05Config::TaskOf(int32_t id) const {
    if (!tasks) return nullptr;
    auto it = tasks->find(std::to_string(id));
    return it == tasks->end() ? nullptr : &it->second;
}

Module05TaskState Module05Config::MakeState(const net::Msg1093& m) {
    return Module05TaskState{m.taskId, m.progress, m.target, m.claimable, m.finished};
}

// Order: claimable, then unfinished, then finished. With (claimable, finished) pairs A(0,1),
// B(0,0), C(1,0), D(1,1), the first pass gives C D A B and the second C D B A.
void Module05Config::SortStates(std::vector<Module05TaskState>& list) {
    // Two stable partitions (each group keeps its order), not an erase and
    // an insert an element.
    const auto rest =
        std::stable_partition(list.begin(), list.end(), [](const Module05TaskState& s) { return s.claimable != 0; });
    // Starts after the claimable group; over the whole list it would move a claimable but finished
    // task such as D behind the unfinished ones.
    std::stable_partition(rest, list.end(), [](const Module05TaskState& s) { return s.finished == 0; });
}

// Returns copies in the order of the states. A state whose task is not configured belongs to no
// page and is left out.
std::vector<Module05TaskState> Module05Config::GetStatesOfPage(int32_t page) const {
    std::vector<Module05TaskState> out;
    for (const Module05TaskState& s : states)
        if (const Module05Task* task = TaskOf(s.id); task && task->page == page) out.push_back(s);
    return out;
}

// Page -1 asks about the whole board and also counts claimable states without a configured task; a
// real page number needs the task to find its page.
bool Module05Config::HasClaimable(int32_t page) const {
    for (const Module05TaskState& s : states) {
        if (s.claimable == 0) continue;
        if (page == -1) return true;
        if (const Module05Task* task = TaskOf(s.id); task && task->page == page) return true;
    }
    return false;
}

// Ids 1 to 35 map to indexes 0 to 34; an id outside that range, such as 0 or 36, gets the first
// icon.
const char* Module05Config::IconName(int32_t taskId) {
    return taskId - 1 >= 0 && taskId - 1 <= 34 ? kIcons[taskId - 1] : kIcons[0];
}

// The first atlas that contains the icon is used, in the order A, B, C, and null atlases are
// skipped. If none has it, the sprite keeps its current atlas with the new name.
void Module05Config::SetTaskIcon(uikit::UIAtlasSprite* sprite, int32_t taskId) {
    if (!sprite) return;
    const char* name = IconName(taskId);
    sprite->SetSpriteName(name);
    for (uikit::UISpriteAtlas* atlas :
         {ui::UIAssets::GetAtlasA(), ui::UIAssets::GetAtlasB(), ui::UIAssets::GetAtlasC()})
        if (atlas && atlas->GetSprite(name)) {
            sprite->SetAtlas(atlas);
            return;
        }
}

}  // namespace features
