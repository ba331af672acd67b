// Draw calls and geometry buffers: the mesh upload with its vertex limit,
// the index cache, the pool, shader variants and the clip parameters of
// nested soft-clipping panels.
#include <climits>
#include <cmath>
#include <cstring>
#include <iterator>

#include "UikitTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "uikit/panel/UITextureQuad.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Material;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::PanelClipping;
using uikit::UIDrawCall;
using uikit::UIMeshBuffer;
using uikit::UIRenderPanel;
using uikit::UITextureQuad;
using uikit::UITools;

namespace {

// The fixture behind the draw call tests. Every test starts with an empty index cache and one
// material on the "UI/Colored" shader, and the helpers build panels, quads and hand-filled draw
// calls around that material.
class DrawCalls : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The cache is static and outlives a test. The cache test counts its entries and expects a
        // given array to be dropped, so it has to start from nothing.
        UIDrawCall::ClearIndexCache();
        material = Material::Create(engine::Shader::Find("UI/Colored"));
    }
    // A draw call of `panel` holding n vertices (quads of four).
    UIDrawCall* Filled(UIRenderPanel* panel, int n) {
        UIDrawCall* dc = UIDrawCall::Create(panel, material.get(), nullptr, nullptr);
        // Create records the panel as the draw call's manager. The panel field is set by hand,
        // because these draw calls are filled here and not by a panel's own update.
        dc->panel = panel;
        // Vertices run seven to a row, so i = 9 lands on (2, 1). They form no real quads, which is
        // enough for tests that look at counts and indices. All three lists must grow together to
        // stay the same length.
        for (int i = 0; i < n; ++i) {
            dc->verts.Add(Vector3(float(i % 7), float(i / 7), 0));
            dc->uvs.Add(Vector2(0, 0));
            dc->cols.Add(engine::Color32(255, 255, 255, 255));
        }
        return dc;
    }
    // The region is centre x, centre y, width and height. {10, 20, 200, 100} therefore covers x
    // from -90 to 110 and y from -30 to 70, in the panel's own units.
    Handle<UIRenderPanel> Panel(GameObject* parent, int clipping, Vector4 region, Vector2 softness = {4, 4}) {
        Handle<GameObject> go = UITools::AddChild(parent);
        Handle<UIRenderPanel> p = go->AddComponent<UIRenderPanel>();
        p->SetClipping(clipping);
        p->SetBaseClipRegion(region);
        p->SetClipSoftness(softness.x, softness.y);
        return p;
    }
    Handle<UITextureQuad> Quad(UIRenderPanel* p, Material* m = nullptr) {
        auto q = UITools::CreateWidget<UITextureQuad>(p->gameObject());
        q->SetMaterial(m != nullptr ? m : material.get());
        // 10 x 10 around the panel's origin lies inside every clip region used in these tests, the
        // smallest being 50 x 50, so no quad is culled by accident.
        q->SetDimensions(10, 10);
        return q;
    }
    // Expects a panel with exactly one draw call. A gtest ASSERT can't be used in a function that
    // returns a value, so an empty list is reported and null returned. Fetch the material again
    // after a step, since a change in the clip count rebuilds it.
    Material* Dynamic(UIRenderPanel* p) {
        EXPECT_EQ(p->drawCalls.size, 1);
        return p->drawCalls.size > 0 ? p->drawCalls.buffer[0]->GetDynamicMaterial() : nullptr;
    }
    Handle<Material> material;
};

void ExpectVec(const Vector4& actual, const Vector4& expect, const char* what) {
    // The expected values are quotients such as 1/150 that floats can't hold exactly, hence a
    // tolerance. It must stay small: the clip scales of neighbouring levels in the five-level test
    // differ by little more than 1e-5.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expect[i], 1e-5f) << what << " component " << i;
}

}  // namespace

TEST(MeshBuffer, TransformIntoPanelSpace) {
    UIMeshBuffer b;
    EXPECT_FALSE(b.HasVertices());
    EXPECT_FALSE(b.HasTransformed());
    uikit::UIFastList<Vector3> v;
    uikit::UIFastList<Vector2> u;
    uikit::UIFastList<engine::Color32> c;
    // Writing an empty buffer must add nothing. The last two lists, for normals and tangents, are
    // optional and may be null.
    b.WriteToBuffers(v, u, c, nullptr, nullptr);
    EXPECT_EQ(v.size, 0);
    // The corners go bottom left, top left, top right, bottom right, so index 2 is the point (1,
    // 1) that is followed through both transforms below.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)}) {
        b.verts.Add(p);
        b.uvs.Add(Vector2(p.x, p.y));
        b.cols.Add(engine::Color32(1, 2, 3, 4));
    }
    b.ApplyTransform(engine::Matrix4x4::identity);
    ASSERT_TRUE(b.HasTransformed());
    EXPECT_EQ(b.panelVerts.buffer[2], Vector3(1, 1, 0));
    EXPECT_EQ(b.panelNormal, Vector3(0, 0, -1));
    EXPECT_EQ(b.panelTangent, Vector4(1, 0, 0, -1));
    uikit::UIFastList<Vector3> n;
    uikit::UIFastList<Vector4> t;
    // The buffer holds a single normal and tangent for the whole element. Writing repeats them per
    // vertex, so four vertices give four normals.
    b.WriteToBuffers(v, u, c, &n, &t);
    EXPECT_EQ(v.size, 4);
    EXPECT_EQ(n.size, 4);
    EXPECT_EQ(c.buffer[3], engine::Color32(1, 2, 3, 4));
    // The point (1, 1) becomes 1 * -2 + 5 = 3 in x and stays 1 in y. The tangent (1, 0, 0) turns
    // into (-2, 0, 0) and is normalised to (-1, 0, 0), while its w stays -1 in spite of the
    // mirroring.
    b.ApplyTransform(engine::Matrix4x4::TRS(Vector3(5, 0, 0), engine::Quaternion::identity, Vector3(-2, 1, 1)));
    EXPECT_EQ(b.panelVerts.buffer[2], Vector3(3, 1, 0));
    EXPECT_EQ(b.panelTangent, Vector4(-1, 0, 0, -1)) << "mirrored in x";
    b.Clear();
    EXPECT_FALSE(b.HasTransformed());
    EXPECT_EQ(b.panelTangent, Vector4(-1, 0, 0, -1)) << "kept after clearing";
}

// Every kind of element-to-panel matrix gives the very floats the matrix's
// own point and vector products give: a plain move (the short way), one
// with negative zeros in its turning part, and turned, scaled or mirrored
// ones (the general way).
TEST(MeshBuffer, PanelSpaceIsBitForBitTheMatrixProducts) {
    engine::Matrix4x4 negativeZeros = engine::Matrix4x4::Translate(Vector3(3, -7, 2));
    // -0.0f == 0.0f is true, so a check for a plain move made with == accepts this matrix too. The
    // sign can still show in the bits of a product, which is what this case guards.
    negativeZeros.m01 = -0.0f;
    negativeZeros.m12 = -0.0f;
    negativeZeros.m20 = -0.0f;
    const engine::Matrix4x4 cases[] = {
        engine::Matrix4x4::identity,
        engine::Matrix4x4::Translate(Vector3(-12.5f, 40.25f, 0.1f)),
        negativeZeros,
        engine::Matrix4x4::TRS(Vector3(1, 2, 3), engine::Quaternion::Euler(0, 0, 30), Vector3(1, 1, 1)),
        engine::Matrix4x4::TRS(Vector3(0, 0, 0), engine::Quaternion::Euler(20, 40, 0), Vector3(2, 0.5f, 1)),
        engine::Matrix4x4::TRS(Vector3(5, 0, 0), engine::Quaternion::identity, Vector3(-1, 1, 1)),
    };
    // Compares bytes because == calls 0 and -0 equal. Both arguments must have the same type, as
    // sizeof(a) bytes are read from each.
    auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    for (size_t k = 0; k < std::size(cases); ++k) {
        const engine::Matrix4x4& m = cases[k];
        UIMeshBuffer b;
        // The -0.0f coordinates catch a shortcut that copies the vertex. Under the identity the
        // full product for x is -0 + 17 * 0 + 0 * 0 + 0 = +0, so handing back the original -0
        // would differ in its sign bit.
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(-0.0f, 17, 0), Vector3(33.5f, 17, -0.0f), Vector3(33.5f, -4, 0)}) {
            b.verts.Add(p);
            b.uvs.Add(Vector2(0, 0));
            b.cols.Add(engine::Color32(0, 0, 0, 0));
        }
        b.ApplyTransform(m);
        // Has to stop the test on failure, since the loop below reads four entries.
        ASSERT_EQ(b.panelVerts.size, 4) << "case " << k;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(same(b.panelVerts.buffer[size_t(i)], m.MultiplyPoint3x4(b.verts.buffer[size_t(i)])))
                << "case " << k << " vertex " << i << ": " << b.panelVerts.buffer[size_t(i)].ToString();
        // Directions leave out the matrix's translation. They are normalised because scale changes
        // their length: with a scale of 2 in x the tangent comes out 2 long before it is brought
        // back to 1.
        const Vector3 normal = m.MultiplyVector(Vector3(0, 0, -1)).normalized();
        const Vector3 tangent = m.MultiplyVector(Vector3(1, 0, 0)).normalized();
        EXPECT_TRUE(same(b.panelNormal, normal)) << "case " << k;
        EXPECT_TRUE(same(b.panelTangent, Vector4(tangent.x, tangent.y, tangent.z, -1))) << "case " << k;
    }
}

TEST_F(DrawCalls, NewDrawCallDefaults) {
    auto go = GameObject::Create("dc");
    auto dc = go->AddComponent<UIDrawCall>();
    EXPECT_EQ(dc->GetRenderQueue(), 3000);
    EXPECT_EQ(dc->GetFinalRenderQueue(), 3000);
    // An inverted range stands for no depth at all. Taking the minimum and maximum with a first
    // depth of 5 would set both ends to 5.
    EXPECT_EQ(dc->depthStart, INT_MAX);
    EXPECT_EQ(dc->depthEnd, INT_MIN);
    EXPECT_EQ(dc->GetTriangleCount(), 0);
    EXPECT_FALSE(dc->IsClipped());
}

TEST_F(DrawCalls, IndexBuffersAreSharedAndTheCacheKeepsEleven) {
    // Eight vertices are two quads, and each quad takes six indices. Quad k uses 4k plus 0, 1, 2,
    // 2, 3, 0, so the second one starts at 4.
    auto idx = UIDrawCall::GenerateCachedIndexBuffer(8, 12);
    EXPECT_EQ(*idx, (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(UIDrawCall::GenerateCachedIndexBuffer(8, 12), idx) << "the same array again";
    // The two-quad size is already cached, so the loop adds eleven new ones, 3 to 13 quads. That
    // makes twelve sizes for eleven places, and the two-quad array has to go.
    for (int quads = 2; quads <= 13; ++quads) UIDrawCall::GenerateCachedIndexBuffer(quads * 4, quads * 6);
    EXPECT_EQ(UIDrawCall::IndexCacheSize(), 11);
    EXPECT_NE(UIDrawCall::GenerateCachedIndexBuffer(8, 12), idx) << "the oldest was dropped";

    // Two draw calls of the same size share one array.
    auto root = MakeRoot();
    UIDrawCall* a = Filled(root.get(), 8);
    UIDrawCall* b = Filled(root.get(), 8);
    a->UpdateGeometry();
    b->UpdateGeometry();
    EXPECT_EQ(a->GetIndices(), b->GetIndices());
    EXPECT_EQ(a->GetMesh()->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(a->verts.size, 0) << "the lists are emptied after the upload";
}

TEST_F(DrawCalls, TheVertexLimitRefusesBigBatches) {
    auto root = MakeRoot();
    // 64996 is the largest multiple of four below 65000. It passes while 65000 is refused, so the
    // limit itself is already too many. Two triangles per four vertices give 32498 triangles.
    UIDrawCall* ok = Filled(root.get(), 64996);
    ok->UpdateGeometry();
    EXPECT_EQ(ok->GetMesh()->vertexCount(), 64996);
    EXPECT_EQ(ok->GetTriangleCount(), 64996 / 2);
    engine::test::LogCapture log;
    UIDrawCall* big = Filled(root.get(), 65000);
    big->UpdateGeometry();
    big->UpdateGeometry();  // nothing left: a refusal of an empty batch
    // Exactly one message after two calls shows that the refused batch was emptied. Had its
    // vertices been kept, the second call would have reported 65000 again.
    EXPECT_EQ(log.Count(engine::LogType::Error, "Too many vertices on one panel: 65000"), 1);
    EXPECT_EQ(big->GetTriangleCount(), 0);
    EXPECT_EQ(big->GetMesh(), nullptr) << "no mesh was made for it";
    // The first upload emptied this draw call's lists, so the batch now holds one vertex and not
    // 64997. The three lists agree in length, but one vertex makes no quad.
    ok->verts.Add(Vector3(0, 0, 0));
    ok->uvs.Add(Vector2(0, 0));
    ok->cols.Add(engine::Color32());
    ok->UpdateGeometry();
    EXPECT_EQ(log.Count(engine::LogType::Error, "4 vertices per quad. Found 1"), 1);
    EXPECT_EQ(ok->GetMesh()->vertexCount(), 0) << "an inconsistent batch empties the mesh";
}

TEST_F(DrawCalls, APanelKeepsItsElementsWhenTheirBatchIsRefused) {
    // A tiled sprite with 2-unit tiles over 1000 x 200 units: 50000 quads.
    auto atlas = MakeAtlas(4, 4, {{"t", 0, 0, 2, 2}});
    auto root = MakeRoot();
    auto s = UITools::AddSprite(root->gameObject(), atlas.get(), "t");
    s->SetSpriteType(uikit::UISpriteType::Tiled);
    // 500 x 100 tiles need 200000 vertices, far over the limit of 65000.
    s->SetDimensions(1000, 200);
    engine::test::LogCapture log;
    engine::test::Step(1);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Too many vertices"), 1);
    ASSERT_EQ(root->drawCalls.size, 1);
    // The sprite must stay tied to its draw call after the refusal. That is how the smaller size
    // below gets drawn: 10 x 10 tiles, 100 quads, 400 vertices.
    EXPECT_TRUE(s->drawCall);
    s->SetDimensions(20, 20);
    engine::test::Step(1);
    EXPECT_EQ(root->drawCalls.buffer[0]->GetMesh()->vertexCount(), 400);
}

TEST_F(DrawCalls, APooledDrawCallLetsTheTextureItDrewGo) {
    // An atlas unloaded after its widgets are gone takes its pixels with it:
    // the pooled draw call holds neither its material nor that texture.
    auto root = MakeRoot();
    auto texture = engine::Texture2D::Create(64, 64);
    auto atlasMaterial = Material::Create(engine::Shader::Find("UI/Colored"));
    atlasMaterial->SetMainTexture(texture);
    auto quad = Quad(root.get(), atlasMaterial.get());
    engine::test::Step(2);
    ASSERT_EQ(root->drawCalls.size, 1);
    // A weak pointer watches the texture without owning it, so it expires once the last owner lets
    // go.
    std::weak_ptr<engine::Object> pixels = engine::Handle<engine::Object>(texture.get()).weak();
    engine::Object::Destroy(quad->gameObject());
    engine::test::Step(2);
    // Without a pooled draw call the check below would prove nothing about the pool, so the test
    // stops here if the pool is empty.
    ASSERT_GT(UIDrawCall::GetInactiveList().size, 0);
    engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture.get()));
    // The material refers to the texture as its main texture, so it is unloaded as well before the
    // texture is expected to be gone.
    engine::Resources::UnloadAsset(engine::Handle<engine::Object>(atlasMaterial.get()));
    EXPECT_TRUE(pixels.expired());
    // Taken again, a pooled draw call draws with its new material.
    auto other = Quad(root.get());
    engine::test::Step(2);
    ASSERT_EQ(root->drawCalls.size, 1);
    EXPECT_TRUE(root->drawCalls.buffer[0]->GetDynamicMaterial());
}

TEST_F(DrawCalls, ThePoolHandsBackReleasedDrawCalls) {
    auto root = MakeRoot();
    UIDrawCall* dc = UIDrawCall::Create(root.get(), material.get(), nullptr, nullptr);
    EXPECT_EQ(UIDrawCall::Count(root.get()), 1);
    auto other = Panel(root->gameObject(), PanelClipping::None, {0, 0, 10, 10});
    UIDrawCall::Create(other.get(), material.get(), nullptr, nullptr);
    EXPECT_EQ(UIDrawCall::Count(root.get()), 1) << "counted by the creating panel";
    // Destroy puts the draw call into the pool and deactivates its object. The pointer stays
    // valid, which the next lines and the reuse below rely on.
    UIDrawCall::Destroy(dc);
    EXPECT_FALSE(dc->gameObject()->activeSelf());
    EXPECT_EQ(dc->manager.get(), nullptr) << "released by its OnDisable";
    UIDrawCall* again = UIDrawCall::Create(root.get(), material.get(), nullptr, nullptr);
    EXPECT_EQ(again, dc);
    EXPECT_TRUE(dc->gameObject()->activeSelf());
    EXPECT_EQ(dc->manager.get(), root.get());

    // Releasing everything leaves no draw-call object behind, neither the
    // pooled ones nor those still in use.
    UIDrawCall* pooled = UIDrawCall::Create(other.get(), material.get(), nullptr, nullptr);
    // At this point one draw call of the root is in use and one of the other panel is pooled, so
    // ReleaseAll meets both kinds.
    UIDrawCall::Destroy(pooled);
    // The handles turn false once their objects are destroyed. The raw pointers can't tell, and
    // must not be used after ReleaseAll.
    engine::Handle<engine::GameObject> inUse(again->gameObject()), inPool(pooled->gameObject());
    UIDrawCall::ReleaseAll();
    engine::test::Step(1);
    EXPECT_EQ(UIDrawCall::activeList().size, 0);
    EXPECT_EQ(UIDrawCall::GetInactiveList().size, 0);
    EXPECT_FALSE(inUse);
    EXPECT_FALSE(inPool);
}

// Stripping the variant parts brings any variant's name back to its base, so a lookup for a
// different clip count can start from it again.
TEST_F(DrawCalls, ShaderNamesAreNormalisedBeforeTheVariantLookup) {
    struct Case {
        const char* in;
        const char* out;
    };
    // "Hidden/" and a trailing clip count or "(SoftClip)" are cut off. "Shader 0" keeps its ending
    // because 0 is no clip count, and " 1" stays whole because cutting it would leave an empty
    // name.
    for (auto c : {Case{"Hidden/UI/Colored 2", "UI/Colored"},
                   {"UI/Colored (SoftClip)", "UI/Colored"},
                   {"Unlit/Transparent", "UI/Colored"},
                   {"UI/Premultiplied Colored 4", "UI/Premultiplied Colored"},
                   {"Shader 0", "Shader 0"},
                   {"a 1", "a"},
                   {" 1", " 1"}})
        EXPECT_EQ(UIDrawCall::NormalizeShaderName(c.in), c.out) << c.in;
}

TEST_F(DrawCalls, ClipVariantsFollowTheNumberOfSoftClippingPanels) {
    auto root = MakeRoot();
    // The nesting gives clip counts of 0 for the root, 1 for outer, 2 for inner and still 2 for
    // cull.
    auto outer = Panel(root->gameObject(), PanelClipping::SoftEdge, {0, 0, 400, 300});
    auto inner = Panel(outer->gameObject(), PanelClipping::SoftEdge, {0, 0, 100, 100});
    auto cull = Panel(inner->gameObject(), PanelClipping::CullOutside, {0, 0, 50, 50});
    Quad(root.get());
    Quad(outer.get());
    Quad(inner.get());
    Quad(cull.get(), Material::Create(engine::Shader::Find("UI/Premultiplied Colored")).get());
    engine::test::Step(1);
    EXPECT_EQ(Dynamic(root.get())->shader()->name(), "UI/Colored");
    EXPECT_EQ(Dynamic(outer.get())->shader()->name(), "Hidden/UI/Colored 1");
    EXPECT_EQ(Dynamic(inner.get())->shader()->name(), "Hidden/UI/Colored 2");
    EXPECT_EQ(Dynamic(cull.get())->shader()->name(), "Hidden/UI/Premultiplied Colored 2")
        << "culling panels add no level";
    // Only outer still clips softly above cull, so the count for cull falls from 2 to 1 although
    // cull itself was not touched.
    inner->SetClipping(PanelClipping::None);
    engine::test::Step(1);
    EXPECT_EQ(Dynamic(cull.get())->shader()->name(), "Hidden/UI/Premultiplied Colored 1")
        << "the material is rebuilt when the clip count changes";
}

TEST_F(DrawCalls, ClipRangeAndArgumentsOfEveryLevel) {
    auto root = MakeRoot();
    auto outer = Panel(root->gameObject(), PanelClipping::SoftEdge, {0, 0, 400, 300});
    // Half the size is (100, 50), so level 0 expects the range (-10/100, -20/50, 1/100, 1/50): the
    // negated centre over the half size, then the inverse half size.
    auto inner = Panel(outer->gameObject(), PanelClipping::SoftEdge, {10, 20, 200, 100}, {4, 10});
    // Seen from the inner panel, the outer centre now lies at x = -30. Negated and divided by the
    // outer half width of 200 it gives the +0.15 expected for level 1.
    inner->transform()->SetLocalPosition(Vector3(30, 0, 0));
    Quad(inner.get());
    Quad(outer.get());
    engine::test::Step(1);
    Material* m = Dynamic(inner.get());
    ASSERT_NE(m, nullptr);
    // Level 0: the draw call's own panel, centre (10, 20), half size (100, 50).
    ExpectVec(m->GetVector("_ClipRange0"), Vector4(-0.1f, -0.4f, 0.01f, 0.02f), "range 0");
    // The first two values are half size over softness, 100/4 and 50/10. The last two are the sine
    // and cosine of the panel's rotation, here of 0 degrees.
    ExpectVec(m->GetVector("_ClipArgs0"), Vector4(25, 5, 0, 1), "args 0");
    // Level 1: the outer panel, as seen from the inner one 30 units right.
    ExpectVec(m->GetVector("_ClipRange1"), Vector4(30.0f / 200, 0, 1.0f / 200, 1.0f / 150), "range 1");
    // 200/4 and 150/4, with the outer panel's own size and softness.
    ExpectVec(m->GetVector("_ClipArgs1"), Vector4(50, 37.5f, 0, 1), "args 1");
    ExpectVec(m->GetVector("_ClipRange2"), Vector4(0, 0, 0, 0), "no third level");
    // A rotated inner panel gets the outer one's rotation relative to it.
    inner->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    engine::test::Step(1);
    Vector4 args = Dynamic(inner.get())->GetVector("_ClipArgs1");
    EXPECT_NEAR(args.z, 0.5f, 1e-4f);
    EXPECT_NEAR(args.w, std::sqrt(3.0f) / 2, 1e-4f);
    // A softness of 0 gives the hard edge of sharpness 1000.
    outer->SetClipSoftness(0, 0);
    engine::test::Step(1);
    // Half size over a softness of 0 has no value, so the fixed 1000 takes its place on both axes.
    // The rotation part stays as it was.
    ExpectVec(Dynamic(inner.get())->GetVector("_ClipArgs1"), Vector4(1000, 1000, 0.5f, std::sqrt(3.0f) / 2), "hard");
}

TEST_F(DrawCalls, FiveNestedLevelsPassFourAndLogTheMissingVariant) {
    auto root = MakeRoot();
    Handle<UIRenderPanel> p = root;
    // The widths run 400, 399, 398, 397, 396 from the outside in, so that each level can be told
    // apart by its scale. 1/199.5 and 1/200 differ by about 1.25e-5, just over the tolerance of
    // ExpectVec.
    for (int i = 0; i < 5; ++i) p = Panel(p->gameObject(), PanelClipping::SoftEdge, {0, 0, 400.0f - i, 300});
    Quad(p.get());
    engine::test::LogCapture log;
    engine::test::Step(1);
    EXPECT_EQ(p->GetClipCount(), 5);
    // The same miss may be logged more than once, so the test asks for at least one message.
    EXPECT_GE(log.Count(engine::LogType::Error, "doesn't have a clipped shader version for 5"), 1);
    Material* m = Dynamic(p.get());
    EXPECT_EQ(m->shader()->name(), "UI/Colored") << "the material keeps the shader it was made on";
    // Level 0 is the innermost panel (396 wide); level 3 the one 399 wide.
    ExpectVec(m->GetVector("_ClipRange3"), Vector4(0, 0, 1.0f / 199.5f, 1.0f / 150), "the fourth level is passed");
}

TEST_F(DrawCalls, TheLegacyVariantGetsItsClipThroughTheTextureTransform) {
    // The plain shader and its "(SoftClip)" variant are registered, but no numbered variant, so
    // the lookup for one level has to end at the older one.
    engine::Shader::Register("Test/Plain", engine::ShaderDesc{});
    engine::ShaderDesc legacy;
    legacy.clipLevels = 1;
    legacy.legacyClip = true;
    engine::Shader::Register("Test/Plain (SoftClip)", legacy);
    auto root = MakeRoot();
    auto p = Panel(root->gameObject(), PanelClipping::SoftEdge, {10, 0, 200, 100}, {5, 0});
    Quad(p.get(), Material::Create(engine::Shader::Find("Test/Plain")).get());
    engine::test::Step(1);
    UIDrawCall* dc = p->drawCalls.buffer[0].get();
    EXPECT_TRUE(dc->IsLegacyShader());
    Material* m = dc->GetDynamicMaterial();
    EXPECT_EQ(m->shader()->name(), "Test/Plain (SoftClip)");
    // The same numbers as a level 0 clip range, split in two: offset (-10/100, 0/50) and scale
    // (1/100, 1/50).
    EXPECT_EQ(m->mainTextureOffset(), Vector2(-0.1f, 0));
    EXPECT_EQ(m->mainTextureScale(), Vector2(0.01f, 0.02f));
    // 100/5 = 20 in x. The softness of 0 in y gives the hard edge of 1000.
    ExpectVec(m->GetVector("_ClipSharpness"), Vector4(20, 1000, 0, 0), "sharpness");
}

// One clipping level with no clipped variant at all falls to the older
// single-panel way, whose clip goes through the texture transform, even
// when that shader is missing too (the miss is logged).
TEST_F(DrawCalls, OneLevelWithoutAnyClippedVariantIsTakenAsTheOlderWay) {
    // A name of its own, so that the "(SoftClip)" variant registered for "Test/Plain" can't be
    // found for it.
    engine::Shader::Register("Test/Bare", engine::ShaderDesc{});
    auto root = MakeRoot();
    auto p = Panel(root->gameObject(), PanelClipping::SoftEdge, {10, 0, 200, 100}, {5, 0});
    Quad(p.get(), Material::Create(engine::Shader::Find("Test/Bare")).get());
    engine::test::LogCapture log;
    engine::test::Step(1);
    UIDrawCall* dc = p->drawCalls.buffer[0].get();
    EXPECT_TRUE(dc->IsLegacyShader());
    EXPECT_GE(log.Count(engine::LogType::Error, "doesn't have a clipped shader version for 1"), 1);
    // The inverse half size reaches the material even though the shader could not be swapped.
    EXPECT_EQ(dc->GetDynamicMaterial()->mainTextureScale(), Vector2(0.01f, 0.02f));
}
