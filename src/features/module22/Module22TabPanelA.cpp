/*
 * Shows either an empty state with two buttons or the group record with its countdown, three slots
 * and action buttons. Show drives it all: it keeps the record, writes the shared flags in
 * Module22Data and then gives each slot its count, visibility and member. The slots ask for their
 * players' records themselves, and ShowRecord hands each answer to the slot with the matching id.
 * Tick runs the countdown once a second, and the main button's sprite name also serves as the
 * state that picks its request.
 */
#include "features/module22/Module22TabPanelA.h"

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
#include "features/module22/Module22SlotView.h"
#include "features/module22/Module22WindowKit.h"
#include "features/module22/Module22Windows.h"
#include "features/module46/Module46.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/module82/Module82Controller.h"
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

// ---------------------------------------------------------------- tab A

void Module22TabPanelA::Build() {
    GameObject* go = gameObject();
    // Both states are sibling panels that start hidden, and Show switches on one of them. Nothing
    // of either is seen before a record arrives.
    emptyPanel = UIFactory::AddChildAt(go, 0, 0, 0);
    recordPanel = UIFactory::AddChildAt(go, 0, 0, 0);
    emptyPanel->SetActive(false);
    recordPanel->SetActive(false);
    Module22AtlasSprite(emptyPanel.get(), n::kModule22PanelBackSprite, 0, 85, 0, 0, 0);
    auto openA = UIFactory::CreateWidget(emptyPanel.get(), T(n::kModule22OpenAText), -92, 0, 125, 60, 24);
    openA->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OpenWindowA);
    openA->gameObject()->SetName(n::kModule22OpenAButton);
    auto openB = UIFactory::CreateWidget(emptyPanel.get(), T(n::kModule22OpenBText), 92, 0, 125, 60, 24);
    openB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OpenWindowB);
    openB->gameObject()->SetName(n::kModule22OpenBButton);
    // Parented to the tab itself, like the period label, so it stays visible in both states.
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
    // Module22SlotView::OnModelClick compares its x with 326 to place the popup, so moving the
    // third slot means changing that test too.
    const float slotX[3] = {-332, 0, 326};
    for (int i = 0; i < 3; ++i) {
        // Each slot builds its widgets in its own Start, which may come after the Show at the end
        // of this method. The slot's setters are written to cope with that.
        auto slot = UIFactory::AddChildComponent<Module22SlotView>(rp, slotX[i], -225, 0);
        slot->isFirst = i == 0;
        slots.push_back(slot);
    }
    mainButton = UIFactory::CreateWidget(rp, T(n::kModule22MainButtonText), 0, -211, 125, 58, 24);
    mainButton->spriteName = n::kModule22MainButtonSprite;
    mainButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnMainButton);
    mainButton->gameObject()->SetName(n::kModule22MainButtonName);
    secondButton = UIFactory::CreateWidget(rp, T(n::kModule22SecondButtonText), 281, -211, 125, 58, 24);
    secondButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnSecondButton);
    secondButton->gameObject()->SetName(n::kModule22SecondButtonName);
    thirdButton = UIFactory::CreateWidget(rp, T(n::kModule22ThirdButtonText), 431, -211, 125, 58, 24);
    thirdButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module22TabPanelA::OnThirdButton);
    thirdButton->gameObject()->SetName(n::kModule22ThirdButtonName);
    // Over the slots' bases, which come from the module's own atlas.
    for (auto* b : {mainButton.get(), secondButton.get(), thirdButton.get()}) b->SetDepth(1);
    // Show takes this label as the sign that the build is done, so it has to be created after
    // every other widget Show touches.
    periodLabel = MakeLabel(go, "", -511, 226, 300, 100, 20, 3);
    periodLabel->SetSpacingY(10);
    if (pending) Show(pending);
}

void Module22TabPanelA::Show(std::shared_ptr<net::Msg0794> record) {
    if (!record) throw std::invalid_argument("Module22: no state record");
    // Kept even when the panel is already built; before the build this is all that happens.
    pending = record;
    if (!periodLabel) return;  // the build shows it
    const net::Msg0794& r = *record;
    // Written before the two states part, as the period is shown in both.
    periodLabel->SetText(Fmt(n::kModule22PeriodFormat, {FormatDate(r.periodStart), FormatDate(r.periodEnd)}));
    // A record id of 0 selects the empty state.
    if (r.recordId == 0) {
        recordPanel->SetActive(false);
        emptyPanel->SetActive(true);
        return;
    }
    emptyPanel->SetActive(false);
    recordPanel->SetActive(true);
    // A local copy that Tick counts down; the record itself keeps its value.
    remaining = r.remainingSeconds;
    // Stops the timer of an earlier record. Without this, a second Show would leave two timers
    // running and the countdown would drop two per second.
    CancelInvoke();
    // A value of -1 runs no countdown at all. A value of 0 still starts the timer, which ends at
    // its first Tick.
    if (r.remainingSeconds != -1) InvokeRepeating(n::kModule22TickMethod, 1, 1);
    // Portraits count from 0 but sprite names from 1: portrait 0 uses the prefix followed by 1.
    portrait->SetSpriteName(Module22AtlasPath(std::string(n::kModule22PortraitPrefix) + D(r.portrait + 1)));
    nameLabel->SetText(r.name);
    numberLabel->SetText(D(r.number));
    // Set before the slot loops below, because SetShown reads Flag1 to decide on the add sprite
    // and the badge.
    Module22Data::Flag1 = r.ownerId == OwnId();
    SetActive(countdownLabel.get(), r.remainingSeconds != 0);
    Module22Data::Name = r.name;
    Module22Data::Flag2 = r.stateFlag == 1;
    // A nonzero state flag gives look B, disabled. Otherwise the plain look is used, enabled only
    // while time is left: 90 seconds enables it, -1 does not.
    if (r.stateFlag != 0)
        SetMainButton(false, n::kModule22MainButtonSpriteB);
    else
        SetMainButton(remaining > 0, n::kModule22MainButtonSprite);
    // Comes last because it overrides both cases above: at exactly 0 seconds the button is enabled
    // with look C whatever the state flag says.
    if (r.remainingSeconds == 0) SetMainButton(true, n::kModule22MainButtonSpriteC);
    SetActive(secondButton.get(), Module22Data::Flag1);
    // SetShown writes the count into the badge, so it must be in place first.
    for (auto& slot : slots) slot->count = r.slotCount;
    const size_t count = r.members.size();
    // With two members, slots 0 and 1 are shown and slot 2 is hidden, which also drops its entry
    // and model.
    for (size_t i = 0; i < 3; ++i) slots[i]->SetShown(count > i);
    // Members beyond the third are ignored.
    for (size_t i = 0; i < 3 && i < count; ++i) {
        // The slot gets its own copy, so it shares nothing with the record. Only these four fields
        // are carried over; a slot that needs another one must have it added here.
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
    // Called once the flag and the name are both set, so it works from the new values.
    mainButton->ApplyStateSprites();
}

// Refers to the button's own string, so the result changes with the next SetMainButton.
const std::string& Module22TabPanelA::MainButtonSprite() const { return mainButton->spriteName; }

void Module22TabPanelA::ShowRecord(std::shared_ptr<net::Msg0327> record) {
    if (!record) throw std::invalid_argument("Module22: no player record");
    // An answer for a member who has since left matches no slot and is dropped.
    for (auto& slot : slots)
        if (slot->entry && slot->entry->entityId == record->playerId) slot->ShowPlayer(record);
}

void Module22TabPanelA::SetModelsVisible(bool visible) {
    for (auto& slot : slots) slot->SetModelVisible(visible);
}

void Module22TabPanelA::Tick() {
    // The value is written before it is lowered: starting from 2, three ticks write 2, 1 and 0,
    // and the third stops the timer with remaining at -1.
    countdownLabel->SetText(
        Fmt(n::kModule22CountdownFormat, {framework::DateTimeText::Instance().FormatHourMinSec(remaining)}));
    if (remaining < 1) {
        // Only the look changes and the enabled state is passed back as it was. From here on a
        // click sends Request1701.
        SetMainButton(mainButton->IsEnabled(), n::kModule22MainButtonSpriteC);
        CancelInvoke();
    }
    --remaining;
}

void Module22TabPanelA::OpenWindowA(GameObject*) { Module22Open(n::kModule22WindowAName); }

void Module22TabPanelA::OpenWindowB(GameObject*) { Module22Open(n::kModule22WindowBName); }

void Module22TabPanelA::OnMainButton(GameObject*) {
    // The look decides the request, so giving the button another sprite also changes what a click
    // sends. Every look other than C sends Request1515.
    Module22Send(MainButtonSprite() == n::kModule22MainButtonSpriteC ? Module22Request::Request1701
                                                                     : Module22Request::Request1515);
}

void Module22TabPanelA::OnSecondButton(GameObject*) { Module22Send(Module22Request::Request1513); }

void Module22TabPanelA::OnThirdButton(GameObject*) { Module22Send(Module22Request::Request1514); }

void Module22TabPanelA::ShowHelp(GameObject*) {
    // Show can return null, and then there is nothing to open.
    if (TextPopup* popup = TextPopup::Show(T(n::kModule22HelpText), -1)) popup->Open(0);
}

std::string Module22TabPanelA::FormatDate(int32_t seconds) {
    // The suffix is added as text and the result parsed as 64 bits, because the longer number may
    // not fit in 32. The suffix and the divisor 10000000 belong together: a change to one needs
    // the other changed.
    const int64_t ticks = std::stoll(D(seconds) + n::kModule22TicksSuffix);
    const std::time_t t = std::time_t(ticks / 10000000);
    std::tm local{};
    // Uses the device's time zone, so the same seconds can give different dates in different
    // places. The result goes into a local struct instead of a shared buffer.
    localtime_r(&t, &local);
    char day[16];
    // Only the day is padded: for 5 March it is "05", while the month, which counts from 0 in tm,
    // becomes "3".
    std::snprintf(day, sizeof day, "%02d", local.tm_mday);
    return D(local.tm_mon + 1) + Fmt(n::kModule22DateFormat, {std::string(day)});
}

}  // namespace features
