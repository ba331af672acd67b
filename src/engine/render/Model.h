// 3D models: glTF 2.0 binary files (.glb) read into prefabs, their
// animation clips, skinned mesh renderers and the legacy Animation
// component that plays clips by name.
//
// A ModelAsset is an asset (Assets.h) holding what the file describes:
// meshes, materials and textures (shared by every copy), the node tree and
// the clips. Instantiate builds one game object per node of the file's
// default scene, named as the node (unnamed nodes "Node<i>"), with the
// node's translation, rotation and scale (or its matrix, decomposed); a
// root game object named as the asset holds the scene's nodes, so child
// points are found by path below it ("Hips/Spine/Hand"). Node order is
// file order; Object::Instantiate of an instance copies it like any tree.
//
// Meshes: each primitive of triangles becomes one Mesh (POSITION,
// TEXCOORD_0, COLOR_0, 16-bit indices); a node with one primitive gets a
// MeshFilter and MeshRenderer (or a SkinnedMeshRenderer when the node has
// a skin), further primitives go to children "<node>_<k>". glTF is
// right-handed and the engine's world left-handed, so x is mirrored on
// import (positions, translations, rotations, matrices and clip keys
// alike), and triangles are turned round: the file's front faces wind
// counter-clockwise, the engine's clockwise. Materials: the base-colour factor as "_Color",
// the base-colour texture as "_MainTex"; alphaMode OPAQUE/MASK on
// "Unlit/Texture" (depth written), BLEND on "Unlit/Transparent";
// doubleSided turns culling off: the material's "_Cull" (a CullMode as a
// number) overrides the shader's culling. The extras {"additive": true} of
// a material pick "Unlit/Additive"; {"renderQueue": N} of a material or of
// a node's particles set the render queue.
//
// Skins: up to four joints a vertex (JOINTS_0, WEIGHTS_0). The
// SkinnedMeshRenderer moves the vertices on the CPU each time it is drawn
// (joint world matrix * inverse bind matrix, into the renderer's own
// space), so both backends draw the same vertices.
//
// Clips: every animation of the file becomes an AnimationClip named as the
// animation: channels on translation, rotation and scale, STEP or LINEAR
// interpolation (rotations slerped; CUBICSPLINE is read as linear over its
// values). A channel targets its node by path below the model's root.
//
// Effects: the extras of a node may describe a particle system that
// Instantiate puts on the node's game object, playing on awake:
//   {"particles": {"duration": 2, "loop": true, "rate": 20,
//                  "bursts": [{"time": 0, "count": 10}],
//                  "lifetime": [0.8, 1.2], "speed": [1, 2], "size": [0.1, 0.3],  // or one number
//                  "color": [1, 0.8, 0.3, 1], "gravity": 0.2, "cone": 25,
//                  "maxParticles": 200, "seed": 7, "additive": true}}
// (every member optional). The extras {"active": false} of a node make its
// game object inactive (a part the game switches on).
//
// Stage parts: the extras of a node may give it a camera and a listener,
//   {"camera": {"fov": 40, "depth": 0, "near": 1, "far": 5000,
//               "orthographic": false, "size": 5, "clear": "solid"|"depth",
//               "background": [0.1, 0.1, 0.2, 1], "cullingMask": -1},
//    "audioListener": true}
// (every member of the camera optional). The file's extras
//   {"animation": {"clip": "idle", "playAutomatically": true}}
// put a legacy Animation on the root holding every clip of the file (the
// clip named first is its default clip).
//
// Events: the extras of an animation may list events,
//   {"events": [{"time": 0.4, "function": "OnEvent1", "int": 2}]}
// (one optional parameter: "int", "float" or "string"). While an Animator
// or an Animation plays the clip forward, each event whose time the step
// passes calls the method of that name on the components of the animated
// game object (SendMessage, no receiver required), with its parameter.
//
// Limits: a primitive may hold at most Mesh::kMaxVertices vertices; other
// primitive modes than triangles are skipped with a warning; a file that
// cannot be parsed, or an accessor outside its buffer, is refused with the
// reason.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/render/Renderer.h"

namespace engine {

class AnimatorController;
class GameObject;
class Material;
class Mesh;
class Texture2D;
class Transform;

enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

enum class AnimationPath { Translation, Rotation, Scale };
enum class AnimationInterpolation { Step, Linear };

struct AnimationChannel {
    std::string path;  // the target below the model's root ("" the root itself)
    AnimationPath property = AnimationPath::Translation;
    AnimationInterpolation interpolation = AnimationInterpolation::Linear;
    std::vector<float> times;     // increasing, seconds
    std::vector<Vector4> values;  // xyz, or a quaternion xyzw
    // The value at `time` (held before the first key and after the last).
    Vector4 Sample(float time) const;
};

// A method called by name when a clip's playing time passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    Value parameter;  // none: the method is called without one
};

class AnimationClip final : public Object {
public:
    explicit AnimationClip(std::string name) : Object(std::move(name)) {}

    // The last key's time over all channels.
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    const std::vector<AnimationChannel>& channels() const { return channels_; }
    void AddChannel(AnimationChannel channel);

    // Poses the tree below `root` at `time` (seconds into the clip; no
    // wrapping here). Channels whose target is missing are skipped.
    void SampleAnimation(GameObject* root, float time) const;
    // The same with the channels' targets looked up already (Targets: one
    // a channel, null where it is missing), for a root posed frame after
    // frame.
    void SampleAnimation(std::span<Transform* const> targets, float time) const;
    void Targets(GameObject* root, std::vector<Transform*>& out) const;

    // Kept in time order (events of equal time in the order added).
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }
    // Calls the events that playing from `from` to `to` seconds (unwrapped
    // playing times, to > from) passes: an event fires when from < its time
    // <= to, and an event at 0 also when the step starts at 0. A looping
    // clip passes its events once each loop; another one stops at its end.
    void FireEvents(GameObject* receiver, float from, float to, bool loop) const;

private:
    std::vector<AnimationChannel> channels_;
    std::vector<AnimationEvent> events_;
    float length_ = 0;
    WrapMode wrapMode_ = WrapMode::Default;
};

// The time inside a clip of `length` after `time` seconds of playing with
// `mode` (Default and Once stop at the end; Loop wraps; PingPong goes back
// and forth; ClampForever holds the end).
float WrapClipTime(float time, float length, WrapMode mode);

class SkinnedMeshRenderer final : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    Handle<Mesh> sharedMesh() const;
    void SetSharedMesh(const Handle<Mesh>& mesh);
    const std::vector<Handle<Transform>>& bones() const { return bones_; }
    void SetBones(std::vector<Handle<Transform>> bones) { bones_ = std::move(bones); }
    // One inverse bind matrix per bone.
    void SetBindPoses(std::vector<Matrix4x4> poses) { bindPoses_ = std::move(poses); }
    const std::vector<Matrix4x4>& bindPoses() const { return bindPoses_; }
    // Up to four (joint, weight) pairs a vertex; as long as the mesh's
    // vertex array. A vertex whose weights are all 0 stays where the mesh has it.
    void SetWeights(std::vector<std::array<uint16_t, 4>> joints, std::vector<Vector4> weights);
    const std::vector<std::array<uint16_t, 4>>& joints() const { return joints_; }
    const std::vector<Vector4>& weights() const { return weights_; }

    // The skinned vertices in this renderer's space (as drawn).
    const std::vector<Vector3>& SkinnedVertices();

    Bounds bounds() const override;
    bool GetGeometry(RenderGeometry& out) override;
    // Before moving a vertex, the pose's box is measured from the bones: a
    // pose wholly beyond one clip plane is not made.
    bool GetGeometryInView(const Matrix4x4& worldToClip, RenderGeometry& out) override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

private:
    // The bone matrices (bone pose into this renderer's space) into
    // boneMatrices_; false when the mesh is not skinned (its own vertices
    // are drawn).
    bool PoseBones();
    // The mesh's vertices moved by boneMatrices_ into skinned_.
    void Skin();
    // A box in this renderer's space around every vertex boneMatrices_
    // move (a skinned vertex is a weighted mean of its bones' moves, so it
    // lies in the box around the moved boxes of its bones' vertices).
    void PoseBox(Vector3& min, Vector3& max);
    void FillGeometry(RenderGeometry& out);

    // For each bone the box of the mesh's vertices it moves, and the box
    // of those no bone moves; made again when the mesh, its version, the
    // weights or the bone count change.
    struct InfluenceBoxes {
        const Mesh* mesh = nullptr;
        uint32_t version = 0;
        size_t bones = 0;
        bool valid = false;
        std::vector<Vector3> min, max;  // per bone; min.x > max.x: none
        Vector3 restMin, restMax;       // restMin.x > restMax.x: none
    };
    const InfluenceBoxes& Influences();

    std::shared_ptr<Mesh> mesh_;
    std::vector<Handle<Transform>> bones_;
    std::vector<Matrix4x4> bindPoses_;
    std::vector<std::array<uint16_t, 4>> joints_;
    std::vector<Vector4> weights_;
    std::vector<Vector3> skinned_;
    std::vector<Matrix4x4> boneMatrices_;  // reused from call to call
    InfluenceBoxes influences_;
};

// A node's particle system as the model file describes it (see above).
struct ParticleSettings {
    float duration = 5;
    bool loop = true;
    float rate = 10;
    std::vector<std::pair<float, int>> bursts;  // (time, count)
    float lifetime[2] = {1, 1};
    float speed[2] = {1, 1};
    float size[2] = {0.2f, 0.2f};
    Color color = Color::white;
    float gravity = 0;
    float cone = 25;
    int maxParticles = 1000;
    uint32_t seed = 0;  // 0: seeded from the run's random numbers
    bool additive = false;
    int renderQueue = -1;  // -1: the shader's
};

// A node's camera as the model file describes it (see above).
struct CameraSettings {
    float fieldOfView = 60;
    float depth = 0;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    bool clearSolid = true;  // "clear": "solid" (default) or "depth"
    Color background = Color(0.19f, 0.3f, 0.47f, 1);
    int cullingMask = -1;
};

// The legacy animation the file's extras ask for (see above).
struct LegacyAnimationSettings {
    std::string clip;  // empty: none by default
    bool playAutomatically = true;
};

class ModelAsset final : public Object {
public:
    // Null with `error` set when the bytes are no usable glTF binary.
    static std::shared_ptr<ModelAsset> FromGlb(std::span<const uint8_t> bytes, std::string name,
                                               std::string* error = nullptr);

    explicit ModelAsset(std::string name) : Object(std::move(name)) {}

    // A new tree of game objects (see above), under `parent` when given.
    Handle<GameObject> Instantiate(Transform* parent = nullptr) const;

    const std::vector<Handle<AnimationClip>>& clips() const { return clipHandles_; }
    // The controller from the file's extras ("animator", see Animator.h);
    // when there is one, Instantiate puts an Animator with it and the clips
    // on the root.
    Handle<AnimatorController> controller() const;
    Handle<AnimationClip> FindClip(std::string_view name) const;

    struct Node {
        std::string name;
        int parent = -1;  // -1: below the root
        Vector3 position;
        Quaternion rotation = Quaternion::identity;  // a node without a rotation is not turned
        Vector3 scale{1, 1, 1};
        std::vector<int> meshes;  // primitive indices
        int skin = -1;
        std::shared_ptr<const ParticleSettings> particles;  // none: no effect on the node
        bool active = true;                                 // extras {"active": false}: made inactive
        std::shared_ptr<const CameraSettings> camera;       // none: no camera on the node
        bool audioListener = false;
    };
    struct Primitive {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        std::vector<std::array<uint16_t, 4>> joints;
        std::vector<Vector4> weights;
    };
    struct Skin {
        std::vector<int> joints;  // node indices
        std::vector<Matrix4x4> inverseBind;
    };
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    friend struct GlbReader;
    std::vector<Node> nodes_;
    std::vector<Primitive> primitives_;
    std::vector<Skin> skins_;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<Handle<AnimationClip>> clipHandles_;
    std::shared_ptr<AnimatorController> controller_;
    std::shared_ptr<const LegacyAnimationSettings> legacyAnimation_;
};

// The legacy animation component: plays its clips by name on the tree
// below its game object, each frame in the animation phase (after Update,
// before LateUpdate, with the animators: Animator.h).
class Animation final : public MonoBehaviour {
public:
    Animation();
    Animation(const Animation& other);
    ~Animation() override;

    void AddClip(const Handle<AnimationClip>& clip, std::string name = {});
    Handle<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const { return int(clips_.size()); }
    // The clip played by Play() without a name and on awake.
    Handle<AnimationClip> clip() const { return clip_; }
    void SetClip(const Handle<AnimationClip>& clip) { clip_ = clip; }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool v) { playAutomatically_ = v; }
    // Used by clips whose own wrap mode is Default.
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

    // Starts the clip from its beginning, stopping the others; false when
    // there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in over `fadeLength` seconds while the others fade out.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // The weight of a clip right now (0 when it is not playing).
    float GetWeight(std::string_view name) const;
    float GetTime(std::string_view name) const;
    void SetTime(std::string_view name, float time);
    // The states (one a clip, in the order they were added), each with its
    // clip's length and a playing speed (1 unless set; negative runs back).
    int GetStateCount() const { return int(clips_.size()); }
    const std::string& GetStateName(int index) const { return clips_[size_t(index)].name; }
    float GetLength(std::string_view name) const;
    float GetSpeed(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);
    // Poses the tree now, without advancing time.
    void Sample();

    void Awake() override;
    void OnEnable() override;
    std::shared_ptr<Component> Clone(CloneContext& ctx) const override;

    // Advances the playing clips by `dt` seconds and poses the tree.
    void Advance(float dt);
    // Advances every enabled one on an active game object.
    static void UpdateAll(float dt);

private:
    struct State {
        std::string name;
        Handle<AnimationClip> clip;
        float time = 0;
        float weight = 0;
        float target = 0;
        float fadeSpeed = 0;  // weight per second towards target; 0: jump
        float speed = 1;
        bool playing = false;
    };
    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    WrapMode ModeOf(const State& s) const;

    std::vector<State> clips_;
    Handle<AnimationClip> clip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Default;
};

}  // namespace engine
