// The texture-based cells: CellGroupView shows one texture loaded by name
// with a hit area, fitting itself to the texture when it has no size of its
// own; TextureIconButton is the icon cell's texture sibling, with one
// loaded texture per look (normal, selected, disabled) shown by turns.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/widgets/BadgeBehaviour.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UITextureQuad.h"

namespace ui {

// Holds one wanted texture name at a time and one quad to show it. Start runs Build, Update
// carries out size changes marked by SetSize, and OnDestroy releases the name, so the setters can
// be used before the quad exists.
class CellGroupView : public UIBehaviourBase {
public:
    static constexpr const char* kObjectName = "TextureCell";
    static constexpr const char* kWidgetName = "TextureCellQuad";
    // The built-in picture shown when a texture does not load.
    static constexpr const char* kFallbackTexture = "UI/MissingTexture";
    static const engine::Color kDisabledColor;
    static const engine::Color kPressedColor;

    uikit::UIObjectEventHandler clickHandler;
    uikit::UIBoolEventHandler pressHandler;
    // Runs after a successful load and after a failed one; loadFailed tells which.
    uikit::UIObjectEventHandler loadedHandler;
    engine::Handle<uikit::UITextureQuad> textureWidget;
    engine::Handle<engine::BoxCollider> collider;
    // Set when the stored size has still to reach the quad and collider; Rebuild clears it.
    bool rebuild = false;
    // 1 x 1 stands for no size of its own and is replaced by the size of the first texture that
    // loads.
    int32_t width = 1, height = 1;
    // Also serves as the mark of the wanted request: a loaded texture whose name differs from it
    // is ignored.
    std::string textureName;
    // Lets OnPress tint the quad; SetFlag and GetFlag work on this field.
    bool pressTint = true;
    // While true the disabled tint stays and OnPress leaves the colour alone.
    bool disabledTint = false;
    bool clickable = false;
    engine::Handle<uikit::UIEventRelay> relay;
    int32_t pivot = 4;
    int32_t depth = 0;
    // Given to the object at the end of Build, so a later SetObjectName only changes this field.
    std::string objectName = kObjectName;
    // Remembers SetEnabled until Build has a collider to apply it to.
    bool colliderEnabled = true;
    // The last load of the texture name failed (the fallback shows).
    bool loadFailed = false;

    virtual void Build();
    virtual void CreateWidget();
    virtual void Rebuild();
    virtual void LoadTexture(const std::string& name);
    virtual void Release();
    virtual void OnTextureLoaded(framework::LoadParam& record);
    void OnTextureFailed(framework::LoadRequest& request);

    // The texture's name and path (SetName of the original; the engine's
    // SetName names the object).
    void SetTextureName(const std::string& name);
    const std::string& GetName() const { return textureName; }
    void SetObjectName(const std::string& name) { objectName = name; }
    void SetSize(int32_t w, int32_t h);
    void SetPosition(float x, float y, float z);
    void SetDepth(int32_t value);
    void SetPivot(int32_t value);
    void SetFlag(bool value);
    bool GetFlag() const { return pressTint; }
    void SetHighlight(bool value);
    void SetEnabled(bool value);
    void SetClickable(bool value);
    bool IsClickable() const { return clickable; }
    void OnPress(bool pressed);
    // Null until the quad has been created.
    engine::Texture* GetWidgetValue() const;
    void DestroySelf();

    int32_t GetWidth() const override { return width; }
    // Stores the value without marking a rebuild, unlike SetSize, so a live cell shows it at the
    // next load or rebuild.
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }

protected:
    void Start() override { Build(); }
    void Update() override {
        if (rebuild) Rebuild();
    }
    void OnDestroy() override { Release(); }
};

// Keeps one quad per look and switches between them by making them active or inactive. Paths and
// size have to be in place before Start, which runs Init and begins the loads.
class TextureIconButton : public BadgeBehaviour {
public:
    static const engine::Color kDimColor;

    engine::Handle<engine::BoxCollider> collider;
    int32_t width = 1, height = 1;
    // The local position in whole units. SetPosition moves a live object at once, while SetX, SetY
    // and SetZ only store a value for the next Init.
    int32_t x = 0, y = 0, z = 0;
    std::string normalPath, selectedPath, disabledPath;
    // Filled by CreateLook under the look names. A look with a blank path has no entry, so code
    // reaching for a quad has to expect null from Look.
    std::map<std::string, engine::Handle<uikit::UITextureQuad>> looks;
    uikit::UIObjectEventHandler clickHandler;
    engine::Handle<uikit::UIEventRelay> relay;
    // The button's own switch, separate from the component's enabled(); input needs both to be
    // true.
    bool enabledFlag = true;
    // The look applied after each finished load; the constructor starts it at normal.
    std::string requestedLook;
    // Set by Init when the selected look is a dimmed normal quad rather than a texture of its own.
    bool greyMarker = false;
    // When true each accepted click flips selected; when false the selected look lasts only while
    // the button is pressed.
    bool toggleMode = false;
    bool selected = false;

    TextureIconButton();
    virtual void Init();
    virtual void UpdateCollider();
    void SetPaths(const std::string& normal, const std::string& selectedName, const std::string& disabled);
    void CreateLook(const std::string& path, const std::string& key);
    void OnTextureLoaded(framework::LoadParam& record);
    void OnClick(engine::GameObject* clicked);
    void OnPress(bool pressed);
    void SetEnabled(bool value);
    void ShowSelected();
    void ShowNormal();
    void ShowDisabled();
    void SetNormalDim(bool dim);
    void SetNormalVisible(bool visible) { SetLookVisible(widgetsNormal(), visible); }
    void SetSelectedVisible(bool visible) { SetLookVisible(widgetsSelected(), visible); }
    void SetDisabledVisible(bool visible) { SetLookVisible(widgetsDisabled(), visible); }
    bool IsSelected() const { return selected; }
    // Changes the flag but not the picture. In toggle mode the next click flips from this value,
    // so after true it shows the normal look.
    void SetSelected(bool value) { selected = value; }
    void SetPosition(int32_t px, int32_t py, int32_t pz);
    void SetSize(int32_t w, int32_t h);
    int32_t GetWidth() const override { return width; }
    void SetWidth(int32_t value) override { width = value; }
    int32_t GetHeight() const override { return height; }
    void SetHeight(int32_t value) override { height = value; }
    int32_t GetX() const { return x; }
    void SetX(int32_t v) { x = v; }
    int32_t GetY() const { return y; }
    void SetY(int32_t v) { y = v; }
    int32_t GetZ() const { return z; }
    void SetZ(int32_t v) { z = v; }
    uikit::UITextureQuad* Look(const std::string& key) const;

protected:
    void Start() override { Init(); }

private:
    static const char* widgetsNormal();
    static const char* widgetsSelected();
    static const char* widgetsDisabled();
    void SetLookVisible(const char* key, bool visible);
};

}  // namespace ui
