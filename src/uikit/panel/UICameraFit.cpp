/*
 * Both behaviours recompute their camera's settings every frame and write them only when they
 * differ, so changes of screen size, scale or markers are picked up without events.
 */
#include "uikit/panel/UICameraFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"

namespace uikit {

using engine::Rect;
using engine::Vector3;

void UIOrthoCameraFit::Start() {
    camera_ = gameObject()->GetComponent<engine::Camera>();
    if (camera_) camera_->SetOrthographic(true);
}

void UIOrthoCameraFit::Update() {
    engine::Camera* cam = camera_.get();
    if (cam == nullptr) return;
    const Rect& r = cam->rect();
    const float H = float(engine::Screen::height());
    // Orthographic size is half the visible height: a full viewport on a 1080 pixel screen at
    // scale 1 gives 540.
    float size = (r.yMax() * H - r.yMin() * H) * 0.5f * transform()->lossyScale().y;
    if (!engine::Mathf::Approximately(cam->orthographicSize(), size)) cam->SetOrthographicSize(size);
}

void UIViewportCamera::Start() {
    cachedCamera_ = gameObject()->GetComponent<engine::Camera>();
    if (!sourceCamera) sourceCamera = engine::Camera::main();
}

void UIViewportCamera::Update() {
    if (!topLeft || !bottomRight) return;
    engine::Camera* src = sourceCamera.get();
    engine::Camera* cam = cachedCamera_.get();
    if (src == nullptr || cam == nullptr) return;
    Vector3 tl = src->WorldToScreenPoint(topLeft->position());
    Vector3 br = src->WorldToScreenPoint(bottomRight->position());
    const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
    // Screen y grows upwards, so the rectangle starts at the bottom marker. On a 1000 by 500
    // screen, markers at (100, 400) and (600, 100) give (0.1, 0.2, 0.5, 0.6).
    Rect rect(tl.x / W, br.y / H, (br.x - tl.x) / W, (tl.y - br.y) / H);
    if (cam->rect() != rect) cam->SetRect(rect);
    float size = fullSize * rect.height;
    if (cam->orthographicSize() != size) cam->SetOrthographicSize(size);
}

}  // namespace uikit
