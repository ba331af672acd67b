/*
 * Runs one player slot: its labels and badges, and the 3D model of the member it holds. SetEntry
 * stores a member and, for a new entity id, sends a query; the answer comes back through
 * Module22TabPanelA::ShowRecord to ShowPlayer, which builds the model. SetShown and SetEntry may
 * run before Build, in which case they only store their values and Build applies them again. A
 * click on the model opens the action popup and starts a half-second poll that hides the panel's
 * models while Module79's window exists.
 */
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
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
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

// A slot asks about its player with detail kind 2, for that request only.
constexpr int32_t kQueryDetailKind = 2;

}  // namespace

// ---------------------------------------------------------------- slot view

void Module22SlotView::Build() {
    GameObject* go = gameObject();
    Module22AtlasSprite(go, n::kModule22SlotBaseSprite, 0, 85, 0, 0, 0);
    marker = Module22AtlasSprite(go, n::kModule22MarkerSprite, -58, 364, 0, 0, 2);
    countBadge = Module22AtlasSprite(go, n::kModule22SlotCountSprite, 56, 325, 0, 0, 2);
    addSprite = Module22AtlasSprite(go, n::kModule22SlotAddSprite, 0, 230, 0, 0, 2);
    // A child of the badge, so the number is hidden along with it.
    countLabel = MakeLabel(countBadge->gameObject(), D(count), -7, 10, 100, 30, 25, 3);
    addSprite->gameObject()->SetActive(false);
    addSprite->gameObject()->SetName(n::kModule22SlotAddName);
    nameLabel = MakeLabel(go, "", -37, 384, 150, 30, 20, 3);
    levelLabel = MakeLabel(go, "", -37, 360, 150, 30, 20, 3);
    uikit::UIEventRelay::Get(addSprite->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SlotView::OnAddClick);
    auto addBox = addSprite->gameObject()->AddComponent<engine::BoxCollider>();
    addBox->SetSize(Vector3(99, 80, 0));
    // The model's click area hangs on the level label, so it comes and goes with the label in
    // SetShown. In the label's own coordinates the box below runs from 21 - 71.5 = -50.5 to 92.5
    // across and from -262.5 to 20.5 in height.
    uikit::UIEventRelay::Get(levelLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module22SlotView::OnModelClick);
    auto modelBox = levelLabel->gameObject()->AddComponent<engine::BoxCollider>();
    modelBox->SetCenter(Vector3(21, -121, 0));
    modelBox->SetSize(Vector3(143, 283, 0));
    // SetShown goes first because it drops the entry of a hidden slot. The SetEntry after it sees
    // an unchanged id, so it fills in the labels without sending a second query.
    SetShown(shown);
    if (entry) SetEntry(entry);
}

Module22SlotView::~Module22SlotView() { DropModel(); }

void Module22SlotView::DropModel() {
    // The preview goes before the root object it was built under. Both handles end up empty, so a
    // repeated call does nothing more.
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
    // The name label stands for all widgets here: without it Build has not run yet, and only the
    // flag is kept.
    if (!nameLabel) return;
    // Forgetting the entry makes the next SetEntry count as new, so it asks for the record again;
    // the model it had is dropped below.
    if (!b) entry.reset();
    SetActive(nameLabel.get(), b);
    SetActive(levelLabel.get(), b);
    SetActive(marker.get(), b);
    // Both belong to an empty slot seen by the group's owner. With Flag1 set, a count of 2 shows
    // the badge and the add sprite, a count of 0 the add sprite alone. Flag1 and count must
    // therefore be set before this call.
    SetActive(countBadge.get(), !b && Module22Data::Flag1 && count != 0);
    SetActive(addSprite.get(), !b && Module22Data::Flag1);
    countLabel->SetText(D(count));
    if (!b) DropModel();
}

void Module22SlotView::SetEntry(std::shared_ptr<net::Msg1059> e) {
    if (!e) throw std::invalid_argument("Module22: a slot without an entry");
    // Members are compared by id: the same member with a new name or level updates the labels but
    // keeps its model and sends nothing.
    if (!entry || entry->entityId != e->entityId) {
        // Module79 asks for the player's record (detail kind 2), which comes
        // back as its player-record notification.
        PlayerViewTarget::DetailKind = kQueryDetailKind;
        // The notification carries no argument, so the target travels in these static fields. They
        // are zeroed right after, which means a receiver has to read them during the send.
        PlayerViewTarget::TargetId = e->entityId;
        framework::AppFacade::Instance().SendNotification(names::kModule22QueryPlayer);
        PlayerViewTarget::DetailKind = 0;
        PlayerViewTarget::TargetId = 0;
        // The old model shows another player, so the slot stays without one until the new record
        // arrives.
        DropModel();
    }
    entry = e;
    if (!marker) return;
    // SetShown(true) turns the marker on for any slot and this narrows it to the first, so
    // SetEntry has to come after SetShown.
    SetActive(marker.get(), isFirst);
    countLabel->SetText(D(count));
    nameLabel->SetText(e->name);
    levelLabel->SetText(T(n::kModule22LevelPrefix) + D(e->level));
}

std::shared_ptr<framework::PlayerData> Module22SlotView::PlayerDataOf(const net::Msg0327& p) {
    auto d = std::make_shared<framework::PlayerData>();
    d->Field6 = p.playerClass;
    d->InScene = false;
    // The two numbers are joined as text, not added: class 2 with model 15 gives "215".
    d->ModelName = D(p.playerClass) + D(p.modelNumber);
    d->KindText = n::kModule22PlayerKindText;
    d->ExtraText = std::string();
    d->Field13 = 1;
    d->Kind = framework::EntityKind::Kind259;
    PlayerEquipView::ApplyLook(*d, p);
    // Set after ApplyLook, so this class stands whatever ApplyLook wrote.
    scene::LookOf(*d).bodyClass = p.playerClass;
    return d;
}

engine::Vector3 Module22SlotView::ModelPosition(int32_t characterClass) {
    // Every number below 3, zero included, takes height 104; 3 and above take 90.
    return characterClass < 3 ? Vector3(0, 104, -200) : Vector3(0, 90, -200);
}

void Module22SlotView::ShowPlayer(std::shared_ptr<net::Msg0327> p) {
    if (!p) throw std::invalid_argument("Module22: a slot's player without a record");
    auto data = PlayerDataOf(*p);
    // The root is kept from one record to the next and only DropModel removes it.
    if (!modelRoot) modelRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    // A record for the same slot again replaces the model.
    if (preview) preview->Destroy();
    preview = std::make_unique<scene::PlayerModelPreview>();
    const Vector3 at = ModelPosition(p->playerClass);
    preview->Build(modelRoot.get(), data, nullptr, at.x, at.y, at.z, 0, 180, 0, 1.2f);
    preview->SetDisplayData(data);
    // The move comes last because the class is still read from p above.
    record = std::move(p);
}

void Module22SlotView::SetModelVisible(bool visible) {
    if (modelRoot) modelRoot->SetActive(visible);
}

void Module22SlotView::OnModelClick(GameObject*) {
    // An empty slot and the player's own slot open no popup.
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
    // The offset depends on the slot: the first, at -332, puts the popup at -332 + 141 = -191, and
    // the third at 326 + 120 = 446. The exact comparison relies on the 326 in
    // Module22TabPanelA::Build, so change both together.
    const Vector3 at = transform()->localPosition();
    popup->transform()->SetLocalPosition(at + Vector3(at.x == 326 ? 120 : 141, 161, -300));
    InvokeRepeating(n::kModule22WatchPopupMethod, 0.5f, 0.5f);
}

void Module22SlotView::WatchPopup() {
    // The poll goes on after the popup closes and ends only once the slot is inactive.
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke();
        return;
    }
    const bool open = ui::ComponentRegistry::Instance().Get(n::kModule79WindowName, false) != nullptr;
    // Two steps up lead from the slot through the record panel to the tab panel's object. Another
    // level in between would make the lookup below miss the panel.
    engine::Transform* up = transform()->parent();
    engine::Transform* grand = up ? up->parent() : nullptr;
    if (!grand) return;
    if (auto panel = grand->gameObject()->GetComponent<Module22TabPanelA>()) panel->SetModelsVisible(!open);
}

void Module22SlotView::OnAddClick(GameObject*) {
    // Flag1 is read again at the click, since a later record may have changed it.
    if (Module22Data::Flag1) Module22Open(n::kModule22WindowIName);
}

}  // namespace features
