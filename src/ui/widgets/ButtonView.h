// The code-built button base of the game's windows: one sliced sprite (the
// face or an icon), a box collider sized to the button and the click and
// press handlers of the object's event relay. Size and touchability are
// applied by the next update (Rebuild); position, depth, colours and the
// collider box at once. The first build happens when the component
// starts, so a window may create the button and set everything in one
// frame. Icons load from an atlas bundle ("bundle path" + '/' + sprite);
// an icon the atlas lacks shows the fallback sprite at the button's size.
//
//   auto b = UIFactory::CreateButtonView(window, "", 40, -20, 80, 80);
//   b->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Shop::OnBuy);
//   b->LoadIcon("icons/items/100301");
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/resources/AssetPaths.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
class Texture;
}  // namespace engine
namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
}

namespace ui {

class ButtonView : public UIBehaviourBase {
public:
    static constexpr const char* kSpriteName = "ButtonSprite";
    static constexpr const char* kFallbackSprite = "dev_missing";
    static constexpr const char* kIconShader = "UI/Colored";
    // An icon path is a bundle address and a sprite name joined as the asset
    // paths join them (AssetPaths::BundlePathMapped).
    static constexpr const char* kPathSeparator = framework::AssetPaths::AssetSeparator;
    static constexpr const char* kNoTextMessage = ": a button text must not be null";

    uikit::UIObjectEventHandler clickHandler;
    uikit::UIBoolEventHandler pressHandler;
    uikit::UIObjectEventHandler iconLoadedHandler;
    engine::Handle<uikit::UIAtlasSprite> sprite;
    engine::Handle<engine::BoxCollider> collider;
    bool dirty = false;
    int32_t width = 1;
    int32_t height = 1;
    std::string text;
    bool touchable = true;
    bool highlighted = false;
    int32_t depth = 0;
    bool eventsEnabled = false;
    uikit::UIEventRelay* relay = nullptr;
    float iconWidth = 0;
    float iconHeight = 0;
    bool recentreSprite = false;
    float scale = 1.0f;
    int32_t pivot = 4;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 colliderCenter{0, 0, 0};
    engine::Vector3 colliderSize{1, 1, 1};
    engine::Color normalColor{1, 1, 1, 1};

    // --- virtual steps (subclasses call the base version from theirs)
    virtual void Build();
    virtual void CreateSprite();
    virtual void Rebuild();
    virtual void OnTextChanged(const std::string&) {}
    virtual void ClearIcon();
    virtual void ReleaseSprite();
    // The data slot of derived cells; nothing in the base.
    virtual void SetData(const engine::Value&) {}

    void SetSize(int32_t w, int32_t h);
    void SetTouchable(bool value);
    bool GetTouchable() const { return touchable; }
    void SetPosition(float x, float y, float z);
    void SetDepth(int32_t value);
    void SetPivot(int32_t value);
    void SetHighlight(bool value);
    void SetNormalColor(float r, float g, float b, float a);
    void SetColliderBox(float cx, float cy, float cz, float sx, float sy, float sz);
    // None logs an error and keeps the text.
    void SetText(const std::optional<std::string>& value);
    const std::string& GetText() const { return text; }
    void SetEventsEnabled(bool value);
    bool GetEventsEnabled() const { return eventsEnabled; }
    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }
    engine::Texture* GetTexture() const;

    virtual void LoadIcon(const std::string& path);
    void OnIconLoaded(framework::LoadParam& asset);
    void ShowDefaultIcon();

protected:
    void Start() override { Build(); }
    void Update() override {
        if (dirty) Rebuild();
    }

private:
    void ReplaceShader();
};

// A button view whose text is the path of its icon ("bundle path" + '/' +
// sprite): each new text loads that icon.
class PictureButtonView : public ButtonView {
public:
    void OnTextChanged(const std::string& path) override { LoadIcon(path); }
};

}  // namespace ui
