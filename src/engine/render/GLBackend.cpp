// The OpenGL backend: OpenGL 3.3 core, functions through libepoxy, drawing
// into a frame buffer object of the frame's size (RGBA8 colour, 32-bit
// float depth; one kept per size in use, so that a render texture's frame
// and the screen's can take turns), read back for screenshots and shown in
// the window by a blit.
//
// kMirrorNote: the frame is drawn mirrored left to right (clip x negated,
// scissors and culling turned to match). GL's rule for pixel centres lying
// exactly on an edge gives them to the triangle on the edge's right, the
// software rasteriser's to the one on its left; mirrored, both backends draw
// the very same pixels (an odd-sized sprite around a whole position keeps
// its columns). A read back then comes out bottom row first and mirrored,
// which one reversal of the whole buffer turns into FrameBuffer's order.
//
// GLSL versions of the engine's shaders (Shader.h): one program per soft-
// clip level count (0 for "UI/Colored", "Unlit/...", "Sprites/Default"; 1..4
// for "Hidden/UI/Colored N"; the legacy "(SoftClip)" variant is the one-
// level program fed from the main texture's offset and scale), each also in
// a premultiplied form in which the clip factor scales the colour too
// ("UI/Premultiplied Colored" and its variants), and in a form that drops
// fully transparent pixels for alpha-blended shaders that write depth (the
// software backend neither blends nor writes depth there), and in a form
// without a texture for draws that have none (their colour is the vertex
// colour times the tint, as times white texels, without sampling any). The
// clip formula is raster::SoftClipFactor's, its affine first half per vertex.
//
// A soft-clipped draw that cannot change a pixel where its clip factor is 0
// (blended, writing no depth or dropping clear pixels) is scissored to the
// clip window's box on the screen, so that the fragments outside it are not
// shaded at all.
//
// Kept between frames: a texture per Texture2D (uploaded once, and again
// only after its version changes, i.e. after Apply or LoadImage; filter and
// wrap changes only set parameters), vertex and index buffers per Mesh
// (refilled only when Mesh::version changes) and per object that makes its
// vertices anew every frame (skinned renderers: the vertices rewritten each
// frame, the triangles only when their version changes). A refill that fits
// goes into the buffer in place; a buffer is taken anew only to grow, so a
// frame does not free and take large buffers. Entries whose object is gone
// are freed at the end of the frame. Other geometry without a mesh (sprite
// quads) streams through one pair of buffers written one after the other
// (Stream): each draw's vertices and triangles go after the last ones,
// unsynchronised since nothing queued reads the space past them, and only a
// full buffer is taken anew (its old store lives on until the draws queued
// on it are done), so that a frame neither waits on the driver nor frees and
// takes a buffer per draw.
//
// kPipelineNote: the screen's frame goes to the driver as it ends (a
// flush: a software driver such as llvmpipe rasterises what it was given
// only when flushed or waited on), and the next frame waits for it only as
// its drawing begins (FinishLastFrame), when a window's frame is shown
// (blit and swap). The driver so rasterises frame N on its threads while
// frame N + 1's logic runs, as a swap chain of two lets a GPU; the window
// shows each frame one frame late. A read-back (Frame) waits at once.
//
// Under an orthographic camera, draws of one look (texture, tint, blending,
// culling, depth; no soft clip) share one call: their vertices are moved
// onto the frame here and stream through that buffer together. Blended
// draws join only when they follow each other; the opaque draws of a
// nearest-first run (their order only decides pixels of equal depth) are
// first grouped by look, each group nearest first.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>

#include "engine/render/GlContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// CLIP_LEVELS (0..4), CLIP_COLOR (premultiplied), DROP_CLEAR and TEXTURED
// are defined before both stages.
//
// Per clip level: rotate into the level's panel, then -1..1 across its
// window. That is affine in the vertex's position, so it is worked out per
// vertex and interpolated (the fragments only take the distance to the
// nearer edge over the softness, 0..1; nested levels multiply), as the
// tint, which multiplies the vertex colour.
const char* const kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_localToClip;
uniform vec4 u_textureST;
uniform vec4 u_tint;
#if TEXTURED
out vec2 v_uv;
#endif
out vec4 v_color;
#if CLIP_LEVELS > 0
uniform vec4 u_clipRange[CLIP_LEVELS];
uniform vec4 u_clipArgs[CLIP_LEVELS];
out vec2 v_clip[CLIP_LEVELS];
#endif
void main() {
    gl_Position = u_localToClip * vec4(a_position, 1.0);
#if TEXTURED
    v_uv = a_uv * u_textureST.xy + u_textureST.zw;
#endif
    v_color = a_color * u_tint;
#if CLIP_LEVELS > 0
    vec2 p = a_position.xy;
    for (int i = 0; i < CLIP_LEVELS; ++i) {
        vec4 r = u_clipRange[i];
        vec4 a = u_clipArgs[i];
        vec2 q = vec2(a.w * p.x - a.z * p.y, a.z * p.x + a.w * p.y);
        v_clip[i] = q * r.zw + r.xy;
    }
#endif
}
)";

const char* const kFragmentSource = R"(
#if TEXTURED
in vec2 v_uv;
uniform sampler2D u_texture;
#endif
in vec4 v_color;
#if CLIP_LEVELS > 0
uniform vec4 u_clipArgs[CLIP_LEVELS];
in vec2 v_clip[CLIP_LEVELS];
#endif
out vec4 o_color;
void main() {
#if TEXTURED
    vec4 c = texture(u_texture, v_uv) * v_color;
#else
    vec4 c = v_color;
#endif
#if CLIP_LEVELS > 0
    float factor = 1.0;
    for (int i = 0; i < CLIP_LEVELS; ++i) {
        vec2 g = (1.0 - abs(v_clip[i])) * u_clipArgs[i].xy;
        float f = g.x < g.y ? g.x : g.y;
        factor *= f > 0.0 ? min(f, 1.0) : 0.0;  // NaN falls to 0
    }
    c.a *= factor;
#if CLIP_COLOR
    c.rgb *= factor;
#endif
#endif
#if DROP_CLEAR
    if (!(c.a > 0.0)) discard;
#endif
    o_color = c;
}
)";

const char* const kOverlayVertexSource = R"(
layout(location = 0) in vec2 a_pixel;
layout(location = 2) in vec4 a_color;
uniform vec2 u_pixelToNdc;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_pixel * u_pixelToNdc - 1.0, 0.0, 1.0);
    gl_Position.x = -gl_Position.x;  // the mirrored frame
    v_color = a_color;
}
)";

const char* const kOverlayFragmentSource = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

struct GlVertex {
    GlVertex() {}  // left unset: every field is written before it is read
    float x, y, z;
    float u, v;
    uint8_t rgba[4];
};
static_assert(sizeof(GlVertex) == 24);

struct OverlayVertex {
    float x, y;
    uint8_t rgba[4];
};

GLuint Compile(GLenum type, const std::string& source, std::string* error) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof(log) - 1, nullptr, log);
        if (error) *error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint Link(const std::string& defines, const char* vertex, const char* fragment, std::string* error) {
    const std::string head = "#version 330 core\n" + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, error);
    if (vs == 0) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof(log) - 1, nullptr, log);
        if (error) *error = std::string("shader does not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The vertex layout of every geometry buffer: GlVertex.
void SetUpVertexArray() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex), reinterpret_cast<void*>(20));
}

// The bound vertex array reads OverlayVertex from the bound vertex buffer.
void SetUpOverlayArray() {
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(OverlayVertex), reinterpret_cast<void*>(8));
}

class GLBackend final : public RenderBackend {
public:
    explicit GLBackend(std::unique_ptr<GlContext> context) : context_(std::move(context)) {}

    ~GLBackend() override {
        Texture2D::SetKeepDecodedPixels(true);
        if (!context_ || !context_->MakeCurrent()) return;
        for (auto& [id, t] : textures_) glDeleteTextures(1, &t.id);
        for (auto& [id, m] : meshes_) DeleteMesh(m);
        for (auto& [id, m] : dynamics_) DeleteMesh(m);
        for (Program& p : programs_)
            if (p.id) glDeleteProgram(p.id);
        if (overlay_.id) glDeleteProgram(overlay_.id);
        glDeleteTextures(1, &white_);
        glDeleteVertexArrays(1, &streamVao_);
        glDeleteVertexArrays(1, &overlayVao_);
        for (Stream* s : {&streamVertices_, &streamIndices_, &overlayVertices_}) {
            glDeleteBuffers(1, &s->id);
            for (Store& k : s->spare) glDeleteBuffers(1, &k.id);
        }
        for (auto& [frame, f] : fences_) glDeleteSync(f);
        if (lastFrame_) glDeleteSync(lastFrame_);
        DeleteTarget(cur_);
        for (Target& t : spares_) DeleteTarget(t);
    }

    bool Init(std::string* error) {
        if (!context_->MakeCurrent()) {
            if (error) *error = "cannot make the OpenGL context current";
            return false;
        }
        if (epoxy_gl_version() < 33) {
            if (error) *error = "OpenGL 3.3 is not available (version " + std::to_string(epoxy_gl_version()) + ")";
            return false;
        }
        // Compile every program up front, so that a driver that cannot
        // fails here and not in the middle of a frame.
        for (int levels = 0; levels <= 4; ++levels)
            for (int clipColor = 0; clipColor <= 1; ++clipColor)
                for (int drop = 0; drop <= 1; ++drop)
                    for (int textured = 0; textured <= 1; ++textured)
                        if (!MakeProgram(levels, clipColor == 1, drop == 1, textured == 1, error)) return false;
        overlay_.id = Link("", kOverlayVertexSource, kOverlayFragmentSource, error);
        if (overlay_.id == 0) return false;
        overlayPixelToNdc_ = glGetUniformLocation(overlay_.id, "u_pixelToNdc");

        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        const uint8_t white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        glGenVertexArrays(1, &streamVao_);
        glGenBuffers(1, &streamVertices_.id);
        glGenBuffers(1, &streamIndices_.id);
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices_.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_.id);
        SetUpVertexArray();

        glGenVertexArrays(1, &overlayVao_);
        glGenBuffers(1, &overlayVertices_.id);
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_.id);
        SetUpOverlayArray();
        glBindVertexArray(0);

        // Front faces wind clockwise on the screen (RenderTypes.h), which is
        // counter-clockwise in the mirrored frame.
        glFrontFace(GL_CCW);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        if (GLenum e = glGetError(); e != GL_NO_ERROR) {
            if (error) *error = "OpenGL error " + std::to_string(e) + " while setting up";
            return false;
        }
        return true;
    }

    RendererKind kind() const override { return RendererKind::GL; }

    void BeginFrame(int width, int height) override {
        context_->MakeCurrent();
        ++stats_.frames;
        if (width != width_ || height != height_ || cur_.fbo == 0) SwitchTo(width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, cur_.fbo);
        glViewport(0, 0, width_, height_);
        cur_.dirty = true;
    }

    void ClearBlack() override {
        if (black_) return;
        black_ = true;
        glDisable(GL_SCISSOR_TEST);
        ClearTo(Color32(0, 0, 0, 255), true, true);
    }

    void DrawCamera(const CameraPass& pass) override {
        black_ = false;
        glEnable(GL_SCISSOR_TEST);
        // Mirrored (see kMirrorNote): GL's column c holds the screen's
        // column c from the right.
        passScissor_ = PixelRect{width_ - (pass.scissor.x + pass.scissor.width), pass.scissor.y,
                                 std::max(0, pass.scissor.width), std::max(0, pass.scissor.height)};
        scissor_ = PixelRect{-1, -1, -1, -1};
        SetScissor(passScissor_);
        if (pass.clearColor || pass.clearDepth) ClearTo(pass.background, pass.clearColor, pass.clearDepth);
        if (pass.scissor.empty()) return;
        // As in the software backend: while the camera's depth is still the
        // far plane, a depth test cannot fail (drawn depths lie in 0..1), so
        // draws that test but do not write go without it.
        bool depthAtFar = pass.clearDepth;
        // The viewport may be fractional: GL's stays the whole frame and the
        // camera's rectangle is folded into the projection, with the mirror.
        const Rect& vp = pass.viewport;
        const float w = float(width_), h = float(height_);
        Matrix4x4 toFrame = Matrix4x4::identity;
        toFrame.m00 = -(vp.width / w);
        toFrame.m11 = vp.height / h;
        toFrame.m03 = -((2.0f * vp.x + vp.width) / w - 1.0f);
        toFrame.m13 = (2.0f * vp.y + vp.height) / h - 1.0f;
        Order(pass.draws);
        // Each draw's transform onto the frame, worked out once.
        onFrame_.resize(order_.size());
        for (size_t k = 0; k < order_.size(); ++k) onFrame_[k] = toFrame * order_[k]->localToClip;
        for (size_t i = 0; i < order_.size();) {
            const DrawCommand& d = *order_[i];
            const bool test = d.state.depthTest && !(depthAtFar && !d.state.depthWrite);
            if (d.state.depthWrite) depthAtFar = false;
            // The draws after it of the same look (and so of the same depth
            // test) go with it in one call.
            size_t end = i + 1;
            if (const Matrix4x4& m = onFrame_[i]; Joinable(d, m)) {
                size_t vertices = d.vertices.size();
                while (end < order_.size() && SameLook(order_[end]->state, d.state) &&
                       Joinable(*order_[end], onFrame_[end]) &&
                       vertices + order_[end]->vertices.size() <= kMaxJoinedVertices)
                    vertices += order_[end++]->vertices.size();
                if (end - i > 1)
                    DrawJoined(std::span<const DrawCommand* const>(order_.data() + i, end - i),
                               std::span<const Matrix4x4>(onFrame_.data() + i, end - i), test);
                else
                    Draw(d, m, test);
            } else {
                Draw(d, m, test);
            }
            i = end;
        }
        glBindVertexArray(0);
    }

    void EndFrame(bool toScreen) override {
        FlushOverlay();
        FenceFrame();
        Sweep();
        if (!toScreen) return;
        // See kPipelineNote.
        if (lastFrame_) glDeleteSync(lastFrame_);
        lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        presentDue_ = context_->presents();
    }

    void FinishLastFrame() override {
        if (!presentDue_ && !lastFrame_) return;
        context_->MakeCurrent();
        if (presentDue_) {
            presentDue_ = false;
            Present();
        }
        if (lastFrame_) {
            glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
            glDeleteSync(lastFrame_);
            lastFrame_ = nullptr;
        }
    }

    int height() const override { return height_; }

    void FillRect(const Rect& area, Color32 color) override {
        black_ = false;
        // The pixels whose centres lie inside, as the software overlay
        // picks them, then a quad on their outer edges (no centre on an edge).
        const int px0 = std::max(0, int(std::ceil(area.xMin() - 0.5f)));
        const int px1 = std::min(width_ - 1, int(std::ceil(area.xMax() - 0.5f)) - 1);
        const int py0 = std::max(0, int(std::ceil(area.yMin() - 0.5f)));
        const int py1 = std::min(height_ - 1, int(std::ceil(area.yMax() - 0.5f)) - 1);
        if (px0 > px1 || py0 > py1) return;
        const float x0 = float(px0), y0 = float(py0), x1 = float(px1 + 1), y1 = float(py1 + 1);
        OverlayBatch& b = Batch(GL_TRIANGLES);
        auto v = [&](float x, float y) {
            b.vertices.push_back(OverlayVertex{x, y, {color.r, color.g, color.b, color.a}});
        };
        v(x0, y0);
        v(x0, y1);
        v(x1, y1);
        v(x1, y1);
        v(x1, y0);
        v(x0, y0);
    }

    void DrawLine(Vector2 from, Vector2 to, Color32 color) override {
        black_ = false;
        if (!(std::fabs(from.x) < 1e6f && std::fabs(from.y) < 1e6f && std::fabs(to.x) < 1e6f && std::fabs(to.y) < 1e6f))
            return;
        OverlayBatch& b = Batch(GL_LINES);
        // Pixel centres, as the software line steps from pixel to pixel.
        auto centre = [](float f) { return std::floor(f) + 0.5f; };
        b.vertices.push_back(OverlayVertex{centre(from.x), centre(from.y), {color.r, color.g, color.b, color.a}});
        b.vertices.push_back(OverlayVertex{centre(to.x), centre(to.y), {color.r, color.g, color.b, color.a}});
    }

    const FrameBuffer& Frame() override {
        FrameBuffer& readback = cur_.readback;
        if (!cur_.dirty || width_ < 1 || height_ < 1) return readback;
        context_->MakeCurrent();
        if (readback.width() != width_ || readback.height() != height_) readback.Resize(width_, height_);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, cur_.fbo);
        // Bottom row first and mirrored: reversed whole, it is top row first
        // and the right way round.
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, readback.pixels().data());
        std::reverse(readback.pixels().begin(), readback.pixels().end());
        cur_.dirty = false;
        ++stats_.readbacks;
        return readback;
    }

    const BackendStats& stats() const override { return stats_; }

private:
    struct Program {
        GLuint id = 0;
        GLint localToClip = -1, textureST = -1, tint = -1, clipRange = -1, clipArgs = -1;
    };
    struct TextureEntry {
        GLuint id = 0;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool alpha = false;  // one byte a texel (GL_R8, read as white with that alpha)
        GLint filter = 0, wrap = 0;
        std::weak_ptr<const Object> owner;
        bool transient = false;  // not owned by the asset store: this frame only
    };
    struct MeshEntry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        uint32_t version = 0;
        GLsizei indexCount = 0;
        size_t vertexCount = 0;
        GLsizeiptr vboBytes = 0, iboBytes = 0;  // the buffers' sizes
        std::weak_ptr<const Object> owner;
        // What a dynamic entry's vertex buffer was last filled from.
        std::vector<Vector3> pose;
        const Vector2* uv = nullptr;
        const Color32* colors = nullptr;
        size_t uvCount = 0, colorCount = 0;
    };
    struct OverlayBatch {
        GLenum mode;
        std::vector<OverlayVertex> vertices;
    };
    // A frame to draw into, with its read-back copy.
    struct Target {
        int width = 0, height = 0;
        GLuint fbo = 0, colorRb = 0, depthRb = 0;
        FrameBuffer readback;
        bool dirty = false;  // drawn since its last read back
        uint64_t lastFrame = 0;
    };
    // The frames a kept target may go unused before it is freed.
    static constexpr uint64_t kSpareFrames = 120;
    // A store a stream wrote up to the end, kept for reuse once the
    // driver is done with the frame that wrote it last.
    struct Store {
        GLuint id = 0;
        GLsizeiptr capacity = 0;
        uint64_t frame = 0;
    };
    // A buffer written front to back, a draw's data after the last's; a
    // full one goes on in another store.
    struct Stream {
        GLuint id = 0;
        GLsizeiptr capacity = 0, used = 0;
        std::vector<Store> spare;
    };
    // The full stores a stream keeps at most.
    static constexpr size_t kSpareStores = 16;
    // Where a draw's geometry lies in the bound buffers.
    struct Geometry {
        GLsizei count = 0;         // indices
        GLintptr indexOffset = 0;  // bytes into the index buffer
        GLint baseVertex = 0;      // added to each index
    };

    static int ProgramIndex(int levels, bool clipColor, bool drop, bool textured) {
        return levels * 8 + (clipColor ? 4 : 0) + (drop ? 2 : 0) + (textured ? 1 : 0);
    }

    bool MakeProgram(int levels, bool clipColor, bool drop, bool textured, std::string* error) {
        std::string defines = "#define CLIP_LEVELS " + std::to_string(levels) + "\n#define CLIP_COLOR " +
                              (clipColor ? "1" : "0") + "\n#define DROP_CLEAR " + (drop ? "1" : "0") +
                              "\n#define TEXTURED " + (textured ? "1" : "0") + "\n";
        Program p;
        p.id = Link(defines, kVertexSource, kFragmentSource, error);
        if (p.id == 0) return false;
        p.localToClip = glGetUniformLocation(p.id, "u_localToClip");
        p.textureST = glGetUniformLocation(p.id, "u_textureST");
        p.tint = glGetUniformLocation(p.id, "u_tint");
        p.clipRange = glGetUniformLocation(p.id, "u_clipRange");
        p.clipArgs = glGetUniformLocation(p.id, "u_clipArgs");
        if (textured) {
            glUseProgram(p.id);
            glUniform1i(glGetUniformLocation(p.id, "u_texture"), 0);
            glUseProgram(0);
        }
        programs_[size_t(ProgramIndex(levels, clipColor, drop, textured))] = p;
        return true;
    }

    void DeleteTarget(Target& t) {
        glDeleteRenderbuffers(1, &t.colorRb);
        glDeleteRenderbuffers(1, &t.depthRb);
        glDeleteFramebuffers(1, &t.fbo);
        t = Target{};
    }

    // The frame becomes one of the size asked for: kept from an earlier
    // frame of that size (a render texture's frame and the screen's take
    // turns every frame: neither is taken anew each time) or made. Either
    // starts transparent black at the far plane, as the software frame
    // does at a new size. Kept frames unused for a while are freed.
    void SwitchTo(int width, int height) {
        if (cur_.fbo != 0) {
            cur_.lastFrame = stats_.frames;
            spares_.push_back(std::move(cur_));
            cur_ = Target{};
        }
        auto same = std::find_if(spares_.begin(), spares_.end(),
                                 [&](const Target& t) { return t.width == width && t.height == height; });
        if (same != spares_.end()) {
            cur_ = std::move(*same);
            spares_.erase(same);
        } else {
            cur_.width = width;
            cur_.height = height;
            glGenFramebuffers(1, &cur_.fbo);
            glGenRenderbuffers(1, &cur_.colorRb);
            glGenRenderbuffers(1, &cur_.depthRb);
            glBindRenderbuffer(GL_RENDERBUFFER, cur_.colorRb);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, cur_.depthRb);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
            glBindFramebuffer(GL_FRAMEBUFFER, cur_.fbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, cur_.colorRb);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, cur_.depthRb);
        }
        for (auto it = spares_.begin(); it != spares_.end();) {
            if (stats_.frames - it->lastFrame > kSpareFrames) {
                DeleteTarget(*it);
                it = spares_.erase(it);
            } else {
                ++it;
            }
        }
        width_ = width;
        height_ = height;
        glBindFramebuffer(GL_FRAMEBUFFER, cur_.fbo);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width_, height_);
        ClearTo(Color32(0, 0, 0, 0), true, true);
        black_ = false;
    }

    void ClearTo(Color32 c, bool color, bool depth) {
        GLbitfield bits = 0;
        if (color) {
            // Byte values over 255 convert back to the same bytes.
            glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (depth) {
            glClearDepth(1.0);
            glDepthMask(GL_TRUE);
            depthMask_ = 1;
            bits |= GL_DEPTH_BUFFER_BIT;
        }
        if (bits) glClear(bits);
    }

    void SetBlend(BlendMode b) {
        if (int(b) == blend_) return;
        blend_ = int(b);
        if (b == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            return;
        }
        glEnable(GL_BLEND);
        if (b == BlendMode::Premultiplied)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else if (b == BlendMode::Additive)
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // all four channels, as the software blend
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);  // all four channels, as the software blend
    }

    void SetCull(CullMode c) {
        if (int(c) == cull_) return;
        cull_ = int(c);
        if (c == CullMode::Off) {
            glDisable(GL_CULL_FACE);
            return;
        }
        glEnable(GL_CULL_FACE);
        glCullFace(c == CullMode::Back ? GL_BACK : GL_FRONT);
    }

    void SetDepth(bool test, bool write) {
        // GL writes depth only with its test on: "always" stands for no test.
        const int mode = (test || write) ? (test ? 1 : 2) : 0;
        if (mode != depthMode_) {
            depthMode_ = mode;
            if (mode == 0) {
                glDisable(GL_DEPTH_TEST);
            } else {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(mode == 1 ? GL_LEQUAL : GL_ALWAYS);
            }
        }
        if (int(write) != depthMask_) {
            depthMask_ = int(write);
            glDepthMask(write ? GL_TRUE : GL_FALSE);
        }
    }

    GLuint TextureFor(const Texture2D* t) {
        const uint8_t* alpha = t ? t->appliedAlpha() : nullptr;
        if (t == nullptr || (!t->hasAppliedPixels() && alpha == nullptr)) {
            glBindTexture(GL_TEXTURE_2D, white_);
            return white_;
        }
        TextureEntry& e = textures_[t->GetInstanceID()];
        bool upload = false, resize = false;
        if (e.id == 0) {
            glGenTextures(1, &e.id);
            e.owner = t->weak_from_this();
            e.transient = e.owner.expired();
            upload = resize = true;
        } else if (e.version != t->version() || e.width != t->width() || e.height != t->height() ||
                   e.alpha != (alpha != nullptr)) {
            upload = true;
            resize = e.width != t->width() || e.height != t->height() || e.alpha != (alpha != nullptr);
        }
        glBindTexture(GL_TEXTURE_2D, e.id);
        if (upload) {
            e.version = t->version();
            e.width = t->width();
            e.height = t->height();
            e.alpha = alpha != nullptr;
            if (alpha != nullptr) {
                // Rows of one byte a texel are not four-byte aligned.
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                if (resize)
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, e.width, e.height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
                else
                    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, e.width, e.height, GL_RED, GL_UNSIGNED_BYTE, alpha);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            } else if (resize) {
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, e.width, e.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             t->appliedPixels());
            } else {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, e.width, e.height, GL_RGBA, GL_UNSIGNED_BYTE,
                                t->appliedPixels());
            }
            // The driver holds the pixels now; a texture that can decode
            // them again keeps no copy of its own.
            if (alpha == nullptr) t->DropRestorablePixels();
            if (resize) {
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
                // The one channel samples as (1, 1, 1, alpha), as the
                // software renderer reads it.
                const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
                const GLint same[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
                glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, e.alpha ? swizzle : same);
            }
            ++stats_.textureUploads;
        }
        const GLint filter = t->filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        if (filter != e.filter) {
            e.filter = filter;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        const GLint wrap = t->wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        if (wrap != e.wrap) {
            e.wrap = wrap;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        }
        return e.id;
    }

    // The bound buffer `target` holds `data` afterwards: written in place
    // when it fits, else the buffer is taken anew with room to grow by a
    // quarter.
    static void Refill(GLenum target, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) {
        if (bytes <= capacity && bytes > 0) {
            glBufferSubData(target, 0, bytes, data);
            return;
        }
        if (bytes <= capacity) return;
        capacity = bytes + bytes / 4;
        glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
        glBufferSubData(target, 0, bytes, data);
    }

    // The draw's vertices in GL's layout, into vertexScratch_.
    void Interleave(const DrawCommand& d) {
        const size_t n = d.vertices.size();
        const bool hasUV = d.uv.size() == n, hasColor = d.colors.size() == n;
        vertexScratch_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            GlVertex& v = vertexScratch_[i];
            const Vector3& p = d.vertices[i];
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
            const Vector2 uv = hasUV ? d.uv[i] : Vector2(0, 0);
            v.u = uv.x;
            v.v = uv.y;
            const Color32 c = hasColor ? d.colors[i] : Color32(255, 255, 255, 255);
            v.rgba[0] = c.r;
            v.rgba[1] = c.g;
            v.rgba[2] = c.b;
            v.rgba[3] = c.a;
        }
    }

    // The triangles that name existing vertices, into indexScratch_.
    void ValidIndices(const DrawCommand& d) {
        const size_t n = d.vertices.size();
        indexScratch_.clear();
        indexScratch_.reserve(d.indices.size());
        for (size_t t = 0; t + 2 < d.indices.size(); t += 3) {
            const uint16_t a = d.indices[t], b = d.indices[t + 1], c = d.indices[t + 2];
            if (a >= n || b >= n || c >= n) continue;
            indexScratch_.push_back(a);
            indexScratch_.push_back(b);
            indexScratch_.push_back(c);
        }
    }

    // A kept entry's buffers (bound) hold the draw's vertices, and its
    // triangles too when `indices`.
    void FillKept(const DrawCommand& d, MeshEntry& e, bool indices) {
        Interleave(d);
        Refill(GL_ARRAY_BUFFER, e.vboBytes, vertexScratch_.data(), GLsizeiptr(d.vertices.size() * sizeof(GlVertex)));
        if (indices) {
            ValidIndices(d);
            Refill(GL_ELEMENT_ARRAY_BUFFER, e.iboBytes, indexScratch_.data(),
                   GLsizeiptr(indexScratch_.size() * sizeof(uint16_t)));
            e.indexCount = GLsizei(indexScratch_.size());
        }
        e.vertexCount = d.vertices.size();
    }

    // The smallest store a stream takes.
    static constexpr GLsizeiptr kStreamBytes = GLsizeiptr(4) << 20;

    // The frames whose fence has passed, up to doneFrame_.
    void PollFences() {
        while (!fences_.empty()) {
            const GLenum r = glClientWaitSync(fences_.front().second, 0, 0);
            if (r != GL_ALREADY_SIGNALED && r != GL_CONDITION_SATISFIED) break;
            doneFrame_ = fences_.front().first;
            glDeleteSync(fences_.front().second);
            fences_.pop_front();
        }
    }

    // A fence after the commands so far when a store was set aside since
    // the last one: the stores of this frame are free once it passes.
    void FenceFrame() {
        if (!setAside_) return;
        setAside_ = false;
        if (GLsync f = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences_.emplace_back(fenceFrame_, f);
        ++fenceFrame_;
    }

    // The stream, full, goes on in a store of at least `bytes` bound to
    // `target` (and, for vertices, to the bound vertex array through
    // `layout`): a kept one the driver is done with, else a new one. The
    // draws queued on the old store keep it.
    void NextStore(Stream& s, GLenum target, GLsizeiptr bytes, void (*layout)()) {
        if (s.capacity > 0) {
            s.spare.push_back(Store{s.id, s.capacity, fenceFrame_});
            setAside_ = true;
            PollFences();
            s.id = 0;
            for (size_t i = 0; i < s.spare.size(); ++i)
                if (s.spare[i].frame <= doneFrame_ && s.spare[i].capacity >= bytes) {
                    s.id = s.spare[i].id;
                    s.capacity = s.spare[i].capacity;
                    s.spare.erase(s.spare.begin() + std::ptrdiff_t(i));
                    break;
                }
            if (s.id == 0 && s.spare.size() > kSpareStores) {
                glDeleteBuffers(1, &s.spare.front().id);  // the driver keeps it while draws read it
                s.spare.erase(s.spare.begin());
            }
        }
        if (s.id == 0 || s.capacity < bytes) {
            if (s.id == 0) glGenBuffers(1, &s.id);
            s.capacity = bytes;
            glBindBuffer(target, s.id);
            glBufferData(target, s.capacity, nullptr, GL_STREAM_DRAW);
        }
        glBindBuffer(target, s.id);
        if (layout) layout();
    }

    // `bytes` of `data` into the stream bound to `target`, after what it
    // holds (at a multiple of `align`); returns their offset.
    GLintptr Put(Stream& s, GLenum target, const void* data, GLsizeiptr bytes, GLsizeiptr align, void (*layout)()) {
        GLintptr at = (s.used + align - 1) / align * align;
        if (at + bytes > s.capacity || s.capacity == 0) {
            NextStore(s, target, std::max(std::max(s.capacity, kStreamBytes), bytes * 2), layout);
            at = 0;
        }
        s.used = at + bytes;
        if (bytes == 0) return at;
        // Nothing queued reads this range: no need to wait for the driver.
        if (void* p = glMapBufferRange(target, at, bytes,
                                       GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT)) {
            std::memcpy(p, data, size_t(bytes));
            if (glUnmapBuffer(target) == GL_TRUE) return at;
        }
        // A mapping refused or lost: written through the copying call.
        glBufferSubData(target, at, bytes, data);
        return at;
    }

    // The scratch vertices and indices streamed (the stream vertex array
    // bound).
    Geometry StreamScratch() {
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices_.id);
        Geometry g;
        const GLintptr v =
            Put(streamVertices_, GL_ARRAY_BUFFER, vertexScratch_.data(),
                GLsizeiptr(vertexScratch_.size() * sizeof(GlVertex)), sizeof(GlVertex), SetUpVertexArray);
        g.baseVertex = GLint(v / GLintptr(sizeof(GlVertex)));
        g.indexOffset = Put(streamIndices_, GL_ELEMENT_ARRAY_BUFFER, indexScratch_.data(),
                            GLsizeiptr(indexScratch_.size() * sizeof(uint16_t)), 4, nullptr);
        g.count = GLsizei(indexScratch_.size());
        return g;
    }

    // Vertices and the triangles that name existing ones, streamed.
    Geometry Fill(const DrawCommand& d) {
        Interleave(d);
        ValidIndices(d);
        return StreamScratch();
    }

    // The kept entry of `owner` in `entries`, its vertex array bound and,
    // when `fresh` comes back true, just made (buffers bound, layout set).
    MeshEntry* Kept(std::unordered_map<int, MeshEntry>& entries, const Object& owner, bool& fresh) {
        std::weak_ptr<const Object> weak = owner.weak_from_this();
        if (weak.expired()) return nullptr;
        MeshEntry& e = entries[owner.GetInstanceID()];
        fresh = e.vao == 0;
        if (fresh) {
            glGenVertexArrays(1, &e.vao);
            glGenBuffers(1, &e.vbo);
            glGenBuffers(1, &e.ibo);
            e.owner = std::move(weak);
        }
        glBindVertexArray(e.vao);
        if (fresh) {
            glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
            SetUpVertexArray();
        }
        return &e;
    }

    // Binds the geometry's vertex array; returns where its triangles lie.
    Geometry Bind(const DrawCommand& d) {
        bool fresh = false;
        if (d.mesh != nullptr) {
            if (MeshEntry* e = Kept(meshes_, *d.mesh, fresh)) {
                if (fresh || e->version != d.mesh->version()) {
                    glBindBuffer(GL_ARRAY_BUFFER, e->vbo);  // the vertex array keeps the index buffer
                    FillKept(d, *e, true);
                    e->version = d.mesh->version();
                    ++stats_.meshUploads;
                }
                return Geometry{e->indexCount, 0, 0};
            }
        } else if (d.dynamicOwner != nullptr) {
            if (MeshEntry* e = Kept(dynamics_, *d.dynamicOwner, fresh)) {
                const bool indices = fresh || e->version != d.dynamicVersion || e->vertexCount != d.vertices.size();
                // A pose that has not moved since is in the buffer already.
                const bool same = !indices && d.uv.data() == e->uv && d.uv.size() == e->uvCount &&
                                  d.colors.data() == e->colors && d.colors.size() == e->colorCount &&
                                  e->pose.size() == d.vertices.size() &&
                                  std::memcmp(e->pose.data(), d.vertices.data(), d.vertices.size_bytes()) == 0;
                if (!same) {
                    glBindBuffer(GL_ARRAY_BUFFER, e->vbo);
                    FillKept(d, *e, indices);
                    e->version = d.dynamicVersion;
                    e->pose.assign(d.vertices.begin(), d.vertices.end());
                    e->uv = d.uv.data();
                    e->uvCount = d.uv.size();
                    e->colors = d.colors.data();
                    e->colorCount = d.colors.size();
                }
                return Geometry{e->indexCount, 0, 0};
            }
        }
        glBindVertexArray(streamVao_);
        return Fill(d);
    }

    void SetScissor(const PixelRect& r) {
        if (r == scissor_) return;
        scissor_ = r;
        glScissor(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
    }

    // The pixels (GL's, mirrored) whose centres can have a clip factor
    // above 0, cut to `box`; false when that cannot be told cheaply (a
    // transform that tilts or divides, a window without a size, sharpness
    // that is not positive).
    bool ClipWindowBox(const RasterState& st, int levels, const Matrix4x4& m, PixelRect& box) const {
        if (m.m02 != 0 || m.m12 != 0 || m.m32 != 0 || m.m30 != 0 || m.m31 != 0 || !(m.m33 > 0)) return false;
        for (int i = 0; i < levels; ++i) {
            const Vector4& r = st.clip[i].range;
            const Vector4& a = st.clip[i].args;
            const float det = a.w * a.w + a.z * a.z;
            if (!(a.x > 0 && a.y > 0 && det > 0 && std::isfinite(det) && std::isfinite(r.x) && std::isfinite(r.y) &&
                  std::isfinite(r.z) && std::isfinite(r.w) && r.z != 0 && r.w != 0))
                return false;
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (float ux : {-1.0f, 1.0f})
                for (float uy : {-1.0f, 1.0f}) {
                    // The window's corner back in the geometry's space, then
                    // on the frame.
                    const float qx = (ux - r.x) / r.z, qy = (uy - r.y) / r.w;
                    const float px = (a.w * qx + a.z * qy) / det, py = (a.w * qy - a.z * qx) / det;
                    const float x = ((m.m00 * px + m.m01 * py + m.m03) / m.m33 + 1.0f) * 0.5f * float(width_);
                    const float y = ((m.m10 * px + m.m11 * py + m.m13) / m.m33 + 1.0f) * 0.5f * float(height_);
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            if (!(std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1))) return false;
            // A pixel of margin on each side for rounding.
            const float lo = -1.0f, hi = float(std::max(width_, height_)) + 1.0f;
            const int px0 = int(std::floor(std::clamp(x0, lo, hi))) - 1,
                      px1 = int(std::ceil(std::clamp(x1, lo, hi))) + 1;
            const int py0 = int(std::floor(std::clamp(y0, lo, hi))) - 1,
                      py1 = int(std::ceil(std::clamp(y1, lo, hi))) + 1;
            box = box.Intersect(PixelRect{px0, py0, px1 - px0, py1 - py0});
        }
        return true;
    }

    // A joined call's vertices are named by 16-bit indices.
    static constexpr size_t kMaxJoinedVertices = 65536;

    // Whether a draw can share a call with others: no soft clip, and a
    // transform onto the frame that keeps w at 1 (an orthographic camera),
    // so that its vertices can be moved onto the frame here and drawn
    // without a matrix, interpolated just as before.
    static bool Joinable(const DrawCommand& d, const Matrix4x4& m) {
        return d.state.clipCount == 0 && m.m30 == 0 && m.m31 == 0 && m.m32 == 0 && m.m33 == 1 && !d.vertices.empty() &&
               !d.indices.empty() && d.vertices.size() <= kMaxJoinedVertices;
    }

    // The same texture, tint, blending, culling and depth, exactly.
    static bool SameLook(const RasterState& a, const RasterState& b) {
        return a.texture == b.texture && a.textureST.x == b.textureST.x && a.textureST.y == b.textureST.y &&
               a.textureST.z == b.textureST.z && a.textureST.w == b.textureST.w && a.tint.r == b.tint.r &&
               a.tint.g == b.tint.g && a.tint.b == b.tint.b && a.tint.a == b.tint.a && a.blend == b.blend &&
               a.cull == b.cull && a.depthTest == b.depthTest && a.depthWrite == b.depthWrite &&
               a.clipCount == b.clipCount;
    }

    // The pass's draws in the order they go out, into order_: as they
    // came, except that each nearest-first run is regrouped by look (the
    // groups in the order of their first draw, each nearest first), so
    // that draws of one look can share a call.
    void Order(const std::vector<DrawCommand>& draws) {
        order_.resize(draws.size());
        for (size_t i = 0; i < draws.size();) {
            size_t end = i + 1;
            if (draws[i].depthRun != 0)
                while (end < draws.size() && draws[end].depthRun == draws[i].depthRun) ++end;
            // Each draw's group: a look not seen before in the run opens the
            // next one (a look never equal to itself, as with a NaN tint,
            // always does). Then the groups one after the other, each in the
            // order its draws came.
            groupFirst_.clear();
            groupStart_.clear();
            groupOf_.resize(end - i);
            size_t last = 0;
            for (size_t k = i; k < end; ++k) {
                const RasterState& st = draws[k].state;
                size_t g = groupFirst_.size();
                if (g > 0 && SameLook(draws[groupFirst_[last]].state, st)) {
                    g = last;
                } else {
                    for (size_t h = 0; h < groupFirst_.size(); ++h)
                        if (SameLook(draws[groupFirst_[h]].state, st)) {
                            g = h;
                            break;
                        }
                }
                if (g == groupFirst_.size()) {
                    groupFirst_.push_back(k);
                    groupStart_.push_back(0);
                }
                groupOf_[k - i] = g;
                ++groupStart_[g];
                last = g;
            }
            size_t at = i;  // the counts become where each group starts
            for (size_t& n : groupStart_) at += std::exchange(n, at);
            for (size_t k = i; k < end; ++k) order_[groupStart_[groupOf_[k - i]]++] = &draws[k];
            i = end;
        }
    }

    // Draws of one look, joinable, in one call through the stream buffers:
    // their vertices moved onto the frame, their triangles that name
    // existing vertices after each other (onFrame: each draw's transform
    // onto the frame).
    void DrawJoined(std::span<const DrawCommand* const> run, std::span<const Matrix4x4> onFrame, bool depthTest) {
        const RasterState& st = run.front()->state;
        vertexScratch_.clear();
        indexScratch_.clear();
        size_t indices = 0;
        for (const DrawCommand* d : run) indices += d->indices.size();
        indexScratch_.reserve(indices);
        for (size_t r = 0; r < run.size(); ++r) {
            const DrawCommand* d = run[r];
            const Matrix4x4& m = onFrame[r];
            const size_t n = d->vertices.size(), base = vertexScratch_.size();
            const bool hasUV = d->uv.size() == n, hasColor = d->colors.size() == n;
            vertexScratch_.resize(base + n);
            for (size_t i = 0; i < n; ++i) {
                GlVertex& v = vertexScratch_[base + i];
                const Vector3& p = d->vertices[i];
                v.x = m.m00 * p.x + m.m01 * p.y + m.m02 * p.z + m.m03;
                v.y = m.m10 * p.x + m.m11 * p.y + m.m12 * p.z + m.m13;
                v.z = m.m20 * p.x + m.m21 * p.y + m.m22 * p.z + m.m23;
                const Vector2 uv = hasUV ? d->uv[i] : Vector2(0, 0);
                v.u = uv.x;
                v.v = uv.y;
                const Color32 c = hasColor ? d->colors[i] : Color32(255, 255, 255, 255);
                v.rgba[0] = c.r;
                v.rgba[1] = c.g;
                v.rgba[2] = c.b;
                v.rgba[3] = c.a;
            }
            for (size_t t = 0; t + 2 < d->indices.size(); t += 3) {
                const uint16_t a = d->indices[t], b = d->indices[t + 1], c = d->indices[t + 2];
                if (a >= n || b >= n || c >= n) continue;
                indexScratch_.push_back(uint16_t(base + a));
                indexScratch_.push_back(uint16_t(base + b));
                indexScratch_.push_back(uint16_t(base + c));
            }
        }
        stats_.draws += run.size();
        if (indexScratch_.empty()) return;
        SetScissor(passScissor_);
        Prepare(st, 0, false, st.blend == BlendMode::Alpha && st.depthWrite, depthTest, Matrix4x4::identity);
        glBindVertexArray(streamVao_);
        DrawElements(StreamScratch());
        ++stats_.drawCalls;
    }

    // The program of the clip levels and flags in use, with the state's
    // blending, culling, depth, texture and uniforms set.
    const Program& Prepare(const RasterState& st, int levels, bool clipColor, bool drop, bool depthTest,
                           const Matrix4x4& localToClip) {
        const bool textured = TextureFor(st.texture) != white_;  // leaves it bound (unit 0 is the only one used)
        const Program& p = programs_[size_t(ProgramIndex(levels, clipColor, drop, textured))];
        if (p.id != currentProgram_) {
            glUseProgram(p.id);
            currentProgram_ = p.id;
        }
        SetBlend(st.blend);
        SetCull(st.cull);
        SetDepth(depthTest, st.depthWrite);
        glUniformMatrix4fv(p.localToClip, 1, GL_FALSE, &localToClip.m00);
        if (textured) glUniform4f(p.textureST, st.textureST.x, st.textureST.y, st.textureST.z, st.textureST.w);
        glUniform4f(p.tint, st.tint.r, st.tint.g, st.tint.b, st.tint.a);
        return p;
    }

    void Draw(const DrawCommand& d, const Matrix4x4& localToClip, bool depthTest) {
        const RasterState& st = d.state;
        const int levels = std::clamp(st.clipCount, 0, 4);
        if (st.clipCount != levels || d.vertices.empty() || d.indices.empty()) return;
        const bool clipColor = levels > 0 && st.blend == BlendMode::Premultiplied;
        const bool drop = st.blend == BlendMode::Alpha && st.depthWrite;
        // Where the factor is 0 the pixel keeps its colour (alpha 0, and the
        // colour too when premultiplied) and its depth.
        PixelRect box = passScissor_;
        if (levels > 0 && st.blend != BlendMode::Opaque && (!st.depthWrite || drop) &&
            ClipWindowBox(st, levels, localToClip, box) && box.empty())
            return;
        SetScissor(box);
        const Program& p = Prepare(st, levels, clipColor, drop, depthTest, localToClip);
        if (levels > 0) {
            float range[16], args[16];
            for (int i = 0; i < levels; ++i) {
                std::memcpy(range + 4 * i, &st.clip[i].range, sizeof(float) * 4);
                std::memcpy(args + 4 * i, &st.clip[i].args, sizeof(float) * 4);
            }
            glUniform4fv(p.clipRange, levels, range);
            glUniform4fv(p.clipArgs, levels, args);
        }
        DrawElements(Bind(d));
        ++stats_.draws;
        ++stats_.drawCalls;
    }

    static void DrawElements(const Geometry& g) {
        if (g.count <= 0) return;
        glDrawElementsBaseVertex(GL_TRIANGLES, g.count, GL_UNSIGNED_SHORT, reinterpret_cast<void*>(g.indexOffset),
                                 g.baseVertex);
    }

    OverlayBatch& Batch(GLenum mode) {
        if (overlayBatches_.empty() || overlayBatches_.back().mode != mode)
            overlayBatches_.push_back(OverlayBatch{mode, {}});
        return overlayBatches_.back();
    }

    void FlushOverlay() {
        if (overlayBatches_.empty()) return;
        glDisable(GL_SCISSOR_TEST);
        SetBlend(BlendMode::Alpha);
        SetCull(CullMode::Off);
        SetDepth(false, false);
        glUseProgram(overlay_.id);
        currentProgram_ = overlay_.id;
        glUniform2f(overlayPixelToNdc_, 2.0f / float(std::max(1, width_)), 2.0f / float(std::max(1, height_)));
        glBindVertexArray(overlayVao_);
        glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_.id);
        for (const OverlayBatch& b : overlayBatches_) {
            const GLintptr at =
                Put(overlayVertices_, GL_ARRAY_BUFFER, b.vertices.data(),
                    GLsizeiptr(b.vertices.size() * sizeof(OverlayVertex)), sizeof(OverlayVertex), SetUpOverlayArray);
            glDrawArrays(b.mode, GLint(at / GLintptr(sizeof(OverlayVertex))), GLsizei(b.vertices.size()));
        }
        glBindVertexArray(0);
        overlayBatches_.clear();
    }

    void DeleteMesh(MeshEntry& m) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }

    // Frees what belongs to objects that are gone.
    void Sweep() {
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.transient || it->second.owner.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto* entries : {&meshes_, &dynamics_})
            for (auto it = entries->begin(); it != entries->end();) {
                if (it->second.owner.expired()) {
                    DeleteMesh(it->second);
                    it = entries->erase(it);
                } else {
                    ++it;
                }
            }
    }

    void Present() {
        int w = 0, h = 0;
        context_->DrawableSize(w, h);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, cur_.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (w > 0 && h > 0) {
            if (w != width_ || h != height_) {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            // Mirrored back; the frame's top-left at the window's.
            const int cw = std::min(w, width_), ch = std::min(h, height_);
            glBlitFramebuffer(width_, height_ - ch, width_ - cw, height_, 0, h - ch, cw, h, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        context_->SwapBuffers();
        glBindFramebuffer(GL_FRAMEBUFFER, cur_.fbo);
    }

    std::unique_ptr<GlContext> context_;
    int width_ = 0, height_ = 0;
    Target cur_;                  // the frame drawn into
    std::vector<Target> spares_;  // frames of other sizes kept
    GLuint white_ = 0;
    GLuint streamVao_ = 0, overlayVao_ = 0;
    Stream streamVertices_, streamIndices_, overlayVertices_;
    std::deque<std::pair<uint64_t, GLsync>> fences_;  // after the frames that set stores aside
    uint64_t fenceFrame_ = 1, doneFrame_ = 0;         // the frame the next fence follows; the last passed
    bool setAside_ = false;                           // a store set aside since the last fence
    GLsync lastFrame_ = nullptr;                      // after the last screen frame's commands, until waited for
    bool presentDue_ = false;                         // the last screen frame is yet to be shown in the window
    Program programs_[40];
    Program overlay_;
    GLint overlayPixelToNdc_ = -1;
    GLuint currentProgram_ = 0;
    PixelRect passScissor_, scissor_;
    int blend_ = -1, cull_ = -1, depthMode_ = -1, depthMask_ = -1;
    bool black_ = false;
    std::unordered_map<int, TextureEntry> textures_;
    std::unordered_map<int, MeshEntry> meshes_;
    std::unordered_map<int, MeshEntry> dynamics_;  // by the object that makes the vertices
    std::vector<GlVertex> vertexScratch_;
    std::vector<uint16_t> indexScratch_;
    std::vector<Matrix4x4> onFrame_;                         // order_'s transforms onto the frame
    std::vector<const DrawCommand*> order_;                  // the pass's draws as they go out
    std::vector<size_t> groupFirst_, groupStart_, groupOf_;  // Order's groups of one run
    std::vector<OverlayBatch> overlayBatches_;
    BackendStats stats_;
};

}  // namespace

std::string GlRendererName(GlContext& context) {
    if (!context.MakeCurrent()) return {};
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

std::unique_ptr<RenderBackend> MakeGLBackend(std::unique_ptr<GlContext> context, std::string* error) {
    if (!context) {
        if (error) *error = "no OpenGL context";
        return nullptr;
    }
    auto backend = std::make_unique<GLBackend>(std::move(context));
    if (!backend->Init(error)) return nullptr;
    // The driver keeps every texture drawn: a decoded picture waits for its
    // first draw holding only its file.
    Texture2D::SetKeepDecodedPixels(false);
    return backend;
}

}  // namespace engine
