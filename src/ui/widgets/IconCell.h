// One clickable icon of the code-built windows: an atlas sprite with three
// looks (normal, selected, disabled), and on demand a text label over it, a
// corner badge, an animated effect from a bundle and a count-down text. The
// atlas is one of the shared atlases (the shared key, or no atlas name) or
// an atlas bundle the loader fetches.
//
//   cell = UIFactory::AddChildComponent<IconCell>(parent, 0, 0, 0);
//   cell->SetIcon("dev_icon_gem", "dev_icon_gem#grey", "", widgets::kSharedAtlasKey);
//   cell->SetSize(64, 64);
//   cell->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Bag::OnGem);
//
// The owner sets its handlers and switches before the engine starts the
// cell; SetIcon may come before or after, and every call applies the icon
// again. DestroyCell ends the cell, its parts and its object.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Animator.h"
#include "engine/scene/Physics.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/widgets/BadgeBehaviour.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace ui {

class IconCell : public BadgeBehaviour {
public:
    static constexpr const char* kLabelName = "IconText";
    static constexpr const char* kBadgeName = "IconBadge";
    static constexpr const char* kEffectName = "IconEffect";
    // The cell whose count-down turns short near its end: the feature menu's
    // entry of Module33's contest, named by its activity id.
    static constexpr const char* kCountdownCellName = "100000019";
    static constexpr int32_t kCountdownTextId = 106905;
    // Method names of the engine's timed calls.
    static constexpr const char* kReleaseMethod = "ReleaseLoadRecord";
    static constexpr const char* kCountdownMethod = "CountdownTick";
    static constexpr const char* kPrefixedCountdownMethod = "PrefixedCountdownTick";
    static constexpr float kReleaseDelay = 0.3f;
    static constexpr int32_t kHoldTicks = 15;
    static constexpr int32_t kRepeatTicks = 10;
    static const engine::Color kDimColor;
    static const engine::Color kDisabledTint;

    float x = 0, y = 0, z = 0;
    int32_t width = 1, height = 1;
    int32_t labelFontSize = 20;
    std::string normalSprite, selectedSprite, disabledSprite;
    engine::Handle<uikit::UIAtlasSprite> icon;
    uikit::UIObjectEventHandler clickHandler;
    uikit::UIBoolEventHandler pressHandler;
    engine::Handle<uikit::UIEventRelay> relay;
    bool enabledFlag = true;
    std::string requestedLook = "normal";
    bool greyMarker = false;
    bool toggleMode = false;
    bool selected = false;
    engine::Handle<engine::BoxCollider> collider;
    engine::Handle<uikit::UILabel> textLabel;
    engine::Handle<uikit::UISpriteAtlas> atlas;
    std::string atlasName;
    int32_t depth = 0;
    int32_t textDepth = -1;
    std::string text;
    std::shared_ptr<framework::LoadParam> loadRecord;
    std::string loadedPath;
    engine::Handle<engine::GameObject> effectObject;
    std::string currentLook;
    engine::Handle<engine::Animator> effectAnimator;
    bool effectShown = false;
    bool effectRequested = false;
    bool decorateText = true;
    int32_t labelEffectStyle = 2;
    engine::Handle<uikit::UIAtlasSprite> cornerBadge;
    bool badgeShown = false;
    int32_t hitWidth = 0, hitHeight = 0;
    std::string effectName;
    bool holdRepeat = false;
    int32_t holdTicks = 0;
    int32_t countdownSeconds = 0;
    std::string countdownPrefix;
    float iconAlpha = 1.0f;
    // The display mode its owner gives it (the contest panels' icons are 5);
    // no look of the cell depends on it yet.
    int32_t mode = 0;

    IconCell();

    // --- life
    virtual void Init();
    void DestroyCell();
    void ReleaseLoadRecord();

    // --- icon and layout
    void SetIcon(const std::string& normal, const std::string& selectedName, const std::string& disabled,
                 const std::string& atlasKey);
    void LoadAtlas();
    void OnAtlasLoaded(framework::LoadParam& record);
    virtual void ApplyIcon(const std::string& spriteName, uikit::UISpriteAtlas* spriteAtlas);
    virtual void UpdateCollider();
    void SetSize(int32_t w, int32_t h);
    void SetHitSize(float w, float h);
    void SetDepth(int32_t d);
    // The caption's own depth, kept when the cell layers itself again (as
    // its atlas arrives); -1, the default, puts it at the cell's depth + 2.
    void SetTextDepth(int32_t d);
    void SetPosition(float px, float py, float pz);
    void SetIconScale(float sx, float sy, float sz);
    void SetIconZ(float iz);
    void SetIconAlpha(float alpha);
    uikit::UIAtlasSprite* GetIcon() const { return icon.get(); }
    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }
    float GetX() const { return x; }
    void SetX(float v) { x = v; }
    float GetY() const { return y; }
    void SetY(float v) { y = v; }
    float GetZ() const { return z; }
    void SetZ(float v) { z = v; }

    // --- looks, input and badge
    void SetEnabled(bool value);
    void SetSelected(bool value);
    bool IsSelected() const { return selected; }
    void ShowStateA();
    void ShowStateB();
    void ShowStateC();
    void ApplySelectedLook();
    void ApplyNormalLook();
    void ApplyDisabledLook();
    void SetIconDim(bool dim);
    virtual void OnClick(engine::GameObject* clicked);
    void OnPress(bool pressed);
    void OnHoldPress(engine::GameObject*, bool pressed);
    void StartHoldRepeat();
    void HoldTick();
    void RepeatClick();
    void StopHoldRepeat();
    void ShowBadge(bool show);
    void SetEffect(bool show);
    void OnEffectLoaded(framework::LoadParam& record);
    void PlayEffect();
    void SetEffectActive(bool active);

    // --- text label and count-downs
    void EnsureLabel();
    void SetText(const std::string& value, bool decorate);
    void SetPartPosition(float px, float py, float pz);
    void SetPartColor(float r, float g, float b, float a);
    void SetLabelEffect(int32_t style);
    void StartCountdown(int32_t seconds);
    void StartPrefixedCountdown(const std::string& prefix, int32_t seconds);
    void CountdownTick();
    void PrefixedCountdownTick();
    void StopCountdown();

protected:
    void Start() override { Init(); }
};

}  // namespace ui
