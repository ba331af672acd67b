// A model kept drawn just over one widget of its window: it takes the
// widget's layer and, frame by frame, the render queue of the widget's draw
// call with a sorting order above it, so the widgets drawn after that draw
// call and a window opened later cover it, wherever the queues move.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "ui/util/ModelOverWidgets.h"
#include "uikit/RegisterTypes.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UITextureQuad.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Material;
using uikit::UIRenderPanel;
using uikit::UITextureQuad;
using uikit::UITools;

// Builds a small UI of panels and textured quads, hangs a two-part model in it and compares the
// render state of the parts with the draw call they must follow. Draw calls come into being when
// the engine steps, so each test steps before it reads a queue. The two materials keep picture and
// label in separate draw calls, which gives them queues that can be compared. The model is
// attached once, either to a widget or over a whole window, and must then keep up with the queues
// as panels are added around it.
class ModelOverWidget : public ::testing::Test {
protected:
    void SetUp() override {
        uikit::RegisterTypes();
        engine::test::Reset();
        // Two materials from the same shader: it is the separate material objects, not different
        // shaders, that split the quads into two draw calls.
        picturesMaterial = UiMaterial();
        textMaterial = UiMaterial();
        root = UITools::CreateUI(false);
    }
    void TearDown() override { engine::test::Shutdown(); }

    static Handle<Material> UiMaterial() { return Material::Create(engine::Shader::Find("UI/Colored")); }

    // The depth sets the order of the panels: one at 10 is drawn after one at 1, and one at 0
    // comes beneath both.
    Handle<UIRenderPanel> Panel(int depth) {
        Handle<GameObject> go = UITools::AddChild(root->gameObject());
        Handle<UIRenderPanel> p = go->AddComponent<UIRenderPanel>();
        p->SetDepth(depth);
        return p;
    }
    static Handle<UITextureQuad> Quad(GameObject* parent, Material* m, int depth) {
        Handle<UITextureQuad> q = UITools::CreateWidget<UITextureQuad>(parent);
        q->SetMaterial(m);
        q->SetDepth(depth);
        q->SetDimensions(100, 100);
        return q;
    }
    // A model of two parts on the scene's default layer, as a bundle gives it.
    static Handle<GameObject> Model(GameObject* parent) {
        Handle<GameObject> model = GameObject::Create("model");
        // With false the model keeps its local position, rotation and scale under the new parent
        // instead of its place in the world.
        model->transform()->SetParent(parent->transform(), false);
        for (const char* part : {"body", "head"}) {
            Handle<GameObject> go = GameObject::Create(part);
            go->transform()->SetParent(model->transform(), false);
            // Each part has its own material and the root of the model has no renderer, so
            // attaching has to reach the children.
            go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                Material::Create(engine::Shader::Find("Unlit/Transparent")));
        }
        return model;
    }
    // Gives the parts in child order, body at 0 and head at 1. The pointers are raw and hold only
    // while the model lives, so the tests ask again at each use.
    static std::vector<engine::Renderer*> Parts(GameObject* model) {
        std::vector<engine::Renderer*> out;
        for (int i = 0; i < model->transform()->childCount(); ++i)
            out.push_back(model->transform()->GetChild(i)->gameObject()->GetComponent<engine::Renderer>().get());
        return out;
    }

    Handle<Material> picturesMaterial, textMaterial;
    Handle<UIRenderPanel> root;
};

TEST_F(ModelOverWidget, DrawsRightAfterItsPictureUnderTheLabelsAndALaterWindow) {
    Handle<UIRenderPanel> window = Panel(1);
    Handle<UITextureQuad> picture = Quad(window->gameObject(), picturesMaterial.get(), 1);
    Handle<UITextureQuad> label = Quad(window->gameObject(), textMaterial.get(), 5);
    Handle<GameObject> model = Model(picture->gameObject());
    engine::test::Step(2);
    ASSERT_TRUE(picture->drawCall);
    ASSERT_TRUE(label->drawCall);
    // If both quads shared one draw call they would share one queue, and nothing could fit between
    // picture and label.
    ASSERT_NE(picture->drawCall.get(), label->drawCall.get());

    // Taken before attaching, this handle stays on the material the part came with. Afterwards
    // `sharedMaterial` gives the part's copy, so a changed queue here would mean that the original
    // had been written to.
    Handle<Material> bundleMaterial = Parts(model.get())[0]->sharedMaterial();
    const int shaderQueue = bundleMaterial->renderQueue();
    ui::ModelOverWidget::Attach(model.get(), picture.get());
    engine::test::Step(1);
    EXPECT_EQ(bundleMaterial->renderQueue(), shaderQueue) << "the parts take copies";
    // Everything is read anew on each call, because the queues move between the three checks.
    auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const int pictureQueue = picture->drawCall->GetFinalRenderQueue();
        for (engine::Renderer* part : Parts(model.get())) {
            EXPECT_EQ(part->gameObject()->layer(), picture->gameObject()->layer());
            EXPECT_EQ(part->sharedMaterial()->renderQueue(), pictureQueue);
            // The queue is the same as the picture's, so the sorting order has to decide: with the
            // picture at 0 the parts are at 1.
            EXPECT_EQ(part->sortingOrder(), picture->drawCall->GetSortingOrder() + 1);
        }
        // The label's queue must be strictly greater; at an equal queue the model's higher sorting
        // order would put it over the label.
        EXPECT_LT(pictureQueue, label->drawCall->GetFinalRenderQueue()) << "the label is drawn over the model";
    };
    check("first shown");

    // A window opened over it takes the queues after the model's.
    Handle<UIRenderPanel> popup = Panel(10);
    // The same material as the picture, but in another panel, so it gets a draw call of its own
    // with a later queue.
    Handle<UITextureQuad> cover = Quad(popup->gameObject(), picturesMaterial.get(), 0);
    engine::test::Step(2);
    ASSERT_TRUE(cover->drawCall);
    check("under a popup");
    EXPECT_GT(cover->drawCall->GetFinalRenderQueue(), Parts(model.get())[0]->sharedMaterial()->renderQueue());

    // A panel beneath gaining a draw call moves every queue above it: the
    // model moves with its picture.
    Handle<UIRenderPanel> below = Panel(0);
    // Two materials make two draw calls in the lowest panel, and these push up the queues of the
    // panels above.
    Quad(below->gameObject(), picturesMaterial.get(), 0);
    Quad(below->gameObject(), textMaterial.get(), 1);
    const int before = picture->drawCall->GetFinalRenderQueue();
    engine::test::Step(2);
    // Without a real move the check after it would pass even for a model that had kept its old
    // queue.
    ASSERT_GT(picture->drawCall->GetFinalRenderQueue(), before);
    check("after the queues moved");
}

TEST_F(ModelOverWidget, WaitsForAWidgetNotDrawnYet) {
    Handle<UIRenderPanel> window = Panel(1);
    Handle<UITextureQuad> picture = Quad(window->gameObject(), picturesMaterial.get(), 1);
    Handle<GameObject> model = Model(picture->gameObject());
    // Read before attaching, as the value the part must still have while the picture has no draw
    // call to follow.
    const int shaderQueue = Parts(model.get())[0]->sharedMaterial()->renderQueue();
    // Attached on the frame the picture is made, before its panel drew it.
    ui::ModelOverWidget::Attach(model.get(), picture.get());
    EXPECT_EQ(Parts(model.get())[0]->sharedMaterial()->renderQueue(), shaderQueue);
    // Nothing is attached again: once the panel has drawn the picture, the waiting model takes
    // over its queue by itself.
    engine::test::Step(2);
    ASSERT_TRUE(picture->drawCall);
    EXPECT_EQ(Parts(model.get())[0]->sharedMaterial()->renderQueue(), picture->drawCall->GetFinalRenderQueue());
}

TEST_F(ModelOverWidget, OverAWindowItStandsOverItsDeepestWidgetAndUnderAPopup) {
    Handle<UIRenderPanel> window = Panel(1);
    // A second widget at a lower depth, so that the window offers a choice and the model has to
    // pick the one at depth 5.
    Quad(window->gameObject(), picturesMaterial.get(), 1);
    Handle<UITextureQuad> top = Quad(window->gameObject(), textMaterial.get(), 5);
    // The model hangs on the window itself here, not on one of its widgets.
    Handle<GameObject> model = Model(window->gameObject());
    Handle<UIRenderPanel> popup = Panel(10);
    Handle<UITextureQuad> cover = Quad(popup->gameObject(), picturesMaterial.get(), 0);
    // No step has run yet, so attaching succeeds on the widgets alone, before any of them has a
    // draw call.
    ASSERT_NE(ui::ModelOverWidget::AttachOverWindow(model.get(), window->gameObject()), nullptr);
    engine::test::Step(2);
    ASSERT_TRUE(top->drawCall && cover->drawCall);
    for (engine::Renderer* part : Parts(model.get())) {
        EXPECT_EQ(part->sharedMaterial()->renderQueue(), top->drawCall->GetFinalRenderQueue());
        EXPECT_LT(part->sharedMaterial()->renderQueue(), cover->drawCall->GetFinalRenderQueue())
            << "the popup covers it";
    }
    // Nothing to stand over: nothing attached.
    Handle<GameObject> bare = UITools::AddChild(root->gameObject());
    // The bare object holds nothing but the model, whose parts are renderers and not widgets, so
    // the result is null.
    EXPECT_EQ(ui::ModelOverWidget::AttachOverWindow(Model(bare.get()).get(), bare.get()), nullptr);
}

}  // namespace
