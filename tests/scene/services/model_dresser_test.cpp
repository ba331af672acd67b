// The model dresser's combine: the outfit's skinned meshes merged into the
// body, bound to the model's own bones by name, with each outfit mesh's
// joints moved past the bind poses of the meshes before it, so that the
// merged body still bends with its bones.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "scene/services/ModelDresser.h"

using scene::ModelDresser;

namespace {

// Appends the value's bytes exactly as they lie in memory. T must therefore be trivially copyable,
// and the host must be little-endian, because the binary glTF written with it is.
template <class T>
void Put(std::vector<uint8_t>& buf, const T& v) {
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    buf.insert(buf.end(), p, p + sizeof v);
}

// An outfit of two skinned meshes, "Coat" (joints Hips, Spine) and "Boots"
// (joint Hips), one triangle each, every vertex fully on the mesh's second
// or first joint.
void WriteOutfit(const std::filesystem::path& file) {
    // Holds the vertex data, indices and matrices back to back. The offsets in the JSON below are
    // written by hand, so a change to the order, the counts or an element type here means changing
    // the buffer views too.
    std::vector<uint8_t> buf;
    for (int mesh = 0; mesh < 2; ++mesh)
        for (int v = 0; v < 3; ++v) Put(buf, std::array<float, 3>{float(v), float(mesh), 0});  // positions 0..71
    // Six vertices of four 16-bit joints take 48 bytes, from 72 to 120. A joint number indexes the
    // mesh's own skin: 1 is Spine for Coat, 0 is Hips for Boots.
    for (int mesh = 0; mesh < 2; ++mesh)
        for (int v = 0; v < 3; ++v) Put(buf, std::array<uint16_t, 4>{uint16_t(mesh == 0 ? 1 : 0), 0, 0, 0});  // 72..
    // Six vertices of four floats take 96 bytes, from 120 to 216. The whole weight is on the first
    // joint, so a vertex follows a single bone.
    for (int mesh = 0; mesh < 2; ++mesh)
        for (int v = 0; v < 3; ++v) Put(buf, std::array<float, 4>{1, 0, 0, 0});  // 120..
    for (int i = 0; i < 3; ++i) Put(buf, uint16_t(i));                           // 216..
    // The three indices end at 222, and the float matrices that follow must start at a multiple of
    // four.
    Put(buf, uint16_t(0));                                                       // pad to 224
    const float ident[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Each matrix takes 64 bytes. The first two, at 224, belong to Coat's skin and the third, at
    // 352, to Boots', so the buffer ends at 416.
    for (int j = 0; j < 3; ++j) Put(buf, ident);  // 224.. three bind matrices
    // Node numbers tie the parts together: the skins list joints [2,4] and [2], which are Hips
    // with Spine, and Hips alone. Spine is node 4 and enters the scene only as a child of Hips.
    // Both meshes share the index accessor 6, since each is one triangle of vertices 0, 1 and 2.
    const std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0,1,2,3]}],
 "nodes":[{"name":"Coat","mesh":0,"skin":0},{"name":"Boots","mesh":1,"skin":1},{"name":"Hips","children":[4]},
          {"name":"Other"},{"name":"Spine","translation":[0,1,0]}],
 "meshes":[{"primitives":[{"attributes":{"POSITION":0,"JOINTS_0":2,"WEIGHTS_0":4},"indices":6}]},
           {"primitives":[{"attributes":{"POSITION":1,"JOINTS_0":3,"WEIGHTS_0":5},"indices":6}]}],
 "skins":[{"joints":[2,4],"inverseBindMatrices":7},{"joints":[2],"inverseBindMatrices":8}],
 "buffers":[{"byteLength":)" +
                             std::to_string(buf.size()) +
                             R"(}],
 "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":36},
   {"buffer":0,"byteOffset":72,"byteLength":24},{"buffer":0,"byteOffset":96,"byteLength":24},
   {"buffer":0,"byteOffset":120,"byteLength":48},{"buffer":0,"byteOffset":168,"byteLength":48},
   {"buffer":0,"byteOffset":216,"byteLength":6},{"buffer":0,"byteOffset":224,"byteLength":128},
   {"buffer":0,"byteOffset":352,"byteLength":64}],
 "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[2,0,0]},
   {"bufferView":1,"componentType":5126,"count":3,"type":"VEC3","min":[0,1,0],"max":[2,1,0]},
   {"bufferView":2,"componentType":5123,"count":3,"type":"VEC4"},{"bufferView":3,"componentType":5123,"count":3,"type":"VEC4"},
   {"bufferView":4,"componentType":5126,"count":3,"type":"VEC4"},{"bufferView":5,"componentType":5126,"count":3,"type":"VEC4"},
   {"bufferView":6,"componentType":5123,"count":3,"type":"SCALAR"},
   {"bufferView":7,"componentType":5126,"count":2,"type":"MAT4"},{"bufferView":8,"componentType":5126,"count":1,"type":"MAT4"}]})";
    // The binary container: header, the JSON chunk (space-padded), the buffer.
    std::string text = json;
    while (text.size() % 4) text += ' ';
    while (buf.size() % 4) buf.push_back(0);
    std::vector<uint8_t> glb;
    Put(glb, uint32_t(0x46546C67));
    Put(glb, uint32_t(2));
    // The total counts the 12-byte header, two 8-byte chunk heads and both padded chunks, so the
    // padding has to be done before this line.
    Put(glb, uint32_t(12 + 8 + text.size() + 8 + buf.size()));
    Put(glb, uint32_t(text.size()));
    Put(glb, uint32_t(0x4E4F534A));
    glb.insert(glb.end(), text.begin(), text.end());
    Put(glb, uint32_t(buf.size()));
    Put(glb, uint32_t(0x004E4942));
    glb.insert(glb.end(), buf.begin(), buf.end());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the engine loads it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(glb.data()), std::streamsize(glb.size()));
}

// ModelDresser keeps its model, work objects and selection in static members, so the fixture sets
// the selection up before a test and clears them all afterwards. The outfit is written to a
// temporary folder that serves as the resource root.
class ModelDresserTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("dresser-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "dresser");
        WriteOutfit(dir_ / "dresser" / "outfit.glb");
        engine::Resources::SetRoot(dir_);
        ModelDresser::index4 = 1;
        ModelDresser::ResetSelection();
    }
    void TearDown() override {
        // The static handles are dropped before the engine shuts down, so they don't carry over
        // into the next test. The folder goes last, once the engine no longer needs it.
        ModelDresser::model = nullptr;
        ModelDresser::workObject = nullptr;
        ModelDresser::outfitCopy = nullptr;
        ModelDresser::boneNames.clear();
        ModelDresser::index4 = 0;
        ModelDresser::ResetSelection();
        engine::test::Shutdown();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(ModelDresserTest, TheMergedBodyKeepsEachOutfitMeshOnItsOwnBones) {
    // The model: its body and its own two bones, named as the outfit's.
    auto model = engine::GameObject::Create("model");
    auto body = engine::GameObject::Create(ModelDresser::kBodyName);
    body->transform()->SetParent(model->transform());
    // Bones are matched by name, so these two must be called Hips and Spine as in the outfit file.
    // Spine sits under Hips at the same offset (0, 1, 0) as there.
    auto hips = engine::GameObject::Create("Hips");
    hips->transform()->SetParent(model->transform());
    auto spine = engine::GameObject::Create("Spine");
    spine->transform()->SetParent(hips->transform());
    spine->transform()->SetLocalPosition(engine::Vector3(0, 1, 0));
    body->AddComponent<engine::SkinnedMeshRenderer>();
    ModelDresser::model = model;

    ASSERT_TRUE(ModelDresser::Combine());
    auto target = body->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(target && target->sharedMesh());
    // Three vertices from Coat followed by three from Boots; index 3 below is thus the first
    // vertex of Boots.
    EXPECT_EQ(target->sharedMesh()->vertices().size(), 6u);
    ASSERT_EQ(target->bones().size(), 3u) << "Hips, Spine for the coat, Hips again for the boots";
    EXPECT_EQ(target->bones()[1]->gameObject()->name(), "Spine");
    EXPECT_EQ(target->bindPoses().size(), 3u);
    ASSERT_EQ(target->joints().size(), 6u);
    ASSERT_EQ(target->weights().size(), 6u);
    EXPECT_EQ(target->joints()[0][0], 1) << "the coat on its Spine";
    // In its own file the joint is 0. Coat brings two bind poses, so it is moved by 2 and points
    // to the third bone. Left at 0, it would use a bind pose of Coat.
    EXPECT_EQ(target->joints()[3][0], 2) << "the boots' Hips comes after the coat's two bind poses";

    // Moving the model's spine moves the coat and leaves the boots.
    const std::vector<engine::Vector3> before = target->SkinnedVertices();
    // Raises the bone from y 1 to y 3. Coat is fully weighted to Spine and rises by 2, while Boots
    // hangs on Hips, which has not moved.
    spine->transform()->SetLocalPosition(engine::Vector3(0, 3, 0));
    const std::vector<engine::Vector3>& after = target->SkinnedVertices();
    EXPECT_NEAR(after[0].y - before[0].y, 2.0f, 1e-4);
    EXPECT_NEAR(after[3].y - before[3].y, 0.0f, 1e-4);
}

TEST_F(ModelDresserTest, CombiningAgainLeavesNoOutfitCopyBehind) {
    auto model = engine::GameObject::Create("model");
    // This body has neither a renderer nor bones beside it, and Combine must still succeed.
    engine::GameObject::Create(ModelDresser::kBodyName)->transform()->SetParent(model->transform());
    ModelDresser::model = model;
    ASSERT_TRUE(ModelDresser::Combine());
    // Kept as a handle because it turns false once its object is destroyed, which the last checks
    // rely on.
    const engine::Handle<engine::GameObject> first = ModelDresser::workObject;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->activeSelf());
    ASSERT_TRUE(ModelDresser::Combine());
    // The old copy is checked only after a frame has passed, while the copy of the second combine
    // must still be there.
    engine::test::Step();
    EXPECT_FALSE(first) << "the first combine's outfit copy is gone";
    EXPECT_TRUE(ModelDresser::workObject);
}
