// Cameras: what the frame shows, and the conversions between world, view
// port and screen.
//
// Spaces:
//   - screen: pixels, origin at the bottom-left of the screen, y up; z is
//     the distance in world units in front of the camera;
//   - viewport: the camera's rect normalised, (0, 0) its bottom-left and
//     (1, 1) its top-right; z as for the screen;
//   - camera space (worldToCameraMatrix): right-handed, the camera looking
//     down -z (the transform's position and rotation, its scale ignored);
//   - projection: the GL convention (clip z -1 at the near plane, +1 at the far).
// Cameras draw in order of `depth` (lower first; equal depths in creation
// order) into their pixelRect; Display.h does the drawing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CloneContext;
class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera final : public Behaviour {
public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    // The first enabled camera tagged "MainCamera" on an active game object.
    static Handle<Camera> main();
    // Enabled cameras on active game objects, in creation order.
    static std::vector<Handle<Camera>> allCameras();
    static int allCamerasCount() { return int(allCameras().size()); }
    // The camera drawing right now (inside OnWillRenderObject); none otherwise.
    static Handle<Camera> current();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    // Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float v) { fieldOfView_ = v; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }

    // Layers drawn: bit n for layer n (all by default).
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Skybox and SolidColor clear colour and depth to backgroundColor (the
    // stand-in has no sky), Depth clears the depth only, Nothing nothing.
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }

    // The render texture this camera draws into instead of the screen
    // (Texture.h); none by default. With a target, pixelRect and aspect
    // are the target's.
    Handle<RenderTexture> targetTexture() const;
    void SetTargetTexture(const Handle<RenderTexture>& target);

    // Normalised viewport rectangle, stored as given (not clamped); the
    // part outside the screen is simply not drawn.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    // rect() times the screen size.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& r);
    int pixelWidth() const;
    int pixelHeight() const;
    // pixelWidth / pixelHeight (1 when the height is 0).
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // From the near plane through the point: along the camera's forward for
    // an orthographic camera, away from the camera's position otherwise.
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

    // For the renderer loop.
    static const std::vector<Camera*>& All();
    static void SetCurrent(Camera* camera);

private:
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    int cullingMask_ = -1;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_ = Color(49 / 255.0f, 77 / 255.0f, 121 / 255.0f, 5 / 255.0f);
    Rect rect_ = Rect(0, 0, 1, 1);
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
