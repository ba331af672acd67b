/*
 * Loads glTF binaries into reusable model data, builds game objects from it and plays its clips on
 * the resulting transforms. FromGlb parses the bytes and lets GlbReader fill nodes, primitives,
 * skins and clips; Instantiate turns these into a hierarchy with renderers, particle systems,
 * cameras and animation components. Animation advances its states, blends the sampled channels by
 * weight onto transforms found by path, and fires events afterwards. SkinnedMeshRenderer reads the
 * bones moved this way and deforms the vertices when geometry is asked for. The x axis is mirrored
 * once, while reading, so later code works in engine space.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>

#include "engine/audio/Audio.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace engine {

// --- clips -------------------------------------------------------------------

Vector4 AnimationChannel::Sample(float time) const {
    // An empty channel, or one with fewer values than times, yields a default Vector4 instead of
    // reading past the values. Times before the first or after the last key hold that key's value,
    // which leaves the search below a place between two keys.
    if (times.empty() || values.size() < times.size()) return {};
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values[times.size() - 1];
    // upper_bound needs ascending times and gives the first key later than time. With keys 0, 1,
    // 1, 2 and time 1, hi is 3 and lo is 2, so of two keys at the same time the later one counts.
    size_t hi = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    size_t lo = hi - 1;
    if (interpolation == AnimationInterpolation::Step) return values[lo];
    float span = times[hi] - times[lo];
    float t = span > 0 ? (time - times[lo]) / span : 0;
    const Vector4& a = values[lo];
    const Vector4& b = values[hi];
    // Rotations follow the arc between the two keys; mixing the four components as below would
    // shorten the quaternion and turn at an uneven rate.
    if (property == AnimationPath::Rotation) {
        Quaternion q = Quaternion::SlerpUnclamped(Quaternion(a.x, a.y, a.z, a.w), Quaternion(b.x, b.y, b.z, b.w), t);
        return Vector4(q.x, q.y, q.z, q.w);
    }
    return a + (b - a) * t;
}

void AnimationClip::AddChannel(AnimationChannel channel) {
    // The clip lasts as long as its longest channel. back() is the channel's latest time because
    // times ascend; an event beyond it does not lengthen the clip.
    if (!channel.times.empty()) length_ = std::max(length_, channel.times.back());
    channels_.push_back(std::move(channel));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Keeps events_ sorted by time and puts a new event behind those with the same time, so equal
    // times fire in the order they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// Calls the events with from < t <= to, so two steps that meet at a time fire the event there
// once. That rule would miss an event at 0, hence the extra case for a step that starts exactly at
// 0. Steps that stand still or run backwards fire nothing.
void AnimationClip::FireEvents(GameObject* receiver, float from, float to, bool loop) const {
    if (events_.empty() || receiver == nullptr || !(to > from)) return;
    // What the step passes, gathered first: a handler may change the clip's
    // player or destroy the receiver.
    std::vector<const AnimationEvent*> due;
    // offset moves the clip's own times into a later loop. With a length of 2 and k = 3, an event
    // at 0.5 is compared as 6.5, which fits the unwrapped time that Animation keeps.
    auto collect = [&](float offset) {
        for (const AnimationEvent& e : events_) {
            float t = e.time + offset;
            if ((t > from || (from == 0 && t == 0 && offset == 0)) && t <= to) due.push_back(&e);
        }
    };
    if (loop && length_ > 0) {
        // The events repeat every loop; a huge step passes a bounded number
        // of loops (it would otherwise call the same events without end).
        constexpr int kMaxLoops = 16;
        // Starts one loop before the one that holds from; collect rejects what lies too early. The
        // cap then cuts long steps: with a length of 1 and a step from 0 to 100, last is 100 and k
        // runs from 84 to 100.
        float first = std::floor(from / length_) - 1;
        float last = std::floor(to / length_);
        first = std::max(first, last - kMaxLoops);
        for (float k = first; k <= last; k += 1) collect(k * length_);
    } else {
        // Cut to the clip's length, so events after the end do not fire, and a step that begins
        // past the end finds none. PingPong comes through here too, because Advance asks for loop
        // with WrapMode::Loop alone.
        to = std::min(to, length_);
        collect(0);
    }
    // due points into events_, so the events themselves are copied before the first handler runs;
    // a handler that adds an event to this clip could move that storage. The target is then tested
    // before each call, which ends the list once the receiver is gone.
    std::vector<AnimationEvent> calls;
    calls.reserve(due.size());
    for (const AnimationEvent* e : due) calls.push_back(*e);
    Handle<GameObject> target(receiver);
    for (const AnimationEvent& e : calls) {
        if (!target) return;
        if (e.parameter.IsNull())
            target->SendMessage(e.functionName, SendMessageOptions::DontRequireReceiver);
        else
            target->SendMessage(e.functionName, e.parameter, SendMessageOptions::DontRequireReceiver);
    }
}

namespace {

// An empty path means the root itself. Other paths are looked up from the root, and the code that
// uses the result tests it for null.
Transform* Target(Transform* root, const std::string& path) { return path.empty() ? root : root->Find(path); }

void Apply(Transform* t, AnimationPath p, const Vector4& v) {
    switch (p) {
        case AnimationPath::Translation:
            t->SetLocalPosition(Vector3(v.x, v.y, v.z));
            break;
        case AnimationPath::Rotation:
            // Keys are stored as the file gives them, and nothing before this point brings them to
            // unit length.
            t->SetLocalRotation(Quaternion(v.x, v.y, v.z, v.w).normalized());
            break;
        case AnimationPath::Scale:
            t->SetLocalScale(Vector3(v.x, v.y, v.z));
            break;
    }
}

}  // namespace

// Looks the targets up again on each call. A caller that samples the same object repeatedly can
// keep the list from Targets and use the span overload instead.
void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    std::vector<Transform*> targets;
    Targets(root, targets);
    SampleAnimation(std::span<Transform* const>(targets), time);
}

void AnimationClip::SampleAnimation(std::span<Transform* const> targets, float time) const {
    // Targets and channels are paired by index, so the list has to come from this clip's Targets.
    // Taking the smaller size covers a list made before a channel was added.
    const size_t n = std::min(targets.size(), channels_.size());
    for (size_t i = 0; i < n; ++i)
        if (Transform* t = targets[i]) Apply(t, channels_[i].property, channels_[i].Sample(time));
}

void AnimationClip::Targets(GameObject* root, std::vector<Transform*>& out) const {
    out.clear();
    if (root == nullptr) return;
    // A path without a transform still adds its null entry, so index i keeps belonging to channel
    // i.
    for (const AnimationChannel& c : channels_) out.push_back(Target(root->transform(), c.path));
}

// Maps a time that runs on without limit into the clip. For a length of 2 and a time of 2.5, Loop
// gives 0.5, PingPong 1.5 and the other modes 2. A clip without length has no cycle to wrap, so it
// is sampled at 0.
float WrapClipTime(float time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time, length);
        default:
            return Mathf::Clamp(time, 0.0f, length);
    }
}

// --- skinned mesh renderer ---------------------------------------------------

Handle<Mesh> SkinnedMeshRenderer::sharedMesh() const { return Handle<Mesh>(mesh_.get()); }
void SkinnedMeshRenderer::SetSharedMesh(const Handle<Mesh>& mesh) { mesh_ = Assets::Keep(mesh); }

void SkinnedMeshRenderer::SetWeights(std::vector<std::array<uint16_t, 4>> joints, std::vector<Vector4> weights) {
    joints_ = std::move(joints);
    weights_ = std::move(weights);
}

// Fills boneMatrices_ for the current pose and tells whether the mesh can be skinned: there must
// be bones, and one joint and one weight entry per vertex. On false the callers fall back to the
// mesh's own vertices. mesh_ must be set, which they check beforehand.
bool SkinnedMeshRenderer::PoseBones() {
    const std::vector<Vector3>& src = mesh_->vertices();
    const bool skinnable = joints_.size() == src.size() && weights_.size() == src.size() && !bones_.empty();
    if (!skinnable) return false;
    Matrix4x4 toLocal = transform()->worldToLocalMatrix();
    std::vector<Matrix4x4>& m = boneMatrices_;
    m.assign(bones_.size(), Matrix4x4::identity);
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Matrix4x4& bind = i < bindPoses_.size() ? bindPoses_[i] : Matrix4x4::identity;
        // Read from right to left: the bind pose takes a mesh vertex into the bone's space, the
        // bone's matrix takes it to the world as posed now, and toLocal brings it back into this
        // renderer's space. A missing bone keeps the identity, which leaves its vertices where the
        // mesh has them.
        if (bones_[i]) m[i] = toLocal * bones_[i]->localToWorldMatrix() * bind;
    }
    return true;
}

// Needs a PoseBones call that returned true just before: it indexes joints_ and weights_ by vertex
// without a check and uses the matrices left in boneMatrices_.
void SkinnedMeshRenderer::Skin() {
    const std::vector<Vector3>& src = mesh_->vertices();
    const std::vector<Matrix4x4>& m = boneMatrices_;
    skinned_.resize(src.size());
    for (size_t v = 0; v < src.size(); ++v) {
        Vector3 p = Vector3::zero;
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            float w = weights_[v][k];
            uint16_t j = joints_[v][k];
            if (w <= 0 || j >= m.size()) continue;
            p += m[j].MultiplyPoint3x4(src[v]) * w;
            total += w;
        }
        // Dividing by the weight really used makes up for skipped joints and for sums other than
        // 1: with 0.5 and 0.25 used, the sum is divided by 0.75. A vertex without a usable
        // influence keeps its mesh position.
        skinned_[v] = total > 0 ? p / total : src[v];
    }
}

// The result refers either to skinned_ or to the mesh's own array, so it is good until the next
// skinning or until the mesh or its vertices change. A caller that needs it longer has to copy it.
const std::vector<Vector3>& SkinnedMeshRenderer::SkinnedVertices() {
    if (!mesh_) {
        skinned_.clear();
        return skinned_;
    }
    // Nothing to skin: the mesh's own vertices, uncopied.
    if (!PoseBones()) return mesh_->vertices();
    Skin();
    return skinned_;
}

// Caches, per bone, the box around the unposed vertices that it moves, and one more box for
// vertices that no bone moves. Moving the bones does not rebuild it, since the boxes are in mesh
// space. Joints and weights are read per vertex without a check, so PoseBones must have returned
// true first.
const SkinnedMeshRenderer::InfluenceBoxes& SkinnedMeshRenderer::Influences() {
    InfluenceBoxes& b = influences_;
    if (b.valid && b.mesh == mesh_.get() && b.version == mesh_->version() && b.bones == bones_.size()) return b;
    b.mesh = mesh_.get();
    b.version = mesh_->version();
    b.bones = bones_.size();
    b.valid = true;
    // The boxes start inside out, with min at infinity and max at minus infinity. The first vertex
    // then sets both corners, and a bone without vertices remains recognisable by min.x > max.x,
    // which PoseBox tests.
    const Vector3 none(INFINITY, INFINITY, INFINITY);
    b.min.assign(b.bones, none);
    b.max.assign(b.bones, -none);
    b.restMin = none;
    b.restMax = -none;
    const std::vector<Vector3>& src = mesh_->vertices();
    for (size_t v = 0; v < src.size(); ++v) {
        bool moved = false;
        for (int k = 0; k < 4; ++k) {
            const uint16_t j = joints_[v][k];
            // The same test as in Skin. If the two differed, a vertex could be moved by a bone
            // whose box does not contain it, and the view test could drop a mesh that is visible.
            if (weights_[v][k] <= 0 || j >= b.bones) continue;
            b.min[j] = Vector3::Min(b.min[j], src[v]);
            b.max[j] = Vector3::Max(b.max[j], src[v]);
            moved = true;
        }
        if (!moved) {
            b.restMin = Vector3::Min(b.restMin, src[v]);
            b.restMax = Vector3::Max(b.restMax, src[v]);
        }
    }
    return b;
}

// Encloses the posed mesh without skinning it. A skinned vertex is an average, with positive
// weights, of its positions moved by single bones, so it lies within the box around the moved
// boxes of those bones. boneMatrices_ must hold the current pose.
void SkinnedMeshRenderer::PoseBox(Vector3& mn, Vector3& mx) {
    const InfluenceBoxes& b = Influences();
    mn = b.restMin;
    mx = b.restMax;
    for (size_t j = 0; j < b.bones; ++j) {
        if (!(b.min[j].x <= b.max[j].x)) continue;  // the bone moves no vertex
        // The bone's box moved: its centre moved, its half sizes through
        // the matrix's absolute values.
        const Matrix4x4& m = boneMatrices_[j];
        // Centre and half sizes are enough to bound the turned box. After a quarter turn about z,
        // half sizes of (2, 1, 0) become (1, 2, 0); without the absolute values, negative matrix
        // entries would shrink the box.
        const Vector3 c = (b.min[j] + b.max[j]) * 0.5f, e = (b.max[j] - b.min[j]) * 0.5f;
        const Vector3 mc = m.MultiplyPoint3x4(c);
        const Vector3 me(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
                         std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
                         std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
        mn = Vector3::Min(mn, mc - me);
        mx = Vector3::Max(mx, mc + me);
    }
    // A little room for the rounding of the vertices' own sums.
    const Vector3 room = (Vector3::Max(Vector3(std::fabs(mn.x), std::fabs(mn.y), std::fabs(mn.z)),
                                       Vector3(std::fabs(mx.x), std::fabs(mx.y), std::fabs(mx.z))) +
                          Vector3(1, 1, 1)) *
                         1e-4f;
    // Where the larger coordinate on an axis is 9, the box grows by (9 + 1) * 1e-4 = 0.001 on both
    // sides. The added 1 leaves a margin for boxes close to the origin as well.
    mn -= room;
    mx += room;
}

// An estimate from the mesh's unposed box that needs no bone matrices. GetGeometryInView does not
// use it but tests PoseBox, which follows the pose. Without a mesh it is a box of no size at the
// transform's position.
Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh_) return Bounds(transform()->position(), Vector3::zero);
    Bounds b = mesh_->bounds();
    Vector3 c = transform()->localToWorldMatrix().MultiplyPoint3x4(b.center);
    return Bounds(c, b.size() * 2.0f);  // generous: the pose moves the vertices
}

// False means that there is nothing to draw, and out is then left untouched.
bool SkinnedMeshRenderer::GetGeometry(RenderGeometry& out) {
    if (!mesh_ || mesh_->vertexCount() == 0 || mesh_->indices16().empty()) return false;
    out.vertices = SkinnedVertices();
    FillGeometry(out);
    return true;
}

// Poses the bones, tests their box and only then skins, so a mesh outside the view costs work per
// bone rather than per vertex once the influence boxes are cached. A mesh that can't be skinned
// goes through GetGeometry without a view test.
bool SkinnedMeshRenderer::GetGeometryInView(const Matrix4x4& worldToClip, RenderGeometry& out) {
    if (!mesh_ || mesh_->vertexCount() == 0 || mesh_->indices16().empty()) return false;
    if (!PoseBones()) return GetGeometry(out);
    Vector3 mn, mx;
    PoseBox(mn, mx);
    // The box is in this renderer's local space, as the bone matrices are, so its own matrix has
    // to come before worldToClip.
    if (BoxOutsideClip(worldToClip * transform()->localToWorldMatrix(), mn, mx)) return false;
    Skin();
    out.vertices = skinned_;
    FillGeometry(out);
    return true;
}

// Adds what does not depend on the pose; the caller sets the vertices. These are in local space
// for skinned and unskinned meshes alike, so localToWorld is still needed to place them.
void SkinnedMeshRenderer::FillGeometry(RenderGeometry& out) {
    out.uv = mesh_->uv();
    out.colors = mesh_->colors32();
    out.indices = mesh_->indices16();
    out.localToWorld = transform()->localToWorldMatrix();
    out.texture = nullptr;
    out.mesh = nullptr;  // new vertices every frame
    out.dynamicOwner = this;
    // Follows the mesh and not the pose: the number stays the same while the bones move and
    // changes with the mesh's own arrays.
    out.dynamicVersion = mesh_->version();
}

std::shared_ptr<Component> SkinnedMeshRenderer::Clone(CloneContext& ctx) const {
    auto copy = ctx.Copy(*this);
    // The bones are transforms outside this component, so the copied list is passed through
    // ctx.Remap rather than left as the copy made it.
    ctx.Remap(copy->bones_);
    return copy;
}

// --- reading glTF binaries ---------------------------------------------------

namespace {

// Takes the place of the image decoder that TINYGLTF_NO_STB_IMAGE leaves out. Returning false
// would make tinygltf give up the whole load.
bool KeepImageBytes(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                    void*) {
    return true;  // decoded by Texture2D from the buffer view
}

}  // namespace

// glTF is right-handed, the engine's world left-handed: x is mirrored on the
// way in (positions and translations negate x, rotations y and z, matrices
// become S * M * S with S = diag(-1, 1, 1)). A face looks the same from the
// same place after that, so its winding is turned round as well: the file's
// front faces wind counter-clockwise, the engine's clockwise.
Matrix4x4 Mirror(const Matrix4x4& m) {
    // S is its own inverse, so mirrored matrices multiply to the mirrored product and whole chains
    // of transforms stay consistent. Entries with exactly one x index change sign: the x
    // translation m(0, 3) does, m(0, 0) does not.
    Matrix4x4 s = Matrix4x4::Scale(Vector3(-1, 1, 1));
    return s * m * s;
}

// tinygltf's parsed extras back to JSON text.
std::string ValueToJson(const tinygltf::Value& v) {
    nlohmann::json j;
    // A std::function, because the lambda has to call itself for nested arrays and objects.
    std::function<nlohmann::json(const tinygltf::Value&)> to = [&](const tinygltf::Value& x) -> nlohmann::json {
        if (x.IsBool()) return x.Get<bool>();
        // Asked before IsNumber, since a tinygltf integer counts as a number too and would
        // otherwise be written as 3.0 instead of 3.
        if (x.IsInt()) return x.Get<int>();
        if (x.IsNumber()) return x.GetNumberAsDouble();
        if (x.IsString()) return x.Get<std::string>();
        if (x.IsArray()) {
            nlohmann::json a = nlohmann::json::array();
            for (size_t i = 0; i < x.ArrayLen(); ++i) a.push_back(to(x.Get(int(i))));
            return a;
        }
        if (x.IsObject()) {
            nlohmann::json o = nlohmann::json::object();
            for (const std::string& k : x.Keys()) o[k] = to(x.Get(k));
            return o;
        }
        // Null and the kinds not handled above, such as binary data, become JSON null.
        return nullptr;
    };
    j = to(v);
    return j.dump();
}

// Fills out from the parsed file g. The bool methods pass a failure straight up, and FromGlb then
// drops the asset, so out may be half filled when they return false. Textures and materials are
// treated more gently: trouble there leads to a fallback. The three references must outlive the
// reader.
struct GlbReader {
    const tinygltf::Model& g;
    ModelAsset& out;
    std::string& error;

    // The elements of an accessor as floats (normalised integers scaled),
    // `width` components each; false when it does not fit its buffer.
    // The "particles" of a node's extras (see Model.h).
    bool ReadParticles(const tinygltf::Value& v, ModelAsset::Node& node) {
        if (!v.IsObject()) return Fail("particles of node " + node.name + ": not an object");
        auto settings = std::make_shared<ParticleSettings>();
        ParticleSettings& p = *settings;
        // A missing key, or one that is not a number, keeps the default from ParticleSettings.
        // Colour and bursts below are stricter: when malformed, they fail the load.
        auto number = [&](const char* key, float& value) {
            if (v.Has(key) && v.Get(key).IsNumber()) value = float(v.Get(key).GetNumberAsDouble());
        };
        // One number sets both bounds, so 0.5 means a fixed 0.5, while a list of two gives lower
        // and upper bound as written. Another shape keeps the defaults.
        auto range = [&](const char* key, float(&bounds)[2]) {
            if (!v.Has(key)) return;
            const tinygltf::Value& r = v.Get(key);
            if (r.IsNumber()) {
                bounds[0] = bounds[1] = float(r.GetNumberAsDouble());
            } else if (r.IsArray() && r.ArrayLen() == 2 && r.Get(0).IsNumber() && r.Get(1).IsNumber()) {
                bounds[0] = float(r.Get(0).GetNumberAsDouble());
                bounds[1] = float(r.Get(1).GetNumberAsDouble());
            }
        };
        number("duration", p.duration);
        number("rate", p.rate);
        number("gravity", p.gravity);
        number("cone", p.cone);
        range("lifetime", p.lifetime);
        range("speed", p.speed);
        range("size", p.size);
        if (v.Has("loop") && v.Get("loop").IsBool()) p.loop = v.Get("loop").Get<bool>();
        if (v.Has("additive") && v.Get("additive").IsBool()) p.additive = v.Get("additive").Get<bool>();
        if (v.Has("maxParticles") && v.Get("maxParticles").IsNumber())
            p.maxParticles = std::max(0, v.Get("maxParticles").GetNumberAsInt());
        // 0 counts as no seed: Instantiate then does not call SetRandomSeed.
        if (v.Has("seed") && v.Get("seed").IsNumber()) p.seed = uint32_t(v.Get("seed").GetNumberAsInt());
        // Instantiate applies this from 0 upwards, so a negative number leaves the material's
        // queue alone.
        if (v.Has("renderQueue") && v.Get("renderQueue").IsNumber())
            p.renderQueue = v.Get("renderQueue").GetNumberAsInt();
        if (v.Has("color")) {
            const tinygltf::Value& c = v.Get("color");
            if (!c.IsArray() || c.ArrayLen() != 4) return Fail("particles of node " + node.name + ": bad color");
            float f[4];
            for (int i = 0; i < 4; ++i) {
                if (!c.Get(i).IsNumber()) return Fail("particles of node " + node.name + ": bad color");
                f[i] = float(c.Get(i).GetNumberAsDouble());
            }
            p.color = Color(f[0], f[1], f[2], f[3]);
        }
        if (v.Has("bursts") && v.Get("bursts").IsArray()) {
            const tinygltf::Value& list = v.Get("bursts");
            for (size_t i = 0; i < list.ArrayLen(); ++i) {
                const tinygltf::Value& b = list.Get(int(i));
                if (!b.IsObject() || !b.Has("time") || !b.Get("time").IsNumber() || !b.Has("count") ||
                    !b.Get("count").IsNumber())
                    return Fail("particles of node " + node.name + ": a burst needs a time and a count");
                p.bursts.push_back({float(b.Get("time").GetNumberAsDouble()), b.Get("count").GetNumberAsInt()});
            }
        }
        // Attached last, so a failure above does not leave the node with half-read settings.
        node.particles = std::move(settings);
        return true;
    }

    // The "camera" of a node's extras (see Model.h).
    bool ReadCamera(const tinygltf::Value& v, ModelAsset::Node& node) {
        if (!v.IsObject()) return Fail("camera of node " + node.name + ": not an object");
        auto settings = std::make_shared<CameraSettings>();
        CameraSettings& c = *settings;
        auto number = [&](const char* key, float& value) {
            if (v.Has(key) && v.Get(key).IsNumber()) value = float(v.Get(key).GetNumberAsDouble());
        };
        number("fov", c.fieldOfView);
        number("depth", c.depth);
        number("near", c.nearPlane);
        number("far", c.farPlane);
        number("size", c.orthographicSize);
        if (v.Has("orthographic") && v.Get("orthographic").IsBool()) c.orthographic = v.Get("orthographic").Get<bool>();
        if (v.Has("cullingMask") && v.Get("cullingMask").IsNumber())
            c.cullingMask = v.Get("cullingMask").GetNumberAsInt();
        // Stricter than the keys above: leaving it out keeps the default, but a word other than
        // the two known ones fails the load, so a misspelling does not pass unnoticed.
        if (v.Has("clear")) {
            const tinygltf::Value& clear = v.Get("clear");
            if (!clear.IsString() || (clear.Get<std::string>() != "solid" && clear.Get<std::string>() != "depth"))
                return Fail("camera of node " + node.name + ": clear is \"solid\" or \"depth\"");
            c.clearSolid = clear.Get<std::string>() == "solid";
        }
        if (v.Has("background")) {
            const tinygltf::Value& b = v.Get("background");
            if (!b.IsArray() || b.ArrayLen() != 4) return Fail("camera of node " + node.name + ": bad background");
            float f[4];
            for (int i = 0; i < 4; ++i) {
                if (!b.Get(i).IsNumber()) return Fail("camera of node " + node.name + ": bad background");
                f[i] = float(b.Get(i).GetNumberAsDouble());
            }
            c.background = Color(f[0], f[1], f[2], f[3]);
        }
        node.camera = std::move(settings);
        return true;
    }

    // The "events" of an animation's extras (see Model.h).
    bool ReadEvents(const tinygltf::Value& extras, AnimationClip& clip) {
        // Having no events is fine, but a malformed one fails the load rather than being dropped.
        // The file may list events in a different order than their times, because AddEvent sorts
        // them in.
        if (!extras.Has("events")) return true;
        const tinygltf::Value& list = extras.Get("events");
        if (!list.IsArray()) return Fail("animation events: not a list");
        for (size_t i = 0; i < list.ArrayLen(); ++i) {
            const tinygltf::Value& e = list.Get(int(i));
            if (!e.IsObject() || !e.Has("time") || !e.Get("time").IsNumber() || !e.Has("function") ||
                !e.Get("function").IsString() || e.Get("function").Get<std::string>().empty())
                return Fail("animation events: an event needs a time and a function name");
            AnimationEvent ev;
            ev.time = float(e.Get("time").GetNumberAsDouble());
            ev.functionName = e.Get("function").Get<std::string>();
            // The first of int, float and string with a fitting type wins, so an event carries at
            // most one parameter. With none of them the parameter keeps its default.
            if (e.Has("int") && e.Get("int").IsNumber())
                ev.parameter = Value(int32_t(e.Get("int").GetNumberAsInt()));
            else if (e.Has("float") && e.Get("float").IsNumber())
                ev.parameter = Value(float(e.Get("float").GetNumberAsDouble()));
            else if (e.Has("string") && e.Get("string").IsString())
                ev.parameter = Value(e.Get("string").Get<std::string>());
            clip.AddEvent(std::move(ev));
        }
        return true;
    }
    // Unpacks accessor number index into closely packed floats, width per element, whatever its
    // component type and spacing in the file. values is overwritten and may be partly filled when
    // the result is false, so callers then stop using it.
    bool ReadFloats(int index, int width, std::vector<float>& values) {
        if (index < 0 || size_t(index) >= g.accessors.size()) return Fail("accessor out of range");
        const tinygltf::Accessor& a = g.accessors[size_t(index)];
        int comps = tinygltf::GetNumComponentsInType(uint32_t(a.type));
        int csize = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
        if (comps != width || csize <= 0) return Fail("accessor of unexpected shape");
        if (a.bufferView < 0 || size_t(a.bufferView) >= g.bufferViews.size()) return Fail("accessor without data");
        const tinygltf::BufferView& bv = g.bufferViews[size_t(a.bufferView)];
        if (bv.buffer < 0 || size_t(bv.buffer) >= g.buffers.size()) return Fail("buffer view out of range");
        const std::vector<unsigned char>& buf = g.buffers[size_t(bv.buffer)].data;
        // A byteStride of 0 means that the elements lie back to back; for three floats that is 12
        // bytes.
        size_t stride = bv.byteStride ? bv.byteStride : size_t(comps * csize);
        size_t start = bv.byteOffset + a.byteOffset;
        // The last element needs its own bytes and not a full stride: ten positions of 12 bytes at
        // a stride of 32 take 32 * 9 + 12 = 300 bytes. The end is compared with both the buffer
        // and the view. A count of 0 is kept out because count - 1 would wrap around.
        if (a.count > 0 && (start + stride * (a.count - 1) + size_t(comps * csize) > buf.size() ||
                            start + stride * (a.count - 1) + size_t(comps * csize) > bv.byteOffset + bv.byteLength))
            return Fail("accessor outside its buffer");
        values.resize(a.count * size_t(comps));
        for (size_t i = 0; i < a.count; ++i) {
            const unsigned char* p = buf.data() + start + stride * i;
            for (int c = 0; c < comps; ++c) {
                const unsigned char* q = p + c * csize;
                float v = 0;
                switch (a.componentType) {
                    case TINYGLTF_COMPONENT_TYPE_FLOAT:
                        // Copied with memcpy because q need not be aligned for a float; the 16-bit
                        // and 32-bit cases do the same.
                        std::memcpy(&v, q, 4);
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                        // Normalised values map 255 to 1. Without the flag the number stays whole,
                        // as joint numbers and triangle indices require.
                        v = a.normalized ? *q / 255.0f : float(*q);
                        break;
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                        uint16_t s;
                        std::memcpy(&s, q, 2);
                        v = a.normalized ? s / 65535.0f : float(s);
                        break;
                    }
                    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                        uint32_t s;
                        std::memcpy(&s, q, 4);
                        // A float holds whole numbers exactly up to 16777216, far above the 65000
                        // vertices of a mesh, so valid indices come through unchanged.
                        v = float(s);
                        break;
                    }
                    default:
                        return Fail("unsupported component type");
                }
                values[i * size_t(comps) + size_t(c)] = v;
            }
        }
        return true;
    }

    bool Fail(const std::string& why) {
        // The first reason is kept because callers may add a vaguer one on the way up:
        // ReadPrimitive answers a failed ReadFloats with "bad texture coordinates", which must not
        // replace the cause.
        if (error.empty()) error = why;
        return false;
    }

    // Returns null both when there is no texture and when its image can't be used, so the model
    // still loads without it. Images are taken from buffer views inside the file. Nothing is
    // looked up for reuse: a second call for the same texture decodes it again.
    std::shared_ptr<Texture2D> TextureOf(int textureIndex) {
        if (textureIndex < 0 || size_t(textureIndex) >= g.textures.size()) return nullptr;
        int src = g.textures[size_t(textureIndex)].source;
        if (src < 0 || size_t(src) >= g.images.size()) return nullptr;
        const tinygltf::Image& img = g.images[size_t(src)];
        if (img.bufferView < 0 || size_t(img.bufferView) >= g.bufferViews.size()) return nullptr;
        const tinygltf::BufferView& bv = g.bufferViews[size_t(img.bufferView)];
        const std::vector<unsigned char>& buf = g.buffers[size_t(bv.buffer)].data;
        if (bv.byteOffset + bv.byteLength > buf.size()) return nullptr;
        std::string why;
        auto tex = Texture2D::FromImageBytes(std::span(buf.data() + bv.byteOffset, bv.byteLength),
                                             img.name.empty() ? out.name() + "_tex" : img.name, &why);
        if (!tex) Debug::LogWarning("model " + out.name() + ": texture: " + why);
        // The asset keeps an owning pointer, as the material is handed a Handle made from the raw
        // one.
        if (tex) out.textures_.push_back(tex);
        return tex;
    }

    // Makes a new material per call, so primitives that name the same glTF material still get one
    // each. An index outside the list, such as -1 for a primitive without a material, gives a
    // plain opaque one.
    std::shared_ptr<Material> MaterialOf(int index) {
        Handle<Shader> opaque = Shader::Find("Unlit/Texture");
        if (index < 0 || size_t(index) >= g.materials.size()) return std::make_shared<Material>(opaque);
        const tinygltf::Material& gm = g.materials[size_t(index)];
        bool blend = gm.alphaMode == "BLEND";
        bool additive =
            gm.extras.Has("additive") && gm.extras.Get("additive").IsBool() && gm.extras.Get("additive").Get<bool>();
        // glTF has no additive alpha mode, so the flag comes from the extras and wins over BLEND.
        // If the chosen shader isn't found, the opaque one takes its place below.
        Handle<Shader> sh = additive ? Shader::Find("Unlit/Additive")
                            : blend  ? Shader::Find("Unlit/Transparent")
                                     : opaque;
        auto m = std::make_shared<Material>(sh ? sh : opaque);
        m->SetName(gm.name.empty() ? out.name() + "_mat" + std::to_string(index) : gm.name);
        const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
        if (f.size() == 4) m->SetColor(Color(float(f[0]), float(f[1]), float(f[2]), float(f[3])));
        if (auto tex = TextureOf(gm.pbrMetallicRoughness.baseColorTexture.index)) {
            m->SetMainTexture(Handle<Texture>(tex.get()));
        }
        m->SetInt("_Cull", gm.doubleSided ? int(CullMode::Off) : int(CullMode::Back));
        if (gm.extras.Has("renderQueue") && gm.extras.Get("renderQueue").IsNumber())
            m->SetRenderQueue(gm.extras.Get("renderQueue").GetNumberAsInt());
        return m;
    }

    // Turns one glTF primitive into a Mesh with its material and skin data. The vertices go into
    // the mesh first, since the other setters check lengths and indices against them. f is a
    // scratch buffer that each ReadFloats call overwrites.
    bool ReadPrimitive(const tinygltf::Primitive& p, const std::string& name, ModelAsset::Primitive& prim) {
        auto pos = p.attributes.find("POSITION");
        if (pos == p.attributes.end()) return Fail("primitive without positions");
        std::vector<float> f;
        if (!ReadFloats(pos->second, 3, f)) return false;
        size_t n = f.size() / 3;
        if (n > size_t(Mesh::kMaxVertices)) return Fail("mesh " + name + " has too many vertices");
        std::vector<Vector3> verts(n);
        for (size_t i = 0; i < n; ++i) verts[i] = Vector3(-f[i * 3], f[i * 3 + 1], f[i * 3 + 2]);  // mirrored
        auto mesh = std::make_shared<Mesh>();
        mesh->SetName(name);
        mesh->SetVertices(verts);
        if (auto it = p.attributes.find("TEXCOORD_0"); it != p.attributes.end()) {
            // The count is compared here so that a mismatch fails the load; SetUV would merely log
            // it and return false, and its result is not looked at.
            if (!ReadFloats(it->second, 2, f) || f.size() != n * 2) return Fail("bad texture coordinates in " + name);
            std::vector<Vector2> uv(n);
            for (size_t i = 0; i < n; ++i) uv[i] = Vector2(f[i * 2], 1.0f - f[i * 2 + 1]);  // glTF's v runs down
            mesh->SetUV(uv);
        }
        if (auto it = p.attributes.find("COLOR_0"); it != p.attributes.end()) {
            int width = g.accessors[size_t(std::max(0, it->second))].type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
            if (!ReadFloats(it->second, width, f) || f.size() != n * size_t(width))
                return Fail("bad colours in " + name);
            std::vector<Color> c(n);
            // Colours without an alpha component become opaque.
            for (size_t i = 0; i < n; ++i)
                c[i] = Color(f[i * width], f[i * width + 1], f[i * width + 2], width == 4 ? f[i * width + 3] : 1);
            mesh->SetColors(c);
        }
        std::vector<int> tris;
        if (p.indices >= 0) {
            if (!ReadFloats(p.indices, 1, f)) return false;
            tris.assign(f.begin(), f.end());
        } else {
            // Without indices the vertices form triangles in order: 0, 1, 2, then 3, 4, 5.
            for (size_t i = 0; i < n; ++i) tris.push_back(int(i));
        }
        if (tris.size() % 3 != 0) return Fail("triangle list of " + name + " is not whole triangles");
        // 0, 1, 2 becomes 0, 2, 1. This makes up for the mirrored x, which on its own would leave
        // the faces turned the wrong way for back-face culling.
        for (size_t i = 0; i + 2 < tris.size(); i += 3) std::swap(tris[i + 1], tris[i + 2]);  // front: clockwise
        if (!mesh->SetTriangles(tris)) return Fail("bad triangles in " + name);
        auto j = p.attributes.find("JOINTS_0");
        auto w = p.attributes.find("WEIGHTS_0");
        // Both attributes are needed. Otherwise joints and weights stay empty, PoseBones returns
        // false and the vertices are drawn unskinned.
        if (j != p.attributes.end() && w != p.attributes.end()) {
            std::vector<float> jf, wf;
            if (!ReadFloats(j->second, 4, jf) || !ReadFloats(w->second, 4, wf) || jf.size() != n * 4 ||
                wf.size() != n * 4)
                return Fail("bad skin weights in " + name);
            prim.joints.resize(n);
            prim.weights.resize(n);
            for (size_t i = 0; i < n; ++i) {
                // These numbers count along the skin's joint list and not the node list;
                // Instantiate builds the bones in that same order.
                for (int k = 0; k < 4; ++k) prim.joints[i][size_t(k)] = uint16_t(jf[i * 4 + size_t(k)]);
                prim.weights[i] = Vector4(wf[i * 4], wf[i * 4 + 1], wf[i * 4 + 2], wf[i * 4 + 3]);
            }
        }
        prim.mesh = mesh;
        prim.material = MaterialOf(p.material);
        return true;
    }

    // Walks up the parents and joins the names from the top down, as in "Hips/Spine/Head". The
    // object that Instantiate creates above the top nodes is not part of the path, so it can be
    // looked up from there.
    std::string PathOf(int node) const {
        std::string path;
        for (int i = node; i >= 0; i = out.nodes_[size_t(i)].parent)
            path = path.empty() ? out.nodes_[size_t(i)].name : out.nodes_[size_t(i)].name + "/" + path;
        return path;
    }

    // Reads the nodes with their meshes first, because skins and clips translate file node numbers
    // through the map built here. The animator and legacy animation settings from the file's
    // extras come last.
    bool Read() {
        // Node tree of the default scene, parents before children.
        int sceneIndex = g.defaultScene >= 0 ? g.defaultScene : 0;
        std::vector<int> roots;
        if (size_t(sceneIndex) < g.scenes.size()) {
            roots = g.scenes[size_t(sceneIndex)].nodes;
        } else {
            for (size_t i = 0; i < g.nodes.size(); ++i) roots.push_back(int(i));
        }
        // Turns a file node number into its place in out.nodes_; -1 marks a node that has not been
        // placed.
        std::vector<int> map(g.nodes.size(), -1);
        std::vector<std::pair<int, int>> todo;  // (file node, parent)
        for (int r : roots) todo.push_back({r, -1});
        // The list grows while it is walked, level by level. A node is stored before its children
        // are queued, so parents have lower numbers than their children, which Instantiate relies
        // on.
        for (size_t k = 0; k < todo.size(); ++k) {
            // A copy and not a reference, because the push_back below may move the list's storage.
            auto [gi, parent] = todo[k];
            if (gi < 0 || size_t(gi) >= g.nodes.size()) return Fail("node out of range");
            // Besides refusing a node with two parents, this is what ends the loop when the file's
            // nodes form a cycle.
            if (map[size_t(gi)] >= 0) return Fail("node tree has a cycle or a shared node");
            const tinygltf::Node& gn = g.nodes[size_t(gi)];
            ModelAsset::Node n;
            n.name = gn.name.empty() ? "Node" + std::to_string(gi) : gn.name;
            n.parent = parent;
            if (gn.matrix.size() == 16) {
                Matrix4x4 m;
                for (int i = 0; i < 16; ++i) m[i] = float(gn.matrix[size_t(i)]);
                // Mirrored as a whole before it is taken apart, so position, scale and rotation
                // below are already in engine space and need no further sign changes.
                m = Mirror(m);
                n.position = Vector3(m(0, 3), m(1, 3), m(2, 3));
                Vector3 c0(m(0, 0), m(1, 0), m(2, 0)), c1(m(0, 1), m(1, 1), m(2, 1)), c2(m(0, 2), m(1, 2), m(2, 2));
                // The lengths of the first three columns are the scale. Divided by it, the third
                // column is the forward and the second the up direction; with a zero scale there
                // is no direction to recover and the rotation keeps its default.
                n.scale = Vector3(c0.magnitude(), c1.magnitude(), c2.magnitude());
                if (n.scale.x > 0 && n.scale.y > 0 && n.scale.z > 0)
                    n.rotation = Quaternion::LookRotation(c2 / n.scale.z, c1 / n.scale.y);
            }
            if (gn.translation.size() == 3)
                n.position = Vector3(-float(gn.translation[0]), float(gn.translation[1]), float(gn.translation[2]));
            // Mirroring x keeps turns about x and reverses those about y and z: a quarter turn
            // about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
            if (gn.rotation.size() == 4)
                n.rotation = Quaternion(float(gn.rotation[0]), -float(gn.rotation[1]), -float(gn.rotation[2]),
                                        float(gn.rotation[3]))
                                 .normalized();
            if (gn.scale.size() == 3) n.scale = Vector3(float(gn.scale[0]), float(gn.scale[1]), float(gn.scale[2]));
            n.skin = gn.skin;
            if (gn.extras.Has("particles") && !ReadParticles(gn.extras.Get("particles"), n)) return false;
            if (gn.extras.Has("active") && gn.extras.Get("active").IsBool())
                n.active = gn.extras.Get("active").Get<bool>();
            if (gn.extras.Has("camera") && !ReadCamera(gn.extras.Get("camera"), n)) return false;
            if (gn.extras.Has("audioListener") && gn.extras.Get("audioListener").IsBool())
                n.audioListener = gn.extras.Get("audioListener").Get<bool>();
            if (gn.mesh >= 0) {
                if (size_t(gn.mesh) >= g.meshes.size()) return Fail("mesh out of range");
                const tinygltf::Mesh& gm = g.meshes[size_t(gn.mesh)];
                for (size_t pi = 0; pi < gm.primitives.size(); ++pi) {
                    const tinygltf::Primitive& p = gm.primitives[pi];
                    if (p.mode != TINYGLTF_MODE_TRIANGLES) {
                        Debug::LogWarning("model " + out.name() + ": skipping a primitive that is not triangles");
                        continue;
                    }
                    ModelAsset::Primitive prim;
                    std::string mname = gm.name.empty() ? n.name : gm.name;
                    // A mesh "Body" with three primitives gives Body, Body_1 and Body_2. A skipped
                    // primitive still uses up its number.
                    if (!ReadPrimitive(p, pi == 0 ? mname : mname + "_" + std::to_string(pi), prim)) return false;
                    // Primitives are stored per node, so a glTF mesh used by two nodes is read
                    // twice and has two entries.
                    n.meshes.push_back(int(out.primitives_.size()));
                    out.primitives_.push_back(std::move(prim));
                }
            }
            map[size_t(gi)] = int(out.nodes_.size());
            out.nodes_.push_back(std::move(n));
            for (int c : gn.children) todo.push_back({c, map[size_t(gi)]});
        }
        for (const tinygltf::Skin& gs : g.skins) {
            ModelAsset::Skin s;
            // A joint that is not among the loaded nodes stays as -1 instead of being left out,
            // because vertex joint numbers and bind matrices count by position. Instantiate turns
            // it into a null bone.
            for (int j : gs.joints) s.joints.push_back(j >= 0 && size_t(j) < map.size() ? map[size_t(j)] : -1);
            if (gs.inverseBindMatrices >= 0) {
                std::vector<float> f;
                if (!ReadFloats(gs.inverseBindMatrices, 16, f)) return false;
                for (size_t i = 0; i + 16 <= f.size(); i += 16) {
                    Matrix4x4 m;
                    for (int k = 0; k < 16; ++k) m[k] = f[i + size_t(k)];  // both column-major
                    s.inverseBind.push_back(Mirror(m));
                }
            }
            // Pads missing matrices with the identity and cuts off surplus ones, so joints and
            // matrices have the same length.
            s.inverseBind.resize(s.joints.size(), Matrix4x4::identity);
            out.skins_.push_back(std::move(s));
        }
        // Can be checked only now that the skins are read; the number was copied from the file as
        // it stood. With -1 the node gets an ordinary mesh renderer.
        for (ModelAsset::Node& n : out.nodes_)
            if (n.skin >= int(out.skins_.size())) n.skin = -1;
        for (size_t ai = 0; ai < g.animations.size(); ++ai) {
            const tinygltf::Animation& ga = g.animations[ai];
            auto clip = std::make_shared<AnimationClip>(ga.name.empty() ? "Take" + std::to_string(ai) : ga.name);
            for (const tinygltf::AnimationChannel& gc : ga.channels) {
                if (gc.sampler < 0 || size_t(gc.sampler) >= ga.samplers.size()) return Fail("bad animation sampler");
                // A channel for a node that was not loaded has nothing to move, so it is skipped
                // and the clip keeps the rest.
                if (gc.target_node < 0 || size_t(gc.target_node) >= map.size() || map[size_t(gc.target_node)] < 0)
                    continue;
                AnimationChannel c;
                int width = 3;
                if (gc.target_path == "translation") {
                    c.property = AnimationPath::Translation;
                } else if (gc.target_path == "rotation") {
                    c.property = AnimationPath::Rotation;
                    width = 4;
                } else if (gc.target_path == "scale") {
                    c.property = AnimationPath::Scale;
                } else {
                    continue;  // morph weights: not supported
                }
                const tinygltf::AnimationSampler& gs = ga.samplers[size_t(gc.sampler)];
                // CUBICSPLINE ends up as Linear: its key values are kept and its tangents dropped
                // below.
                c.interpolation =
                    gs.interpolation == "STEP" ? AnimationInterpolation::Step : AnimationInterpolation::Linear;
                std::vector<float> t, v;
                if (!ReadFloats(gs.input, 1, t) || !ReadFloats(gs.output, width, v)) return false;
                size_t stride = gs.interpolation == "CUBICSPLINE" ? 3 : 1;  // in-tangent, value, out-tangent
                // A cubic output holds three entries per key, so ten rotation keys need 10 * 4 * 3
                // = 120 floats.
                if (v.size() < t.size() * size_t(width) * stride) return Fail("animation output too short");
                // Sample searches the times with upper_bound and AddChannel takes the last one as
                // the latest, so both depend on ascending order. Equal neighbours are allowed.
                for (size_t i = 1; i < t.size(); ++i)
                    if (t[i] < t[i - 1]) return Fail("animation times go backwards");
                c.times = t;
                for (size_t i = 0; i < t.size(); ++i) {
                    // For cubic keys, i * 3 + 1 picks the middle one of the three entries: key 2
                    // of a rotation starts at float (2 * 3 + 1) * 4 = 28.
                    const float* e = v.data() + (i * stride + (stride == 3 ? 1 : 0)) * size_t(width);
                    // The same sign changes as for the node transforms above, so a key that equals
                    // the node's rest pose leaves it where it is.
                    if (c.property == AnimationPath::Rotation)
                        c.values.push_back(Vector4(e[0], -e[1], -e[2], e[3]));
                    else if (c.property == AnimationPath::Translation)
                        c.values.push_back(Vector4(-e[0], e[1], e[2], 0));
                    else
                        c.values.push_back(Vector4(e[0], e[1], e[2], 0));
                }
                c.path = PathOf(map[size_t(gc.target_node)]);
                clip->AddChannel(std::move(c));
            }
            if (!ReadEvents(ga.extras, *clip)) return false;
            // The handle has to be made before the move below, which leaves clip null. clips_ owns
            // the clip, while FindClip and Instantiate work with the handles.
            out.clipHandles_.emplace_back(clip.get());
            out.clips_.push_back(std::move(clip));
        }
        // The controller is read from JSON text, so the parsed extras are turned back into text
        // first. An animator that can't be read fails the whole model.
        if (g.extras.Has("animator")) {
            std::string json = ValueToJson(g.extras.Get("animator"));
            std::string why;
            out.controller_ = AnimatorController::FromJson(json, out.name() + "_controller", &why);
            if (!out.controller_) return Fail("animator: " + why);
        }
        // The key alone is enough: even an empty object makes Instantiate add an Animation
        // component, with the default settings.
        if (g.extras.Has("animation")) {
            const tinygltf::Value& a = g.extras.Get("animation");
            if (!a.IsObject()) return Fail("animation: not an object");
            auto legacy = std::make_shared<LegacyAnimationSettings>();
            if (a.Has("clip") && a.Get("clip").IsString()) legacy->clip = a.Get("clip").Get<std::string>();
            if (a.Has("playAutomatically") && a.Get("playAutomatically").IsBool())
                legacy->playAutomatically = a.Get("playAutomatically").Get<bool>();
            out.legacyAnimation_ = std::move(legacy);
        }
        return true;
    }
};

// Returns null on failure and puts the reason into error if the caller passed one. The asset is
// handed out only after Read has succeeded, so callers do not see a half-filled model.
std::shared_ptr<ModelAsset> ModelAsset::FromGlb(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    std::string why, warn;
    tinygltf::Model g;
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&KeepImageBytes, nullptr);
    if (bytes.empty() || !loader.LoadBinaryFromMemory(&g, &why, &warn, bytes.data(), unsigned(bytes.size()))) {
        if (error) *error = "not a glTF binary: " + (why.empty() ? std::string("no data") : why);
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>(std::move(name));
    GlbReader reader{g, *asset, why};
    // why now serves as the reader's error. Fail keeps the first text it finds there, so anything
    // left by the parser would hide the reader's own reason.
    why.clear();
    if (!reader.Read()) {
        if (error) *error = "model " + asset->name() + ": " + why;
        return nullptr;
    }
    return asset;
}

Handle<AnimatorController> ModelAsset::controller() const { return Handle<AnimatorController>(controller_.get()); }

Handle<AnimationClip> ModelAsset::FindClip(std::string_view name) const {
    // With duplicate names the first clip in file order wins; an unknown name gives an empty
    // handle.
    for (const auto& c : clipHandles_)
        if (c && c->name() == name) return c;
    return {};
}

// Works in passes: the whole hierarchy first, then the renderers, because a skin may name a bone
// that comes after the mesh's node. A call makes new objects, while meshes, materials and clips
// are those of the asset and so are shared between instances.
Handle<GameObject> ModelAsset::Instantiate(Transform* parent) const {
    Handle<GameObject> root = GameObject::Create(name());
    if (parent) root->transform()->SetParent(parent, false);
    std::vector<Transform*> made(nodes_.size(), nullptr);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        Handle<GameObject> go = GameObject::Create(n.name);
        Transform* t = go->transform();
        // Parents precede their children in nodes_, so made already holds the parent. Top nodes
        // hang below the new root, which keeps the model's name.
        t->SetParent(n.parent >= 0 ? made[size_t(n.parent)] : root->transform(), false);
        t->SetLocalPosition(n.position);
        t->SetLocalRotation(n.rotation);
        t->SetLocalScale(n.scale);
        made[i] = t;
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        for (size_t k = 0; k < n.meshes.size(); ++k) {
            const Primitive& p = primitives_[size_t(n.meshes[k])];
            GameObject* host = made[i]->gameObject();
            // The first primitive sits on the node itself. Further ones get child objects, so a
            // node "Body" with three primitives has the children Body_1 and Body_2.
            if (k > 0) {
                Handle<GameObject> extra = GameObject::Create(n.name + "_" + std::to_string(k));
                extra->transform()->SetParent(made[i], false);
                host = extra.get();
            }
            if (n.skin >= 0) {
                const Skin& s = skins_[size_t(n.skin)];
                Handle<SkinnedMeshRenderer> r = host->AddComponent<SkinnedMeshRenderer>();
                r->SetSharedMesh(Handle<Mesh>(p.mesh.get()));
                r->SetSharedMaterial(Handle<Material>(p.material.get()));
                std::vector<Handle<Transform>> bones;
                for (int j : s.joints) bones.emplace_back(j >= 0 ? made[size_t(j)] : nullptr);
                r->SetBones(std::move(bones));
                r->SetBindPoses(s.inverseBind);
                r->SetWeights(p.joints, p.weights);
            } else {
                host->AddComponent<MeshFilter>()->SetSharedMesh(Handle<Mesh>(p.mesh.get()));
                host->AddComponent<MeshRenderer>()->SetSharedMaterial(Handle<Material>(p.material.get()));
            }
        }
    }
    // Switched off before the particle systems, cameras and listeners are added, so on an inactive
    // node those components are created while it is already off.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (!nodes_[i].active) made[i]->gameObject()->SetActive(false);
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const ParticleSettings* p = nodes_[i].particles.get();
        if (p == nullptr) continue;
        Handle<ParticleSystem> ps = made[i]->gameObject()->AddComponent<ParticleSystem>();
        ps->SetDuration(p->duration);
        ps->SetLoop(p->loop);
        ps->SetEmissionRate(p->rate);
        std::vector<ParticleSystem::Burst> bursts;
        for (const auto& [time, count] : p->bursts) bursts.push_back({time, count});
        ps->SetBursts(std::move(bursts));
        ps->SetStartLifetime(p->lifetime[0], p->lifetime[1]);
        ps->SetStartSpeed(p->speed[0], p->speed[1]);
        ps->SetStartSize(p->size[0], p->size[1]);
        ps->SetStartColor(p->color);
        ps->SetGravityModifier(p->gravity);
        ps->SetConeAngle(p->cone);
        ps->SetMaxParticles(p->maxParticles);
        if (p->seed != 0) ps->SetRandomSeed(p->seed);
        ps->SetBlendMode(p->additive ? ParticleSystem::BlendMode::Additive : ParticleSystem::BlendMode::Alpha);
        if (p->renderQueue >= 0)
            if (Handle<Material> m = ps->material()) m->SetRenderQueue(p->renderQueue);
    }
    for (size_t i = 0; i < nodes_.size(); ++i) {
        GameObject* host = made[i]->gameObject();
        if (const CameraSettings* c = nodes_[i].camera.get()) {
            Handle<Camera> camera = host->AddComponent<Camera>();
            camera->SetFieldOfView(c->fieldOfView);
            camera->SetDepth(c->depth);
            camera->SetNearClipPlane(c->nearPlane);
            camera->SetFarClipPlane(c->farPlane);
            camera->SetOrthographic(c->orthographic);
            camera->SetOrthographicSize(c->orthographicSize);
            camera->SetClearFlags(c->clearSolid ? CameraClearFlags::SolidColor : CameraClearFlags::Depth);
            camera->SetBackgroundColor(c->background);
            camera->SetCullingMask(c->cullingMask);
        }
        if (nodes_[i].audioListener) host->AddComponent<AudioListener>();
    }
    // AddClip makes the first clip the default when none is set yet, so the clip named in the
    // settings has to be set after the loop.
    if (legacyAnimation_) {
        Handle<Animation> animation = root->AddComponent<Animation>();
        for (const auto& c : clipHandles_) animation->AddClip(c);
        if (!legacyAnimation_->clip.empty()) animation->SetClip(FindClip(legacyAnimation_->clip));
        animation->SetPlayAutomatically(legacyAnimation_->playAutomatically);
    }
    if (controller_) {
        Handle<Animator> animator = root->AddComponent<Animator>();
        for (const auto& c : clipHandles_) animator->AddClip(c);
        animator->SetRuntimeAnimatorController(controller());
    }
    return root;
}

// --- legacy Animation --------------------------------------------------------

namespace detail {
void EnsureAnimationHook();
}

namespace {
// A function-local static, so the list exists when the first Animation registers, whatever the
// order of static initialisation. It holds raw pointers, which the constructors add and the
// destructor removes.
std::vector<Animation*>& LiveAnimations() {
    static std::vector<Animation*> all;
    return all;
}
}  // namespace

Animation::Animation() {
    LiveAnimations().push_back(this);
    detail::EnsureAnimationHook();
}
// A copy has to enter itself in the list, or UpdateAll would not reach it. It takes over the
// states as they are, including times, weights and what is playing.
Animation::Animation(const Animation& other)
    : MonoBehaviour(other),
      clips_(other.clips_),
      clip_(other.clip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_) {
    LiveAnimations().push_back(this);
}
Animation::~Animation() { std::erase(LiveAnimations(), this); }

// Works on handles gathered beforehand, since event handlers called from Advance may create or
// destroy Animations and so change the live list. One destroyed meanwhile fails the test and is
// skipped; a new one waits for the next call.
void Animation::UpdateAll(float dt) {
    std::vector<Handle<Animation>> now;
    for (Animation* a : LiveAnimations()) now.emplace_back(a);
    for (const auto& a : now)
        if (a && a->isActiveAndEnabled()) a->Advance(dt);
}

// A name already in use gets the new clip but keeps its time, weight and playing flag. Adding a
// state may move the others, so pointers from Find must not be kept across this call.
void Animation::AddClip(const Handle<AnimationClip>& clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    if (State* s = Find(name)) {
        s->clip = clip;
        return;
    }
    clips_.push_back(State{std::move(name), clip});
    if (!clip_) clip_ = clip;
}

Animation::State* Animation::Find(std::string_view name) {
    for (State& s : clips_)
        if (s.name == name) return &s;
    return nullptr;
}
const Animation::State* Animation::Find(std::string_view name) const {
    // Casting const away is harmless to the object here, as the other overload only searches.
    return const_cast<Animation*>(this)->Find(name);
}

Handle<AnimationClip> Animation::GetClip(std::string_view name) const {
    const State* s = Find(name);
    return s ? s->clip : Handle<AnimationClip>();
}

// The clip's own mode comes first, and Default leaves the choice to the component. The result may
// still be Default, which Advance ends like Once and WrapClipTime clamps.
WrapMode Animation::ModeOf(const State& s) const {
    WrapMode m = s.clip ? s.clip->wrapMode() : WrapMode::Default;
    return m == WrapMode::Default ? wrapMode_ : m;
}

bool Animation::Play() {
    if (!clip_) return false;
    // Searched by clip and not by name, because the default clip may have been added under a name
    // other than its own. If it has no state yet, it gets one below.
    for (const State& s : clips_)
        if (s.clip == clip_) return Play(s.name);
    AddClip(clip_);
    return Play(clip_->name());
}

// Starts a clip from 0 at full weight and silences the others at once. An unknown name changes
// nothing, as the check comes before the reset.
bool Animation::Play(std::string_view name) {
    State* target = Find(name);
    if (target == nullptr || !target->clip) {
        Debug::LogWarning("Animation: no clip named '" + std::string(name) + "'");
        return false;
    }
    for (State& s : clips_) {
        s.playing = false;
        s.weight = s.target = 0;
    }
    target->playing = true;
    target->time = 0;
    target->weight = target->target = 1;
    target->fadeSpeed = 0;
    // Puts the first pose on right away rather than at the next Advance.
    Sample();
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    State* target = Find(name);
    if (target == nullptr || !target->clip) {
        Debug::LogWarning("Animation: no clip named '" + std::string(name) + "'");
        return;
    }
    // With nothing playing there is no pose to fade from, and a length of 0 would mean dividing by
    // zero below.
    if (fadeLength <= 0 || !isPlaying()) {
        Play(name);
        return;
    }
    // Sets only goals and speed; Advance moves the weights. A fade of 0.25 gives a speed of 4, so
    // a step of 0.05 moves a weight by 0.2 and the fade takes five steps.
    for (State& s : clips_) {
        s.target = &s == target ? 1.0f : 0.0f;
        s.fadeSpeed = 1.0f / fadeLength;
    }
    // A target that already plays keeps its time and weight, so asking again during a fade does
    // not start the clip over.
    if (!target->playing) {
        target->playing = true;
        target->time = 0;
        target->weight = 0;
    }
}

// Rewinds the states without sampling, so the transforms stay as the last Sample left them.
void Animation::Stop() {
    for (State& s : clips_) {
        s.playing = false;
        s.weight = s.target = 0;
        s.time = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (State* s = Find(name)) {
        s->playing = false;
        s->weight = s->target = 0;
        s->time = 0;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const State& s) { return s.playing; });
}
bool Animation::IsPlaying(std::string_view name) const {
    const State* s = Find(name);
    return s && s->playing;
}
float Animation::GetWeight(std::string_view name) const {
    const State* s = Find(name);
    return s && s->playing ? s->weight : 0.0f;
}
float Animation::GetTime(std::string_view name) const {
    const State* s = Find(name);
    return s ? s->time : 0.0f;
}
// The pose follows with the next Sample. Events in the range jumped over do not fire, because
// Advance takes the new time as the start of its step.
void Animation::SetTime(std::string_view name, float time) {
    if (State* s = Find(name)) s->time = time;
}

float Animation::GetLength(std::string_view name) const {
    const State* s = Find(name);
    return s && s->clip ? s->clip->length() : 0.0f;
}
float Animation::GetSpeed(std::string_view name) const {
    const State* s = Find(name);
    return s ? s->speed : 1.0f;
}
void Animation::SetSpeed(std::string_view name, float speed) {
    if (State* s = Find(name)) s->speed = speed;
}

void Animation::Sample() {
    // Weighted blend of every playing clip, per animated transform.
    struct Pose {
        Transform* t;
        Vector3 pos, scale;
        Quaternion rot;
        // Position, rotation and scale collect their weights separately, since a clip may drive
        // just one of them. What has no weight at the end is not written, and the transform keeps
        // its own value.
        float wp = 0, wr = 0, ws = 0;
    };
    std::vector<Pose> poses;
    // The reference holds until the next new pose is added, which may move the list; the loop
    // below finishes with it before asking again.
    auto poseOf = [&](Transform* t) -> Pose& {
        for (Pose& p : poses)
            if (p.t == t) return p;
        poses.push_back(Pose{t, Vector3::zero, Vector3::zero, Quaternion(0, 0, 0, 0)});
        return poses.back();
    };
    Transform* root = transform();
    for (const State& s : clips_) {
        if (!s.playing || !s.clip || s.weight <= 0) continue;
        float t = WrapClipTime(s.time, s.clip->length(), ModeOf(s));
        for (const AnimationChannel& c : s.clip->channels()) {
            Transform* target = Target(root, c.path);
            if (!target) continue;
            Pose& p = poseOf(target);
            Vector4 v = c.Sample(t);
            switch (c.property) {
                case AnimationPath::Translation:
                    // Divided by wp at the end, so the weights need not add up to 1: x = 1 at
                    // weight 0.6 and x = 5 at weight 0.2 give (0.6 + 1) / 0.8 = 2.
                    p.pos += Vector3(v.x, v.y, v.z) * s.weight;
                    p.wp += s.weight;
                    break;
                case AnimationPath::Scale:
                    p.scale += Vector3(v.x, v.y, v.z) * s.weight;
                    p.ws += s.weight;
                    break;
                case AnimationPath::Rotation: {
                    Quaternion q(v.x, v.y, v.z, v.w);
                    if (p.wr == 0) {
                        p.rot = q;
                    } else {
                        // A running average: the first rotation is taken whole, and a later one is
                        // mixed in by its share of the weight so far. Weights of 0.5, 0.3 and 0.2
                        // give shares of 0.3 / 0.8 = 0.375 and 0.2 / 1 = 0.2.
                        p.rot = Quaternion::SlerpUnclamped(p.rot, q, s.weight / (p.wr + s.weight));
                    }
                    p.wr += s.weight;
                    break;
                }
            }
        }
    }
    for (const Pose& p : poses) {
        if (p.wp > 0) p.t->SetLocalPosition(p.pos / p.wp);
        if (p.ws > 0) p.t->SetLocalScale(p.scale / p.ws);
        if (p.wr > 0) p.t->SetLocalRotation(p.rot.normalized());
    }
}

// Steps times and fades, samples the pose, ends finished clips and fires events last. A state's
// time runs on unwrapped, so a step across the loop point remains one ascending range for
// FireEvents.
void Animation::Advance(float dt) {
    struct Passed {
        Handle<AnimationClip> clip;
        float from, to;
        bool loop;
    };
    std::vector<Passed> fired;
    for (State& s : clips_) {
        if (!s.playing) continue;
        float before = s.time;
        s.time += dt * s.speed;
        // A clip that is just fading in has weight 0 but target 1, so the events of its first step
        // count. Steps that run backwards are not recorded.
        if (s.clip && (s.weight > 0 || s.target > 0) && s.time > before)
            fired.push_back({s.clip, before, s.time, ModeOf(s) == WrapMode::Loop});
        if (s.fadeSpeed > 0 && s.weight != s.target) {
            float step = s.fadeSpeed * dt;
            // min and max stop the weight at its goal instead of passing it: 0.9 + 0.2 becomes 1.
            s.weight = s.weight < s.target ? std::min(s.target, s.weight + step) : std::max(s.target, s.weight - step);
        }
        if (s.target == 0 && s.weight <= 0) s.playing = false;  // faded out
    }
    // Comes before the end check, so a clip that finishes in this step still puts its last pose
    // on, clamped by WrapClipTime, before it loses its weight.
    Sample();
    for (State& s : clips_) {
        if (!s.playing || !s.clip) continue;
        WrapMode m = ModeOf(s);
        // The end depends on the direction: 0 when running backwards, otherwise the clip's length.
        // Loop and PingPong do not end here.
        bool ended = s.speed < 0 ? s.time <= 0 : s.time >= s.clip->length();
        if ((m == WrapMode::Default || m == WrapMode::Once) && ended) {
            s.playing = false;  // played once: the last pose stays
            s.weight = 0;
        }
    }
    // Events last, once the pose stands: a handler may play another clip.
    Handle<GameObject> go(gameObject());
    for (const Passed& p : fired)
        if (p.clip && go) p.clip->FireEvents(go.get(), p.from, p.to, p.loop);
}

// Gives a default clip that was set without AddClip a state under its own name, so the lookups by
// name find it.
void Animation::Awake() {
    if (clip_ && !Find(clip_->name())) AddClip(clip_);
}

// Play sets the time to 0, so enabling the component again starts the clip over instead of
// resuming it.
void Animation::OnEnable() {
    if (playAutomatically_ && clip_) Play();
}

std::shared_ptr<Component> Animation::Clone(CloneContext& ctx) const { return ctx.Copy(*this); }

}  // namespace engine
