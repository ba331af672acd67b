/*
 * Builds a window with eight item slots, a stats panel and a model, and keeps it current from
 * notifications. Building lays out the widgets, fills the slots from Module21Data, sends the state
 * request and registers the mediator. The mediator hands each state reply to ShowState, which
 * writes the stats and, for the first reply only, starts loading the model; an item change only
 * refills the slots. Once loaded, the model is placed from the config table and gets attachments,
 * chosen by its id and, for the smaller ids, by the level. Closing removes the mediator and
 * releases the bundles still held.
 */
#include "features/module21/Module21Window.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/items/StatKeys.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Data.h"
#include "features/module21/Module21Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0862.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIFactory.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWindowWidth = 974, kWindowHeight = 535, kSlotCount = 8, kSlotItemId = 32, kSlotStyle = 2;
constexpr int32_t kShortcutGroup = 16;
constexpr const auto& kStatTexts = StatKeys::kValueTextIds;
constexpr int32_t kSecondText = 110902, kTitleText = 110903, kHelpText = 107512, kViewText = 110922;
constexpr int32_t kHelpA = 110905, kHelpB = 110930, kHelpTitle = 110554;

std::string WindowText(int32_t id) { return TextTable::GetTextById(id); }

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                            int h, int depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// ShowState loads by this path and Close releases by it, so both must go on using this one
// function.
std::string ModelBundle(const std::string& id) {
    return framework::AssetPaths::BundlePath(id, n::kModule21ModelFolder);
}

// The id and the key are joined with nothing between them, so any separator the path needs has to
// be part of the key constant.
const framework::JsonValue* ModelNode(const std::string& id, const char* key) {
    return ui::ConfigPath::GetNode(ConfigCache::Table1(), id + key);
}
int32_t ModelInt(const std::string& id, const char* key) {
    return ui::ConfigPath::GetInt(ConfigCache::Table1(), id + key);
}

}  // namespace

// The thresholds rise by 9 for each id above the base. With k = 1 they are 4 and 7: level 3 gives
// stage 0, levels 4 to 6 give stage 1, and 7 or more gives stage 2. With k = 2 they are 13 and 16.
int32_t Module21Window::StageOf(int32_t id, int32_t level) {
    const int32_t k = id - n::kModule21ModelBase;
    if (level < 9 * k - 5) return 0;
    if (level < 9 * k - 2) return 1;
    return 2;
}

// Pairs the values with the text ids by position, one line each. The size is checked first because
// the loop indexes values by the text ids' count; values beyond that count are ignored.
std::string Module21Window::StatsText(const std::vector<int32_t>& values) {
    if (values.size() < kStatTexts.size())
        throw std::invalid_argument("Module21: " + std::to_string(values.size()) + " stat values, not 7");
    std::string out;
    for (size_t k = 0; k < kStatTexts.size(); ++k) out += WindowText(kStatTexts[k]) + std::to_string(values[k]) + "\n";
    return out;
}

// Instance is set before the base start, so code that the base start runs can already find this
// window.
void Module21Window::Start() {
    Instance = engine::Handle<Module21Window>(this);
    WindowBase::Start();
}

void Module21Window::OnBuilt() {
    Init(kWindowWidth, kWindowHeight);
    engine::GameObject* root = contentRoot.get();
    secondButton = UIFactory::CreateWidget(root, WindowText(kSecondText), 830, -493, 125, 60, 24);
    secondButton->gameObject()->SetName(n::kModule21OpenSecondButton);
    secondButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module21Window::OnButton);
    Sprite(root, n::kModule21PanelSprite, 342, -284, 624, 475, 0);
    Sprite(root, n::kModule21PanelSprite, 813, -249, 307, 406, 0);
    Sprite(root, n::kModule21InnerSprite, 813, -265, 286, 356, 1);
    Sprite(root, n::kModule21TitleSprite, 810, -67, 300, 33, 1);
    titleLabel = UIFactory::CreateLabel(root, WindowText(kTitleText), 818, -69, 100, 30, 20);
    titleLabel->SetEffectStyle(0);
    titleLabel->SetPivot(4);
    // The place is given again after the pivot, so the label ends up here whatever the pivot
    // change did to its position.
    titleLabel->transform()->SetLocalPosition(Vector3(818, -69, 0));
    titleLabel->SetDepth(2);
    auto help = UIFactory::CreateLabel(root, WindowText(kHelpText), 152, -488, 100, 30, 20);
    help->gameObject()->SetName(n::kModule21HelpLabel);
    help->SetDepth(2);
    // The collider gives the label an area that can be hit; the relay then passes the click to the
    // static handler.
    uikit::UITools::AddBoxCollider(help->gameObject());
    uikit::UIEventRelay::Get(help->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(&Module21Window::ShowHelp);
    statsLabel = UIFactory::CreateLabel(root, "", 686, -303, 100, 30, 20);
    statsLabel->SetEffectStyle(0);
    statsLabel->SetDepth(2);
    statsLabel->SetSpacingY(30);
    Sprite(root, n::kModule21InnerSprite, 346, -394, 235, 99, 1);
    viewButton = UIFactory::CreateIconCell(root, n::kModule21OpenViewButton, n::kModule21ViewButtonSprite,
                                           n::kModule21ViewButtonSprite, n::kModule21ViewButtonSprite, 346, -483,
                                           uikit::UIObjectEventHandler::Callback(this, &Module21Window::OnButton),
                                           ui::widgets::kSharedAtlasKey, false);
    viewButton->SetSize(100, 40);
    viewButton->SetText(WindowText(kViewText), false);
    viewButton->SetPartPosition(0, 0, 0);
    viewButton->SetPartColor(1, 1, 1, 1);
    viewButton->SetDepth(3);
    // Six dividers part the seven stat lines, 50 apart: the first is at y = -137, the last at -137
    // - 50 * 5 = -387.
    for (int32_t i = 0; i < 6; ++i) Sprite(root, n::kModule21LineSprite, 814, float(-137 - 50 * i), 270, 3, 2);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        // Two columns of four, filled downwards: i / 4 picks the column and i % 4 the row. Slot 5
        // is at x = 92 + 501 = 593, y = -101 - 122 = -223.
        const float x = float(92 + 501 * (i / 4)), y = float(-101 - 122 * (i % 4));
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(root, x, y, 0);
        cell->gameObject()->SetName(n::kModule21SlotPrefix + std::to_string(i));
        cell->SetContextKind(kSlotItemId);
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetShowMode(kSlotStyle);
        cell->ShowCountLabel(false);
        cell->ShowStateMark(false);
        cell->SetBuildBackground(false);
        auto frame = UIFactory::CreateButton(cell->gameObject(), n::kModule21SlotFrameSprite, 0, 0);
        frame->MakePixelPerfect();
        frame->SetDepth(1);
        // The picture is chosen by the slot number and lies one depth above the frame. It goes
        // into two lists: sprites, for the clean-up at the close, and placeholders, for showing
        // and hiding.
        auto placeholder = UIFactory::CreateSprite(
            cell->gameObject(),
            framework::AssetPaths::BundlePathMapped(n::kModule21SlotPictures, std::to_string(i), n::kModule21AtlasKind),
            0, 0, 0, 1, 1);
        placeholder->SetDepth(2);
        placeholder->gameObject()->SetName(std::to_string(i));
        sprites.push_back(placeholder);
        // The click sits on the placeholder and not on the cell, so it is there only while the
        // slot is empty: ShowItems deactivates the placeholder of a filled slot.
        uikit::UITools::AddBoxCollider(placeholder->gameObject());
        if (auto box = placeholder->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(70, 70, 0));
        uikit::UIEventRelay::Get(placeholder->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module21Window::OpenItemSource);
        // Both lists grow together, once a slot, so that one index serves for the cell, its
        // placeholder and the store's slot number.
        placeholders.push_back(placeholder);
        slotCells.push_back(cell);
    }
    // Needs the cells and placeholders made above. The items come from the local store, so the
    // slots are filled without waiting for the state reply.
    ShowItems();
    framework::Send(framework::AppFacade::Instance(), Module21Notes::Request0414);
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module21Mediator>(this));
    // The bar hangs on the window's own transform and not on contentRoot, so its position is
    // measured from the window's origin.
    auto bar = engine::GameObject::Create(n::kModule21ShortcutName);
    bar->SetLayer(gameObject()->layer());
    bar->transform()->SetParent(transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-140, 30, 0));
    shortcutBar = bar->AddComponent<ui::WindowShortcutBar>();
    shortcutBar->SetTarget(kShortcutGroup, n::kModule21WindowName);
}

// A slot counts as filled only if the store has an entry for its number and that entry is not
// null. Every slot is set on each call, so an item that has gone is cleared and its placeholder
// comes back.
void Module21Window::ShowItems() {
    for (size_t i = 0; i < slotCells.size(); ++i) {
        auto it = Module21Data::items.find(int32_t(i));
        const bool filled = it != Module21Data::items.end() && it->second;
        slotCells[i]->SetOrClearData(filled ? ui::ItemRef(it->second) : nullptr);
        placeholders[i]->gameObject()->SetActive(!filled);
    }
}

// The stats are rewritten on every reply, but the model is settled by the first one. A null state
// throws.
void Module21Window::ShowState(const net::Msg0862* state) {
    if (!state) throw std::invalid_argument("Module21Window: no state");
    statsLabel->SetText(StatsText(state->stats));
    if (model || !modelIdText.empty()) return;  // one model a window
    // Set before the load starts: a second reply that comes while the bundle is still loading then
    // stops at the check above. Close also uses it to know that there is a bundle to release.
    modelIdText = std::to_string(state->modelId);
    framework::ResourceLoader::Instance().LoadBundle(ModelBundle(modelIdText),
                                                     framework::LoadCallback(this, &Module21Window::OnModelLoaded),
                                                     engine::Value(modelIdText), {}, {}, 2);
}

void Module21Window::OnModelLoaded(framework::LoadParam& asset) {
    // The load can finish after the window's object has gone; nothing may be built then.
    if (!gameObject()) return;
    const std::string* id = asset.userData.TryAs<std::string>();
    if (!id) return;
    // The holder carries the offset in the window and the visibility, so the model's own transform
    // is free for the values from the config table.
    holder = UIFactory::AddChildAt(contentRoot.get(), 2, -110, 0);
    // A model that comes while the combine window covers this one stays hidden.
    holder->SetActive(partVisible);
    modelId = std::stoi(*id);
    model = scene::InstantiateAsset(asset.bundle, *id);
    if (!model) throw std::invalid_argument("Module21Window: the bundle has no model " + *id);
    model->SetName(n::kModule21ModelName);
    model->transform()->SetParent(holder->transform(), false);
    // Drawn by the window's camera, which sees only the window's layer.
    uikit::UITools::SetLayer(model.get(), holder->layer());
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    // Ids from this bound on take a fixed list of attachments whatever the level, and their holder
    // stands higher, at y = -58 instead of -110. The others get theirs by level.
    if (modelId >= n::kModule21LargeModelFrom) {
        AttachFixed();
        holder->transform()->SetLocalPosition(Vector3(2, -58, 0));
    } else {
        ApplyLevel();
    }
    ApplyPlacement();
    if (auto animator = model->GetComponent<engine::Animator>()) animator->SetInteger(n::kModule21AnimParam, 0);
}

// Places the model in two passes: first the config table's position and angles, then the
// exceptions below, which overwrite them. The order matters, since the exceptions would be lost if
// they came first.
void Module21Window::ApplyPlacement() {
    const std::string& id = modelIdText;
    engine::Transform* t = model->transform();
    // The table's x is shifted by 75, so an entry of 100 places the model at 175; y and z are
    // taken as they are.
    t->SetLocalPosition(Vector3(float(ModelInt(id, n::kModule21ModelPosX) + 75),
                                float(ModelInt(id, n::kModule21ModelPosY)),
                                float(ModelInt(id, n::kModule21ModelPosZ))));
    t->SetLocalEulerAngles(Vector3(float(ModelInt(id, n::kModule21ModelRotX)),
                                   float(ModelInt(id, n::kModule21ModelRotY)),
                                   float(ModelInt(id, n::kModule21ModelRotZ))));
    // Some models stand at places of their own.
    struct Placed {
        const char* id;
        Vector3 position, euler;
    };
    // These positions are final: they replace the table's values, and the shift of 75 is not added
    // to them.
    static const Placed kPlaced[] = {{n::kModule21ModelIdA, {310, -285, -263}, {16, 125, -10}},
                                     {n::kModule21ModelIdB, {406, -423, -150}, {16, 130, -20}},
                                     {n::kModule21ModelIdC, {349, -395.9f, -415}, {16, 130, -20}}};
    if (id == n::kModule21ModelIdSmall) t->SetLocalScale(Vector3(0.85f, 0.85f, 0.85f));
    for (const Placed& p : kPlaced) {
        if (id != p.id) continue;
        t->SetLocalPosition(p.position);
        t->SetLocalEulerAngles(p.euler);
        t->SetLocalScale(Vector3(1, 1, 1));
    }
}

// Each entry is a pair of mount name and asset name; anything shorter or not an array is passed
// over. The views are created directly here, without the load callback that ApplyLevel's
// attachments go through.
void Module21Window::AttachFixed() {
    const framework::JsonValue* list = ModelNode(modelIdText, n::kModule21ModelAttach);
    if (!list || !list->IsArray()) return;
    for (const auto& entry : list->AsArray()) {
        if (!entry.IsArray() || entry.AsArray().size() < 2) continue;
        const std::string mount = ui::ConfigPath::TextOf(entry.AsArray()[0]);
        const std::string asset = ui::ConfigPath::TextOf(entry.AsArray()[1]);
        engine::Transform* parent = model->transform()->Find(n::kModule21MountRootPath + mount);
        if (!parent) {
            engine::Debug::Log(asset + n::kModule21FixedMissingLog);
            return;
        }
        auto view = UIFactory::CreateScaledChild(
            parent->gameObject(),
            framework::AssetPaths::BundlePath(n::kModule21FixedAssetPrefix + asset, n::kModule21AttachFolder), 0, 0, 0);
        view->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
        attachments.push_back(engine::Handle<engine::GameObject>(view->gameObject()));
    }
}

// Switches the model's children named in the config list under the key. With animators set, only
// the child's Animator is turned on or off and the child stays as it is; otherwise the whole child
// is. Children that are not found are passed over.
void Module21Window::ForEachChildPath(const char* key, bool on, bool animators) {
    const framework::JsonValue* list = ModelNode(modelIdText, key);
    if (!list || !list->IsArray()) return;
    for (const auto& entry : list->AsArray()) {
        // The path is the entry's second element, so an entry needs at least two; the first is not
        // read here.
        const framework::JsonValue* path =
            entry.IsArray() && entry.AsArray().size() > 1 ? &entry.AsArray()[1] : nullptr;
        if (!path || !path->IsString()) continue;
        engine::Transform* child = model->transform()->Find(path->AsString());
        if (!child) continue;
        if (animators) {
            if (auto a = child->gameObject()->GetComponent<engine::Animator>()) a->SetEnabled(on);
        } else {
            child->gameObject()->SetActive(on);
        }
    }
}

// Chooses the model's look from its stage. Stage 0 has no attachments, stage 1 takes the normal
// list, and stage 2 takes the full list and also turns on the extra children and animators.
void Module21Window::ApplyLevel() {
    for (auto& a : attachments)
        if (a) engine::Object::Destroy(a.get());
    const int32_t stage = StageOf(modelId, Module21Data::level);
    // Both calls come before the return for stage 0, because they also switch the extras off in
    // the lower stages.
    ForEachChildPath(n::kModule21ModelShow, stage == 2, false);
    ForEachChildPath(n::kModule21ModelAnim, stage == 2, true);
    if (stage == 0) return;
    const framework::JsonValue* list =
        ModelNode(modelIdText, stage == 2 ? n::kModule21ModelAttachFull : n::kModule21ModelAttach);
    if (!list || !list->IsArray()) return;
    for (const auto& entry : list->AsArray()) {
        if (!entry.IsArray() || entry.AsArray().size() < 2) continue;
        const std::string mount = ui::ConfigPath::TextOf(entry.AsArray()[0]);
        const std::string asset = ui::ConfigPath::TextOf(entry.AsArray()[1]);
        if (asset.empty()) continue;
        const std::string name = n::kModule21AttachPrefix + asset;
        const std::string path = framework::AssetPaths::BundlePath(name, n::kModule21AttachFolder);
        // Noted before the load is asked for, so that OnAttachmentLoaded finds the path to take
        // out, even if the callback were to come at once.
        bundlePaths.push_back(path);
        framework::ResourceLoader::Instance().LoadBundle(
            path, framework::LoadCallback(this, &Module21Window::OnAttachmentLoaded),
            engine::Value(std::vector<std::string>{name, mount}), {}, {}, 2);
    }
}

// Hangs one loaded attachment on its mount point. If the model, the mount or the asset is missing,
// it returns early and leaves the path in bundlePaths, so Close releases that bundle.
void Module21Window::OnAttachmentLoaded(framework::LoadParam& asset) {
    const auto* data = asset.userData.TryAs<std::vector<std::string>>();
    if (!data || data->size() < 2 || !model) return;
    const std::string& name = (*data)[0];
    const std::string& mount = (*data)[1];
    // The root's own name stands for the root path itself; any other mount name is appended to
    // that path.
    const std::string path =
        mount == n::kModule21MountRootName ? std::string(n::kModule21MountRootPath) : n::kModule21MountRootPath + mount;
    engine::Transform* parent = model->transform()->Find(path);
    if (!parent) {
        engine::Debug::Log("Module21: no mount point " + mount);
        return;
    }
    auto attached = scene::InstantiateAsset(asset.bundle, name);
    if (!attached) return;
    attached->SetName(name);
    // The parent is set first, without keeping the world position; the scale, position and angles
    // after it are then relative to the mount point and put the attachment exactly on it.
    attached->transform()->SetParent(parent, false);
    attached->transform()->SetLocalScale(Vector3(1, 1, 1));
    attached->transform()->SetLocalPosition(Vector3(0, 0, 0));
    attached->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    ui::GameObjectUtil::RefreshShaders(attached->transform(), false);
    // Kept so that ApplyLevel can destroy it before it builds a new set.
    attachments.push_back(attached);
    // The attachment is in place: its bundle is let go now, not at the close.
    if (auto it = std::find(bundlePaths.begin(), bundlePaths.end(), asset.path); it != bundlePaths.end()) {
        // One entry is taken out for each arrival. An asset used on two mounts is listed twice and
        // so released twice, once for each load.
        bundlePaths.erase(it);
        framework::ResourceLoader::Instance().Release(asset.path);
    }
}

// Serves both buttons and tells them apart by object name, so the names given in OnBuilt must stay
// the same as the ones compared here.
void Module21Window::OnButton(engine::GameObject* sender) {
    if (!sender) return;
    if (sender->name() == n::kModule21OpenSecondButton) {
        // The combine window opens only once the model is there; before that the click does
        // nothing.
        if (model)
            framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                            framework::WindowOpenRequest{n::kModule20CombineWindowName, 0, 0, {}});
    } else if (sender->name() == n::kModule21OpenViewButton) {
        // The view comes from a service that may not be installed, in which case the click does
        // nothing.
        if (IModule21ExtraView* view = engine::Service<IModule21ExtraView>::Get()) view->Open();
    }
}

// The flag is kept even when there is no holder yet, since OnModelLoaded reads it when it creates
// one.
void Module21Window::SetPartVisible(bool visible) {
    partVisible = visible;
    if (holder) holder->SetActive(visible);
}

// The sender is not looked at: an empty slot opens the same window whichever it is.
void Module21Window::OpenItemSource(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule21ItemSourceWindow, 0, 0, {}});
}

void Module21Window::ShowHelp(engine::GameObject*) {
    if (ui::PositionedPopup* popup = ui::PositionedPopup::Instance())
        popup->Show(n::kModule21HelpPrefix + WindowText(kHelpA) + "\n" + WindowText(kHelpB), WindowText(kHelpTitle),
                    350, 230, 20, 0, 0, true);
}

// Takes the window down in order: the mediator goes first, so that no notification reaches a
// window that is half cleaned up, and the base close comes last, after the members have been used.
void Module21Window::Close() {
    framework::AppFacade::Instance().RemoveMediator(Module21Mediator::NAME);
    // An empty id means that no state has arrived and no model bundle was asked for, so there is
    // nothing to release.
    if (!modelIdText.empty()) framework::ResourceLoader::Instance().Release(ModelBundle(modelIdText));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule21SlotPictures, n::kModule21AtlasKind));
    // Instance is cleared only if it still points here; a newer window that has taken it over
    // keeps it.
    if (Instance.get() == this) Instance = {};
    ui::GameObjectUtil::DestroySprites(&sprites);
    // What is left here are the bundles whose attachments never got into place; the others were
    // released on arrival.
    for (const std::string& path : bundlePaths) framework::ResourceLoader::Instance().Release(path);
    bundlePaths.clear();
    WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

Module21Mediator::Module21Mediator(Module21Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module21Mediator::ListNotificationInterests() {
    return {Module21Notes::Got0862.Name(), Module21DataNote::ItemsChanged.Name()};
}

// Does nothing once the window is gone. Names added to the interests above also need a branch
// here.
void Module21Mediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) return;
    if (Module21Notes::Got0862.Matches(notification)) {
        // The body has to be exactly a shared pointer to the message, as the sender passes it. Any
        // other body ends up as null, on which ShowState throws.
        const auto* state = notification.Body().TryAs<std::shared_ptr<net::Msg0862>>();
        window->ShowState(state ? state->get() : nullptr);
    } else if (Module21DataNote::ItemsChanged.Matches(notification)) {
        window->ShowItems();
    }
}

}  // namespace features
