/*
 * Runs two kinds of texture cell on top of the shared resource loader. Each creates its quads,
 * asks for textures by path and finishes the work in a load callback, with a string sent along as
 * user data to tell which request has come back. CellGroupView matches that string against the
 * name it wants now, while TextureIconButton uses it to find the quad of one look. Sizes and paths
 * set before the build are stored and used while building or when a texture arrives.
 */
#include "ui/widgets/TextureCells.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"

namespace ui {

using engine::Color;
using engine::Vector3;

const Color CellGroupView::kDisabledColor(0, 1, 1, 1);
const Color CellGroupView::kPressedColor(0.7294f, 0.7294f, 0.7294f, 1);
const Color TextureIconButton::kDimColor(0.7294118f, 0.7294118f, 0.7294118f, 1);

// ---------------------------------------------------------------- loaded texture cell

void CellGroupView::Build() {
    // The quad comes first, and its load starts before the collider exists. OnTextureLoaded
    // therefore checks the collider before sizing it, in case the load finishes at once.
    CreateWidget();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    collider = uikit::UITools::AddBoxCollider(gameObject());
    relay = engine::Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(gameObject()));
    relay->onClick = clickHandler;
    relay->onPress = pressHandler;
    // Applies a SetEnabled call made before Build, when there was no collider to switch.
    collider->SetEnabled(colliderEnabled);
    // Replaces the name CreateWidget gave the object, so objectName is the one that stays.
    gameObject()->SetName(objectName);
}

void CellGroupView::CreateWidget() {
    gameObject()->SetName(kObjectName);
    textureWidget = uikit::UITools::CreateWidget<uikit::UITextureQuad>(gameObject());
    textureWidget->gameObject()->SetName(kWidgetName);
    textureWidget->transform()->SetLocalPosition(Vector3(0, 0, -1));
    textureWidget->SetShader(engine::Shader::Find(uikit::UITextureQuad::kDefaultShaderName).get());
    // The stored tint, depth and name are applied only now because SetHighlight, SetDepth and
    // LoadTexture skip their widget work while textureWidget is empty.
    SetHighlight(disabledTint);
    SetDepth(depth);
    LoadTexture(textureName);
}

void CellGroupView::LoadTexture(const std::string& name) {
    if (!textureWidget || name.empty()) return;
    loadFailed = false;
    // Undoes the hiding done by Release, so a released cell can be used again.
    textureWidget->gameObject()->SetActive(true);
    // The name travels with the request so that OnTextureLoaded can tell a late answer from the
    // wanted one.
    framework::ResourceLoader::Instance().LoadTexture(
        name, framework::LoadCallback(this, &CellGroupView::OnTextureLoaded), engine::Value(name),
        framework::LoadStatusCallback(this, &CellGroupView::OnTextureFailed));
    textureWidget->transform()->SetLocalScale(Vector3(1, 1, 1));
    textureWidget->SetDimensions(width, height);
    SetPivot(pivot);
}

void CellGroupView::OnTextureLoaded(framework::LoadParam& record) {
    const std::string* name = record.userData.TryAs<std::string>();
    // Drops answers that are no longer wanted. If A is asked for and then B, textureName is B when
    // A arrives, and A is ignored. Release clears the name, so an answer arriving after it is
    // dropped as well.
    if (name == nullptr || *name != textureName || !textureWidget || !record.texture) return;
    textureWidget->SetMainTexture(record.texture.get());
    // 1 x 1 means no size was given. A 128 x 64 texture then makes the cell 128 x 64, and that
    // size also holds for later textures, because the fields no longer read 1 x 1.
    if (width == 1 && height == 1) {
        width = record.texture->width();
        height = record.texture->height();
    }
    textureWidget->SetDimensions(width, height);
    if (loadedHandler) loadedHandler(gameObject());
    if (collider) collider->SetSize(Vector3(float(width), float(height), 0));
}

// Marks the failure and shows the fallback picture if that one can be loaded; otherwise the quad
// keeps the texture it had. The cell's size is not changed.
void CellGroupView::OnTextureFailed(framework::LoadRequest&) {
    if (!textureWidget) return;
    loadFailed = true;
    if (auto fallback = engine::Resources::Load(kFallbackTexture).As<engine::Texture2D>())
        textureWidget->SetMainTexture(fallback.get());
    // The same handler runs after a success, so a listener has to read loadFailed to tell the two
    // apart.
    if (loadedHandler) loadedHandler(gameObject());
}

// Brings the quad and collider to the stored size. Update calls it when rebuild is set, so several
// SetSize calls before the next Update cost one pass.
void CellGroupView::Rebuild() {
    if (textureWidget) {
        textureWidget->transform()->SetLocalScale(Vector3(1, 1, 1));
        textureWidget->SetDimensions(width, height);
    }
    if (collider) {
        collider->SetCenter(Vector3(0, 0, 0));
        collider->SetSize(Vector3(float(width), float(height), 0));
    }
    rebuild = false;
}

// Hides the quad and forgets the name, but destroys nothing. With the name empty, setting the same
// texture again passes the check in SetTextureName and loads it anew.
void CellGroupView::Release() {
    if (textureWidget) textureWidget->gameObject()->SetActive(false);
    textureName.clear();
}

void CellGroupView::SetTextureName(const std::string& name) {
    // This also holds after a failed load: the same name is not tried again until Release has
    // cleared it or another name was set.
    if (name == textureName) return;
    textureName = name;
    LoadTexture(name);
}

void CellGroupView::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    rebuild = true;
}

void CellGroupView::SetPosition(float px, float py, float pz) { transform()->SetLocalPosition(Vector3(px, py, pz)); }

void CellGroupView::SetDepth(int32_t value) {
    depth = value;
    if (textureWidget) textureWidget->SetDepth(value);
}

void CellGroupView::SetPivot(int32_t value) {
    pivot = value;
    if (textureWidget) textureWidget->SetPivot(value);
}

void CellGroupView::SetFlag(bool value) {
    if (value == pressTint) return;
    pressTint = value;
    rebuild = true;
}

// True gives the disabled tint and false plain white. The flag is kept as well, since OnPress
// reads it and CreateWidget applies it to a new quad.
void CellGroupView::SetHighlight(bool value) {
    disabledTint = value;
    if (textureWidget) textureWidget->SetColor(value ? kDisabledColor : Color::white);
}

// Before Build only the two flags change; CreateWidget then applies the tint and Build the
// collider state.
void CellGroupView::SetEnabled(bool value) {
    colliderEnabled = value;
    disabledTint = !value;
    if (collider) {
        collider->SetEnabled(value);
        SetHighlight(!value);
    }
}

void CellGroupView::SetClickable(bool value) {
    clickable = value;
    if (!value && relay) relay->onClick = nullptr;
}

void CellGroupView::OnPress(bool pressed) {
    // A disabled cell is left alone, because the white set on release would wipe out its disabled
    // tint.
    if (pressTint && !disabledTint && textureWidget) textureWidget->SetColor(pressed ? kPressedColor : Color::white);
}

engine::Texture* CellGroupView::GetWidgetValue() const {
    return textureWidget ? textureWidget->GetMainTexture() : nullptr;
}

void CellGroupView::DestroySelf() {
    Release();
    // Goes from the quad up to its parent and destroys that object. Without a quad only the
    // release above takes place.
    if (textureWidget && textureWidget->transform()->parent())
        engine::Object::Destroy(textureWidget->transform()->parent()->gameObject());
}

// ---------------------------------------------------------------- texture icon button

namespace {

bool Blank(const std::string& s) {
    // An empty string counts as blank, since all_of is true for an empty range. The unsigned char
    // matters because isspace is undefined for negative char values.
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

const char* TextureIconButton::widgetsNormal() { return widgets::kLookNormal; }
const char* TextureIconButton::widgetsSelected() { return widgets::kLookSelected; }
const char* TextureIconButton::widgetsDisabled() { return widgets::kLookDisabled; }

TextureIconButton::TextureIconButton() : requestedLook(widgets::kLookNormal) {}

void TextureIconButton::SetPaths(const std::string& normal, const std::string& selectedName,
                                 const std::string& disabled) {
    normalPath = normal;
    selectedPath = selectedName;
    disabledPath = disabled;
}

void TextureIconButton::SetPosition(int32_t px, int32_t py, int32_t pz) {
    x = px;
    y = py;
    z = pz;
    if (gameObject() != nullptr) transform()->SetLocalPosition(Vector3(float(px), float(py), float(pz)));
}

void TextureIconButton::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
}

// Uses find rather than the index operator, which would add an empty entry for a look that was
// never created. Callers take null as a look to skip.
uikit::UITextureQuad* TextureIconButton::Look(const std::string& key) const {
    auto it = looks.find(key);
    return it == looks.end() ? nullptr : it->second.get();
}

// Reads the paths, size and position stored so far, so these have to be set before it runs. Looks
// are created in turn, and one with a blank path gets no quad.
void TextureIconButton::Init() {
    looks.clear();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    SetPosition(x, y, z);
    collider = uikit::UITools::AddBoxCollider(gameObject());
    CreateLook(normalPath, widgets::kLookNormal);
    // A selected path holding the marker is not loaded as a texture. It sets greyMarker, and
    // ShowSelected then dims the normal quad instead.
    if (!selectedPath.empty() && selectedPath.find(widgets::kGreyMarker) != std::string::npos)
        greyMarker = true;
    else
        CreateLook(selectedPath, widgets::kLookSelected);
    CreateLook(disabledPath, widgets::kLookDisabled);
    relay = engine::Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(gameObject()));
    relay->onClick = uikit::UIObjectEventHandler::Callback(this, &TextureIconButton::OnClick);
}

void TextureIconButton::CreateLook(const std::string& path, const std::string& key) {
    if (Blank(path)) return;
    auto quad = uikit::UITools::CreateWidget<uikit::UITextureQuad>(gameObject());
    quad->gameObject()->SetName(key);
    quad->transform()->SetLocalPosition(Vector3(0, 0, 0));
    quad->SetShader(engine::Shader::Find(uikit::UITextureQuad::kDefaultShaderName).get());
    quad->transform()->SetLocalScale(Vector3(float(width), float(height), 1));
    quad->SetDepth(1);
    // Stored before the load is asked for, because OnTextureLoaded finds the quad through this map
    // and would drop a result that came back at once.
    looks[key] = quad;
    framework::ResourceLoader::Instance().LoadTexture(
        path, framework::LoadCallback(this, &TextureIconButton::OnTextureLoaded), engine::Value(key));
}

// Runs once for each look that loads, in whatever order the textures arrive. The key sent with the
// request picks the quad, and the collider is placed again because the bounds may have changed.
void TextureIconButton::OnTextureLoaded(framework::LoadParam& record) {
    const std::string* key = record.userData.TryAs<std::string>();
    if (key == nullptr) return;
    uikit::UITextureQuad* quad = Look(*key);
    if (quad == nullptr) return;
    quad->SetMainTexture(record.texture.get());
    quad->MakePixelPerfect();
    UpdateCollider();
    // CreateLook leaves its quads visible, so applying a look here is what hides the others. A
    // value that is neither normal nor selected counts as disabled.
    if (requestedLook == widgets::kLookNormal)
        ShowNormal();
    else if (requestedLook == widgets::kLookSelected)
        ShowSelected();
    else
        ShowDisabled();
}

void TextureIconButton::UpdateCollider() {
    if (!collider) return;
    const int d = uikit::UITools::NextWidgetDepth(gameObject());
    const engine::Bounds b = uikit::UIMathUtil::RelativeWidgetBounds(transform());
    collider->SetEnabled(true);
    // Moves the hit area toward negative z by a quarter unit per depth step: a next depth of 6
    // gives an offset of 1.5. Only the centre comes from the bounds; the size below is the stored
    // one.
    collider->SetCenter(b.center + Vector3(0, 0, -1) * (float(d) * 0.25f));
    collider->SetSize(Vector3(float(width), float(height), 0));
}

void TextureIconButton::SetLookVisible(const char* key, bool visible) {
    if (uikit::UITextureQuad* quad = Look(key)) quad->gameObject()->SetActive(visible);
}

void TextureIconButton::SetNormalDim(bool dim) {
    if (uikit::UITextureQuad* quad = Look(widgets::kLookNormal)) quad->SetColor(dim ? kDimColor : Color::white);
}

void TextureIconButton::ShowSelected() {
    if (greyMarker) {
        SetNormalDim(true);
        SetSelectedVisible(false);
        SetNormalVisible(true);
    } else {
        SetSelectedVisible(true);
        // Without a selected quad the normal one stays visible, as hiding it would leave the
        // button empty.
        if (Look(widgets::kLookSelected) != nullptr) SetNormalVisible(false);
    }
    SetDisabledVisible(false);
}

void TextureIconButton::ShowNormal() {
    SetSelectedVisible(false);
    // Takes back the dimming that ShowSelected uses when greyMarker is set.
    SetNormalDim(false);
    SetNormalVisible(true);
    SetDisabledVisible(false);
}

void TextureIconButton::ShowDisabled() {
    SetSelectedVisible(false);
    SetNormalVisible(false);
    SetDisabledVisible(true);
}

// Enabling goes to the normal look whatever the selected flag says. The collider is not touched;
// OnClick and OnPress turn input away by reading the flag.
void TextureIconButton::SetEnabled(bool value) {
    enabledFlag = value;
    if (value)
        ShowNormal();
    else
        ShowDisabled();
}

void TextureIconButton::OnClick(engine::GameObject* clicked) {
    if (!enabled() || !enabledFlag) return;
    if (toggleMode) {
        // The state flips before clickHandler runs, so a handler that asks IsSelected gets the new
        // value.
        selected = !selected;
        if (selected)
            ShowSelected();
        else
            ShowNormal();
    }
    if (clickHandler) clickHandler(clicked);
}

// A press shows the selected look. In toggle mode the release changes nothing here, and OnClick
// settles the look from the flipped state.
void TextureIconButton::OnPress(bool pressed) {
    if (!enabled() || !enabledFlag) return;
    if (pressed)
        ShowSelected();
    else if (!toggleMode)
        ShowNormal();
}

}  // namespace ui
