// The software backend: the rasteriser (Raster.h) into a frame in memory.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Raster.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

class SoftwareBackend final : public RenderBackend {
public:
    RendererKind kind() const override { return RendererKind::Software; }

    // A frame of another size than the last one's (a render target's, then
    // the screen's again) starts transparent black with its depth at the
    // far plane. The frame of the other size is kept from the last change,
    // so the screen's and a target's frames take turns without being made
    // again, and the start is filled in only when what comes first does not
    // clear the whole frame anyway.
    void BeginFrame(int width, int height) override {
        if (frame_.width() != width || frame_.height() != height) {
            std::swap(frame_, spare_);
            if (frame_.width() != width || frame_.height() != height) {
                frame_.Resize(width, height);
                fresh_ = false;
            } else {
                fresh_ = true;
            }
            black_ = false;
        }
        ++stats_.frames;
    }

    void ClearBlack() override {
        if (black_) return;  // once: headless frames without cameras cost nothing
        frame_.Clear(frame_.bounds(), Color32(0, 0, 0, 255));
        fresh_ = false;
        black_ = true;
    }

    void DrawCamera(const CameraPass& pass) override {
        if (fresh_) {
            const PixelRect all = frame_.bounds();
            if (!(pass.clearColor && pass.clearDepth && pass.scissor.Intersect(all) == all)) StartFresh();
            fresh_ = false;
        }
        black_ = false;
        if (pass.clearColor || pass.clearDepth)
            batch_.Clear(pass.scissor, pass.background, pass.clearColor, pass.clearDepth);
        if (pass.scissor.empty()) {
            batch_.Flush();
            return;
        }
        // depthAtFar: every depth value in the camera's area is still the
        // far plane (cleared and not written since), so a depth test cannot
        // fail there: the frustum clipping keeps drawn depths within [0, 1].
        // The test is then dropped, which lets the UI's depth-tested, never-
        // written shaders take the fast spans.
        bool depthAtFar = pass.clearDepth;
        for (const DrawCommand& d : pass.draws) {
            RasterState st = d.state;
            st.viewport = pass.viewport;
            st.scissor = pass.scissor;
            if (st.depthTest && depthAtFar && !st.depthWrite) st.depthTest = false;
            if (st.depthWrite) depthAtFar = false;
            batch_.Add(st, raster::MeshTriangles{d.vertices, d.uv, d.colors, d.indices, d.localToClip});
            ++stats_.draws;
            ++stats_.drawCalls;
        }
        batch_.Flush();
    }

    void EndFrame(bool) override {}

    int height() const override { return frame_.height(); }
    void FillRect(const Rect& area, Color32 color) override {
        StartFresh();
        black_ = false;
        raster::FillRect(frame_, area, color);
    }
    void DrawLine(Vector2 from, Vector2 to, Color32 color) override {
        StartFresh();
        black_ = false;
        raster::DrawLine(frame_, from, to, color);
    }

    const FrameBuffer& Frame() override {
        StartFresh();
        return frame_;
    }
    const BackendStats& stats() const override { return stats_; }

private:
    // The start of a frame of another size, filled in now.
    void StartFresh() {
        if (!fresh_) return;
        frame_.Clear(frame_.bounds(), Color32(0, 0, 0, 0));
        fresh_ = false;
    }

    FrameBuffer frame_;
    FrameBuffer spare_;                // the frame of the size before the last change
    bool fresh_ = false;               // frame_ is to start transparent black, far depth (not filled in yet)
    bool black_ = false;               // the frame is the plain black of a frame without cameras
    raster::DrawBatch batch_{frame_};  // the pass's draws, drawn together as it ends (their spans live as long)
    BackendStats stats_;
};

}  // namespace

std::unique_ptr<RenderBackend> MakeSoftwareBackend() { return std::make_unique<SoftwareBackend>(); }

}  // namespace engine
