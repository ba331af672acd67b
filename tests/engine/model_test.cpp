// Models from bundles: the development character read from its glTF binary
// into a prefab, its clips sampled, the legacy Animation component, and the
// character posed and drawn by both backends against one golden image.
#include "engine/render/Model.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/JsonOnlyGlb.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Raster.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Shared by the Models fixture and the image tests, so both read the same character. DEVDATA_DIR
// is a macro supplied by the build, which keeps the path independent of the working directory.
std::filesystem::path CharacterBundle() {
    return std::filesystem::path(DEVDATA_DIR) / "res" / "model" / "character.iphone.assetbundle";
}

// Gives each test a freshly loaded character bundle and model between two engine resets, so poses,
// objects or materials changed by one test don't reach the next. Tests make their own instances
// from model_.
class Models : public ::testing::Test {
protected:
    void SetUp() override {
        test::Reset();
        std::string error;
        bundle_ = AssetBundle::LoadFromFile(CharacterBundle(), &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use
        // bundle_ and model_ without checking them again.
        ASSERT_TRUE(bundle_) << error;
        model_ = bundle_->LoadAsset<ModelAsset>("character");
        ASSERT_TRUE(model_);
    }
    void TearDown() override {
        // TearDown still runs after a failed SetUp, when the handle may be empty, hence the check.
        // The bundle goes before the reset that clears the engine.
        if (bundle_) bundle_->Unload(true);
        test::Reset();
    }
    Handle<AssetBundle> bundle_;
    Handle<ModelAsset> model_;
};

// Returns the signed angle in degrees of a rotation about a known axis. One rotation has two
// angle-axis forms: -25 about up is also 25 about down. The dot product tells which form
// ToAngleAxis gave, and the sign is flipped when its axis points away from the one asked for. It
// is meaningful only when the rotation really is about that axis.
float AngleAbout(const Quaternion& q, const Vector3& axis) {
    float angle;
    Vector3 a;
    q.ToAngleAxis(angle, a);
    return Vector3::Dot(a, axis) < 0 ? -angle : angle;
}

}  // namespace

TEST_F(Models, TheBundleNamesTheModelAndItBecomesAPrefabWithNamedChildPoints) {
    EXPECT_EQ(bundle_->TypeOf("character"), AssetType::Model);
    Handle<GameObject> root = model_->Instantiate();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "character");
    Transform* hand = root->transform()->Find("Hips/Spine/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->localPosition(), Vector3(-0.6f, 0.8f, 0));  // x mirrored into the engine's space
    // The world height adds up along the parents: the hand's own 0.8 on the spine's 1.0, with the
    // hips adding nothing at rest.
    EXPECT_EQ(hand->position(), Vector3(-0.6f, 1.8f, 0));
    Transform* body = root->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    Handle<SkinnedMeshRenderer> skin = body->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->bones().size(), 2u);
    // Compares pointers, not names: the renderer must hold the very transform in this instance's
    // tree, or moving the joint would not move the mesh. Index 1 is the spine, the order the skin
    // weights refer to.
    EXPECT_EQ(skin->bones()[1].get(), root->transform()->Find("Hips/Spine"));
    ASSERT_TRUE(skin->sharedMaterial());
    EXPECT_EQ(skin->sharedMaterial()->shader()->name(), "Unlit/Texture");

    // A copy of the instance points its bones at its own joints.
    Handle<GameObject> copy = Object::Instantiate(root);
    Handle<SkinnedMeshRenderer> copySkin =
        copy->transform()->Find("Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(copySkin);
    // Had the copy kept the original's bone handles, posing the original would deform the copy as
    // well.
    EXPECT_EQ(copySkin->bones()[1].get(), copy->transform()->Find("Hips/Spine"));
    EXPECT_EQ(copySkin->sharedMesh().get(), skin->sharedMesh().get());  // meshes are shared
}

// The bundle makes its model into game objects by the asset's name (a bundle
// holds no game objects, so LoadAsset<GameObject> finds none); any other
// name or asset type makes nothing.
TEST_F(Models, TheBundleInstantiatesAModelByItsName) {
    EXPECT_FALSE(bundle_->LoadAsset<GameObject>("character"));
    Handle<GameObject> parent = GameObject::Create("parent");
    // The upper-case name shows that the lookup ignores case. The second argument becomes the
    // parent of the new root.
    Handle<GameObject> made = bundle_->InstantiateGameObject("CHARACTER", parent->transform());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    EXPECT_NE(made->transform()->Find("Hips/Spine/Hand"), nullptr);
    // A second call makes a separate object instead of handing back the first one, and it works
    // without a parent.
    EXPECT_NE(bundle_->InstantiateGameObject("character").get(), made.get());
    EXPECT_FALSE(bundle_->InstantiateGameObject("no such asset"));
}

TEST_F(Models, SkinningMovesTheVerticesWithTheirJoints) {
    Handle<GameObject> root = model_->Instantiate();
    Handle<SkinnedMeshRenderer> skin =
        root->transform()->Find("Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    std::vector<Vector3> rest = skin->SkinnedVertices();
    // With the joints at rest the skinning matrices must cancel out, so the comparison is exact
    // and not within a tolerance.
    ASSERT_EQ(rest, skin->sharedMesh()->vertices());  // the bind pose
    // The spine rests at height 1.0, so 1.5 raises it by 0.5, which is the offset expected below
    // for the vertices bound to it. The hips stay put, and so must the first box.
    root->transform()->Find("Hips/Spine")->SetLocalPosition(Vector3(0, 1.5f, 0));
    std::vector<Vector3> moved = skin->SkinnedVertices();
    for (size_t i = 0; i < rest.size(); ++i) {
        bool upper = i >= rest.size() / 2;  // the second box follows the spine
        EXPECT_EQ(moved[i], rest[i] + Vector3(0, upper ? 0.5f : 0, 0)) << i;
    }
}

TEST_F(Models, ClipsSampleTheirChannels) {
    Handle<AnimationClip> run = model_->FindClip("run");
    ASSERT_TRUE(run);
    EXPECT_FLOAT_EQ(run->length(), 0.5f);
    ASSERT_TRUE(model_->FindClip("idle"));
    Handle<GameObject> root = model_->Instantiate();
    Transform* hips = root->transform()->Find("Hips");
    Transform* spine = root->transform()->Find("Hips/Spine");
    // The expected values follow from keys at 0, 0.25 and 0.5 s. At 0.125 s the hips are midway
    // between 0 and 0.2, giving 0.1, and the yaw is midway between 25 and -25, giving 0.
    struct Case {
        float time, hipsY, spineYaw;
    } cases[] = {
        // (the file's yaw of -25 / +25 degrees, mirrored)
        {-1.0f, 0.0f, 25},   // held before the first key
        {0.0f, 0.0f, 25},    //
        {0.125f, 0.1f, 0},   // halfway: linear and slerped
        {0.25f, 0.2f, -25},  //
        {0.375f, 0.1f, 0},   //
        {0.5f, 0.0f, 25},    //
        {2.0f, 0.0f, 25},    // held after the last
    };
    for (const Case& c : cases) {
        // Sampling writes the pose straight into the transforms found under root, so hips and
        // spine can be fetched once before the loop and read after each sample.
        run->SampleAnimation(root.get(), c.time);
        EXPECT_NEAR(hips->localPosition().y, c.hipsY, 1e-5f) << c.time;
        EXPECT_NEAR(AngleAbout(spine->localRotation(), Vector3::up), c.spineYaw, 1e-2f) << c.time;
        // The clip turns the spine but has no translation for it, so sampling must keep the rest
        // height instead of resetting it to zero.
        EXPECT_NEAR(spine->localPosition().y, 1.0f, 1e-6f);  // not animated: left alone
    }

    // A channel built by hand, tested without a clip or a model. Step interpolation holds a key's
    // value until the next key is reached: 0.99 still gives the value of key 0, exactly 1 gives
    // that of key 1, and times past the last key keep its value of 5.
    AnimationChannel step;
    step.property = AnimationPath::Translation;
    step.interpolation = AnimationInterpolation::Step;
    step.times = {0, 1, 2};
    step.values = {Vector4(0, 0, 0, 0), Vector4(1, 0, 0, 0), Vector4(5, 0, 0, 0)};
    struct StepCase {
        float time, x;
    } steps[] = {{0, 0}, {0.99f, 0}, {1, 1}, {1.5f, 1}, {2, 5}, {3, 5}};
    for (const StepCase& c : steps) EXPECT_FLOAT_EQ(step.Sample(c.time).x, c.x) << c.time;
}

TEST(ClipTime, WrapModes) {
    struct Case {
        float time;
        WrapMode mode;
        float expected;
    } cases[] = {
        {0.5f, WrapMode::Loop, 0.5f},      {2.5f, WrapMode::Loop, 0.5f},     {2.5f, WrapMode::Once, 2.0f},
        {2.5f, WrapMode::Default, 2.0f},   {2.5f, WrapMode::PingPong, 1.5f}, {4.5f, WrapMode::PingPong, 0.5f},
        {9.0f, WrapMode::ClampForever, 2}, {-1, WrapMode::Once, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(WrapClipTime(c.time, 2.0f, c.mode), c.expected, 1e-5f) << c.time;
}

TEST_F(Models, LegacyAnimationPlaysAndCrossFadesByName) {
    Handle<GameObject> root = model_->Instantiate();
    Handle<Animation> anim = root->AddComponent<Animation>();
    // The component finds clips by name among those added to it, so they must be added before Play
    // or CrossFade can use them.
    for (const auto& clip : model_->clips()) anim->AddClip(clip);
    // Looping keeps "run" going through the fade below: it is 0.5 s long and is already at 0.25 s
    // when the fade starts, so it would otherwise reach its end halfway through.
    anim->SetWrapMode(WrapMode::Loop);
    // An unknown name is reported by the return value and starts nothing.
    EXPECT_FALSE(anim->Play("jump"));
    ASSERT_TRUE(anim->Play("run"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    // Time is moved by hand instead of by engine frames, so the pose is exact: 0.25 s is the
    // middle key, where the hips are at their highest.
    anim->Advance(0.25f);
    Transform* hips = root->transform()->Find("Hips");
    EXPECT_NEAR(hips->localPosition().y, 0.2f, 1e-5f);

    anim->CrossFade("idle", 0.5f);
    // The weights move linearly over the 0.5 s fade and sum to 1. After 0.125 s a quarter has
    // passed, so "idle" has 0.25 and "run" 0.75. The steps add up to exactly 0.5 s, where the fade
    // is complete.
    struct Step {
        float dt, run, idle;
    } fade[] = {{0.125f, 0.75f, 0.25f}, {0.125f, 0.5f, 0.5f}, {0.25f, 0.0f, 1.0f}};
    for (const Step& s : fade) {
        anim->Advance(s.dt);
        EXPECT_NEAR(anim->GetWeight("run"), s.run, 1e-5f);
        EXPECT_NEAR(anim->GetWeight("idle"), s.idle, 1e-5f);
    }
    // A clip faded out to zero weight counts as stopped, not as playing unseen.
    EXPECT_FALSE(anim->IsPlaying("run"));
    EXPECT_TRUE(anim->IsPlaying("idle"));

    // Once: stops at the end and keeps the last pose.
    anim->GetClip("run")->SetWrapMode(WrapMode::Once);
    // The mode set on the clip has to win over the component's Loop. Play also has to end "idle",
    // since a clip still looping would keep isPlaying() true. The 0.6 s step overshoots the 0.5 s
    // length, and the pose stays at the last key, with the hips at 0.
    anim->Play("run");
    anim->Advance(0.6f);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(hips->localPosition().y, 0.0f, 1e-5f);
}

// One row for each bundle: the child paths that must exist, the exact set of clips, and whether an
// Animator or particle systems are expected. To cover another model, add a row.
TEST(DevelopmentModels, EachBundleHoldsItsModelWithItsChildPointsClipsAndEffects) {
    struct Case {
        const char* name;
        std::vector<const char*> childPoints;
        std::vector<const char*> clips;
        bool animator;
        bool particles;
    } cases[] = {
        {"mount", {"Body/Saddle", "Body/Head", "Body/Leg4"}, {"idle", "run"}, true, false},
        {"sword", {"Grip/Tip"}, {}, false, false},
        {"tree", {"Trunk/Crown", "occupied", "reveal"}, {}, false, false},
        {"ground", {"Tile"}, {}, false, false},
        {"sparkle", {"Core", "Sparks"}, {"spin"}, false, true},
    };
    for (const Case& c : cases) {
        // Adds the model's name to failure messages inside the loop, which would otherwise not
        // tell which row failed.
        SCOPED_TRACE(c.name);
        test::Reset();
        std::string error;
        Handle<AssetBundle> bundle = AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / "model" / (std::string(c.name) + ".iphone.assetbundle"),
            &error);
        ASSERT_TRUE(bundle) << error;
        Handle<ModelAsset> model = bundle->LoadAsset<ModelAsset>(c.name);
        ASSERT_TRUE(model);
        Handle<GameObject> root = model->Instantiate();
        for (const char* path : c.childPoints) EXPECT_NE(root->transform()->Find(path), nullptr) << path;
        // The count together with the name checks below means that an extra clip in the bundle
        // fails as well as a missing one.
        EXPECT_EQ(model->clips().size(), c.clips.size());
        for (const char* clip : c.clips) EXPECT_TRUE(model->FindClip(clip)) << clip;
        EXPECT_EQ(bool(root->GetComponent<Animator>()), c.animator);
        // The scenery's two parts wait, inactive, for the game to show them.
        for (const char* part : {"occupied", "reveal"})
            if (auto* t = root->transform()->Find(part)) EXPECT_FALSE(t->gameObject()->activeSelf()) << part;
        EXPECT_FALSE(root->GetComponentsInChildren<Renderer>().empty()) << "something to draw";
        std::vector<Handle<ParticleSystem>> effects = root->GetComponentsInChildren<ParticleSystem>();
        // Checked in both directions: a model without effects must not gain a particle system. The
        // count also guards the effects[0] accesses below.
        EXPECT_EQ(!effects.empty(), c.particles);
        if (c.particles) {
            // Frames have to run before the effect can emit anything. Nothing here calls Play, so
            // the system must have started by itself.
            test::Step(15);
            EXPECT_TRUE(effects[0]->isPlaying()) << "plays on awake";
            EXPECT_GT(effects[0]->particleCount(), 12) << "its burst and then its rate";
            EXPECT_EQ(effects[0]->blendMode(), ParticleSystem::BlendMode::Additive);
        }
        if (c.animator) {
            Handle<Animator> a = root->GetComponent<Animator>();
            // The parameter is set first and Evaluate then moves the animator 0.1 s by hand, which
            // must be enough for it to have left its starting state for "run".
            a->SetFloat("speed", 1);
            a->Evaluate(0.1f);
            EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("run"));
        }
        bundle->Unload(true);
    }
    test::Reset();
}

// Covers an effect meant for the interface: its scale must reach the positions of its children,
// and its render queue must reach the mesh and the particles alike, or the two would sort
// differently against the interface.
TEST(DevelopmentModels, AnEffectForTheUIIsScaledAndDrawsInItsOwnQueue) {
    test::Reset();
    std::string error;
    Handle<AssetBundle> bundle = AssetBundle::LoadFromFile(
        std::filesystem::path(DEVDATA_DIR) / "res" / "effect" / "module85_stage.iphone.assetbundle", &error);
    ASSERT_TRUE(bundle) << error;
    Handle<ModelAsset> model = bundle->LoadAsset<ModelAsset>("module85_stage");
    ASSERT_TRUE(model);
    Handle<GameObject> root = model->Instantiate();
    Transform* core = root->transform()->Find("Core");
    ASSERT_NE(core, nullptr);
    // The unscaled height of 0.5 times the effect's scale of 120 gives 60. The tolerance is wider
    // than elsewhere because the number is larger.
    EXPECT_NEAR(core->localPosition().y, 0.5f * 120, 0.01f) << "placed at its scale";
    Handle<Renderer> renderer = core->gameObject()->GetComponent<Renderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMaterial()->renderQueue(), 3550);
    std::vector<Handle<ParticleSystem>> sparks = root->GetComponentsInChildren<ParticleSystem>();
    ASSERT_FALSE(sparks.empty());
    EXPECT_EQ(sparks[0]->material()->renderQueue(), 3550);
    bundle->Unload(true);
    test::Reset();
}

// --- golden image --------------------------------------------------------------

namespace {

// A small frame keeps the software backend quick. The limit of one percent in the golden
// comparison comes to 92 of its 9216 pixels.
constexpr int W = 96, H = 96;

// Runs each image test once for each backend in a small frame. Resolution and renderer are global
// settings, so TearDown puts back 1136 by 640 and GL for the tests that follow.
class ModelImage : public ::testing::TestWithParam<RendererKind> {
protected:
    void SetUp() override {
        test::Reset();
        Screen::SetResolution(W, H, true);
        Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    void TearDown() override {
        test::Reset();
        Screen::SetResolution(1136, 640, true);
        Display::SetRenderer(RendererKind::GL);
    }
};

// The image lies in the source tree, not in the build output, so a regenerated one shows up as a
// changed source file.
std::filesystem::path GoldenPath() {
    return std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden" / "model_character.png";
}

}  // namespace

TEST_P(ModelImage, TheCharacterPosedAtAFixedTime) {
    std::string error;
    Handle<AssetBundle> bundle = AssetBundle::LoadFromFile(CharacterBundle(), &error);
    ASSERT_TRUE(bundle) << error;
    Handle<ModelAsset> model = bundle->LoadAsset<ModelAsset>("character");
    ASSERT_TRUE(model);
    Handle<GameObject> root = model->Instantiate();
    root->transform()->SetEulerAngles(Vector3(0, 30, 0));
    // Posed by its animator, held in "run" at 0.2 s.
    Handle<Animator> animator = root->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    // With speed 0 the frame stepped below cannot move the pose, so the image doesn't depend on
    // the frame time.
    animator->SetSpeed(0);
    animator->SetFloat("speed", 1);  // keeps it in run
    // Play takes the start as a fraction of the clip: 0.2 s of 0.5 s is 0.4.
    animator->Play("run", 0, 0.2f / 0.5f);

    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(0, 1.2f, -4.5f));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetFieldOfView(45);
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.15f, 0.15f, 0.2f, 1));
    test::Step();
    const FrameBuffer& fb = Display::frame();
    // Only the software backend writes the golden image. The GL run is compared with it even when
    // the variable is set, so a difference between the backends can't be hidden by each saving its
    // own picture.
    if (const char* update = std::getenv("CLIENT_UPDATE_GOLDEN");
        update && *update == '1' && GetParam() == RendererKind::Software) {
        std::filesystem::create_directories(GoldenPath().parent_path());
        ASSERT_TRUE(fb.SavePNG(GoldenPath().string()));
        // GTEST_SKIP returns from the test at once, so the bundle has to be unloaded before it.
        bundle->Unload(true);
        GTEST_SKIP() << "golden image written to " << GoldenPath();
    }
    std::ifstream in(GoldenPath(), std::ios::binary);
    ASSERT_TRUE(in) << "missing " << GoldenPath() << " (run with CLIENT_UPDATE_GOLDEN=1 to make it)";
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    image::Decoded golden;
    ASSERT_TRUE(image::Decode(bytes, golden, error)) << error;
    // Both sizes must match before the loop, which walks the two pixel arrays with one index.
    ASSERT_EQ(golden.width, fb.width());
    ASSERT_EQ(golden.height, fb.height());
    int off = 0, worst = 0;
    for (size_t i = 0; i < golden.pixels.size(); ++i) {
        Color32 a = golden.pixels[i], b = fb.pixels()[i];
        // A pixel's difference is that of its worst colour channel; alpha is ignored. Differences
        // up to 3 are accepted as rounding between backends, and larger ones are counted. At most
        // one percent of the pixels may exceed it, which leaves room for edges that rasterize
        // differently. The worst value appears only in the message.
        int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        worst = std::max(worst, d);
        if (d > 3) ++off;
    }
    EXPECT_LE(off, int(golden.pixels.size() / 100)) << "worst difference " << worst;
    bundle->Unload(true);
}

TEST_P(ModelImage, BackFacesAreCulledSoTheNearFaceShows) {
    std::string error;
    Handle<AssetBundle> bundle = AssetBundle::LoadFromFile(CharacterBundle(), &error);
    ASSERT_TRUE(bundle) << error;
    Handle<GameObject> root = bundle->LoadAsset<ModelAsset>("character")->Instantiate();
    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(0, 0.5f, -4));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    test::Step();
    // The lower box's face towards the camera (-z) is shaded 0.7, the far
    // one 0.75: the near face shows with culling and depth alike, the far
    // one would show if the winding were turned the wrong way.
    Color32 near = Display::frame().GetPixel(W / 2, H / 2);
    // The two faces can be told apart by brightness: 152 / 0.7 * 0.75 is about 163, the red
    // expected of the far face below. The gap of 11 is well beyond the tolerance of 2.
    EXPECT_NEAR(near.r, 152, 2);
    EXPECT_NEAR(near.g, 54, 2);
    EXPECT_NEAR(near.b, 45, 2);
    Handle<SkinnedMeshRenderer> skin =
        root->transform()->Find("Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    // Culling the front faces removes the near side, leaving the inside of the far one at the same
    // pixel. This proves that the cull mode is read from the material.
    skin->sharedMaterial()->SetInt("_Cull", int(CullMode::Front));  // per material: now the inside shows
    test::Step();
    Color32 far = Display::frame().GetPixel(W / 2, H / 2);
    EXPECT_NEAR(far.r, 163, 2);
    bundle->Unload(true);
}

TEST_P(ModelImage, TransparentAndAdditiveDrawAfterGeometryInQueueOrder) {
    auto camGo = GameObject::Create("camera");
    camGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto cam = camGo->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1));
    // Builds an upright rectangle facing the camera, from y -1 to 1 at depth z. The corners run
    // clockwise as seen from -z, the side the camera is on, so it isn't culled as a back face.
    auto quad = [](float x0, float x1, float z, const char* shader, Color color) {
        auto mesh = Mesh::Create("quad");
        std::vector<Vector3> v = {{x0, -1, z}, {x0, 1, z}, {x1, 1, z}, {x1, -1, z}};
        std::vector<int> idx = {0, 1, 2, 2, 3, 0};
        mesh->SetVertices(v);
        mesh->SetTriangles(idx);
        auto material = Material::Create(Shader::Find(shader));
        material->SetColor(color);
        auto go = GameObject::Create(shader);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    };
    // Made first but drawn after the geometry: the additive quad spans the
    // screen's middle, in front of the left opaque quad and behind the right.
    quad(-3, 3, 0, "Unlit/Additive", Color(0.5f, 0.25f, 0, 0.5f));
    // Depth grows away from the camera at z -10, so z 1 puts the blue quad behind the additive one
    // and z -1 puts the green in front of it.
    quad(-3, -1, 1, "Unlit/Texture", Color(0, 0, 0.5f, 1));
    quad(1, 3, -1, "Unlit/Texture", Color(0, 0.5f, 0, 1));
    test::Step();
    const FrameBuffer& f = Display::frame();
    // Turns a world x on the additive quad's plane into a pixel, so the cases below stay in world
    // units whatever the frame size.
    auto at = [&](float x) {
        Vector3 p = cam->WorldToScreenPoint(Vector3(x, 0, 0));
        return f.GetPixel(int(p.x), int(p.y));
    };
    // The additive quad contributes its colour times its alpha: red 0.5 * 0.5 = 0.25 and green
    // 0.25 * 0.5 = 0.125. Over the 0.2 background, red is 0.45 * 255, about 115, and green 0.325 *
    // 255, about 83. Over the blue they are 64 and 32, with blue left at 128. Being nearer, the
    // green quad covers about 1.1 to 3.3 on this plane, so 2.3 lies well inside it.
    struct Case {
        float x;
        Color32 expected;
        const char* what;
    } cases[] = {
        {0, Color32(115, 83, 51, 255), "added over the background"},
        {-2, Color32(64, 32, 128, 255), "added over the nearer-drawn blue behind it"},
        {2.3f, Color32(0, 128, 0, 255), "hidden by the green in front"},
    };
    for (const Case& c : cases) {
        Color32 got = at(c.x);
        EXPECT_NEAR(got.r, c.expected.r, 2) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 2) << c.what;
        EXPECT_NEAR(got.b, c.expected.b, 2) << c.what;
    }
}

// Creates the actual tests from the TEST_P bodies above, one for each backend, with the backend's
// name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, ModelImage, backendtest::BothBackends(), backendtest::BackendName);

// --- stage parts from the file's extras ------------------------------------------

namespace {

using support::JsonOnlyGlb;

}  // namespace

TEST(StageParts, ANodeGetsItsCameraAndListenerAndTheRootItsLegacyAnimation) {
    test::Reset();
    // A glTF with no geometry: the file's own extras describe the legacy animation for the root,
    // and the extras of "eye" ask for a camera and a listener. "floor" has no extras and serves as
    // the counterexample.
    const std::vector<uint8_t> bytes = JsonOnlyGlb(
        R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0,1]}],"extras":{"animation":{"clip":"",)"
        R"("playAutomatically":false}},"nodes":[{"name":"eye","extras":{"camera":{"fov":35,"depth":2,"far":900,)"
        R"("clear":"depth","background":[0.1,0.2,0.3,1],"cullingMask":5},"audioListener":true}},{"name":"floor"}]})");
    std::string error;
    // Reads the model straight from bytes, so there is no bundle to load or unload in this test.
    std::shared_ptr<ModelAsset> model = ModelAsset::FromGlb(bytes, "stage", &error);
    ASSERT_TRUE(model) << error;
    Handle<GameObject> root = model->Instantiate();
    Transform* eye = root->transform()->Find("eye");
    ASSERT_NE(eye, nullptr);
    Handle<Camera> camera = eye->gameObject()->GetComponent<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 35);
    EXPECT_FLOAT_EQ(camera->depth(), 2);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 900);
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->cullingMask(), 5);
    EXPECT_TRUE(eye->gameObject()->GetComponent<AudioListener>());
    Transform* floor = root->transform()->Find("floor");
    EXPECT_FALSE(floor->gameObject()->GetComponent<Camera>()) << "only the node that asks";
    EXPECT_FALSE(floor->gameObject()->GetComponent<AudioListener>());
    Handle<Animation> animation = root->GetComponent<Animation>();
    ASSERT_TRUE(animation);
    EXPECT_FALSE(animation->playAutomatically());
    EXPECT_FALSE(animation->Play("none")) << "no such clip";

    // A copy of the instance keeps its parts.
    Handle<GameObject> copy = Object::Instantiate(root);
    EXPECT_TRUE(copy->transform()->Find("eye")->gameObject()->GetComponent<Camera>());

    // Each entry breaks the camera description in one way: an unknown clear word, a background
    // with too few numbers, and a camera that isn't an object. It is spliced in as the extras of a
    // node named "e".
    for (const char* bad : {R"({"camera":{"clear":"sky"}})", R"({"camera":{"background":[1,2]}})", R"({"camera":3})"}) {
        const std::vector<uint8_t> refused = JsonOnlyGlb(
            std::string(
                R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"name":"e","extras":)") +
            bad + "}]}");
        // Bad extras refuse the whole model instead of dropping the camera, and the message must
        // name the node so that the faulty one can be found in the file.
        EXPECT_FALSE(ModelAsset::FromGlb(refused, "bad", &error)) << bad;
        EXPECT_NE(error.find("camera of node e"), std::string::npos) << error;
    }
    test::Reset();
}
