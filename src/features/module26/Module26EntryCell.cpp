/*
 * Reads a settings category into entries and shows each one as a list row whose button jumps to
 * the entry's target. ListOf turns the table's JSON into Module26Entry values; the grid hands one
 * to SetData, which keeps a copy for the row, and OnGoClick later acts on that copy. A target is
 * either one of two special words, answered with a notification, or a window name that may carry a
 * value after an underscore. That value is stored for the window before the window is requested.
 */
#include "features/module26/Module26EntryCell.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/LinkPreparation.h"
#include "features/module26/Module26Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/state/SceneState.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

std::string Id(int32_t id) { return TextTable::GetTextById(id); }

// Having no local player counts as level 0, the same rule the category page uses when it builds
// the list.
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

void OpenRequest(const std::string& window, int32_t param, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, param, mode, {}});
}

void SendBodyless(const char* name) { framework::AppFacade::Instance().SendNotification(name); }

// Parses a decimal value; anything else gives 0.
int32_t Decimal(const std::string& text) {
    try {
        size_t used = 0;
        const int v = std::stoi(text, &used);
        // A number followed by other text is turned down as a whole: "12a" uses two of three
        // characters and gives 0, not 12.
        return used == text.size() ? int32_t(v) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Looks the category up by its number plus a fixed suffix and reads its array. The caller passes
// the level, so the result fits that moment only and has to be built again when the level changes.
std::vector<Module26Entry> Module26Entry::ListOf(const framework::JsonValue* table, int32_t category, int32_t level) {
    std::vector<Module26Entry> out;
    const framework::JsonValue* node =
        ui::ConfigPath::GetNode(table, std::to_string(category) + n::kModule24CategoryEntriesSuffix);
    if (!node || !node->IsArray()) return out;
    for (const framework::JsonValue& e : node->AsArray()) {
        if (!e.IsObject()) continue;
        Module26Entry entry;
        try {
            // A missing name or target becomes an empty string, and the entry is still listed.
            entry.name = ui::ConfigPath::GetString(&e, n::kModule24CategoryNameKey).value_or("");
            entry.target = ui::ConfigPath::GetString(&e, n::kModule24CategoryTargetKey).value_or("");
            entry.stars = ui::ConfigPath::GetInt(&e, n::kModule24CategoryStarsKey);
            entry.level = ui::ConfigPath::GetInt(&e, n::kModule24CategoryLevelKey);
        } catch (const std::exception& ex) {
            // A field that throws while being read costs just this entry; the loop goes on with
            // the next.
            engine::Debug::LogWarning(std::string("settings category entry skipped: ") + ex.what());
            continue;
        }
        // The limit is inclusive: at level 30 an entry for level 30 is listed and one for 31 is
        // not.
        if (entry.level <= level) out.push_back(std::move(entry));
    }
    return out;
}

std::string Module26EntryCell::FilledStar() {
    return framework::AssetPaths::BundlePathMapped(n::kModule26StarBundle, n::kModule26StarFilled,
                                                   n::kModule26StarFolder);
}

std::string Module26EntryCell::EmptyStar() {
    return framework::AssetPaths::BundlePathMapped(n::kModule26StarBundle, n::kModule26StarEmpty,
                                                   n::kModule26StarFolder);
}

// Widgets whose handle is already set are kept. The row's own texts and stars come later, through
// SetData.
void Module26EntryCell::Build() {
    engine::GameObject* go = gameObject();
    if (!backdrop) {
        backdrop = ui::UIFactory::CreateButton(go, n::kModule26SectionSprite, 374, -40);
        backdrop->SetDimensions(756, 85);
        backdrop->SetDepth(0);
        backdrop->gameObject()->SetName(n::kModule26EntryBackdropName);
    }
    if (!strip) {
        strip = ui::UIFactory::CreateButton(go, n::kModule26EntryStripSprite, 300, -15);
        strip->SetDimensions(605, 30);
        strip->SetDepth(1);
        strip->gameObject()->SetName(n::kModule26EntryStripName);
        // The strip sits half see-through behind the name.
        strip->SetAlpha(0.5f);
    }
    if (!caption) {
        caption = ui::UIFactory::CreateLabelC(go, Id(107114), 20, -55, 100, 30, 20);
        caption->SetDepth(2);
    }
    if (!nameLabel) {
        nameLabel = ui::UIFactory::CreateLabel(go, "", 20, -15, 100, 30, 22);
        nameLabel->SetDepth(2);
        nameLabel->gameObject()->SetName(n::kModule26EntryNameLabel);
    }
    if (!goButton) {
        goButton = ui::UIFactory::CreateWidget(go, Id(107115), 665, -40, 125, 60, 24);
        goButton->SetDepth(1);
        goButton->gameObject()->SetName(n::kModule26EntryGoName);
        goButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module26EntryCell::OnGoClick);
    }
    stars.clear();
    for (int32_t i = 0; i < kStars; ++i) {
        // The stars stand 50 apart from x = 250 to 450. All start with the filled image, and
        // SetData picks the right one for each.
        auto star = ui::UIFactory::CreateSprite(go, FilledStar(), 250.0f + 50.0f * float(i), -55, 0, 35, 34);
        star->SetDepth(1);
        stars.push_back(star);
        lastStar = star;
    }
    ListCell::Build();
}

// Data of another type empties the entry, and OnGoClick then answers with the blocked notice
// instead of jumping.
void Module26EntryCell::SetData(const engine::Value& data) {
    const auto* e = data.TryAs<Module26Entry>();
    if (!e) {
        entry.reset();
        return;
    }
    entry = *e;
    if (nameLabel) nameLabel->SetText(entry->name);
    for (size_t i = 0; i < stars.size(); ++i) {
        // With 3 stars, indexes 0 to 2 are filled and 3 and 4 empty. A count above five simply
        // fills all five, and 0 or less fills none.
        if (stars[i]) stars[i]->SetSpriteName(int32_t(i) < entry->stars ? FilledStar() : EmptyStar());
    }
}

void Module26EntryCell::Release() {
    // The class name in front makes this a direct call to the base version. A plain HookC() would
    // reach this class's override, which calls Release again without end.
    ListItemView::HookC();
    backdrop = {};
    if (lastStar) lastStar->DestroySprite();
    lastStar = {};
    for (auto& star : stars) {
        if (!star) continue;
        star->DestroySprite();
        engine::Object::Destroy(star->gameObject());
    }
    stars.clear();
    goButton = {};
}

// Runs its tests in order, and each refusal returns before anything is opened. The panel's own
// request goes out last, once the target window has been requested.
void Module26EntryCell::OnGoClick(engine::GameObject*) {
    if (!entry || scene::SceneState::JumpBlocked) {
        ui::NoticeManager::Instance().Show(n::kModule26EntryBlockedText);
        return;
    }
    ui::IAutoPlayScene* scene = engine::Service<ui::IAutoPlayScene>::Find();
    if (scene && scene->HasLocalPlayer() && !scene->LocalStateFlagB()) GuideSession::BeforeOpen();
    // ListOf filtered by the level given when the list was built; this test reads the player's
    // level at the moment of the click.
    if (entry->level > OwnLevel()) {
        ui::NoticeManager::Instance().Show(Id(34));
        return;
    }
    const std::string& target = entry->target;
    if (target == n::kModule26SpecialTargetA || target == n::kModule26SpecialTargetB) {
        // Set before the notification goes out, so a receiver that runs during the send already
        // finds it.
        PendingLinks::Module26TravelPending = true;
        SendBodyless(target == n::kModule26SpecialTargetA ? n::kModule26Module94RequestA
                                                          : n::kModule26Module94RequestB);
        return;
    }
    std::string name = target;
    // Splits the target at its underscores: "Abc_12_3" has them at 3 and 6, so the key is "Abc"
    // and the value is the two characters from 4, "12". What follows the second underscore is
    // ignored. A target without an underscore is the window name as it stands.
    const size_t first = target.find('_');
    if (first != std::string::npos) {
        const size_t second = target.find('_', first + 1);
        const std::string key = target.substr(0, first);
        const std::string value =
            target.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        name = key;
        // The value is what the window named by the key opens on: Module42's
        // entry, the instance window's map or Module20's shop page.
        IItemDetailTargets* targets = engine::Service<IItemDetailTargets>::Get();
        // Stored before the window is requested, so that it is in place when the window opens. The
        // first two keys take a number, where text that is not one becomes 0; the third takes the
        // value as text. Other keys just lose their value.
        if (targets && key == n::kModule26ValueKeyA) {
            targets->SetModule42StartId(Decimal(value));
        } else if (targets && key == n::kModule26ValueKeyB) {
            targets->SetInstancePendingId(Decimal(value));
        } else if (targets && key == n::kModule26ValueKeyC) {
            targets->SetModule20Kind(value);
        }
    }
    // The window named by the key is the one tested and opened.
    if (!ui::GameGlobals::IsFeatureOpen(name, true)) return;
    OpenRequest(name, 0, 0);
    OpenRequest(n::kModule26PanelName, -1, 2);
}

// Registers the row under its string name with ui::ListCell as its base; the string has to follow
// if the class is renamed.
void RegisterModule26EntryCell() { engine::Class<Module26EntryCell>("Module26EntryCell").Base<ui::ListCell>(); }

}  // namespace features
