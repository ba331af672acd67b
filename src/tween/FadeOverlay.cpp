// The camera fade overlay: one full-screen GUI texture whose colour's alpha
// the camera fades change.
#include <vector>

#include "engine/input/Screen.h"
#include "engine/render/GUIElements.h"
#include "engine/render/Texture.h"
#include "tween/TweenEngine.h"

namespace tween {

using engine::Color;

// One overlay shared by all tweens; the functions below test this handle before they touch it.
GameObjectRef TweenEngine::fadeOverlay;

// Returns an empty handle when an overlay already exists, which keeps its texture and depth.
GameObjectRef TweenEngine::CreateFadeOverlay(const engine::Handle<engine::Texture>& texture, int32_t depth) {
    if (fadeOverlay) return GameObjectRef();
    GameObjectRef overlay = engine::GameObject::Create("CameraFadeOverlay");
    fadeOverlay = overlay;
    // The depth lives in z, the coordinate SetFadeOverlayDepth rewrites later.
    overlay->transform()->SetPosition(engine::Vector3(0.5f, 0.5f, float(depth)));
    auto gui = overlay->AddComponent("GUITexture").As<engine::GUITexture>();
    gui->SetTexture(texture);
    // Alpha starts at 0, so the new overlay hides nothing until a fade raises it.
    gui->SetColor(Color(0.5f, 0.5f, 0.5f, 0.0f));
    return overlay;
}

GameObjectRef TweenEngine::CreateFadeOverlay(const engine::Handle<engine::Texture>& texture) {
    return CreateFadeOverlay(texture, TweenDefaults::FadeDepth);
}

GameObjectRef TweenEngine::CreateFadeOverlay() {
    // Tested before the call as well, so that no screen-sized texture is built only to be dropped.
    if (fadeOverlay) return GameObjectRef();
    return CreateFadeOverlay(MakeScreenTexture(Color(0, 0, 0, 1)), TweenDefaults::FadeDepth);
}

void TweenEngine::SetFadeOverlayDepth(int32_t depth) {
    if (!fadeOverlay) return;
    engine::Transform* t = fadeOverlay->transform();
    const engine::Vector3 p = t->position();
    t->SetPosition(engine::Vector3(p.x, p.y, float(depth)));
}

void TweenEngine::SetFadeOverlayTexture(const engine::Handle<engine::Texture>& texture) {
    if (!fadeOverlay) return;
    if (auto gui = fadeOverlay->GetComponent<engine::GUITexture>()) gui->SetTexture(texture);
}

void TweenEngine::DestroyFadeOverlay() {
    if (!fadeOverlay) return;
    engine::Object::Destroy(fadeOverlay);
}

// Sized to the screen at the time of the call, and an empty handle if the texture could not be
// created.
engine::Handle<engine::Texture2D> TweenEngine::MakeScreenTexture(const Color& colour) {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto texture = engine::Texture2D::Create(w, h, engine::TextureFormat::ARGB32, false);
    if (!texture) return texture;
    // Both sides are widened before multiplying, so the product is not formed in int.
    const std::vector<Color> pixels(std::size_t(w) * std::size_t(h), colour);
    texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace tween
