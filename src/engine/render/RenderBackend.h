// The backends beneath the cameras (internal to the engine).
//
// The render phase (Display.cpp) builds each camera's draw list once a
// frame: cameras in order of depth, each with its pixel rectangle, clear
// flags and culling mask applied, then its renderers' materials in order of
// render queue, sorting order and creation. Each camera's list goes to the
// backend in use as one CameraPass, in that order, between BeginFrame and
// EndFrame; the overlay (the immediate-mode GUI and gizmos, only drawn when
// a window is shown) comes after the cameras.
//
// Two backends:
//   - software: the rasteriser (Raster.h) into a FrameBuffer in memory; the
//     reference that golden images are checked against;
//   - gl: OpenGL 3.3 core into a frame buffer object, on an EGL context
//     without any display (headless) or on the SDL window's context.
// Both draw the same blending, draw order, soft clipping, depth and culling;
// their pictures agree within a few levels a channel on edge pixels.
//
// Room for what comes next: a camera that renders into a texture becomes a
// CameraPass with that target (a frame buffer object of the texture's own in
// GL, a FrameBuffer of its size in software), and further shaders are
// further GL programs keyed like the UI's; depth buffer and depth test are
// already in both backends.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Display.h"
#include "engine/render/Raster.h"

namespace engine {

class Mesh;
class Object;

// One material of one renderer, as both backends draw it.
struct DrawCommand {
    // Geometry in the mesh's own space, valid for the call.
    std::span<const Vector3> vertices;
    std::span<const Vector2> uv;        // empty: (0, 0)
    std::span<const Color32> colors;    // empty: white
    std::span<const uint16_t> indices;  // triangles
    // The mesh the spans belong to, so that a backend can keep its buffers
    // from frame to frame (Mesh::version tells when they are stale); none
    // for geometry made for this frame only (sprite quads).
    const Mesh* mesh = nullptr;
    // Without a mesh: the object that makes these vertices anew every frame
    // over triangles that change only with dynamicVersion (skinned
    // renderers), so that a backend can keep its buffers and refill them in
    // place instead of taking new ones every frame.
    const Object* dynamicOwner = nullptr;
    uint32_t dynamicVersion = 0;
    Matrix4x4 localToClip = Matrix4x4::identity;  // projection * view * localToWorld
    // Draws of one nearest-first run of opaque, depth-tested and -written
    // geometry share a number above 0: their order among themselves only
    // decides pixels of exactly equal depth, so a backend may regroup them.
    uint32_t depthRun = 0;
    // Texture, tint, blend, culling, depth and soft clip; viewport and
    // scissor are the camera's.
    RasterState state;
};

struct CameraPass {
    Rect viewport;      // where NDC -1..1 lands, in screen pixels (may be fractional)
    PixelRect scissor;  // the viewport in whole pixels, cut to the frame
    bool clearColor = false;
    bool clearDepth = false;
    Color32 background;
    std::vector<DrawCommand> draws;
};

// Counters since the backend was made, for tests and benchmarks.
struct BackendStats {
    uint64_t frames = 0;
    uint64_t draws = 0;           // draw commands drawn
    uint64_t drawCalls = 0;       // calls into the rasteriser or the GPU (draws of one look may share one)
    uint64_t textureUploads = 0;  // whole textures copied to the GPU
    uint64_t meshUploads = 0;     // vertex and index buffers (re)filled for a kept mesh
    uint64_t readbacks = 0;       // frames read back from the GPU
};

// Where the overlay is drawn: screen pixels, origin bottom-left.
class OverlayCanvas {
public:
    virtual ~OverlayCanvas() = default;
    virtual int height() const = 0;
    // Alpha-blended rectangle: pixels whose centres lie inside.
    virtual void FillRect(const Rect& area, Color32 color) = 0;
    // One-pixel line from the pixel under `from` to the one under `to`.
    virtual void DrawLine(Vector2 from, Vector2 to, Color32 color) = 0;
};

class RenderBackend : public OverlayCanvas {
public:
    virtual RendererKind kind() const = 0;
    // Starts a frame of width x height; the contents are kept while the
    // size stays (a camera that clears nothing draws over the last frame),
    // and become transparent black when it changes.
    virtual void BeginFrame(int width, int height) = 0;
    // The whole frame opaque black (a frame without cameras).
    virtual void ClearBlack() = 0;
    virtual void DrawCamera(const CameraPass& pass) = 0;
    // Ends the frame. The screen's frame (not a render texture's) is handed
    // to the driver to draw now; a backend drawing into a window shows it
    // there at the next FinishLastFrame.
    virtual void EndFrame(bool toScreen) = 0;
    // Called as the next frame's drawing begins: waits until the driver has
    // drawn the last screen frame and, in a window, shows it. A GPU backend
    // so draws frame N while the logic of frame N + 1 runs, one frame in
    // flight as with a swap chain of two; a frame is a frame late on the
    // screen.
    virtual void FinishLastFrame() {}
    // The last frame's pixels (read back from the GPU when they changed).
    virtual const FrameBuffer& Frame() = 0;
    virtual const BackendStats& stats() const = 0;
};

class GlContext;

std::unique_ptr<RenderBackend> MakeSoftwareBackend();
// An OpenGL backend on `context` (made current); null with `error` set when
// the context cannot draw (no OpenGL 3.3, a shader that does not compile).
std::unique_ptr<RenderBackend> MakeGLBackend(std::unique_ptr<GlContext> context, std::string* error);

}  // namespace engine
