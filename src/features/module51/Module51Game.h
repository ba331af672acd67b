// Module51's catch game: the playing field (Module51GamePanel), the catcher
// the player moves along the bottom, and the falling items, which detect the
// catcher by trigger contact and report each outcome to the server once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "features/module51/Module51Data.h"
#include "features/windows/SubView.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class GameObject;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace uikit {
class UILabel;
}
namespace ui {
class GameSprite;
class IconCell;
}  // namespace ui

namespace features {

// Moves by drag or by button steps, both of which end in MoveTo and its range check. Locking
// blocks both ways of moving but leaves press events working.
class Module51Catcher : public engine::MonoBehaviour {
public:
    using PressHandler = uikit::UIBoolEventHandler;

    PressHandler pressListener;
    // Distance of one MoveLeft or MoveRight call, in local units.
    float step = 20.0f;
    float minX = 121.0f;
    float maxX = 820.0f;
    engine::Handle<ui::GameSprite> sprite;
    bool pressed = false;
    // Set by Lock and cleared by Unlock, normally from the timer Lock starts.
    bool locked = false;
    // Kept apart from the sprite because it can be set before Start creates one.
    int32_t depth = 0;
    engine::Handle<engine::BoxCollider> box;
    // The last target MoveTo accepted; refused targets leave it unchanged.
    engine::Vector3 position{0, 0, 0};
    bool closed = false;

    void SetDepth(int32_t value);
    void Lock(bool flag, float seconds);
    void Unlock() { locked = false; }
    void OnPress(engine::GameObject* go, bool isPressed);
    void SetPressListener(PressHandler::Callback handler);
    void OnDrag(engine::Vector2 delta);
    // Applied only while x stays in [minX, maxX]; the catcher never moves
    // vertically by itself.
    void MoveTo(const engine::Vector3& target);
    void MoveLeft();
    void MoveRight();
    void Close();

protected:
    void Start() override;
};

// Lives through many uses: SetData starts a fall, Recycle returns the object to the pool for its
// kind, and Dispose ends it for good.
class Module51FallingItem : public engine::MonoBehaviour {
public:
    // Local units per Update call; SetData replaces it with the record's fallSpeed.
    float fallStep = 5.0f;
    // Lies below the catcher's height of -564, so an item passes the catcher before it counts as
    // missed.
    float bottom = -620.0f;
    engine::Handle<ui::GameSprite> sprite;
    // Kept after Recycle, because the pool files the item by the kind found here.
    Module51ItemPtr data;
    // True from SetData until a catch or Recycle; while false, the item neither moves nor reacts
    // to contact.
    bool falling = false;
    bool disposed = false;
    std::string spritePath;
    engine::Handle<engine::BoxCollider> box;
    int32_t width = 40, height = 40;

    void SetData(const Module51ItemPtr& value);
    void SetSize(int32_t w, int32_t h);
    void OnTriggerEnter(engine::Collider* other);
    void Recycle();
    void Dispose();
    const Module51ItemPtr& GetData() const { return data; }

protected:
    void Start() override;
    void Update() override;

private:
    void Land();
};

// Owns the controls, the round's clock and the effects, while pooled objects and round state live
// in Module51Data.
class Module51GamePanel : public SubView {
public:
    engine::Handle<uikit::UILabel> titleLabel;
    engine::Handle<ui::IconCell> leftButton, rightButton;
    engine::Handle<Module51Catcher> catcher;
    bool leftHeld = false, rightHeld = false;
    // True from the request for a round until StopRound, so it also covers the wait for the items.
    bool started = false;
    Module51Items roundItems;
    // Round time in seconds, advanced by SpawnTick and compared with the items' spawnTime.
    float elapsed = 0;
    // Items spawned this round, including those already landed or caught; ClearItems empties it.
    std::vector<engine::Handle<Module51FallingItem>> activeItems;
    engine::Handle<engine::GameObject> splash, glow, burst;
    engine::Handle<engine::Animator> splashAnimator, glowAnimator, burstAnimator;
    // Rounds started (tests read it).
    int32_t roundsStarted = 0;

    ~Module51GamePanel() override;

    void OnInit() override;
    void SetItemsAndStart(const Module51Items& items);
    void StartRound();
    void StopRound();
    void StopRoundShowTitle();
    void OnRoundOver();
    void OnHit();
    void ShowSplash(float x, float y);
    void ShowBurstThenGlow(float x, float y);
    void ShowBurst(float x, float y);
    void ShowGlow();
    void LockCatcher(bool flag, float seconds);
    void OnClose() override;

    void OnLeftPress(engine::GameObject*, bool pressed);
    void OnRightPress(engine::GameObject*, bool pressed);
    void OnCatcherPress(engine::GameObject*, bool pressed);
    void MoveStep();
    void SpawnTick();
    void RequestStart();
    void ClearItems();
    void HideSplash();
    void HideBurst();
    void HideGlow();
    void OnSplashLoaded(framework::LoadParam& entry);
    void OnGlowLoaded(framework::LoadParam& entry);
    void OnBurstLoaded(framework::LoadParam& entry);

private:
    void PlaceEffect(engine::GameObject* effect, float x, float y);
    void TakeEffect(framework::LoadParam& entry, engine::Handle<engine::GameObject>& field,
                    engine::Handle<engine::Animator>& animator);
};

// The engine classes of the game, their methods called by name.
void RegisterModule51GameTypes();

}  // namespace features
