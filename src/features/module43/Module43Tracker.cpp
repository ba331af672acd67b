/*
 * Keeps the tracker panel's list and target in step with Module43Data and the scene's entity
 * registry. TrackerHost is the installed service and forwards to Instance while a panel exists.
 * Start builds the widgets and then sets Instance; RefreshList merges the current group into the
 * sorted entries and reloads the grid, while SetTarget and RefreshTarget drive the target widget.
 * The target id is static, so it can be set before there is a panel. Some widgets hang under the
 * shared UI root, so OnDestroy has to remove them itself.
 */
#include "features/module43/Module43Tracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module43/Module43.h"
#include "features/module43/Module43Names.h"
#include "features/module43/Module43Windows.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/effects/TweenEndDestroyer.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

std::string Picture(const char* sprite) { return Module43Window::PicturePath(sprite); }

// Pads to two digits and treats negatives as 0: 7 gives face_07, 12 gives face_12 and -3 gives
// face_00.
std::string PortraitOf(int32_t number) {
    std::string digits = std::to_string(std::max(0, number));
    if (digits.size() < 2) digits = "0" + digits;
    return std::string(n::kModule43PortraitPrefix) + digits;
}

// Holds no state: the panel calls look up Instance afresh, so one host serves successive panels.
// RefreshList may do nothing without a panel, because Build reads the group itself.
struct TrackerHost final : IModule43Tracker {
    bool Exists() const override { return Module43TrackerPanel::Instance != nullptr; }
    void RefreshList() override {
        if (Module43TrackerPanel::Instance) Module43TrackerPanel::Instance->RefreshList();
    }
    void SetTarget(int64_t id) override {
        // Without a panel the id is kept as the panel would keep it; the
        // next panel shows it when it builds.
        if (Module43TrackerPanel::Instance)
            Module43TrackerPanel::Instance->SetTarget(id);
        else
            Module43TrackerPanel::targetId = Module43Data::FindLinkedId(id);
    }
    // 0 stands for no target, both when nothing is selected and when the selected entity has no
    // data.
    int64_t NavigationTargetId() const override {
        const framework::EntityPtr& selected = ui::EntityRegistry::selectedEntity;
        const framework::EntityData* data = selected ? selected->GetData() : nullptr;
        return data ? data->EntityId : 0;
    }
};

}  // namespace

Module43TrackerPanel::Module43TrackerPanel() = default;
Module43TrackerPanel::~Module43TrackerPanel() = default;

Module43TrackerPanel* Module43TrackerPanel::Show(engine::GameObject* parent) {
    if (Instance) return Instance;
    if (!parent) return nullptr;
    auto object = UIFactory::AddChildAt(parent, 0, 0, 0);
    object->SetName(n::kModule43TrackerName);
    return object->AddComponent<Module43TrackerPanel>().get();
}

void Module43TrackerPanel::Start() {
    Build();
    // Set after Build, so TrackerHost does not find a panel whose widgets are still missing.
    Instance = this;
}

engine::GameObject* Module43TrackerPanel::SharedRoot() const {
    engine::GameObject* root = ui::UIRoots::UIRoot();
    return root ? root : gameObject();
}

void Module43TrackerPanel::Build() {
    engine::GameObject* panel = gameObject();
    background = UIFactory::CreateButton(panel, n::kModule43TrackerFrameSprite, 0, 0);
    background->SetDimensions(210, 280);
    background->SetSpriteType(uikit::UISpriteType::Sliced);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->transform()->SetLocalPosition(Vector3(0, 0, 0));
    background->SetDepth(0);
    title =
        UIFactory::CreateLabel(panel, framework::TextTable::GetText(n::kModule43TextTrackerTitle), 0, 0, 100, 30, 20);
    title->SetPivot(uikit::UIElementPivot::Center);
    title->transform()->SetLocalPosition(Vector3(105, -24, 0));
    engine::GameObject* root = SharedRoot();
    IModule43TargetWidget* widgets = engine::Service<IModule43TargetWidget>::Find();
    // Without the service targetWidget stays empty; the rest of the panel still builds, and the
    // badge then hangs under the panel.
    if (widgets) targetWidget = widgets->Create(root, -140, -11, 0);
    if (targetWidget)
        uikit::UIEventRelay::Get(targetWidget.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module43TrackerPanel::OnGoClick);
    listButton = UIFactory::CreateButtonView(root, Picture(n::kModule43TrackerButtonPicture), -212, -25, 103, 68);
    listButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module43TrackerPanel::OnListButtonClick);
    listButton->SetDepth(1);
    badge = UIFactory::CreateSprite(targetWidget ? targetWidget.get() : panel, Picture(n::kModule43TrackerBadgePicture),
                                    -80, -58, 0, 172, 41);
    // Comes after the badge is made, since RefreshList returns at once while badge is empty.
    RefreshList();
    // Picks up an id that TrackerHost stored before this panel existed.
    if (targetId != 0) RefreshTarget();
}

// A missing or empty group leaves the shown list as it was. The grid is made with the first
// non-empty group and reused after that.
void Module43TrackerPanel::RefreshList() {
    const Module43Data::Group& group = Module43Data::GetGroup(std::clamp(Module43Data::currentGroup, 0, 2));
    if (!group || group->empty() || !badge) return;
    source = *group;
    const int32_t n = int32_t(source.size());
    if (!grid) {
        grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule43TrackerGridName, 52,
                                                -65, 210, 250);
        grid->SetDepth(5);
        // Two cells a line: five entries need LinesOf(5) = 3 lines.
        grid->SetupCells<Module43EntryCell>(125, 105, 2, LinesOf(n), 0, 0);
        grid->SetLayout(52, -100, -1);
        grid->SetScrollBarPosition(245, -160, -1);
        grid->SetScrollBarVisible(false);
    }
    for (const Module43Record& e : source) {
        auto entry = std::make_shared<Module43Entry>(Module43Entry{e.entityId, e.secondsLeft, e.key});
        // An entry that still counts down, or one met while the list is shorter than the group, is
        // placed by its seconds; otherwise it takes over the place of the entry with the same key.
        // From an empty list, seconds 0, 30 and 10 give 0, then 0 30, then 0 10 30.
        if (e.secondsLeft >= 1 || entries.size() < source.size())
            InsertSorted(entry);
        else
            ReplaceEntry(entry);
    }
    std::vector<engine::Value> values;
    // The values share the records in entries, so the seconds a cell counts down are the ones
    // InsertSorted compares at the next refresh.
    for (const auto& entry : entries) values.emplace_back(entry);
    grid->Reload(std::move(values));
    grid->ResetList();
}

// Matches by configKey, because RefreshList makes new objects on each call and the pointers would
// not compare equal.
void Module43TrackerPanel::RemoveEntry(const std::shared_ptr<Module43Entry>& entry) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->configKey == entry->configKey; });
    if (it != entries.end()) entries.erase(it);
}

void Module43TrackerPanel::ReplaceEntry(const std::shared_ptr<Module43Entry>& entry) {
    auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->configKey == entry->configKey; });
    if (it != entries.end()) *it = entry;
}

void Module43TrackerPanel::InsertSorted(const std::shared_ptr<Module43Entry>& entry) {
    // Removing first keeps one entry a key, and it has to precede the search because erasing
    // invalidates iterators. Equal seconds go behind the older entry: a new 10 put into 0 10 30
    // lands just before 30.
    RemoveEntry(entry);
    // After the last entry whose seconds are not above the new one's.
    auto at = entries.end();
    while (at != entries.begin() && (*(at - 1))->secondsLeft > entry->secondsLeft) --at;
    entries.insert(at, entry);
}

void Module43TrackerPanel::SetTarget(int64_t entityId) {
    if (entityId == 0) {
        ClearTarget();
        return;
    }
    targetId = Module43Data::FindLinkedId(entityId);
    RefreshTarget();
}

// A target that is not in the registry is forgotten, not just hidden: ClearTarget sets targetId to
// 0, and only a new id brings a target back.
void Module43TrackerPanel::RefreshTarget() {
    framework::EntityPtr entity = targetId != 0 ? ui::EntityRegistry::GetByKey(targetId) : nullptr;
    if (!entity) {
        ClearTarget();
        return;
    }
    IModule43TargetWidget* widgets = engine::Service<IModule43TargetWidget>::Find();
    if (!widgets || !targetWidget) return;
    widgets->Show(targetWidget.get(), true);
    // The pointer handed over points at the data but shares the entity's reference count, so the
    // entity lives as long as the widget holds it.
    if (framework::EntityData* data = entity->GetData()) {
        // The widget keeps the record; the registry's entity owns it.
        widgets->SetEntity(targetWidget.get(), std::shared_ptr<framework::EntityData>(entity, data));
    }
}

void Module43TrackerPanel::ClearTarget() {
    targetId = 0;
    if (IModule43TargetWidget* widgets = engine::Service<IModule43TargetWidget>::Find(); widgets && targetWidget)
        widgets->Show(targetWidget.get(), false);
}

void Module43TrackerPanel::OnGoClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (targetId == 0 || (own && targetId == own->EntityId)) return;
    // Asked again at the tap, because the entity may have left the scene since the target was set.
    if (!ui::EntityRegistry::GetByKey(targetId)) return;
    Module43WalkTo(targetId);
}

void Module43TrackerPanel::OnListButtonClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule43SecondWindowName, 0, 0, {}});
}

// A player who is not in the scene still gets an icon, with portrait 1; an entity that is not a
// player gets none.
void Module43TrackerPanel::FlyIcon(int64_t playerId) {
    int32_t number = 1;
    if (framework::EntityPtr entity = ui::EntityRegistry::GetByKey(playerId)) {
        const auto* player = dynamic_cast<const framework::PlayerData*>(entity->GetData());
        if (!player) return;
        number = player->Field6;
    }
    engine::GameObject* root = ui::GameObjectUtil::FindCached5();
    if (!root) root = ui::UIRoots::UIRoot();
    if (!root || !listButton) return;
    auto icon = UIFactory::CreateButton(root, PortraitOf(number), 0, 0, nullptr, ui::UIAssets::GetAtlasC());
    icon->SetDimensions(70, 70);
    icon->SetDepth(2);
    // Once the icon is under the button, the tween's local end position (0, 0, 0) is the button's
    // own origin.
    icon->transform()->SetParent(listButton->transform(), true);
    icon->gameObject()->AddComponent<ui::TweenEndDestroyer>();
    tween::TweenEngine::StartMove(
        engine::Handle<engine::GameObject>(icon->gameObject()),
        tween::TweenEngine::BuildArgs({"position", Vector3(0, 0, 0), "duration", kFlyTime, "local", true, "onend",
                                       ui::TweenEndDestroyer::kDestroyMethod}));
}

void Module43TrackerPanel::OnDestroy() {
    // Static, so the id would otherwise carry over to the next panel.
    targetId = 0;
    if (badge) engine::Object::Destroy(badge->gameObject());
    badge = {};
    if (listButton) engine::Object::Destroy(listButton->gameObject());
    listButton = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule43WindowName, n::kModule43PictureSuffix));
    if (targetWidget) engine::Object::Destroy(targetWidget.get());
    targetWidget = {};
    if (grid) {
        grid->Destroy();
        grid.reset();
    }
    // Cleared only by its own panel, so that the end of one panel does not drop another's
    // Instance.
    if (Instance == this) Instance = nullptr;
}

void InstallModule43Tracker() {
    // Install is given the host's address, so the host is static and outlives this call.
    static TrackerHost host;
    engine::Service<IModule43Tracker>::Install(&host);
}

}  // namespace features
