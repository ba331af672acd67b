#include "features/module22/Module22Windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "boot/start/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module22/Module22.h"
#include "features/module22/Module22Data.h"
#include "features/module22/Module22Names.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/names/FeatureNames.h"
#include "features/windows/MemberDialog.h"
#include "features/windows/PageDots.h"
#include "features/windows/TextPopup.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0794.h"
#include "net/messages/Msg0797.h"
#include "net/messages/Msg0800.h"
#include "net/messages/Msg0805.h"
#include "net/messages/Msg0807.h"
#include "net/messages/Msg0866.h"
#include "net/messages/Msg0867.h"
#include "net/messages/Msg0868.h"
#include "net/messages/Msg0869.h"
#include "net/messages/Msg0870.h"
#include "net/messages/Msg0872.h"
#include "net/messages/Msg0874.h"
#include "net/messages/Msg0875.h"
#include "net/messages/Msg0876.h"
#include "net/messages/Msg0878.h"
#include "net/messages/Msg0884.h"
#include "net/messages/Msg1045.h"
#include "net/messages/Msg1059.h"
#include "net/messages/Msg1129.h"
#include "net/messages/Msg1134.h"
#include "net/messages/Msg1135.h"
#include "net/messages/Msg1136.h"
#include "net/messages/Msg1137.h"
#include "net/messages/Msg1138.h"
#include "scene/combat/HitComboCounter.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainScene.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/notice/NoticeManager.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Sprite = engine::Handle<uikit::UIAtlasSprite>;
using Label = engine::Handle<uikit::UILabel>;

const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 0.922f, 0.016f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kCyan{0, 1, 1, 1};
// A slot asks about its player with detail kind 2, for that request only.
constexpr int32_t kQueryDetailKind = 2;

std::string T(const char* key) { return TextTable::GetText(key); }
std::string Fmt(const char* key, std::vector<std::optional<std::string>> args) {
    args.insert(args.begin(), T(key));
    return TextTable::Format(args);
}
std::string D(int64_t v) { return std::to_string(v); }

// An atlas sprite of the module, in its own size unless one is given.
Sprite MakeSprite(GameObject* parent, const std::string& name, float x, float y, int32_t w = 0, int32_t h = 0,
                  int32_t depth = 0) {
    Sprite s = UIFactory::CreateButton(parent, name, x, y);
    if (w > 0 && h > 0) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}
Sprite MakeButton(GameObject* parent, const std::string& name, float x, float y, int32_t w, int32_t h,
                  uikit::UIObjectEventHandler::Callback onClick, int32_t depth = 0) {
    Sprite s = UIFactory::CreateButton(parent, name, x, y, onClick);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    if (auto box = s->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(float(w), float(h), 0));
    return s;
}
Label MakeLabel(GameObject* parent, const std::string& text, int x, int y, int w, int h, int font, int depth = 1) {
    Label l = UIFactory::CreateLabelB(parent, text, x, y, w, h, font);
    l->SetDepth(depth);
    return l;
}
void Place(engine::Component* c, float x, float y, float z = 0) { c->transform()->SetLocalPosition(Vector3(x, y, z)); }
void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}
int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

std::string MapName(int32_t mapId) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule22MapTable);
    if (!table) return "";
    const framework::JsonValue* row = table->Find(std::to_string(mapId));
    if (!row) return "";
    const framework::JsonValue* name = row->Find(n::kModule22MapNamePath);
    return name && name->IsString() ? name->AsString() : "";
}

// A sub-panel with its own depth above the window's panel.
GameObject* SubPanel(ui::RegisteredView* window, GameObject* parent, float x, float y) {
    engine::Handle<GameObject> root = UIFactory::AddChildAt(parent, x, y, 0);
    auto panel = root->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(window->GetPanelDepth() + 3);
    return root.get();
}

// The frame under the window's content, its sprite from whichever shared
// atlas holds it.
void CloseFrame(ui::WindowBase* w) {
    if (w->background) {
        w->background->SetDepth(-1);
        w->SetBackgroundSprite(n::kModule22SharedFrameSprite);
    }
}

std::vector<const net::Msg1135*> View(const net::MessageList<net::Msg1135>& list) {
    std::vector<const net::Msg1135*> out;
    for (size_t i = 0; i < list.size(); ++i) out.push_back(list[i].get());
    return out;
}
int64_t IdOf(const net::Msg1135* e) { return e ? e->entryId : 0; }

}  // namespace

std::string Module22AtlasBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule22MainWindowName, n::kModule22AtlasKind);
}

std::string Module22AtlasPath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule22MainWindowName, sprite, n::kModule22AtlasKind);
}

engine::Handle<ui::GameSprite> Module22AtlasSprite(GameObject* parent, const std::string& sprite, float x, float y,
                                                   int32_t w, int32_t h, int32_t depth) {
    const bool own = w <= 0 || h <= 0;
    engine::Handle<ui::GameSprite> s =
        UIFactory::CreateSprite(parent, Module22AtlasPath(sprite), x, y, 0, own ? 1 : w, own ? 1 : h);
    s->SetDepth(depth);
    return s;
}

std::string Module22AtlasSpriteName(const ui::GameSprite& sprite) {
    const std::string& path = sprite.GetSpritePath();
    const size_t cut = path.rfind(ui::GameSprite::kPathSeparator);
    return cut == std::string::npos ? sprite.GetSpriteName() : path.substr(cut + 1);
}

void Module22ReleaseAtlas() { framework::ResourceLoader::Instance().Release(Module22AtlasBundlePath()); }

std::string Module22FormatLevel(int32_t v) {
    if (v < 1001) return D(v % 1000) + T(n::kModule22LevelSuffixKey);
    return Fmt(n::kModule22LevelFormatKey, {D(v / 1000), D(v % 1000)});
}

// ---------------------------------------------------------------- the scene and the main screen

namespace {

int32_t CurrentMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// The chat's mode; 0 when a count panel's map band is left.
void SetChatMode(int32_t mode) {
    framework::AppFacade::Instance().SendNotification(names::kChatSetModeNote, engine::Value(mode));
}

// The main screen's anchors: the count panels' icon buttons go under the
// top-right one, the sides strip under the top centre.
GameObject* IconRoot() { return ui::HudScreenAnchors::TopRightAnchor.get(); }
GameObject* StripRoot() { return ui::HudScreenAnchors::TopCentreAnchor.get(); }

std::shared_ptr<scene::PlayerEntity> PlayerOf(int64_t id) {
    return std::dynamic_pointer_cast<scene::PlayerEntity>(ui::EntityRegistry::Get(id));
}

void FollowWithCamera(engine::GameObject* object) {
    if (boot::CameraFollow* camera = boot::CameraFollow::Instance()) camera->SetTarget(object->transform());
}

// The camera follows the own character (whose walk keeps the map view on it).
void FollowLocalPlayer() {
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    if (player && player->GetRootObject()) FollowWithCamera(player->GetRootObject().get());
}

// An actor that is down counts as out.
bool IsOut(const scene::ActorEntity& actor) { return actor.IsDead(); }

}  // namespace

// ---------------------------------------------------------------- slot view

void Module22SlotView::Build() {
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22SlotBaseSprite, 0, 85, 0, 0, 0);
    marker = Module22AtlasSprite(go, n::kModule22MarkerSprite, -58, 364, 0, 0, 2);
    countBadge = Module22AtlasSprite(go, n::kModule22SlotCountSprite, 56, 325, 0, 0, 2);
    addSprite = Module22AtlasSprite(go, n::kModule22SlotAddSprite, 0, 230, 0, 0, 2);
    countLabel = MakeLabel(countBadge->gameObject(), D(count), -7, 10, 100, 30, 25, 3);
    addSprite->gameObject()->SetActive(false);
    addSprite->gameObject()->SetName(n::kModule22SlotAddName);
    nameLabel = MakeLabel(go, "", -37, 384, 150, 30, 20, 3);
    levelLabel = MakeLabel(go, "", -37, 360, 150, 30, 20, 3);
    uikit::UIEventRelay::Get(addSprite->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SlotView::OnAddClick);
    auto addBox = addSprite->gameObject()->AddComponent<engine::BoxCollider>();
    addBox->SetSize(Vector3(99, 80, 0));
    uikit::UIEventRelay::Get(levelLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SlotView::OnModelClick);
    auto modelBox = levelLabel->gameObject()->AddComponent<engine::BoxCollider>();
    modelBox->SetCenter(Vector3(21, -121, 0));
    modelBox->SetSize(Vector3(143, 283, 0));
    SetShown(shown);
    if (entry) SetEntry(entry);
}

Module22SlotView::~Module22SlotView() { DropModel(); }

void Module22SlotView::DropModel() {
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    if (modelRoot) {
        engine::Object::Destroy(modelRoot.get());
        modelRoot = {};
    }
    record.reset();
}

void Module22SlotView::SetShown(bool b) {
    shown = b;
    if (!nameLabel) return;
    if (!b) entry.reset();
    SetActive(nameLabel.get(), b);
    SetActive(levelLabel.get(), b);
    SetActive(marker.get(), b);
    SetActive(countBadge.get(), !b && Module22Data::Flag1 && count != 0);
    SetActive(addSprite.get(), !b && Module22Data::Flag1);
    countLabel->SetText(D(count));
    if (!b) DropModel();
}

void Module22SlotView::SetEntry(std::shared_ptr<net::Msg1059> e) {
    if (!e) throw std::invalid_argument("Module22: a slot without an entry");
    if (!entry || entry->entityId != e->entityId) {
        // Module79 asks for the player's record (detail kind 2), which comes
        // back as its player-record notification.
        PlayerViewTarget::DetailKind = kQueryDetailKind;
        PlayerViewTarget::TargetId = e->entityId;
        framework::AppFacade::Instance().SendNotification(names::kModule22QueryPlayer);
        PlayerViewTarget::DetailKind = 0;
        PlayerViewTarget::TargetId = 0;
        DropModel();
    }
    entry = e;
    if (!marker) return;
    SetActive(marker.get(), isFirst);
    countLabel->SetText(D(count));
    nameLabel->SetText(e->name);
    levelLabel->SetText(T(n::kModule22LevelPrefix) + D(e->level));
}

std::shared_ptr<framework::PlayerData> Module22SlotView::PlayerDataOf(const net::Msg0327& p) {
    auto d = std::make_shared<framework::PlayerData>();
    d->Field6 = p.playerClass;
    d->InScene = false;
    d->ModelName = D(p.playerClass) + D(p.modelNumber);
    d->KindText = n::kModule22PlayerKindText;
    d->ExtraText = std::string();
    d->Field13 = 1;
    d->Kind = framework::EntityKind::Kind259;
    PlayerEquipView::ApplyLook(*d, p);
    scene::LookOf(*d).bodyClass = p.playerClass;
    return d;
}

engine::Vector3 Module22SlotView::ModelPosition(int32_t characterClass) {
    return characterClass < 3 ? Vector3(0, 104, -200) : Vector3(0, 90, -200);
}

void Module22SlotView::ShowPlayer(std::shared_ptr<net::Msg0327> p) {
    if (!p) throw std::invalid_argument("Module22: a slot's player without a record");
    auto data = PlayerDataOf(*p);
    if (!modelRoot) modelRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    // A record for the same slot again replaces the model.
    if (preview) preview->Destroy();
    preview = std::make_unique<scene::PlayerModelPreview>();
    const Vector3 at = ModelPosition(p->playerClass);
    preview->Build(modelRoot.get(), data, nullptr, at.x, at.y, at.z, 0, 180, 0, 1.2f);
    preview->SetDisplayData(data);
    record = std::move(p);
}

void Module22SlotView::SetModelVisible(bool visible) {
    if (modelRoot) modelRoot->SetActive(visible);
}

void Module22SlotView::OnModelClick(GameObject*) {
    if (!entry || entry->entityId == OwnId()) return;
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = entry->name;
    target->id = entry->entityId;
    target->level = entry->number;
    target->modeFlag = 1;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    // The group owner's set adds the two member actions.
    popup->Show(Module22Data::Flag1 ? &ui::ObjectPairPopup::OptionsG() : &ui::ObjectPairPopup::OptionsH(), target);
    const Vector3 at = transform()->localPosition();
    popup->transform()->SetLocalPosition(at + Vector3(at.x == 326 ? 120 : 141, 161, -300));
    InvokeRepeating(n::kModule22WatchPopupMethod, 0.5f, 0.5f);
}

void Module22SlotView::WatchPopup() {
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke();
        return;
    }
    const bool open = ui::ComponentRegistry::Instance().Get(n::kModule79WindowName, false) != nullptr;
    engine::Transform* up = transform()->parent();
    engine::Transform* grand = up ? up->parent() : nullptr;
    if (!grand) return;
    if (auto panel = grand->gameObject()->GetComponent<Module22TabPanelA>()) panel->SetModelsVisible(!open);
}

void Module22SlotView::OnAddClick(GameObject*) {
    if (Module22Data::Flag1) Module22Open(n::kModule22WindowIName);
}

// ---------------------------------------------------------------- tab A

void Module22TabPanelA::Build() {
    GameObject* go = gameObject();
    emptyPanel = UIFactory::AddChildAt(go, 0, 0, 0);
    recordPanel = UIFactory::AddChildAt(go, 0, 0, 0);
    emptyPanel->SetActive(false);
    recordPanel->SetActive(false);
    Module22AtlasSprite(emptyPanel.get(), n::kModule22PanelBackSprite, 0, 85, 0, 0, 0);
    auto openA = UIFactory::CreateWidget(emptyPanel.get(), T(n::kModule22OpenAText), -92, 0, 125, 60, 24);
    openA->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OpenWindowA);
    openA->gameObject()->SetName(n::kModule22OpenAButton);
    auto openB = UIFactory::CreateWidget(emptyPanel.get(), T(n::kModule22OpenBText), 92, 0, 125, 60, 24);
    openB->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OpenWindowB);
    openB->gameObject()->SetName(n::kModule22OpenBButton);
    auto help = Module22AtlasSprite(go, n::kModule22HelpSprite, -465, -195, 84, 91, 0);
    help->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(84, 91, 0));
    uikit::UIEventRelay::Get(help->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::ShowHelp);
    GameObject* rp = recordPanel.get();
    Module22AtlasSprite(rp, n::kModule22PlateSprite, 61, 202, 247, 60, 0);
    Module22AtlasSprite(rp, n::kModule22PlateIconSprite, -9, 202, 0, 0, 1);
    Sprite bar = MakeSprite(rp, n::kModule22BarSprite, 0, 204, 1055, 82, -1);
    bar->SetAlpha(0.5f);
    MakeSprite(rp, n::kModule22PortraitFrameSprite, -99, 204, 76, 76);
    portrait = Module22AtlasSprite(rp, n::kModule22EmptyPortraitSprite, -99, 204, 0, 0, 1);
    nameLabel = MakeLabel(rp, T(n::kModule22HeaderText1), 39, 223, 150, 30, 20, 2);
    numberLabel = MakeLabel(rp, T(n::kModule22HeaderText2), 39, 197, 150, 30, 20, 2);
    countdownLabel = MakeLabel(rp, "", -302, -203, 300, 30, 20, 2);
    const float slotX[3] = {-332, 0, 326};
    for (int i = 0; i < 3; ++i) {
        auto slot = UIFactory::AddChildComponent<Module22SlotView>(rp, slotX[i], -225, 0);
        slot->isFirst = i == 0;
        slots.push_back(slot);
    }
    mainButton = UIFactory::CreateWidget(rp, T(n::kModule22MainButtonText), 0, -211, 125, 58, 24);
    mainButton->spriteName = n::kModule22MainButtonSprite;
    mainButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnMainButton);
    mainButton->gameObject()->SetName(n::kModule22MainButtonName);
    secondButton = UIFactory::CreateWidget(rp, T(n::kModule22SecondButtonText), 281, -211, 125, 58, 24);
    secondButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnSecondButton);
    secondButton->gameObject()->SetName(n::kModule22SecondButtonName);
    thirdButton = UIFactory::CreateWidget(rp, T(n::kModule22ThirdButtonText), 431, -211, 125, 58, 24);
    thirdButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnThirdButton);
    thirdButton->gameObject()->SetName(n::kModule22ThirdButtonName);
    // Over the slots' bases, which come from the module's own atlas.
    for (auto* b : {mainButton.get(), secondButton.get(), thirdButton.get()}) b->SetDepth(1);
    periodLabel = MakeLabel(go, "", -511, 226, 300, 100, 20, 3);
    periodLabel->SetSpacingY(10);
    if (pending) Show(pending);
}

void Module22TabPanelA::Show(std::shared_ptr<net::Msg0794> record) {
    if (!record) throw std::invalid_argument("Module22: no state record");
    pending = record;
    if (!periodLabel) return;  // the build shows it
    const net::Msg0794& r = *record;
    periodLabel->SetText(Fmt(n::kModule22PeriodFormat, {FormatDate(r.periodStart), FormatDate(r.periodEnd)}));
    if (r.recordId == 0) {
        recordPanel->SetActive(false);
        emptyPanel->SetActive(true);
        return;
    }
    emptyPanel->SetActive(false);
    recordPanel->SetActive(true);
    remaining = r.remainingSeconds;
    CancelInvoke();
    if (r.remainingSeconds != -1) InvokeRepeating(n::kModule22TickMethod, 1, 1);
    portrait->SetSpriteName(Module22AtlasPath(std::string(n::kModule22PortraitPrefix) + D(r.portrait + 1)));
    nameLabel->SetText(r.name);
    numberLabel->SetText(D(r.number));
    Module22Data::Flag1 = r.ownerId == OwnId();
    SetActive(countdownLabel.get(), r.remainingSeconds != 0);
    Module22Data::Name = r.name;
    Module22Data::Flag2 = r.stateFlag == 1;
    if (r.stateFlag != 0)
        SetMainButton(false, n::kModule22MainButtonSpriteB);
    else
        SetMainButton(remaining > 0, n::kModule22MainButtonSprite);
    if (r.remainingSeconds == 0) SetMainButton(true, n::kModule22MainButtonSpriteC);
    SetActive(secondButton.get(), Module22Data::Flag1);
    for (auto& slot : slots) slot->count = r.slotCount;
    const size_t count = r.members.size();
    for (size_t i = 0; i < 3; ++i) slots[i]->SetShown(count > i);
    for (size_t i = 0; i < 3 && i < count; ++i) {
        auto copy = std::make_shared<net::Msg1059>();
        const net::Msg1059& m = *r.members[i];
        copy->entityId = m.entityId;
        copy->name = m.name;
        copy->level = m.level;
        copy->number = m.number;
        slots[i]->SetEntry(copy);
    }
}

void Module22TabPanelA::SetMainButton(bool enabled, const char* look) {
    mainButton->SetEnabled(enabled);
    mainButton->spriteName = look;
    mainButton->ApplyStateSprites();
}

const std::string& Module22TabPanelA::MainButtonSprite() const { return mainButton->spriteName; }

void Module22TabPanelA::ShowRecord(std::shared_ptr<net::Msg0327> record) {
    if (!record) throw std::invalid_argument("Module22: no player record");
    for (auto& slot : slots)
        if (slot->entry && slot->entry->entityId == record->playerId) slot->ShowPlayer(record);
}

void Module22TabPanelA::SetModelsVisible(bool visible) {
    for (auto& slot : slots) slot->SetModelVisible(visible);
}

void Module22TabPanelA::Tick() {
    countdownLabel->SetText(
        Fmt(n::kModule22CountdownFormat, {framework::DateTimeText::Instance().FormatHourMinSec(remaining)}));
    if (remaining < 1) {
        SetMainButton(mainButton->IsEnabled(), n::kModule22MainButtonSpriteC);
        CancelInvoke();
    }
    --remaining;
}

void Module22TabPanelA::OpenWindowA(GameObject*) { Module22Open(n::kModule22WindowAName); }
void Module22TabPanelA::OpenWindowB(GameObject*) { Module22Open(n::kModule22WindowBName); }
void Module22TabPanelA::OnMainButton(GameObject*) {
    Module22Send(MainButtonSprite() == n::kModule22MainButtonSpriteC ? Module22Request::Request1701
                                                                     : Module22Request::Request1515);
}
void Module22TabPanelA::OnSecondButton(GameObject*) { Module22Send(Module22Request::Request1513); }
void Module22TabPanelA::OnThirdButton(GameObject*) { Module22Send(Module22Request::Request1514); }
void Module22TabPanelA::ShowHelp(GameObject*) {
    if (TextPopup* popup = TextPopup::Show(T(n::kModule22HelpText), -1)) popup->Open(0);
}

std::string Module22TabPanelA::FormatDate(int32_t seconds) {
    const int64_t ticks = std::stoll(D(seconds) + n::kModule22TicksSuffix);
    const std::time_t t = std::time_t(ticks / 10000000);
    std::tm local{};
    localtime_r(&t, &local);
    char day[16];
    std::snprintf(day, sizeof day, "%02d", local.tm_mday);
    return D(local.tm_mon + 1) + Fmt(n::kModule22DateFormat, {std::string(day)});
}

// ---------------------------------------------------------------- tab B

namespace {
const Color kColumnColour{0.203922f, 0.164706f, 0.12549f, 1};
}  // namespace

Module22TabPanelB::~Module22TabPanelB() = default;

void Module22TabPanelB::Build() {
    GameObject* go = gameObject();
    const char* titles[6] = {n::kModule22ColumnText1, n::kModule22ColumnText2, n::kModule22ColumnText3,
                             n::kModule22ColumnText4, n::kModule22ColumnText5, n::kModule22ColumnText6};
    const int xs[6] = {-460, -288, -97, 78, 225, 413};
    for (int i = 0; i < 6; ++i) MakeLabel(go, T(titles[i]), xs[i], 228, 130, 30, 25, 3)->SetColor(kColumnColour);
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -196, 1040, 430);
    grid->SetupCells<Module22RowCell>(43, 1023, 1, 1, 0, 0);
    grid->SetLayout(0, 181, 0);
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module22TabPanelB::LoadMore);
    grid->SetLoadingLabelPosition(323, -435);
    grid->SetDepth(ui::WindowManager::depth - 1);
    if (pending) Show(pending);
}

void Module22TabPanelB::LoadMore() {
    appending = true;
    Module22Send(Module22Request::Send0804, engine::Value(int32_t(1)));
}

void Module22TabPanelB::Show(std::shared_ptr<net::Msg0805> r) {
    if (!r) throw std::invalid_argument("Module22: no group page");
    pending = r;
    if (!grid) return;
    std::vector<engine::Value> items;
    for (size_t i = 0; i < r->groups.size(); ++i) {
        // Each row keeps its own copy of the entry.
        const net::Msg1129& g = *r->groups[i];
        auto e = std::make_shared<net::Msg1129>();
        e->groupId = g.groupId;
        e->name = g.name;
        e->motto = g.motto;
        e->valueA = g.valueA;
        e->memberCount = g.memberCount;
        e->lineText = g.lineText;
        e->portrait = g.portrait;
        items.emplace_back(e);
    }
    if (grid->GetList()->items.empty() || !appending) {
        grid->SetClipRect(0, -196, 1040, 430);
        grid->Reload(std::move(items));
    } else {
        grid->AppendPage(items);
    }
    appending = false;
}

void Module22TabPanelB::Refresh() { Module22Send(Module22Request::Request1515); }

void Module22RowCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22RowSprite, 0, 0, 1023, 38, 0);
    auto label = [&](int x, int w) {
        Label l = MakeLabel(go, "", x, 0, w, 30, 20, 2);
        l->SetPivot(4);
        Place(l.get(), float(x), 0, -1);
        return l;
    };
    nameLabel = label(-423, 200);
    secondLabel = label(-238, 200);
    thirdLabel = label(-46, 150);
    fourthLabel = label(115, 150);
    fifthLabel = label(276, 150);
    Sprite open = MakeButton(go, n::kModule22SharedSmallButton, 440, 0, 84, 34,
                             uikit::UIObjectEventHandler::Callback(this, &Module22RowCell::OnOpenClick), 1);
    open->gameObject()->SetName(n::kModule22RowOpenButton);
    MakeLabel(open->gameObject(), T(n::kModule22RowButtonText), -21, 8, 100, 30, 20, 2);
}

void Module22RowCell::SetData(const engine::Value& item) {
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1129>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a row that is no group entry");
    entry = *e;
    if (!nameLabel) return;
    nameLabel->SetText(entry->name);
    secondLabel->SetText(entry->motto);
    thirdLabel->SetText(D(entry->valueA));
    fourthLabel->SetText(entry->lineText);
    fifthLabel->SetText(D(entry->memberCount));
}

void Module22RowCell::OnOpenClick(GameObject*) {
    if (!entry) return;
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(entry->groupId));
}

// ---------------------------------------------------------------- bracket rules

void Module22Bracket::MarkFirstStage(net::Msg0870& r) {
    const size_t count = r.firstStage.size();
    const bool noQuarter = r.quarterFinal.size() == 0 || !r.quarterFinal[0] || r.quarterFinal[0]->entryId == 0;
    for (size_t i = 0; i < count; ++i) {
        net::Msg1135& e = *r.firstStage[i];
        if (noQuarter) e.mark = -1;
        if (e.entryId == 0) e.mark = 2;
        if (i + 2 < count && e.entryId == 0 && r.firstStage[i + 1]->entryId == 0) e.mark = 4;
    }
}

int32_t Module22Bracket::IndexOfEntry(const net::Msg1135* e, const std::vector<const net::Msg1135*>& list) {
    if (!e || e->entryId == 0) return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->entryId == e->entryId) return int32_t(i);
    return -1;
}

int32_t Module22Bracket::StageOfConnector(float x) {
    const int32_t v = int32_t(std::lround(x));
    if (v == -260 || v == 262) return 16;
    if (std::abs(v) == 205) return 8;
    if (std::abs(v) == 141) return 4;
    if (v == 0) return 2;
    return 0;
}

Module22Bracket::Line Module22Bracket::LineFor(int32_t m, Vector3 a) {
    Line line{n::kModule22SlotLineB, 0, a};
    const bool below = a.y < 0;
    if (m == 3) {
        line = {n::kModule22SlotLineA, 1, below ? Vector3(a.x, a.y + 1, 0) : a};
    } else if (m == 1) {
        line = {n::kModule22SlotLineB, 1, a};
    } else if (m == 4) {
        line = {n::kModule22SlotLineA, 0, Vector3(a.x, below ? -13.0f : 14.0f, 0)};
    } else if (m > 0) {
        line = {n::kModule22SlotLineA, 0, Vector3(a.x, below ? -15.0f : 14.0f, 0)};
    } else {
        line = {n::kModule22SlotLineB, 0, Vector3(a.x, below ? -15.0f : 14.0f, 0)};
    }
    if (m == -1) line.position = Vector3(a.x, a.y > 0 ? 15.0f : -15.0f, 0);
    if (std::string(line.sprite) == n::kModule22SlotLineB)
        line.position.x = line.position.x > 0 ? 149.0f : -149.0f;
    else
        line.position.x = a.x;
    line.position.z = 0;
    return line;
}

// ---------------------------------------------------------------- bracket slot

void Module22BracketSlot::Start() {
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22RowSprite, 0, 0, 200, 36, 0);
    nameLabel = MakeLabel(go, "", -75, 8, 150, 30, 22, 2);
    nameLabel->gameObject()->SetName(n::kModule22SlotLabelName);
    auto box = nameLabel->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetCenter(Vector3(75, -15, 0));
    box->SetSize(Vector3(150, 30, 0));
    uikit::UIEventRelay::Get(nameLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22BracketSlot::OnClick);
    const float x = index < 8 ? 150.0f : -150.0f;
    const bool odd = index % 2 == 1;
    line = Module22AtlasSprite(go, n::kModule22SlotLineSprite, x, odd ? 17.0f : -17.0f, 0, 0, 1);
    line->transform()->SetLocalScale(Vector3(index < 8 ? 1.0f : -1.0f, odd ? -1.0f : 1.0f, 1));
    lineAnchor = Vector3(x, odd ? 15.0f : -15.0f, 0);
    if (entry) SetData(entry);
}

void Module22BracketSlot::SetData(net::Msg1135* e) {
    entry = e;
    if (!nameLabel || !e) return;
    std::string text = e->prefix.empty() ? e->name : e->prefix + n::kModule22SlotNameSeparator + e->name;
    auto box = nameLabel->gameObject()->GetComponent<engine::BoxCollider>();
    if (Module22Data::Name && e->name == *Module22Data::Name) {
        nameLabel->SetColor(kGreen);
        if (box) box->SetEnabled(false);
    } else {
        text = std::string(n::kModule22NameColorStart) + text + n::kModule22ColorEnd;
        nameLabel->SetColor(kWhite);
        if (box) box->SetEnabled(true);
    }
    nameLabel->SetText(text);
    const Module22Bracket::Line l = Module22Bracket::LineFor(e->mark, lineAnchor);
    line->SetSpriteName(Module22AtlasPath(l.sprite));
    line->MakePixelPerfect();
    line->SetDepth(l.depth);
    line->transform()->SetLocalPosition(l.position);
}

void Module22BracketSlot::OnClick(GameObject*) {
    if (!entry) return;
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(entry->entryId));
}

// ---------------------------------------------------------------- tab C

Module22TabPanelC::Module22TabPanelC() {
    cornerPositions = {Vector3(-231, 115, 0), Vector3(-231, -117, 0), Vector3(233, 115, 0), Vector3(233, -117, 0)};
    upperPositions = {Vector3(-205, 115, 0), Vector3(-205, -117, 0), Vector3(205, 115, 0),
                      Vector3(205, -117, 0), Vector3(-141, 0, 0),    Vector3(141, 0, 0)};
    markerPositions = {Vector3(-231, 84, 0), Vector3(-231, -147, 0), Vector3(233, 84, 0), Vector3(233, -148, 0)};
}

void Module22TabPanelC::Build() {
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22BracketTitleSprite, 0, 201, 0, 0, 0);
    background = Module22AtlasSprite(go, n::kModule22BracketBackground, 0, 2, 0, 0, 2);
    winnerLine = Module22AtlasSprite(go, n::kModule22BracketWinnerLine, 0, 0, 197, 1, 0);
    winnerLine->SetPivot(0);
    winnerLine->gameObject()->SetActive(false);
    winnerFrame = Module22AtlasSprite(go, n::kModule22BracketWinnerFrame, 2, 0, 0, 0, 2);
    winnerFrame->gameObject()->SetActive(false);
    winnerPortrait = Module22AtlasSprite(winnerFrame->gameObject(), n::kModule22EmptyPortraitSprite, 0, 0, 0, 0, 2);
    winnerName = MakeLabel(winnerFrame->gameObject(), "", 0, -63, 150, 30, 20, 3);
    winnerName->SetPivot(4);
    winnerName->SetColor(kWhite);
    winnerName->SetEffectStyle(0);
    Place(winnerName.get(), 0, -63);
    auto winnerBox = winnerName->gameObject()->AddComponent<engine::BoxCollider>();
    winnerBox->SetSize(Vector3(150, 30, 0));
    winnerName->gameObject()->SetName(n::kModule22WinnerName);
    uikit::UIEventRelay::Get(winnerName->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnWinnerClick);
    statusLabel = MakeLabel(go, "", 0, -143, 300, 30, 20, 3);
    statusLabel->SetPivot(4);
    Place(statusLabel.get(), 0, -143);
    for (int i = 0; i < 8; ++i) {
        Sprite b = MakeButton(go, n::kModule22SharedSmallButton, 0, 0, 84, 34,
                              uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnMatchClick), 3);
        b->gameObject()->SetName(std::string(n::kModule22MatchButtonPrefix) + D(i));
        b->gameObject()->SetActive(false);
        Label caption = MakeLabel(b->gameObject(), T(n::kModule22ConfirmText), 0, -1, 100, 30, 20, 4);
        caption->SetPivot(4);
        Place(caption.get(), 0, -1);
        matchButtons.push_back(b);
    }
    for (int i = 0; i < 16; ++i) {
        const int c = i / 8, r = i % 8;
        auto slot = UIFactory::AddChildComponent<Module22BracketSlot>(go, float(822 * c - 410), float(202 - 58 * r), 0);
        slot->gameObject()->SetName(std::string(n::kModule22SlotNamePrefix) + D(i));
        slot->index = i;
        slots.push_back(slot);
        if (i % 2 == 0) firstStagePositions.push_back(Vector3(float(522 * c - 260), float(173 - 58 * r), 0));
        if (i % 4 == 0) {
            const Vector3 p = cornerPositions[size_t(i / 4)];
            auto corner =
                Module22AtlasSprite(go, n::kModule22BracketCornerSprite, std::trunc(p.x), std::trunc(p.y), 54, 122, 2);
            if (i >= 8) corner->transform()->SetLocalScale(Vector3(-1, 1, 1));
            corners.push_back(corner);
        }
    }
    const struct {
        float x, y;
        int depth;
        Vector3 scale;
    } semi[4] = {
        {-174, 56, 1, {1, -1, 1}}, {-174, -58, 0, {1, 1, 1}}, {174, 56, 1, {-1, -1, 1}}, {174, -58, 0, {-1, 1, 1}}};
    for (const auto& s : semi) {
        auto l = Module22AtlasSprite(go, n::kModule22BracketLine, s.x, s.y, 65, 123, s.depth);
        l->transform()->SetLocalScale(s.scale);
        semiLines.push_back(l);
    }
    finalLines.push_back(Module22AtlasSprite(go, n::kModule22BracketLine, -67, 5, 150, 24, 0));
    finalLines.push_back(Module22AtlasSprite(go, n::kModule22BracketLine, 71, 5, 150, 24, 0));
    finalLines[1]->transform()->SetLocalScale(Vector3(-1, 1, 1));
    for (size_t k = 0; k < 4; ++k) {
        const Vector3 p = markerPositions[k];
        auto m = Module22AtlasSprite(go, n::kModule22BracketLineOut, std::trunc(p.x), std::trunc(p.y), 0, 0, 4);
        m->gameObject()->SetActive(false);
        if (k >= 2) m->transform()->SetLocalScale(Vector3(-1, 1, 1));
        markers.push_back(m);
    }
    buttonE = UIFactory::CreateWidget(go, T(n::kModule22CountButtonText), -138, -202, 125, 58, 24);
    buttonE->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowE);
    buttonE->gameObject()->SetName(n::kModule22OpenEButton);
    buttonF = UIFactory::CreateWidget(go, T(n::kModule22BracketButtonF), 0, -202, 125, 58, 24);
    buttonF->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowF);
    buttonF->gameObject()->SetName(n::kModule22OpenFButton);
    buttonG = UIFactory::CreateWidget(go, T(n::kModule22BracketButtonG), 138, -202, 125, 58, 24);
    buttonG->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OpenWindowG);
    buttonG->gameObject()->SetName(n::kModule22OpenGButton);
    if (record) Show(record);
}

uikit::UIAtlasSprite* Module22TabPanelC::GetFreeMatchButton() {
    for (auto& b : matchButtons)
        if (!b->gameObject()->activeSelf()) return b.get();
    return nullptr;
}

namespace {
bool AnyFlagged(const std::vector<const net::Msg1135*>& list) {
    return std::any_of(list.begin(), list.end(), [](const net::Msg1135* e) { return e && e->flagged == 1; });
}
const net::Msg1135* At(const std::vector<const net::Msg1135*>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}
}  // namespace

void Module22TabPanelC::Show(std::shared_ptr<net::Msg0870> r) {
    if (!r) throw std::invalid_argument("Module22: no bracket record");
    record = r;
    // The panel starts when its tab is first shown; the build shows a
    // record that came before.
    if (slots.empty()) return;
    // Places the lists do not fill count as empty ones.
    auto pad = [](net::MessageList<net::Msg1135>& list, size_t size) {
        while (list.size() < size) list.push_back(std::make_unique<net::Msg1135>());
    };
    pad(r->firstStage, 16);
    pad(r->quarterFinal, 8);
    pad(r->semiFinal, 4);
    pad(r->finalists, 2);
    if (!r->winner) r->winner = std::make_unique<net::Msg1135>();
    const net::Msg1135& w = *r->winner;
    const auto first = View(r->firstStage), quarter = View(r->quarterFinal), semi = View(r->semiFinal),
               finals = View(r->finalists);
    winnerPortrait->SetSpriteName(Module22AtlasPath(std::string(n::kModule22PortraitPrefix) + D(w.portrait + 1)));
    winnerName->SetText(std::string(n::kModule22NameColorStart) + w.name + n::kModule22ColorEnd);
    if (w.entryId != 0) {
        winnerLine->SetHeight(195);
        Place(winnerLine.get(), -96, 73);
        winnerLine->gameObject()->SetActive(true);
        winnerFrame->gameObject()->SetActive(true);
        Place(background.get(), 0, 100);
        statusLabel->gameObject()->SetActive(false);
    }
    if (r->state == 2) statusLabel->SetText(T(n::kModule22StateText2));
    if (r->state == 1) statusLabel->SetText(T(n::kModule22StateText1));
    if (r->state == 3) {
        statusLabel->SetText(T(n::kModule22StateText3));
    } else {
        CancelInvoke(n::kModule22TickMethod);
        seconds = r->seconds;
        InvokeRepeating(n::kModule22TickMethod, 1, 1);
    }
    Module22Bracket::MarkFirstStage(*r);
    for (size_t i = 0; i < r->firstStage.size() && i < slots.size(); ++i) {
        slots[i]->owner = r;
        slots[i]->SetData(r->firstStage[i].get());
    }
    // Corners.
    if (IdOf(semi[0]) == 0 && IdOf(quarter[0]) != 0)
        for (auto& c : corners) c->SetSpriteName(Module22AtlasPath(n::kModule22CornerOn));
    if (IdOf(semi[0]) != 0 || IdOf(semi[1]) != 0)
        for (size_t i = 0; i < corners.size(); ++i)
            corners[i]->SetSpriteName(
                Module22AtlasPath(IdOf(At(semi, i)) == 0 ? n::kModule22CornerOff : n::kModule22CornerOn));
    // Quarterfinal markers and the semifinal lines.
    for (size_t i = 0; i < semi.size() && i < semiLines.size(); ++i) {
        const int32_t k = Module22Bracket::IndexOfEntry(semi[i], quarter);
        Vector3 s(1, 1, 1);
        if (k != -1 && k % 2 == 1) {
            s = Vector3(1, -1, 1);
            Place(markers[size_t(k / 2)].get(), markerPositions[size_t(k / 2)].x,
                  markerPositions[size_t(k / 2)].y + 61);
        }
        if (k >= 4) s.x = -1;
        if (k == -1) {
            markers[i]->gameObject()->SetActive(false);
        } else {
            auto& m = markers[size_t(k / 2)];
            m->gameObject()->SetActive(true);
            m->transform()->SetLocalScale(s);
            m->SetSize(55, 60);
        }
        const char* lineSprite = n::kModule22BracketLine;
        if (IdOf(semi[0]) == 0 && IdOf(semi[1]) == 0)
            lineSprite = n::kModule22BracketLine;
        else if (IdOf(finals[0]) == 0)
            lineSprite = n::kModule22BracketLineOn;
        else
            lineSprite = Module22Bracket::IndexOfEntry(semi[i], finals) == -1 ? n::kModule22BracketLineOut
                                                                              : n::kModule22BracketLineOn;
        semiLines[i]->SetSpriteName(Module22AtlasPath(lineSprite));
    }
    // Final lines.
    if (w.entryId != 0) {
        for (auto& l : finalLines) l->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOut));
        const int32_t k = Module22Bracket::IndexOfEntry(&w, finals);
        if (k >= 0 && size_t(k) < finalLines.size())
            finalLines[size_t(k)]->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOn));
    } else if (IdOf(finals[0]) != 0) {
        for (auto& l : finalLines) l->SetSpriteName(Module22AtlasPath(n::kModule22BracketLineOn));
    }
    // Match places, stage by stage.
    for (auto& b : matchButtons) b->gameObject()->SetActive(false);
    const int32_t size = r->stageSize;
    auto stage = [&](const std::vector<const net::Msg1135*>& list, int32_t pairs, bool notCurrent,
                     const std::vector<Vector3>& places, size_t offset) {
        for (int32_t p = 0; p < pairs; ++p) {
            uikit::UIAtlasSprite* b = GetFreeMatchButton();
            if (!b) return;
            b->gameObject()->SetActive(true);
            const Vector3 at = places[offset + size_t(p)];
            Place(b, at.x, at.y);
            PlaceMatch(list, false, p, b, notCurrent, !AnyFlagged(list));
        }
    };
    if (size > 16) return;
    stage(first, 8, size != 16, firstStagePositions, 0);
    if (size > 8) return;
    stage(quarter, 4, size != 8, upperPositions, 0);
    if (size > 4) return;
    stage(semi, 2, size != 4, upperPositions, 4);
    if (size != 2) return;
    if (uikit::UIAtlasSprite* b = GetFreeMatchButton()) {
        b->gameObject()->SetActive(true);
        Place(b, 0, -85);
        if (w.entryId != 0) {
            b->gameObject()->SetActive(false);
            Place(b, 0, -135);
        }
        PlaceMatch(finals, true, 0, b, false, !AnyFlagged(finals));
    }
}

void Module22TabPanelC::PlaceMatch(const std::vector<const net::Msg1135*>& list, bool isFinal, int32_t pair,
                                   uikit::UIAtlasSprite* b, bool notCurrentStage, bool noneFlagged) {
    const net::Msg1135* e0 = At(list, size_t(2 * pair));
    const net::Msg1135* e1 = At(list, size_t(2 * pair + 1));
    if (!e0 || !e1) return;
    const std::string name = D(e0->entryId) + n::kModule22IdSeparator + D(e1->entryId);
    const Vector3 at = b->transform()->localPosition();
    GameObject* go = b->gameObject();
    auto box = go->GetComponent<engine::BoxCollider>();
    auto* caption = go->GetComponentInChildren<uikit::UILabel>().get();
    if (e0->flagged == 1 || e1->flagged == 1) {
        if (e0->decided == 1 || e0->mark >= 1) {
            go->SetActive(false);
            GetOrCreateConnector(name, at);
        } else {
            if (caption) caption->SetText(T(n::kModule22MatchTextWait));
            b->SetColor(kCyan);
            if (box) box->SetEnabled(false);
        }
    } else if (e0->entryId == 0 || e1->entryId == 0 || notCurrentStage) {
        go->SetActive(false);
    } else if (e0->decided == 1) {
        go->SetActive(false);
        GetOrCreateConnector(name, at);
    } else {
        if (b->GetColor() != kWhite) {
            b->SetColor(kWhite);
            if (box) box->SetEnabled(true);
        }
        go->SetActive(noneFlagged);
        if (caption) caption->SetText(T(n::kModule22MatchTextOpen));
        go->SetName(name);
    }
    if (e0->entryId != 0 && e1->entryId != 0 && e0->mark >= 1 && record &&
        size_t(std::max(record->stageSize, 0)) < list.size()) {
        go->SetActive(false);
        GetOrCreateConnector(name, at);
    }
    if (isFinal && record && record->winner && record->winner->entryId != 0) {
        go->SetActive(false);
        Place(GetOrCreateConnector(name, at), 0, -100);
    }
}

uikit::UIAtlasSprite* Module22TabPanelC::GetOrCreateConnector(const std::string& name, Vector3 position) {
    char key[96];
    std::snprintf(key, sizeof key, "(%.1f, %.1f, %.1f)", position.x, position.y, position.z);
    auto it = connectors.find(key);
    if (it == connectors.end() || !it->second) {
        auto c = Module22AtlasSprite(gameObject(), n::kModule22ConnectorSprite, position.x, position.y, 40, 40, 2);
        c->gameObject()->SetName(name);
        c->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(57, 57, 0));
        uikit::UIEventRelay::Get(c->gameObject())->onClick +=
            uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelC::OnConnectorClick);
        it = connectors.insert_or_assign(key, c).first;
    }
    return it->second.get();
}

namespace {
std::vector<std::string> SplitIds(const std::string& name) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t cut = name.find(n::kModule22IdSeparator, start);
        parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    if (parts.size() < 2) throw std::out_of_range("Module22: '" + name + "' names no pair");
    return parts;
}
}  // namespace

void Module22TabPanelC::OnMatchClick(GameObject* button) {
    if (OwnLevel() <= 1049) {
        Module22Notice(T(n::kModule22LevelNotice));
        return;
    }
    if (!button || !record) return;
    const std::vector<std::string> ids = SplitIds(button->name());
    Module22Open(n::kModule22DetailWindowName);
    Module22Send(Module22Request::Send0806, engine::Value(ids[0]));
    Module22Send(Module22Request::Send0806, engine::Value(ids[1]));
    Module22Send(Module22Request::Send0883, engine::Value(record->stageSize));
    Invoke(n::kModule22SendStageMethod, 1);
}

void Module22TabPanelC::SendStageValue() {
    if (record)
        framework::AppFacade::Instance().SendNotification(Module22Note::SetValue, engine::Value(record->stageSize));
}

void Module22TabPanelC::OnWinnerClick(GameObject*) {
    if (!record || !record->winner) return;
    Module22Open(n::kModule22WindowJName);
    Module22Send(Module22Request::Send0806, engine::Value(record->winner->entryId));
}

void Module22TabPanelC::OnConnectorClick(GameObject* connector) {
    if (!connector) return;
    const std::vector<std::string> ids = SplitIds(connector->name());
    Module22Open(n::kModule22WindowDName);
    const int32_t stage = Module22Bracket::StageOfConnector(connector->transform()->localPosition().x);
    Module22Send(Module22Request::Send0873, engine::Value(std::vector<engine::Value>{
                                                engine::Value(stage), engine::Value(ids[0]), engine::Value(ids[1])}));
}

void Module22TabPanelC::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }
void Module22TabPanelC::OpenWindowF(GameObject*) { Module22Open(n::kModule22WindowFName); }
void Module22TabPanelC::OpenWindowG(GameObject*) { Module22Open(n::kModule22WindowGName); }

void Module22TabPanelC::Tick() {
    statusLabel->SetText(
        Fmt(n::kModule22CountdownFormat, {framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
    if (seconds < 1) CancelInvoke();
    --seconds;
}

// ---------------------------------------------------------------- main window

void Module22MainWindow::OnBuilt() {
    Init(1100, 621);
    if (background) background->gameObject()->SetActive(false);
    mediator = std::make_shared<Module22MainMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    InvokeRepeating(n::kModule22RefreshMethod, 10, 15);
    // The rest of the window is built once the background picture is in place.
    backgroundView = UIFactory::CreateTextureView(
        gameObject(), framework::AssetPaths::SimplePath(n::kModule22MainBackground), 550, -310, 0, 0, 0);
    backgroundView->SetDepth(-1);
    backgroundView->onLoaded =
        ui::TextureView::TextureViewCallback([self = engine::Handle<Module22MainWindow>(this)](const std::string&) {
            if (self && !self->tab1) self->OnBackgroundLoaded();
        });
}

void Module22MainWindow::OnBackgroundLoaded() {
    if (closeButton) {
        closeButton->gameObject()->SetActive(true);
        closeButton->transform()->SetLocalPosition(Vector3(1080, -33, 0));
    }
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    const char* texts[3] = {n::kModule22TabText1, n::kModule22TabText2, n::kModule22TabText3};
    const int xs[3] = {104, 257, 409};
    engine::Handle<ui::TextSlot>* tabs[3] = {&tab1, &tab2, &tab3};
    for (int i = 0; i < 3; ++i) {
        // Its label is the tab's first child; the slot's sprite, made when
        // the slot starts, its second.
        engine::Handle<ui::TextSlot> tab =
            UIFactory::CreateAt(content, "", Module22AtlasPath(n::kModule22TabSprite), 147, 48, float(xs[i]), -30);
        MakeLabel(tab->gameObject(), T(texts[i]), -45, 2, 150, 30, 23, 3);
        tab->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module22MainWindow::OnTabClick);
        tab->gameObject()->SetName(std::string(n::kModule22TabNamePrefix) + D(i + 1));
        *tabs[i] = tab;
    }
    panelA = UIFactory::AddChildComponent<Module22TabPanelA>(content, 550, -301, 0);
    panelB = UIFactory::AddChildComponent<Module22TabPanelB>(content, 550, -301, 0);
    panelC = UIFactory::AddChildComponent<Module22TabPanelC>(content, 550, -301, 0);
    panelB->gameObject()->SetActive(false);
    panelC->gameObject()->SetActive(false);
    Invoke(n::kModule22SelectFirstTabMethod, 0.5f);
}

void Module22MainWindow::SelectFirstTab() {
    if (tab1) OnTabClick(tab1->gameObject());
}

void Module22MainWindow::SetTabSelected(GameObject* tab, bool selected) {
    if (!tab) throw std::invalid_argument("Module22: no tab");
    engine::Transform* t = tab->transform();
    if (t->childCount() < 2) throw std::logic_error("Module22: a tab without its label and sprite");
    auto label = t->GetChild(0)->gameObject()->GetComponent<uikit::UILabel>();
    auto sprite = t->GetChild(1)->gameObject()->GetComponent<ui::GameSprite>();
    if (!sprite || !label) throw std::logic_error("Module22: a tab without its label or sprite");
    label->SetFontSize(selected ? 25 : 23);
    label->transform()->SetLocalPosition(selected ? Vector3(-49, 7, 0) : Vector3(-45, 2, 0));
    sprite->SetSpriteName(Module22AtlasPath(selected ? n::kModule22TabSpriteSelected : n::kModule22TabSprite));
    sprite->transform()->SetLocalPosition(selected ? Vector3(0, 3, 0) : Vector3(0, 0, 0));
    sprite->MakePixelPerfect();
}

void Module22MainWindow::OnTabClick(GameObject* clicked) {
    SetTabSelected(clicked, true);
    if (tab1 && clicked == tab1->gameObject()) {
        SetTabSelected(tab2->gameObject(), false);
        SetTabSelected(tab3->gameObject(), false);
        SetActive(panelA.get(), true);
        SetActive(panelB.get(), false);
        SetActive(panelC.get(), false);
        Module22Send(Module22Request::Request1501);
    }
    if (tab2 && clicked == tab2->gameObject()) {
        SetTabSelected(tab1->gameObject(), false);
        SetTabSelected(tab3->gameObject(), false);
        SetActive(panelB.get(), true);
        SetActive(panelA.get(), false);
        SetActive(panelC.get(), false);
        Module22Send(Module22Request::Send0804, engine::Value(int32_t(0)));
    }
    if (tab3 && clicked == tab3->gameObject()) {
        SetTabSelected(tab2->gameObject(), false);
        SetTabSelected(tab1->gameObject(), false);
        SetActive(panelC.get(), true);
        SetActive(panelA.get(), false);
        SetActive(panelB.get(), false);
        Module22Send(Module22Request::Request1516);
    }
}

void Module22MainWindow::RefreshTick() { Module22Send(Module22Request::Request1501); }

void Module22MainWindow::ShowState(const std::shared_ptr<net::Msg0794>& r) {
    if (!panelA || !r) throw std::logic_error("Module22: the state arrived before the panels");
    panelA->Show(r);
}
void Module22MainWindow::ShowList(const std::shared_ptr<net::Msg0805>& r) {
    if (!panelB) throw std::logic_error("Module22: the group page arrived before the panels");
    panelB->Show(r);
}
void Module22MainWindow::ShowTables(const std::shared_ptr<net::Msg0870>& r) {
    if (!panelC) throw std::logic_error("Module22: the bracket arrived before the panels");
    panelC->Show(r);
}
void Module22MainWindow::ShowRecord(const std::shared_ptr<net::Msg0327>& r) {
    if (!panelA) throw std::logic_error("Module22: the player record arrived before the panels");
    panelA->ShowRecord(r);
}

void Module22MainWindow::Close() {
    CancelInvoke();
    Module22ReleaseAtlas();
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(names::kModule22MainMediatorName);
}

// ---------------------------------------------------------------- badges and cards

void Module22PlayerBadge::Build() {
    GameObject* go = gameObject();
    if (!frame) frame = MakeSprite(go, n::kModule22PortraitFrameSprite, 0, 0, 76, 76);
    if (!nameLabel) nameLabel = MakeLabel(go, "", 46, 30, 200, 30, 20, 3);
    if (!secondLabel) secondLabel = MakeLabel(go, "", 46, 8, 200, 30, 20, 3);
    if (!thirdLabel) thirdLabel = MakeLabel(go, "", 46, -12, 200, 30, 20, 3);
}

void Module22PlayerBadge::Fill(int32_t number, const std::string& first, const std::string& second,
                               const std::string& third) {
    Build();
    if (!portrait)
        portrait = Module22AtlasSprite(frame->gameObject(),
                                       std::string(n::kModule22PortraitPrefix) + D(int64_t(number) + 1), 0, 0, 0, 0, 2);
    nameLabel->SetText(first);
    secondLabel->SetText(second);
    thirdLabel->SetText(third);
}

void Module22PlayerBadge::Show(const net::Msg0807& r) {
    Fill(r.portrait, T(n::kModule22BadgeNamePrefix) + r.name, T(n::kModule22BadgePrefix2) + D(r.number),
         T(n::kModule22BadgeLine3Prefix) + r.lineText);
}

void Module22PlayerBadge::ShowSide(const net::Msg1129& e) {
    Fill(e.portrait, T(n::kModule22BadgeNamePrefix) + e.name, T(n::kModule22BadgePrefix2) + D(e.valueA),
         T(n::kModule22BadgeLine3PrefixB) + e.lineText);
}

void Module22SideCard::Build() {
    GameObject* go = gameObject();
    if (nameLabel) return;
    Module22AtlasSprite(go, n::kModule22PlateSprite, 160, 0, 247, 74);
    if (showMarker) Module22AtlasSprite(go, n::kModule22MarkerSprite, -37, 24, 0, 0, 2);
    nameLabel = MakeLabel(go, "", 46, 29, 200, 30, 20, 3);
    secondLabel = MakeLabel(go, "", 46, 7, 200, 30, 20, 3);
    thirdLabel = MakeLabel(go, "", 46, -12, 200, 30, 20, 3);
}

void Module22SideCard::Show(const net::Msg1045& e) {
    Build();
    if (!icon)
        icon = Module22AtlasSprite(gameObject(), std::string(n::kModule22IconPrefix) + D(e.portraitKey), 0, 0, 0, 0, 2);
    nameLabel->SetText(T(n::kModule22CardPrefix1) + e.name);
    secondLabel->SetText(T(n::kModule22CardPrefix2) + Module22FormatLevel(e.level));
    thirdLabel->SetText(T(n::kModule22CardPrefix3) + D(e.shownValue));
}

void Module22ResultBadge::Build() {
    const auto& r = Module22Data::LastResult;
    if (!r) throw std::logic_error("Module22: a result badge without a result");
    GameObject* go = gameObject();
    Sprite frame = MakeSprite(go, n::kModule22PortraitFrameSprite, 0, 0, 76, 76);
    const int32_t number = firstSide ? r->firstPortrait : r->secondPortrait;
    portrait = Module22AtlasSprite(frame->gameObject(),
                                   std::string(n::kModule22PortraitPrefix) + D(int64_t(number) + 1), 0, 0, 0, 0, 2);
    const std::string& name = firstSide ? r->firstName : r->secondName;
    nameLabel = MakeLabel(go, T(n::kModule22BadgePrefix1) + name, 55, 44, 200, 30, 20, 3);
    secondLabel = MakeLabel(go, T(n::kModule22BadgePrefix2) + D(firstSide ? r->firstValueA : r->secondValueA), 55, 20,
                            200, 30, 20, 3);
    thirdLabel = MakeLabel(go, T(n::kModule22BadgePrefix3) + D(firstSide ? r->firstValueB : r->secondValueB), 55, -2,
                           200, 30, 20, 3);
    fourthLabel = MakeLabel(go, Fmt(n::kModule22BadgeFormat, {D(firstSide ? r->firstValueC : r->secondValueC)}), 55,
                            -25, 200, 30, 20, 3);
}

// ---------------------------------------------------------------- detail window

void Module22DetailWindow::OnBuilt() {
    Create();
    mediator = std::make_shared<Module22DetailMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22DetailWindow::Create() {
    Init(890, 555);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -202, 858, 375);
    const auto side = uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnSideClick);
    MakeButton(content, n::kModule22SharedBoxSprite, 193, -202, 335, 357, side);
    MakeButton(content, n::kModule22SharedBoxSprite, 697, -202, 335, 357, side);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14);
    Module22AtlasSprite(content, n::kModule22DetailTitleSprite, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -200, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -115, 316, 2, 3);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 707, -115, 316, 2, 3);
    MakeLabel(content, T(n::kModule22DetailAmountText), 160, -406, 150, 30, 24, 3);
    sidesRoot = SubPanel(this, content, 0, 0);
    leftBadge = UIFactory::AddChildComponent<Module22PlayerBadge>(sidesRoot.get(), 86, -71, 0);
    rightBadge = UIFactory::AddChildComponent<Module22PlayerBadge>(sidesRoot.get(), 590, -71, 0);
    leftCard = UIFactory::AddChildComponent<Module22SideCard>(sidesRoot.get(), 86, -162, 0);
    leftCard->showMarker = true;
    rightCard = UIFactory::AddChildComponent<Module22SideCard>(sidesRoot.get(), 590, -162, 0);
    sideMarker = Module22AtlasSprite(content, n::kModule22SelectSprite, 193, -202, 340, 365, 1);
    amountMarker = Module22AtlasSprite(content, n::kModule22SelectSprite, 322, -413, 106, 64, 1);
    amountMarker->SetLocalScale(1, 0.58f, 1);
    const float xs[3] = {322, 443, 562};
    for (float x : xs) {
        Sprite b = MakeButton(content, n::kModule22SharedSmallButton, x, -413, 100, 34,
                              uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnAmountClick), 2);
        MakeLabel(b->gameObject(), "", -31, 9, 100, 30, 21, 3);
        amountButtons.push_back(b);
    }
    confirmButton = UIFactory::CreateWidget(content, T(n::kModule22ConfirmText), 443, -464, 100, 57, 24);
    confirmButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module22DetailWindow::OnConfirmClick);
}

void Module22DetailWindow::ShowDetail(std::shared_ptr<net::Msg0807> d) {
    if (!d) throw std::invalid_argument("Module22: no side record");
    if (d->members.size() == 0) throw std::out_of_range("Module22: a side without members");
    if (!leftSide) {
        leftSide = d;
        selectedId = d->groupId;
        leftBadge->Show(*d);
        leftCard->Show(*d->members[0]);
    } else {
        rightSide = d;
        rightBadge->Show(*d);
        rightCard->Show(*d->members[0]);
    }
}

void Module22DetailWindow::ShowFlags(const std::vector<int32_t>& v) {
    if (v.size() < 3) throw std::out_of_range("Module22: fewer than three amounts");
    for (size_t k = 0; k < 3; ++k) {
        GameObject* go = amountButtons[k]->gameObject();
        go->SetName(D(v[k]));
        if (auto label = go->GetComponentInChildren<uikit::UILabel>()) label->SetText(go->name());
    }
    OnAmountClick(amountButtons[0]->gameObject());
}

void Module22DetailWindow::OnAmountClick(GameObject* o) {
    if (!o) return;
    const int32_t value = Module22Body::T32(engine::Value(o->name()));
    amountMarker->transform()->SetLocalPosition(o->transform()->localPosition());
    amount = value;
}

void Module22DetailWindow::OnSideClick(GameObject* o) {
    if (!o) return;
    const bool left = o->transform()->localPosition().x <= 193;
    const auto& side = left ? leftSide : rightSide;
    if (!side) throw std::logic_error("Module22: that side has not arrived");
    sideMarker->transform()->SetLocalPosition(o->transform()->localPosition());
    selectedId = side->groupId;
}

void Module22DetailWindow::OnConfirmClick(GameObject*) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::logic_error("Module22: no own character");
    // Cost kind 4: the balances' value4 and value3 together.
    const int64_t balance = int64_t(own->OwnBalances.value4) + own->OwnBalances.value3;
    if (balance < amount) {
        Module22Notice(T(n::kModule22NotEnoughText));
        return;
    }
    const auto& chosen = leftSide && selectedId == leftSide->groupId ? leftSide : rightSide;
    if (!chosen) throw std::logic_error("Module22: no side to support");
    ui::ConfirmDialog::Instance()->Show(Fmt(n::kModule22ConfirmFormat, {chosen->name, D(amount)}),
                                        Dialog(this, &Module22DetailWindow::SendChoice), "", {}, 0, true, 24, 400, 250);
}

void Module22DetailWindow::SendChoice() {
    Module22Send(Module22Request::Send0871,
                 engine::Value(std::vector<engine::Value>{engine::Value(Value), engine::Value(selectedId),
                                                          engine::Value(amount)}));
}

void Module22DetailWindow::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(names::kModule22DetailMediatorName);
}

Module22DetailMediator::Module22DetailMediator(Module22DetailWindow* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module22DetailMediator::ListNotificationInterests() {
    return {Module22Note::Got0807.Name(), Module22Note::SetValue, Module22Note::Got0884.Name()};
}

void Module22DetailMediator::HandleNotification(framework::INotification& notification) {
    auto* window = Window();
    if (!window) throw std::logic_error("Module22: the detail mediator has no window");
    const std::string& name = notification.Name();
    if (name == Module22Note::Got0884.Name()) {
        if (auto* m = framework::BodyOf(Module22Note::Got0884, notification); m && *m) window->ShowFlags((*m)->amounts);
    } else if (name == Module22Note::Got0807.Name()) {
        if (auto* m = framework::BodyOf(Module22Note::Got0807, notification)) window->ShowDetail(*m);
    } else if (name == Module22Note::SetValue) {
        window->SetValue(Module22Body::T32(notification.Body()));
    }
}

// ---------------------------------------------------------------- list windows

namespace {

// A row's own copy of a list element.
template <class M>
std::shared_ptr<M> RowCopy(M& m) {
    auto bytes = framework::MessageEncoder::Serialize(m);
    return std::shared_ptr<M>(framework::MessageHub::Deserialize<M>(bytes));
}
template <class M>
std::vector<engine::Value> Rows(net::MessageList<M>& list) {
    std::vector<engine::Value> items;
    for (size_t i = 0; i < list.size(); ++i) items.emplace_back(RowCopy(*list[i]));
    return items;
}
template <class M>
const M& RowOf(const engine::Value& item) {
    const auto* p = item.TryAs<std::shared_ptr<M>>();
    if (!p || !*p) throw std::invalid_argument(std::string("Module22: a row that is no ") + M::kName);
    return **p;
}

Label CellLabel(GameObject* go, const std::string& text, int x, int y, int w, bool centre) {
    Label l = MakeLabel(go, text, x, y, w, 30, 20, 2);
    if (centre) {
        l->SetPivot(4);
        Place(l.get(), float(x), float(y));
    }
    return l;
}

void CellLine(GameObject* go, int32_t width) {
    Module22AtlasSprite(go, n::kModule22SharedLineSprite, 0, -23, width, 2, 1)->SetAlpha(0.5f);
}

// One mediator shape for the list windows: one interest, one operation.
template <class W, class M>
class Module22WindowMediator : public WindowMediator<W> {
public:
    using Def = framework::NotificationDef<std::shared_ptr<M>>;
    Module22WindowMediator(const char* name, W* window, const Def& interest, void (W::*show)(std::shared_ptr<M>))
        : WindowMediator<W>(name, window), interest_(interest), show_(show) {}
    std::vector<std::string> ListNotificationInterests() override { return {interest_.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        if (!interest_.Matches(notification)) return;
        W* window = this->Window();
        if (!window) throw std::logic_error("Module22: a list mediator without its window");
        const auto* body = framework::BodyOf(interest_, notification);
        if (!body || !*body) throw std::invalid_argument("Module22: a list notification without its record");
        (window->*show_)(*body);
    }

private:
    Def interest_;
    void (W::*show_)(std::shared_ptr<M>);
};

struct ListLayout {
    int32_t width, height;
    float p1x, p1y;
    int32_t d1w, d1h;
    float p2x, p2y;
    int32_t d2w, d2h;
    float p3y;
    const char* title;
    float titleX;
    std::vector<std::pair<const char*, int>> heads;
    int headY;
    float clipY, clipW, clipH;
    int32_t rowH;
    int32_t layoutY;
};

const ListLayout& LayoutOf(Module22ListWindow::Kind k) {
    static const ListLayout f{615, 298,
                              307, -126,
                              585, 215,
                              307, -144,
                              563, 161,
                              -41, n::kModule22WindowFTitle,
                              325, {{n::kModule22HeadText1, 85}, {n::kModule22WindowFHead2, 345}},
                              -33, -78,
                              562, 160,
                              32,  -119};
    static const ListLayout g{615,
                              455,
                              307,
                              -206,
                              581,
                              373,
                              307,
                              -224,
                              563,
                              322,
                              -41,
                              n::kModule22WindowGTitle,
                              325,
                              {{n::kModule22WindowGHead1, 65},
                               {n::kModule22WindowGHead2, 220},
                               {n::kModule22WindowGHead3, 332},
                               {n::kModule22WindowGHead4, 496}},
                              -33,
                              -141,
                              565,
                              321,
                              32,
                              -134};
    static const ListLayout e{615,
                              395,
                              307,
                              -176,
                              581,
                              311,
                              307,
                              -180,
                              563,
                              231,
                              -43,
                              n::kModule22WindowETitle,
                              307,
                              {{n::kModule22HeadText1, 83},
                               {n::kModule22WindowEHead2, 222},
                               {n::kModule22WindowEHead3, 352},
                               {n::kModule22WindowEHead4, 490}},
                              -35,
                              -100,
                              562,
                              210,
                              33,
                              -134};
    return k == Module22ListWindow::Kind::F ? f : k == Module22ListWindow::Kind::G ? g : e;
}

}  // namespace

void Module22LogCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    firstLabel = CellLabel(go, "", -204, -8, 150, true);
    secondLabel = CellLabel(go, "", 72, -8, 425, true);
}

void Module22LogCell::SetData(const engine::Value& item) {
    const net::Msg1136& d = RowOf<net::Msg1136>(item);
    if (!firstLabel) return;
    firstLabel->SetText(Fmt(n::kModule22LogFormat1, {D(d.round)}));
    if (d.kind == 1)
        secondLabel->SetText(Fmt(n::kModule22LogFormat2, {d.text, D(d.value)}));
    else
        secondLabel->SetText(
            Fmt(n::kModule22LogFormat3,
                {d.text, D(d.value), T(d.kind == 2 ? n::kModule22LogWord2 : n::kModule22LogWordOther)}));
}

void Module22EntryCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 540);
    labels = {CellLabel(go, T(n::kModule22EntryColumn1), -204, -8, 150, true),
              CellLabel(go, T(n::kModule22ColumnText1), -68, -8, 425, true),
              CellLabel(go, T(n::kModule22EntryColumn3), 74, -8, 425, true),
              CellLabel(go, T(n::kModule22EntryColumn4), 209, -8, 425, true)};
}

void Module22EntryCell::SetData(const engine::Value& item) {
    const net::Msg1138& d = RowOf<net::Msg1138>(item);
    if (labels.empty()) return;
    labels[0]->SetText(D(d.rank));
    labels[1]->SetText(d.name);
    labels[2]->SetText(D(d.valueA));
    labels[3]->SetText(D(d.valueB));
}

void Module22RecordCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 540);
    labels = {CellLabel(go, "", -205, -3, 150, true), CellLabel(go, "", -65, -3, 150, true),
              CellLabel(go, "", 51, 8, 100, false), CellLabel(go, "", 193, 8, 100, false)};
}

void Module22RecordCell::SetData(const engine::Value& item) {
    const net::Msg1137& r = RowOf<net::Msg1137>(item);
    if (labels.empty()) return;
    if (r.round >= 10001)
        labels[0]->SetText(Fmt(n::kModule22RecordFormatHigh, {D(r.round % 10000)}));
    else if (r.round == 2)
        labels[0]->SetText(T(n::kModule22RecordText2));
    else
        labels[0]->SetText(Fmt(n::kModule22LogFormat1, {D(r.round)}));
    labels[1]->SetText(r.name);
    labels[2]->SetText(D(r.scoreA) + n::kModule22ScoreSeparator + D(r.scoreB));
    labels[3]->SetText(T(r.result == 1   ? n::kModule22RecordResult1
                         : r.result == 0 ? n::kModule22RecordResult0
                                         : n::kModule22RecordResultOther));
    const Color c = r.result == 1 ? kGreen : kRed;
    labels[2]->SetColor(c);
    labels[3]->SetColor(c);
}

Module22ListWindow::~Module22ListWindow() = default;

void Module22ListWindow::OnBuilt() {
    BuildList();
    switch (kind()) {
        case Kind::F:
            mediator = std::make_shared<Module22WindowMediator<Module22WindowF, net::Msg0872>>(
                n::kModule22WindowFMediatorName, static_cast<Module22WindowF*>(this), Module22Note::Got0872,
                &Module22WindowF::ShowList);
            break;
        case Kind::G:
            mediator = std::make_shared<Module22WindowMediator<Module22WindowG, net::Msg0878>>(
                n::kModule22WindowGMediatorName, static_cast<Module22WindowG*>(this), Module22Note::Got0878,
                &Module22WindowG::ShowList);
            break;
        case Kind::E:
            mediator = std::make_shared<Module22WindowMediator<Module22WindowE, net::Msg0875>>(
                n::kModule22WindowEMediatorName, static_cast<Module22WindowE*>(this), Module22Note::Got0875,
                static_cast<void (Module22WindowE::*)(std::shared_ptr<net::Msg0875>)>(&Module22WindowE::Show));
            break;
    }
    framework::AppFacade::Instance().RegisterMediator(mediator);
    if (kind() == Kind::F) Module22Send(Module22Request::Request1518);
    if (kind() == Kind::G) Module22Send(Module22Request::Send0877, engine::Value(int32_t(0)));
    if (kind() == Kind::E) Module22Send(Module22Request::Request1520);
}

void Module22ListWindow::BuildList() {
    const ListLayout& l = LayoutOf(kind());
    Init(l.width, l.height);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, l.p1x, l.p1y, l.d1w, l.d1h);
    MakeSprite(content, n::kModule22InnerPanelSprite, l.p2x, l.p2y, l.d2w, l.d2h, 1);
    MakeSprite(content, n::kModule22HeaderBarSprite, 307, l.p3y, 578, 33, 1);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 307, 14, 0, 0, 0);
    Module22AtlasSprite(content, l.title, l.titleX, 16, 0, 0, 2);
    for (const auto& [text, x] : l.heads) MakeLabel(content, T(text), x, l.headY, 100, 30, 20, 3);
    if (kind() == Kind::E) {
        noticeLabel = MakeLabel(content, T(n::kModule22CountNotice), 207, -302, 230, 30, 24, 3);
        noticeLabel->SetColor(kRed);
        noticeLabel->gameObject()->SetActive(false);
    }
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, l.clipY,
                                            l.clipW, l.clipH);
    if (kind() == Kind::F) grid->SetupCells<Module22LogCell>(l.rowH, 562, 1, 1, 0, 0);
    if (kind() == Kind::G) grid->SetupCells<Module22EntryCell>(l.rowH, 562, 1, 1, 0, 0);
    if (kind() == Kind::E) grid->SetupCells<Module22RecordCell>(l.rowH, 562, 1, 1, 0, 0);
    grid->SetLayout(308, l.layoutY, 0);
    if (kind() == Kind::G) {
        grid->loadNextEnabled = true;
        grid->onLoadNext = framework::GameDelegate(this, &Module22ListWindow::LoadMore);
        grid->SetLoadingLabelPosition(211, -421);
    }
    grid->SetDepth(ui::WindowManager::depth + 1);
}

void Module22ListWindow::LoadMore() { Module22Send(Module22Request::Send0877, engine::Value(int32_t(1))); }

void Module22ListWindow::ShowItems(std::vector<engine::Value> items, bool appendPages, size_t dragFrom) {
    if (!grid) throw std::logic_error("Module22: a list before its build");
    const size_t count = items.size();
    if (appendPages && !grid->GetList()->items.empty())
        grid->AppendPage(items);
    else
        grid->Reload(std::move(items));
    if (dragFrom) grid->EnableDragArea(count > dragFrom);
}

void Module22WindowF::ShowList(std::shared_ptr<net::Msg0872> r) { ShowItems(Rows(r->lines), false, 0); }
void Module22WindowG::ShowList(std::shared_ptr<net::Msg0878> r) { ShowItems(Rows(r->entries), true, 9); }
void Module22WindowE::Show(std::shared_ptr<net::Msg0875> r) {
    ShowItems(Rows(r->records), false, 6);
    noticeLabel->gameObject()->SetActive(r->noticeFlag == 1);
}

void Module22ListWindow::Close() {
    WindowBase::Close();
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

// ---------------------------------------------------------------- versus window

void Module22VersusWindow::OnBuilt() { Build(); }

void Module22VersusWindow::Build() {
    zOffset = -500;
    Init(890, 514);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -233, 858, 435);
    MakeSprite(content, n::kModule22SharedBoxSprite, 193, -260, 335, 357);
    MakeSprite(content, n::kModule22SharedBoxSprite, 697, -260, 335, 357);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14);
    Module22AtlasSprite(content, n::kModule22VersusTitle, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -261, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -174, 316, 2, 3);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 696, -174, 316, 2, 3);
    MakeLabel(content, T(n::kModule22VersusSideA), 128, -54, 150, 30, 24, 3)->SetColor(kGreen);
    MakeLabel(content, T(n::kModule22VersusSideB), 645, -54, 150, 30, 24, 3)->SetColor(kRed);
    countdownLabel = MakeLabel(content, "", 33, -21, 500, 30, 24, 3);
    const auto& r = Module22Data::LastVersus;
    if (!r) throw std::logic_error("Module22: the versus window without a record");
    GameObject* cells = SubPanel(this, content, 0, -58);
    if (r->firstGroup) UIFactory::AddChildComponent<Module22PlayerBadge>(cells, 86, -71, 0)->ShowSide(*r->firstGroup);
    if (r->secondGroup)
        UIFactory::AddChildComponent<Module22PlayerBadge>(cells, 590, -71, 0)->ShowSide(*r->secondGroup);
    const float ys[3] = {-162, -246, -330};
    for (size_t i = 0; i < 3 && i < r->firstMembers.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cells, 86, ys[i], 0);
        card->showMarker = i == 0;
        card->Show(*r->firstMembers[i]);
    }
    for (size_t i = 0; i < 3 && i < r->secondMembers.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cells, 590, ys[i], 0);
        card->showMarker = i == 0;
        card->Show(*r->secondMembers[i]);
    }
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
    Tick();
}

void Module22VersusWindow::Tick() {
    const auto& r = Module22Data::LastVersus;
    if (!r) throw std::logic_error("Module22: the versus window without a record");
    countdownLabel->SetText(Fmt(n::kModule22VersusCountdownFormat, {D(r->seconds)}));
    const int32_t before = r->seconds;
    if (before > std::numeric_limits<int32_t>::min()) --r->seconds;
    if (before < 1) Close();
}

void Module22VersusWindow::Close() {
    CancelInvoke();
    Module22ReleaseAtlas();
    WindowBase::Close();
    Module22Data::LastVersus.reset();
}

// ---------------------------------------------------------------- result window

void Module22WindowH::OnBuilt() { Build(); }

void Module22WindowH::Build() {
    Init(890, 433);
    CloseFrame(this);
    const auto& r = Module22Data::LastResult;
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 445, -193, 858, 354);
    MakeSprite(content, n::kModule22SharedBoxSprite, 193, -144, 335, 235);
    MakeSprite(content, n::kModule22SharedBoxSprite, 697, -144, 335, 235);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 428, 14, 0, 0, 0);
    Module22AtlasSprite(content, n::kModule22WindowHTitle, 443, 16, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22VersusEmblem, 444, -147, 0, 0, 1);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 199, -140, 316, 2, 2);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 696, -140, 316, 2, 2);
    if (!r) throw std::logic_error("Module22: the result window without a result");
    const bool firstLeft = r->firstSideLeft == 1;
    Module22AtlasSprite(content, firstLeft ? n::kModule22WindowHMarkA : n::kModule22WindowHMarkB, 195, -84, 0, 0, 2);
    Module22AtlasSprite(content, firstLeft ? n::kModule22WindowHMarkB : n::kModule22WindowHMarkA, 705, -84, 0, 0, 2);
    stateLabel = MakeLabel(content, "", 440, -291, 500, 30, 24, 3);
    stateLabel->SetPivot(4);
    Place(stateLabel.get(), 440, -291);
    GameObject* badges = SubPanel(this, content, 0, 0);
    firstBadge = UIFactory::AddChildComponent<Module22ResultBadge>(badges, 93, -196, 0);
    firstBadge->firstSide = firstLeft;
    secondBadge = UIFactory::AddChildComponent<Module22ResultBadge>(badges, 598, -196, 0);
    secondBadge->firstSide = !firstLeft;
    button =
        UIFactory::CreateWidget(content, Fmt(n::kModule22WindowHButtonFormat, {D(countdown)}), 443, -337, 120, 50, 24);
    button->SetDepth(1);
    button->onPress =
        uikit::UIObjectEventHandler::Callback(static_cast<ui::WindowBase*>(this), &ui::WindowBase::OnCloseClicked);
    button->gameObject()->SetName(n::kModule22WindowHButtonName);
    InvokeRepeating(n::kModule22StateTickMethod, 0.5f, 0.5f);
    InvokeRepeating(n::kModule22CountTickMethod, 1, 1);
}

void Module22WindowH::StateTick() {
    if (Module22Data::State == 1) {
        stateLabel->SetText(T(n::kModule22WindowHStateText1));
        stateLabel->SetColor(kGreen);
        CancelInvoke(n::kModule22StateTickMethod);
    } else if (Module22Data::State == 2) {
        stateLabel->SetText(T(n::kModule22WindowHStateText2));
        stateLabel->SetColor(kRed);
        CancelInvoke(n::kModule22StateTickMethod);
    }
}

void Module22WindowH::CountTick() {
    if (ui::LoadingOverlay::showing) return;
    button->SetText(Fmt(n::kModule22WindowHCountFormat, {D(countdown)}));
    if (countdown < 1) {
        Close();
        return;
    }
    --countdown;
}

void Module22WindowH::Close() {
    // Pictures of the module's atlas still on their way are not waited for.
    framework::ResourceLoader::Instance().ReleasePath(Module22AtlasBundlePath(), {});
    CancelInvoke();
    WindowBase::Close();
    Module22Data::LastResult.reset();
    Module22Data::State = 0;
}

// ---------------------------------------------------------------- count panels

namespace {
engine::Handle<ui::IconCell> IconButton(engine::Component* panel, const char* name, const char* sprite,
                                        const char* text, uikit::UIObjectEventHandler::Callback onClick) {
    // Without the main screen's anchor the button stands beside the panel.
    GameObject* root = IconRoot();
    Vector3 at(0, 0, 0);
    if (!root) {
        root = panel->transform()->parent() ? panel->transform()->parent()->gameObject() : panel->gameObject();
        at = panel->transform()->localPosition();
    }
    engine::Handle<ui::IconCell> icon = ui::GameGlobals::CreateScaledButton(
        root, name, sprite, n::kModule22SharedIconFrame, "", 75, 75, int32_t(at.x) - 228, int32_t(at.y) - 50, true);
    if (!icon) return {};
    icon->mode = 5;
    icon->SetText(T(text), true);
    icon->clickHandler = onClick;
    return icon;
}

void PanelFrame(GameObject* go) {
    MakeSprite(go, n::kModule22SharedCountBackground, -6, 48, 200, 276, -1);
    MakeSprite(go, n::kModule22SharedTitleBar, -1, 158, 216, 31);
}

Label MapLabel(GameObject* go) {
    Label l = UIFactory::CreateLabel(go, MapName(CurrentMapId()), 0, 158, 100, 30, 20);
    l->SetPivot(4);
    Place(l.get(), 0, 158);
    return l;
}
}  // namespace

Module22CountPanel::Module22CountPanel() = default;

// The live panel from its making on: a record that arrives before the
// build is stored and shown by it.
void Module22CountPanel::Awake() { Instance = engine::Handle<Module22CountPanel>(this); }

void Module22CountPanel::Start() {
    GameObject* go = gameObject();
    iconButton = IconButton(this, n::kModule22IconName, n::kModule22IconSprite, n::kModule22IconText,
                            uikit::UIObjectEventHandler::Callback(this, &Module22CountPanel::OpenMainWindow));
    PanelFrame(go);
    mapLabel = MapLabel(go);
    line1 = MakeLabel(go, "", -80, 100, 200, 30, 20, 2);
    line1->SetColor(kYellow);
    line2 = MakeLabel(go, "", -80, 73, 200, 30, 20, 2);
    line2->SetColor(kGreen);
    noticeLine = MakeLabel(go, T(n::kModule22CountNotice), -80, 44, 200, 30, 20, 2);
    noticeLine->SetColor(kRed);
    noticeLine->gameObject()->SetActive(false);
    timeLine = MakeLabel(go, "", -80, 44, 200, 30, 20, 2);
    timeLine->SetColor(kRed);
    line3 = MakeLabel(go, "", -80, 19, 200, 30, 20, 2);
    line3->SetColor(kRed);
    line3->gameObject()->SetActive(Module22Data::Flag2);
    Sprite button = MakeButton(go, n::kModule22SharedSmallButton, -12, -56, 100, 35,
                               uikit::UIObjectEventHandler::Callback(this, &Module22CountPanel::OpenWindowE), 1);
    MakeLabel(button->gameObject(), T(n::kModule22CountButtonText), -40, 9, 100, 30, 20, 2);
    if (stored) Show(stored);
    if (Module22Data::Flag2)
        InvokeRepeating(n::kModule22TickMethod, 1, 1);
    else
        noticeLine->SetText(T(n::kModule22CountNoticeAlt));
}

void Module22CountPanel::Show(std::shared_ptr<net::Msg0868> r) {
    stored = std::move(r);
    if (!line1 || !stored) return;
    const net::Msg0868& m = *stored;
    line1->SetText(Fmt(n::kModule22CountFormat1, {D(m.countB)}));
    line2->SetText(Fmt(n::kModule22CountFormat2, {D(m.countA), D(m.countB)}));
    line3->SetText(T(n::kModule22CountPrefix3) + D(m.lineValue));
    const bool notice = m.countA == m.countB || !Module22Data::Flag2;
    noticeLine->gameObject()->SetActive(notice);
    timeLine->gameObject()->SetActive(!notice && m.seconds != 0);
}

void Module22CountPanel::Tick() {
    if (stored && stored->seconds >= 0) {
        timeLine->SetText(T(n::kModule22CountPrefixTime) +
                          framework::DateTimeText::Instance().FormatMinSec(stored->seconds));
        timeLine->gameObject()->SetActive(stored->seconds >= 1 && !noticeLine->gameObject()->activeSelf());
        --stored->seconds;
    }
    const int32_t map = CurrentMapId();
    if (!iconButton) return;
    iconButton->gameObject()->SetActive(map == 70101);
    if (map >= 70100 && map <= 70199) return;
    iconButton->gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
    SetChatMode(0);
}

void Module22CountPanel::OpenMainWindow(GameObject*) { Module22Open(n::kModule22MainWindowName); }
void Module22CountPanel::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }

void Module22CountPanel::OnDestroy() {
    if (iconButton) {
        iconButton->gameObject()->SetActive(false);
        engine::Object::Destroy(iconButton->gameObject());
    }
    if (Instance.get() == this) Instance = {};
}

Module22CountPanelB::Module22CountPanelB() = default;

// The live panel from its making on: a record that arrives before the
// build is stored and shown by it.
void Module22CountPanelB::Awake() { Instance = engine::Handle<Module22CountPanelB>(this); }

void Module22CountPanelB::Start() {
    GameObject* go = gameObject();
    iconButton = IconButton(this, n::kModule22CountBIconName, n::kModule22CountBIconSprite, n::kModule22CountBIconText,
                            uikit::UIObjectEventHandler::Callback(this, &Module22CountPanelB::OpenMainWindow));
    PanelFrame(go);
    mapLabel = MapLabel(go);
    line1 = MakeLabel(go, "", -80, 88, 200, 30, 20, 2);
    line1->SetColor(kGreen);
    line2 = MakeLabel(go, "", -80, 57, 200, 30, 20, 2);
    line2->SetColor(Color(1, 0.92f, 0.016f, 1));
    timeLine = MakeLabel(go, "", -80, 26, 200, 30, 20, 2);
    timeLine->SetColor(kRed);
    Sprite button = MakeButton(go, n::kModule22SharedSmallButton, -12, -56, 100, 35,
                               uikit::UIObjectEventHandler::Callback(this, &Module22CountPanelB::OpenWindowE), 1);
    MakeLabel(button->gameObject(), T(n::kModule22CountButtonText), -40, 9, 100, 30, 20, 2);
    if (stored) Show(stored);
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
}

void Module22CountPanelB::Show(std::shared_ptr<net::Msg0869> r) {
    stored = std::move(r);
    if (!line1 || !stored) return;
    const net::Msg0869& m = *stored;
    line1->SetText(Fmt(n::kModule22CountBFormat1, {D(m.lineA)}));
    line2->SetText(Fmt(n::kModule22CountBFormat2, {D(m.lineB)}));
    if (m.lineA == 0) line1->SetText("");
    if (m.lineB == 0) line2->SetText("");
    if (m.lineA == 2) line1->SetText(T(n::kModule22CountBText1));
    if (m.lineB == 2) line2->SetText(T(n::kModule22CountBText2));
}

void Module22CountPanelB::Tick() {
    if (stored) {
        --stored->seconds;
        timeLine->SetText(T(stored->timeKind == 1 ? n::kModule22CountBTimePrefix1 : n::kModule22CountBTimePrefix2) +
                          framework::DateTimeText::Instance().FormatMinSec(std::max(stored->seconds, 0)));
    }
    if (!iconButton) return;
    const int32_t map = CurrentMapId();
    iconButton->gameObject()->SetActive(map == 70201);
    if (map >= 70200 && map <= 70299) return;
    iconButton->gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
    SetChatMode(0);
}

void Module22CountPanelB::OpenMainWindow(GameObject*) { Module22Open(n::kModule22MainWindowName); }
void Module22CountPanelB::OpenWindowE(GameObject*) { Module22Open(n::kModule22WindowEName); }

void Module22CountPanelB::OnDestroy() {
    if (iconButton) {
        iconButton->gameObject()->SetActive(false);
        engine::Object::Destroy(iconButton->gameObject());
    }
    if (Instance.get() == this) Instance = {};
}

// ---------------------------------------------------------------- sides view

namespace {

// A picture of the sides view's own bundle, in its own size unless one is
// given.
engine::Handle<ui::GameSprite> SidesSprite(GameObject* parent, const std::string& sprite, float x, float y,
                                           int32_t w = 0, int32_t h = 0, int32_t depth = 0) {
    const bool own = w <= 0 || h <= 0;
    auto s = UIFactory::CreateSprite(parent, SidesSpritePath(sprite), x, y, 0, own ? 1 : w, own ? 1 : h);
    s->SetDepth(depth);
    return s;
}

}  // namespace

std::string SidesSpritePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule22SidesBundle, sprite, n::kModule22AtlasKind);
}

float Module22SidesSlot::BarScale(int32_t value, int32_t max, bool clamp) {
    // A maximum of 0 shows an empty bar.
    if (max == 0) return 0;
    const float s = float(value) / float(max);
    return clamp ? std::min(s, 1.0f) : s;
}

std::string Module22SidesSlot::Percent(int32_t value, int32_t max) {
    return D(max == 0 ? 0 : int64_t(value) * 100 / max) + n::kModule22PercentSuffix;
}

void Module22SidesSlot::Show(net::Msg1134* e, std::shared_ptr<net::Msg0866> from) {
    gameObject()->SetActive(true);
    entry = e;
    owner = std::move(from);
    if (!built) Build();
}

void Module22SidesSlot::Build() {
    built = true;
    GameObject* go = gameObject();
    SidesSprite(go, n::kModule22SlotFrame, 0, 0);
    portrait =
        SidesSprite(go, std::string(n::kModule22PortraitPrefix) + D(entry ? entry->portrait : 0), -33, 0, 0, 0, 5);
    auto box = portrait->gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(Vector3(75, 75, 1));
    uikit::UIEventRelay::Get(portrait->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SidesSlot::OnClick);
    barA = SidesSprite(go, n::kModule22SlotBarA, 38, -1, 70, 8, 1);
    barA->SetPivot(3);
    barB = SidesSprite(go, n::kModule22SlotBarB, 35, -12, 70, 8, 1);
    barB->SetPivot(3);
    const int32_t v[4] = {entry ? entry->valueA : 0, entry ? entry->maxA : 0, entry ? entry->valueB : 0,
                          entry ? entry->maxB : 0};
    barA->transform()->SetLocalScale(Vector3(BarScale(v[0], v[1], true), 1, 1));
    barB->transform()->SetLocalScale(Vector3(BarScale(v[2], v[3], false), 1, 1));
    nameLabel = MakeLabel(go, entry ? entry->name : "", 2, 24, 150, 20, 18, 2);
    nameLabel->SetColor(color);
    percentLabelA = MakeLabel(go, Percent(v[0], v[1]), 23, 7, 100, 20, 17, 2);
    percentLabelB = MakeLabel(go, Percent(v[2], v[3]), 24, -6, 100, 20, 17, 2);
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
}

void Module22SidesSlot::Tick() {
    if (!entry) return;
    auto player = PlayerOf(entry->entityId);
    if (!player) return;
    // Both bars follow the player as the scene keeps it: its health and its
    // second bar value, which the attribute changes write. The scene keeps no
    // maximum of the second bar, so that one stays the server record's.
    const scene::ActorData& values = player->Values();
    const int32_t v[4] = {values.hp, values.maxHp, values.secondStat, entry->maxB};
    barA->transform()->SetLocalScale(Vector3(BarScale(v[0], v[1], true), 1, 1));
    barB->transform()->SetLocalScale(Vector3(BarScale(v[2], v[3], false), 1, 1));
    percentLabelA->SetText(Percent(v[0], v[1]));
    percentLabelB->SetText(Percent(v[2], v[3]));
}

void Module22SidesSlot::OnClick(GameObject*) {
    if (!entry) return;
    auto player = PlayerOf(entry->entityId);
    if (player && player->IsLocalPlayer()) return;
    const float d =
        (color.r - 1) * (color.r - 1) + color.g * color.g + color.b * color.b + (color.a - 1) * (color.a - 1);
    scene::LocalPlayer* own = scene::LocalPlayer::Instance();
    if (!player || !own || d >= 1e-10f) return;
    scene::TargetSelection::selectedId = entry->entityId;
    own->MoveTo(std::weak_ptr<scene::SceneEntity>(player), scene::LocalPlayer::kModeGo);
}

Module22SidesView::Module22SidesView() = default;

void Module22SidesView::ShowPushed(std::shared_ptr<net::Msg0866> r) {
    if (!Instance) {
        GameObject* root = StripRoot();
        if (!root) {
            engine::Debug::Log("Module22: no main screen for the sides view");
            return;
        }
        Instance = UIFactory::AddChildComponent<Module22SidesView>(root, 0, -45, 0);
    }
    Instance->Show(std::move(r));
}

void Module22SidesView::Start() {
    Instance = engine::Handle<Module22SidesView>(this);
    GameObject* go = gameObject();
    SidesSprite(go, n::kModule22SidesBackground, 0, -3);
    tensDigit = SidesSprite(go, std::string(n::kModule22DigitPrefix) + "0", -21, -3, 0, 0, 1);
    onesDigit = SidesSprite(go, std::string(n::kModule22DigitPrefix) + "0", 21, -3, 0, 0, 1);
    const float xs[6] = {-480, -311, -141, 141, 311, 480};
    for (int i = 0; i < 6; ++i) {
        auto slot = UIFactory::AddChildComponent<Module22SidesSlot>(go, xs[i], 0, 0);
        slot->color = i < 3 ? kGreen : kRed;
        slots.push_back(slot);
    }
    InvokeRepeating(n::kModule22TickMethod, 1, 1);
    // The main screen's tab panel goes and its target frame moves out of the strip's way.
    if (Module82Controller* hud = Module82Controller::Current()) {
        if (hud->ui) hud->ui->gameObject()->SetActive(false);
        if (hud->targetFrame) {
            savedPosition = hud->targetFrame->transform()->localPosition();
            hud->targetFrame->SetCoordinates(int32_t(savedPosition.x) - 1000, 0, 0);
        }
        hudMoved = true;
    }
    if (record) Show(record);
}

void Module22SidesView::Show(std::shared_ptr<net::Msg0866> r) {
    record = std::move(r);
    if (slots.empty() || !record) return;
    net::Msg0866& m = *record;
    if (m.firstSide.size() == 0) throw std::out_of_range("Module22: a sides record without a first side");
    for (size_t k = 0; k < 3; ++k) {
        if (k < m.firstSide.size())
            slots[k]->Show(m.firstSide[k].get(), record);
        else
            slots[k]->gameObject()->SetActive(false);
        if (k < m.secondSide.size())
            slots[3 + k]->Show(m.secondSide[k].get(), record);
        else
            slots[3 + k]->gameObject()->SetActive(false);
    }
}

void Module22SidesView::Tick() {
    const int32_t map = CurrentMapId();
    if (map == n::kModule22SidesMapA || map == n::kModule22SidesMapB) {
        if (!record) return;
        net::Msg0866& m = *record;
        if (m.seconds >= 0) {
            // A new picture shows its sprite: the digits' state comes after.
            tensDigit->SetSpriteName(SidesSpritePath(n::kModule22DigitPrefix + D(m.seconds / 10)));
            onesDigit->SetSpriteName(SidesSpritePath(n::kModule22DigitPrefix + D(m.seconds % 10)));
            tensDigit->gameObject()->SetActive(m.seconds != 0);
            onesDigit->gameObject()->SetActive(m.seconds != 0);
            if (m.seconds == 1 && m.effectFlag == 1) {
                framework::SoundFacade::Play(n::kModule22SidesSound, false);
                ShowModule46StartSplash();
            }
            --m.seconds;
        }
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        if (player && !IsOut(*player))
            FollowLocalPlayer();
        else
            FollowTeammate();
        return;
    }
    Instance = {};
    engine::Object::Destroy(gameObject());
    // The hit count over the strip's anchor stops with it: cleared and hidden.
    scene::HitComboCounter::Instance().Reset(true);
    if (Module82Controller* hud = Module82Controller::Current(); hud && hudMoved) {
        if (hud->ui) hud->ui->gameObject()->SetActive(true);
        if (hud->targetFrame) hud->targetFrame->SetCoordinates(int32_t(savedPosition.x), int32_t(savedPosition.y), 0);
    }
    hudMoved = false;
    FollowLocalPlayer();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule22SidesBundle, n::kModule22AtlasKind));
}

void Module22SidesView::FollowTeammate() {
    if (!record) return;
    // The first member still in; when all are out, the last one looked at.
    std::shared_ptr<scene::PlayerEntity> member;
    for (const auto& entry : record->firstSide) {
        member = entry ? PlayerOf(entry->entityId) : nullptr;
        if (member && !IsOut(*member)) break;
    }
    if (!member || !member->GetRootObject()) return;
    // The camera follows the member and the map view keeps its place in view.
    FollowWithCamera(member->GetRootObject().get());
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->UpdateCamera(member->GetPosition());
}

// ---------------------------------------------------------------- registration

// ---------------------------------------------------------------- request list

void Module22RequestCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    Sprite line = Module22AtlasSprite(go, n::kModule22SharedLineSprite, 0, -23, 615, 2);
    line->SetAlpha(0.5f);
    auto label = [&](float x) {
        Label l = MakeLabel(go, "", int(x), -5, 150, 30, 20);
        l->SetPivot(4);
        Place(l.get(), x, -5, -1);
        return l;
    };
    nameLabel = label(-247);
    secondLabel = label(-128);
    thirdLabel = label(12);
    fourthLabel = label(143);
    requestButton =
        UIFactory::CreateButton(go, n::kModule22SharedSmallButton, 260, 0,
                                uikit::UIObjectEventHandler::Callback(this, &Module22RequestCell::OnRequestClick));
    requestButton->SetDepth(1);
    requestButton->SetDimensions(100, 34);
    if (auto box = requestButton->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(Vector3(100, 34, 0));
    buttonLabel = MakeLabel(requestButton->gameObject(), T(n::kModule22RequestButtonText), -42, 9, 100, 30, 21, 2);
}

void Module22RequestCell::SetData(const engine::Value& item) {
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1129>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a request row that is no group entry");
    entry = *e;
    if (!nameLabel) return;
    nameLabel->SetText(entry->name);
    secondLabel->SetText(entry->motto);
    thirdLabel->SetText(D(entry->valueA));
    fourthLabel->SetText(D(entry->memberCount));
    // A recycled row sets every look, the requested one included.
    requestButton->SetColor(entry->memberCount == 3 ? kCyan : kWhite);
    if (entry->requested == 1) {
        buttonLabel->SetText(T(n::kModule22RequestDoneText));
        requestButton->SetColor(kCyan);
        Place(buttonLabel.get(), -33, 9);
    } else {
        buttonLabel->SetText(T(n::kModule22RequestButtonText));
        Place(buttonLabel.get(), -42, 9);
    }
}

void Module22RequestCell::OnRequestClick(GameObject*) {
    if (!entry || !requestButton || !(requestButton->GetColor() == kWhite)) return;
    Module22Send(Module22Request::Send0798, engine::Value(entry->groupId));
    pending = true;
    // Each click has its own half second.
    Invoke(n::kModule22ClearPendingMethod, 0.5f);
}

void Module22RequestCell::ClearPending() { pending = false; }

void Module22RequestCell::MarkDone() {
    if (!pending || !entry) return;
    entry->requested = 1;
    SetData(engine::Value(entry));
}

Module22WindowB::~Module22WindowB() = default;

void Module22WindowB::Create() {
    Init(680, 440);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 340, -180, 652, 325);
    MakeSprite(content, n::kModule22InnerPanelSprite, 340, -196, 635, 273);
    MakeSprite(content, n::kModule22HeaderBarSprite, 340, -39, 650, 33);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 340, 14, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22WindowBTitleSprite, 357, 16, 0, 0, 2);
    const std::pair<const char*, int> heads[] = {{n::kModule22ColumnText1, 63},
                                                 {n::kModule22ColumnText2, 173},
                                                 {n::kModule22ColumnText3, 313},
                                                 {n::kModule22ColumnText5, 448},
                                                 {n::kModule22ColumnText6, 580}};
    for (const auto& [text, x] : heads) MakeLabel(content, T(text), x, -30, 130, 30, 20);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -115, 635,
                                            273);
    grid->SetupCells<Module22RequestCell>(45, 635, 1, 1, 0, 0);
    grid->SetLayout(341, -131, 0);
    grid->loadNextEnabled = true;
    grid->onLoadNext = framework::GameDelegate(this, &Module22WindowB::LoadMore);
    grid->SetLoadingLabelPosition(323, -435);
    grid->SetDepth(ui::WindowManager::depth + 1);
    filterToggle = UIFactory::CreateGroupedToggle(content, T(n::kModule22FilterText), 27, -363);
    filterToggle->SetColor(27 / 255.0f, 36 / 255.0f, 37 / 255.0f, 1);
    filterToggle->SetOption(0);
    filterToggle->toggleCallback.Add(ui::ToggleCallback::CallbackType(this, &Module22WindowB::OnFilterChanged));
    mediator = std::make_shared<Module22WindowBMediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Module22Send(Module22Request::Send0796,
                 engine::Value(std::vector<engine::Value>{engine::Value(int32_t(0)), engine::Value(int32_t(0))}));
}

void Module22WindowB::ShowList(const std::vector<std::shared_ptr<net::Msg1129>>& list) {
    if (!grid) throw std::logic_error("Module22: a request list before its build");
    lastList = list;
    const bool hideFull = filterToggle && filterToggle->GetState();
    std::vector<engine::Value> items;
    for (const auto& e : list)
        if (e && (!hideFull || e->memberCount != 3)) items.emplace_back(e);
    if (grid->GetList()->items.empty())
        grid->Reload(std::move(items));
    else
        grid->AppendPage(items);
}

void Module22WindowB::MarkPendingDone() {
    if (!grid) return;
    for (auto& cell : grid->GetList()->GetComponentsInChildren<Module22RequestCell>()) cell->MarkDone();
}

void Module22WindowB::LoadMore() {
    const int32_t state = filterToggle && filterToggle->GetState() ? 1 : 0;
    Module22Send(Module22Request::Send0796,
                 engine::Value(std::vector<engine::Value>{engine::Value(int32_t(1)), engine::Value(state)}));
}

void Module22WindowB::OnFilterChanged(ui::GroupedToggle*, bool) {
    if (!grid) return;
    grid->Reload({});
    const auto shown = lastList;
    ShowList(shown);
}

void Module22WindowB::Close() {
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(n::kModule22WindowBMediatorName);
}

Module22WindowBMediator::Module22WindowBMediator(Module22WindowB* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module22WindowBMediator::ListNotificationInterests() {
    return {Module22Note::Got0797.Name(), Module22Note::ActionDone.Name()};
}

void Module22WindowBMediator::HandleNotification(framework::INotification& notification) {
    const bool list = Module22Note::Got0797.Matches(notification);
    if (!list && !Module22Note::ActionDone.Matches(notification)) return;
    Module22WindowB* window = Window();
    if (!window) throw std::logic_error("Module22: the request list mediator without its window");
    if (!list) {
        window->MarkPendingDone();
        return;
    }
    const auto* body = framework::BodyOf(Module22Note::Got0797, notification);
    std::vector<std::shared_ptr<net::Msg1129>> rows;
    if (body && *body)
        for (size_t i = 0; i < (*body)->groups.size(); ++i) rows.push_back(RowCopy(*(*body)->groups[i]));
    window->ShowList(rows);
}

// ---------------------------------------------------------------- side windows

namespace {
using Dict = std::map<std::string, engine::Value>;

const engine::Value& KeyOf(const Dict& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end()) throw std::invalid_argument(std::string("Module22: a list entry without ") + key);
    return it->second;
}
bool AsBool(const engine::Value& v) {
    if (const bool* b = v.TryAs<bool>()) return *b;
    return Module22Body::N64(v) != 0;
}
}  // namespace

void Module22WindowDCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    label1 = MakeLabel(go, "", -284, 8, 100, 30, 20, 2);
    label2 = MakeLabel(go, "", -167, 8, 100, 30, 20, 2);
    statusLabel = MakeLabel(go, T(n::kModule22DCellStatus), -36, 8, 100, 30, 20, 2);
    statusLabel->gameObject()->SetActive(false);
    label3 = MakeLabel(go, "", 185, 8, 100, 30, 20, 2);
}

void Module22WindowDCell::SetData(const engine::Value& item) {
    const auto* d = item.TryAs<Dict>();
    if (!d) throw std::invalid_argument("Module22: a match row that is no entry");
    if (!label1) return;
    if (d->count(n::kModule22KeyField1)) {
        SetActive(statusLabel.get(), true);
        SetActive(label2.get(), true);
        SetActive(label3.get(), true);
        label2->SetText("");
        label3->SetText("");
        const int32_t v = Module22Body::N32(KeyOf(*d, n::kModule22KeyField1));
        label1->SetText(v == 2 ? T(n::kModule22RecordText2) : Fmt(n::kModule22DCellRoundFormat, {D(v)}));
        switch (Module22Body::N32(KeyOf(*d, n::kModule22KeyField6))) {
            case 0:
                statusLabel->SetText(T(n::kModule22DCellStatus0));
                break;
            case 1:
                statusLabel->SetText(T(n::kModule22DCellStatus1));
                break;
            case 2:
                statusLabel->SetText(T(n::kModule22DCellStatus2));
                break;
            case 3:
                statusLabel->SetText(T(n::kModule22StateText3));
                break;
            default:
                break;
        }
        return;
    }
    label1->SetText(Fmt(n::kModule22DCellNumberFormat, {D(Module22Body::N32(KeyOf(*d, n::kModule22KeyNumber)))}));
    const bool first = AsBool(KeyOf(*d, n::kModule22KeyFirstSide));
    const std::string win = T(n::kModule22RecordResult1), other = T(n::kModule22RecordResultOther);
    label2->SetText(first ? win : other);
    label3->SetText(first ? other : win);
    label2->SetColor(first ? kGreen : kRed);
    label3->SetColor(first ? kRed : kGreen);
    // A reused row shows the state of this entry only.
    const bool noId = Module22Body::N64(KeyOf(*d, n::kModule22KeyId)) == 0;
    SetActive(label2.get(), !noId);
    SetActive(label3.get(), !noId);
    SetActive(statusLabel.get(), noId);
    if (noId) statusLabel->SetText(T(n::kModule22DCellStatus1));
}

Module22WindowD::~Module22WindowD() = default;

void Module22WindowD::OnBuilt() {
    Build();
    mediator = std::make_shared<Module22WindowMediator<Module22WindowD, net::Msg0874>>(
        n::kModule22WindowDMediatorName, this, Module22Note::Got0874,
        static_cast<void (Module22WindowD::*)(std::shared_ptr<net::Msg0874>)>(&Module22WindowD::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowD::Build() {
    Init(682, 370);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 341, -163, 652, 286);
    MakeSprite(content, n::kModule22InnerPanelSprite, 341, -180, 635, 233);
    MakeSprite(content, n::kModule22HeaderBarSprite, 341, -41, 650, 33);
    Module22AtlasSprite(content, n::kModule22WindowDHeader, 341, -41, 0, 0, 2);
    Module22AtlasSprite(content, n::kModule22TitleSprite, 341, 14, 0, 0, 0);
    Module22AtlasSprite(content, n::kModule22WindowDTitle, 357, 16, 0, 0, 2);
    firstMark = Module22AtlasSprite(content, n::kModule22SideMark, 84, -38, 0, 0, 2);
    secondMark = Module22AtlasSprite(content, n::kModule22SideMark, 600, -38, 0, 0, 2);
    SetActive(firstMark.get(), false);
    SetActive(secondMark.get(), false);
    auto name = [&](float x) {
        Label l = MakeLabel(content, "", int(x), -42, 150, 30, 20, 3);
        l->SetPivot(4);
        Place(l.get(), x, -42);
        return l;
    };
    firstName = name(188);
    secondName = name(540);
    grid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -100, 635,
                                            223);
    grid->SetupCells<Module22WindowDCell>(45, 635, 1, 1, 0, 0);
    grid->SetLayout(341, -140, 0);
    grid->SetDepth(ui::WindowManager::depth + 1);
}

std::vector<engine::Value> Module22WindowD::Items(const net::Msg0874& r) {
    std::vector<engine::Value> items;
    items.emplace_back(
        Dict{{n::kModule22KeyField1, engine::Value(r.round)}, {n::kModule22KeyField6, engine::Value(r.shown)}});
    const int64_t firstId = r.firstGroup ? r.firstGroup->groupId : 0;
    for (size_t k = r.ids.size(); k >= 1 && r.shown != 0; --k) {
        const int64_t id = r.ids[k - 1];
        items.emplace_back(Dict{{n::kModule22KeyNumber, engine::Value(int32_t(k))},
                                {n::kModule22KeyFirstSide, engine::Value(id == firstId)},
                                {n::kModule22KeyId, engine::Value(id)}});
    }
    return items;
}

void Module22WindowD::Show(std::shared_ptr<net::Msg0874> r) {
    if (!r || !grid) throw std::invalid_argument("Module22: a match record before the build or without a body");
    firstName->SetText(r->firstGroup ? r->firstGroup->name : "");
    secondName->SetText(r->secondGroup ? r->secondGroup->name : "");
    SetActive(firstMark.get(), r->firstGroup && r->markedId == r->firstGroup->groupId);
    SetActive(secondMark.get(), r->secondGroup && r->markedId == r->secondGroup->groupId);
    grid->Reload(Items(*r));
}

void Module22WindowD::Close() {
    WindowBase::Close();
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

void Module22WindowJ::OnBuilt() {
    Build();
    mediator = std::make_shared<Module22WindowMediator<Module22WindowJ, net::Msg0807>>(
        n::kModule22WindowJMediatorName, this, Module22Note::Got0807,
        static_cast<void (Module22WindowJ::*)(std::shared_ptr<net::Msg0807>)>(&Module22WindowJ::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowJ::Build() {
    Init(375, 435);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    MakeSprite(content, n::kModule22SharedPanelSprite, 188, -164, 358, 400);
    MakeSprite(content, n::kModule22SharedBoxSprite, 187, -168, 335, 357);
    Module22AtlasSprite(content, n::kModule22SharedLineSprite, 196, -80, 316, 2, 3);
    cards = engine::Handle<GameObject>(SubPanel(this, content, -6, 34));
    badge = UIFactory::AddChildComponent<Module22PlayerBadge>(cards.get(), 86, -71, 0);
    firstCard = UIFactory::AddChildComponent<Module22SideCard>(cards.get(), 86, -162, 0);
}

void Module22WindowJ::Show(std::shared_ptr<net::Msg0807> r) {
    if (!r || !badge) throw std::invalid_argument("Module22: a group record before the build or without a body");
    badge->Show(*r);
    // A repeated show replaces the earlier cards instead of adding more.
    for (auto& card : moreCards)
        if (card) engine::Object::Destroy(card->gameObject());
    moreCards.clear();
    if (r->members.size() == 0) {
        SetActive(firstCard.get(), false);
        return;
    }
    SetActive(firstCard.get(), true);
    firstCard->Show(*r->members[0]);
    const float ys[2] = {-246, -331};
    for (size_t i = 1; i < 3 && i < r->members.size(); ++i) {
        auto card = UIFactory::AddChildComponent<Module22SideCard>(cards.get(), 86, ys[i - 1], 0);
        card->Show(*r->members[i]);
        moreCards.push_back(card);
    }
}

void Module22WindowJ::Close() {
    WindowBase::Close();
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

void Module22ListViewCell::Build() {
    ListCell::Build();
    GameObject* go = gameObject();
    CellLine(go, 615);
    label1 = CellLabel(go, T(n::kModule22CellText1), -222, -3, 180, true);
    label2 = CellLabel(go, T(n::kModule22CellText2), -82, -3, 150, true);
    label3 = CellLabel(go, T(n::kModule22CellText3), 61, -3, 100, true);
    Sprite a = MakeButton(go, n::kModule22SharedSmallButton, 178, 0, 84, 34,
                          uikit::UIObjectEventHandler::Callback(this, &Module22ListViewCell::OnFirstButton), 1);
    MakeLabel(a->gameObject(), T(n::kModule22CellButton1), -23, 9, 100, 30, 20, 2);
    Sprite b = MakeButton(go, n::kModule22SharedSmallButton, 268, 0, 84, 34,
                          uikit::UIObjectEventHandler::Callback(this, &Module22ListViewCell::OnSecondButton), 1);
    MakeLabel(b->gameObject(), T(n::kModule22CellButton2), -23, 9, 100, 30, 20, 2);
}

void Module22ListViewCell::SetData(const engine::Value& item) {
    const auto* e = item.TryAs<std::shared_ptr<net::Msg1045>>();
    if (!e || !*e) throw std::invalid_argument("Module22: a member row that is no member");
    entry = *e;
    if (!label1) return;
    label1->SetText(entry->name);
    label2->SetText(FormatLevel(entry->level));
    label3->SetText(D(entry->shownValue));
}

void Module22ListViewCell::OnFirstButton(GameObject*) {
    if (!entry) return;
    Module22Send(Module22Request::Send0801,
                 engine::Value(std::vector<engine::Value>{engine::Value(D(entry->entryId)),
                                                          engine::Value(std::string(n::kModule22ActionCodeA)),
                                                          engine::Value(entry)}));
}

void Module22ListViewCell::OnSecondButton(GameObject*) {
    if (!entry) return;
    Module22Send(Module22Request::Send0801,
                 engine::Value(std::vector<engine::Value>{engine::Value(D(entry->entryId)),
                                                          engine::Value(std::string(n::kModule22ActionCodeB)),
                                                          engine::Value(entry)}));
}

Module22ListView::~Module22ListView() = default;

void Module22ListView::Start() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    Build();
}

void Module22ListView::Build() {
    GameObject* go = gameObject();
    MakeSprite(go, n::kModule22InnerPanelSprite, 318, -187, 635, 273);
    MakeSprite(go, n::kModule22HeaderBarSprite, 321, -29, 650, 33);
    const std::pair<const char*, int> heads[] = {{n::kModule22ListHead1, 63},
                                                 {n::kModule22ListHead2, 214},
                                                 {n::kModule22ListHead3, 342},
                                                 {n::kModule22ColumnText6, 516}};
    for (const auto& [text, x] : heads) MakeLabel(go, T(text), x, -21, 100, 30, 20);
    grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule22ListName, 0, -120, 630, 272);
    grid->SetupCells<Module22ListViewCell>(46, 610, 1, 1, 0, 0);
    grid->SetLayout(314, -72, 0);
    grid->SetDepth(ui::WindowManager::depth + 1);
}

void Module22ListView::Show(const net::Msg0800& r) {
    if (!grid) throw std::logic_error("Module22: a member list before its build");
    std::vector<engine::Value> items;
    for (size_t i = 0; i < r.members.size(); ++i) items.emplace_back(RowCopy(*r.members[i]));
    grid->Reload(std::move(items));
}

void Module22ListView::HookA() { Module22Send(Module22Request::Request1505); }

std::string Module22ListView::FixedText() const { return T(n::kModule22ListFixedText); }

// ---------------------------------------------------------------- window I

void Module22WindowI::OnBuilt() {
    Build();
    mediator = std::make_shared<Module22WindowMediator<Module22WindowI, net::Msg0800>>(
        n::kModule22WindowIMediatorName, this, Module22Note::Got0800,
        static_cast<void (Module22WindowI::*)(std::shared_ptr<net::Msg0800>)>(&Module22WindowI::Show));
    framework::AppFacade::Instance().RegisterMediator(mediator);
}

void Module22WindowI::Build() {
    zOffset = -500;
    Init(682, 411);
    CloseFrame(this);
    GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    tabs = UIFactory::CreateTabBar(content);
    tabs->SetDepth(0);
    tabs->SetPosition(23, 25);
    tabs->SetUnderlineSize(652, 328);
    tabs->SetUnderlineEnabled(true);
    tabs->AddPage<Module22TextEntry>();
    tabs->AddPage<Module22ListView>();
}

void Module22WindowI::Layout() {
    WindowBase::Layout();
    // The window draws from render queue 3500 on.
    if (engine::Transform* holder = GetParentTransform())
        if (auto panel = holder->gameObject()->GetComponent<uikit::UIRenderPanel>()) {
            panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
            panel->startingRenderQueue = 3500;
        }
}

void Module22WindowI::Show(std::shared_ptr<net::Msg0800> r) {
    if (!r) throw std::invalid_argument("Module22: a member record without a body");
    GameObject* page = tabs ? tabs->GetPage(1) : nullptr;
    engine::Handle<Module22ListView> list = page ? page->GetComponent<Module22ListView>() : nullptr;
    if (!list) throw std::logic_error("Module22: a member record before the list page is built");
    list->Show(*r);
}

void Module22WindowI::Close() {
    WindowBase::Close();
    if (mediator) framework::AppFacade::Instance().RemoveMediator(mediator->MediatorName());
}

void RegisterModule22Windows() {
    // The main button's three looks.
    const char* parts[] = {ui::LiteralTable::kNormal, ui::LiteralTable::kPressed, ui::LiteralTable::kHover,
                           ui::LiteralTable::kDisabled, ui::LiteralTable::kSingle};
    for (const char* part : parts) {
        ui::LiteralTable::Add(n::kModule22MainButtonSprite, part, ui::LiteralTable::Get("button", part));
        ui::LiteralTable::Add(n::kModule22MainButtonSpriteB, part, ui::LiteralTable::Get("tab", part));
        ui::LiteralTable::Add(n::kModule22MainButtonSpriteC, part,
                              ui::LiteralTable::Get("button", ui::LiteralTable::kSingle));
    }
    engine::Class<Module22MainWindow>(n::kModule22MainWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22RefreshMethod, &Module22MainWindow::RefreshTick)
        .Method(n::kModule22SelectFirstTabMethod, &Module22MainWindow::SelectFirstTab);
    engine::Class<Module22DetailWindow>(n::kModule22DetailWindowName).Base<ui::WindowBase>();
    engine::Class<Module22WindowA>(n::kModule22WindowAName).Base<ui::WindowBase>();
    engine::Class<Module22WindowB>(n::kModule22WindowBName).Base<ui::WindowBase>();
    engine::Class<Module22WindowD>(n::kModule22WindowDName).Base<ui::WindowBase>();
    engine::Class<Module22WindowJ>(n::kModule22WindowJName).Base<ui::WindowBase>();
    engine::Class<Module22WindowI>(n::kModule22WindowIName).Base<ui::WindowBase>();
    engine::Class<Module22RequestCell>("Module22RequestCell")
        .Base<ui::ListCell>()
        .Method(n::kModule22ClearPendingMethod, &Module22RequestCell::ClearPending);
    engine::Class<Module22WindowE>(n::kModule22WindowEName).Base<ui::WindowBase>();
    engine::Class<Module22WindowF>(n::kModule22WindowFName).Base<ui::WindowBase>();
    engine::Class<Module22WindowG>(n::kModule22WindowGName).Base<ui::WindowBase>();
    engine::Class<Module22VersusWindow>(n::kModule22VersusWindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22TickMethod, &Module22VersusWindow::Tick);
    engine::Class<Module22WindowH>(n::kModule22WindowHName)
        .Base<ui::WindowBase>()
        .Method(n::kModule22StateTickMethod, &Module22WindowH::StateTick)
        .Method(n::kModule22CountTickMethod, &Module22WindowH::CountTick);
    engine::Class<Module22TabPanelA>("Module22TabPanelA")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22TabPanelA::Tick);
    engine::Class<Module22SlotView>("Module22SlotView")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22WatchPopupMethod, &Module22SlotView::WatchPopup);
    engine::Class<Module22TabPanelC>("Module22TabPanelC")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22TabPanelC::Tick)
        .Method(n::kModule22SendStageMethod, &Module22TabPanelC::SendStageValue);
    engine::Class<Module22CountPanel>("Module22CountPanel")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22CountPanel::Tick);
    engine::Class<Module22CountPanelB>("Module22CountPanelB")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22CountPanelB::Tick);
    engine::Class<Module22SidesView>("Module22SidesView")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22SidesView::Tick);
    engine::Class<Module22SidesSlot>("Module22SidesSlot")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule22TickMethod, &Module22SidesSlot::Tick);
}

}  // namespace features
