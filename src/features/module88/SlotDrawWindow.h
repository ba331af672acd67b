// The twelve-slot draw of the item module: the window shows the twelve
// prizes of the current draw, and a tap on its draw button runs a highlight
// from slot to slot until it stops on the slot the server chose; the
// landing shows an effect and the won prize, claims the prize (Msg0431) and
// waits for the server's next target before another run may start. The
// mediator hands the window the two replies (Msg0429 list, Msg0430 target)
// and a refused claim.
//
//   SlotDrawRun run;              // the rule of one run, without widgets
//   run.targetStep = 4;           // the server's slot 5
//   run.Start();                  // from the slot it stands on, two laps on
//   while (auto slot = run.Advance()) Highlight(*slot);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/items/ItemRecords.h"
#include "features/module88/Module88Names.h"
#include "features/windows/WindowMediator.h"
#include "framework/mvc/Notifications.h"
#include "ui/window/WindowBase.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GameSprite;
class GroupedToggle;
class ItemIconCell;
class SpriteButton;
}  // namespace ui

namespace features {

// Sent when a run has landed, with 2.
inline constexpr framework::NotificationDef<int32_t> SlotDrawDoneNote{names::kSlotDrawDoneNote};

// One run of the highlight. The step counts up from the slot the highlight
// stands on; the run lands when it reaches the target step, on the slot
// target step modulo 12.
struct SlotDrawRun {
    static constexpr int32_t kSlots = 12;
    // Each run goes round twice before it may stop.
    static constexpr int32_t kLaps = 2 * kSlots;

    int32_t step = 0;
    int32_t landingSlot = 0;
    int32_t targetStep = 0;

    static bool IsSlot(int32_t slot) { return slot >= 0 && slot < kSlots; }
    void Start() {
        step = landingSlot;
        targetStep += kLaps;
    }
    // The slot to highlight next, or none when the run lands (landingSlot
    // then holds the slot it stopped on).
    std::optional<int32_t> Advance() {
        if (step != targetStep) return (step++) % kSlots;
        landingSlot = step % kSlots;
        return std::nullopt;
    }
};

// One prize of the draw.
struct SlotDrawPrize {
    std::string itemId;
    int32_t count = 0;
};

class SlotDrawWindow;

class SlotDrawMediator : public WindowMediator<SlotDrawWindow> {
public:
    static constexpr const char* NAME = names::kSlotDrawMediatorName;
    explicit SlotDrawMediator(SlotDrawWindow* window);
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

class SlotDrawWindow : public ui::WindowBase {
public:
    static constexpr const char* kRegistryName = names::kSlotDrawWindowName;
    static constexpr const char* kItemWindowName = "Module88Window";
    static constexpr int32_t kWidth = 550, kHeight = 490;
    static constexpr int32_t kDrawText = 100218, kPrizeText = 107562, kCostText = 107563, kFastText = 107564,
                             kFullText = 107565, kLeftText = 110455, kLeftAfterText = 110458;
    // Frames between two steps, fast and normal.
    static constexpr int32_t kFastInterval = 1, kNormalInterval = 4;
    static void RegisterType();

    SlotDrawWindow();

    std::shared_ptr<SlotDrawMediator> mediator;
    engine::Handle<ui::GameSprite> backgroundSprite;
    engine::Handle<engine::GameObject> hiddenWindowObject;
    engine::Handle<ui::SpriteButton> drawButton;
    engine::Handle<uikit::UILabel> countLabel;
    engine::Handle<uikit::UILabel> secondLabel;
    engine::Handle<ui::GroupedToggle> fastToggle;
    std::array<engine::Vector2, SlotDrawRun::kSlots> slotPositions{};
    engine::Vector3 prizeMarkerPosition;
    engine::Handle<engine::GameObject> highlight;
    engine::Handle<engine::GameObject> slotContainer;
    engine::Handle<engine::GameObject> landingEffect, markerEffect;
    engine::Handle<engine::GameObject> prizeMarker;
    std::map<int32_t, engine::Handle<ui::ItemIconCell>> slotCells;
    std::vector<SlotDrawPrize> prizes;
    int32_t prizeId = 0;
    SlotDrawRun run;
    // A run is under way (its step listener is on).
    bool running = false;
    // The landed prize is claimed and the server's next target not yet in.
    bool awaitingClaim = false;
    // The server has given a target on the twelve slots.
    bool hasTarget = false;
    // The prize item's count was 1 or less at the last landing: no more runs.
    bool exhausted = false;

    // ---- the mediator's calls
    void OnDrawList(const BodyTable& body);
    void OnDrawResult(const BodyTable& body);
    void OnClaimRefused(int32_t code);

    void BuildSlots();
    void OnDrawClick(engine::GameObject*);
    void Step();
    void MoveHighlight(int32_t slot);
    void SetItemWindowVisible(bool visible);
    void Close() override;
    // The prize item's name, the separator, the count and the text after.
    std::string CountText(int32_t countOffset, int32_t textId) const;
    bool CanDraw() const { return !running && !awaitingClaim && hasTarget && !exhausted && !prizes.empty(); }

protected:
    void OnBuilt() override;

private:
    void Build();
    void OnLandingEffectLoaded(framework::LoadParam& loaded);
    void OnHighlightLoaded(framework::LoadParam& loaded);
    void SetDrawEnabled(bool enabled);
    void SetToggleEnabled(bool enabled);
    void StopListener();
    void LoadBundle(const std::string& path, engine::Value userData,
                    void (SlotDrawWindow::*handler)(framework::LoadParam&));
    void Loaded(framework::LoadParam& loaded);
    // The loads under way, by path and count, released or cancelled on close.
    std::map<std::string, int32_t> pendingLoads_;
};

// The window's class and name, for the item module's registration.
void RegisterSlotDraw();

}  // namespace features
