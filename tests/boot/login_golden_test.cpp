// The login front end's screens against golden images, drawn with the
// development skin by both backends (software is the reference): the login
// panel, the server selection window with the sample list (popup open) and
// the role creation screen. CLIENT_UPDATE_GOLDEN=1 writes them anew. The
// role creation's name box opens the keyboard wherever it is tapped.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "../support/RunUntil.h"
#include "LoginTestSupport.h"
#include "boot/login/LoginScene.h"
#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/connection/MessageHub.h"
#include "framework/resources/ResourceLoader.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace {

constexpr int W = 568, H = 320;

class LoginGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        boot::RegisterStartTypes();
        engine::Screen::SetResolution(W, H, false);
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        folder_ = std::filesystem::path(::testing::TempDir()) / ("login_golden_" + std::to_string(::getpid()));
        boot::test::UseDevResources(folder_, DEVDATA_DIR);
        engine::PlayerPrefs::Unload();
        engine::PlayerPrefs::DeleteAll();
        framework::MessageHub::Clear();
        framework::ResourceLoader::Instance().Reset();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        boot::LoginPanel::sharedAtlas = nullptr;
    }
    void TearDown() override {
        engine::test::Shutdown();
        framework::MessageHub::Clear();
        ui::UIAssets::Clear();
        ui::UIRoots::Reset();
        engine::Screen::SetResolution(1136, 640, true);
        engine::Display::SetRenderer(engine::RendererKind::GL);
        engine::Application::SetPersistentDataPath("");
        engine::PlayerPrefs::Unload();
        std::filesystem::remove_all(folder_);
    }
    // Frames until pred holds: the loader reads the files in real time, so
    // a loaded machine may need more frames. The bound only ends a run that
    // hangs.
    template <class P>
    bool RunUntil(P pred) {
        return support::RunUntil(
            pred, [] { engine::test::Step(1); }, 2000);
    }
    void Compare(const char* name) {
        support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {8, 0.01},
                                   support::GoldenWriter::SoftwareOnly);
    }
    std::filesystem::path folder_;
};

TEST_P(LoginGolden, LoginPanel) {
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    ASSERT_TRUE(RunUntil([&] { return bool(boot::LoginPanel::sharedAtlas); }));
    engine::test::Step(2);
    Compare("login_panel");
}

TEST_P(LoginGolden, ServerSelectionWindow) {
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    boot::ShowSampleServerSelect(scene);
    engine::test::Step(8);
    auto window = scene.serverWindowObject->GetComponent<boot::ServerSelectWindow>();
    ASSERT_TRUE(window);
    // The list and the selected cell's marker arrive through the loader.
    ASSERT_TRUE(RunUntil([&] {
        auto cell = boot::ServerListItem::selectedItem;
        auto marker = cell && cell->Marker() ? cell->Marker()->GetComponent<ui::ScalableView>() : nullptr;
        return window->List() && marker && marker->modelInstance;
    }));
    // The effects turn and shed particles from the frame they arrive in,
    // which the loader's timing decides: the images leave them out.
    // (Their particles die out meanwhile.)
    boot::ServerListItem::selectedItem->Marker()->SetActive(false);
    engine::test::Step(45);
    Compare("server_selection_window");
}

TEST_P(LoginGolden, RoleCreationPanel) {
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    boot::ShowRoleCreation(scene);
    // The pictures, the stage's model and the create button's effect.
    ASSERT_TRUE(RunUntil([&] {
        auto stage = scene.stage->GetComponent<boot::RoleModelStage>();
        auto* panel = scene.rolePanel.get();
        auto effect = panel && panel->CreateButtonEffect()
                          ? panel->CreateButtonEffect()->GetComponent<ui::ScalableView>()
                          : nullptr;
        return stage && stage->CurrentModel() && panel->Background() && panel->Background()->shownTexture &&
               panel->JobPicture() && panel->JobPicture()->shownTexture && effect && effect->modelInstance;
    }));
    // (As in the server window's image: no effects.) The stage's 3D model
    // is drawn a little differently by the two backends: the image is the
    // panel's.
    scene.rolePanel->CreateButtonEffect()->SetActive(false);
    for (int i = 0; i < scene.stage->transform()->childCount(); ++i)
        scene.stage->transform()->GetChild(i)->gameObject()->SetActive(false);
    engine::test::Step(45);
    Compare("role_creation_panel");
}

TEST_P(LoginGolden, TheNameBoxIsTheNameFieldsTouchAreaOverItsWholeSizeAndNoFurther) {
    // At the phone's size: UI scale 1.
    {
        const int w = 1136, h = 640;
        engine::Screen::SetResolution(w, h, false);
        auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
        boot::ShowRoleCreation(scene);
        ASSERT_TRUE(RunUntil([&] { return scene.roleCreationObject->activeSelf(); }));
        engine::test::Step(2);
        ASSERT_TRUE(scene.nameField);
        auto collider = scene.nameField->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(collider);
        // The name box as drawn: the bar sprite beside the field.
        engine::Transform* bar = scene.nameField->transform()->parent();
        ASSERT_NE(bar, nullptr);
        engine::Handle<uikit::UIAtlasSprite> box;
        for (int i = 0; i < bar->childCount() && !box; ++i)
            box = bar->GetChild(i)->gameObject()->GetComponent<uikit::UIAtlasSprite>();
        ASSERT_TRUE(box);
        const engine::Vector3* corners = box->GetWorldCorners();
        float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, corners[i].x), y0 = std::min(y0, corners[i].y);
            x1 = std::max(x1, corners[i].x), y1 = std::max(y1, corners[i].y);
        }
        const float z = corners[0].z, dx = (x1 - x0) * 0.03f, dy = (y1 - y0) * 0.06f;
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        struct Case {
            float x, y;
            bool inside;
        };
        const Case cases[] = {
            {cx, cy, true},       {x0 + dx, cy, true},      {x1 - dx, cy, true},      {cx, y1 - dy, true},
            {cx, y0 + dy, true},  {x0 + dx, y1 - dy, true}, {x1 - dx, y0 + dy, true}, {x0 - dx, cy, false},
            {x1 + dx, cy, false}, {cx, y1 + dy, false},     {cx, y0 - dy, false},
        };
        for (const Case& c : cases) {
            engine::RaycastHit hit;
            const engine::Ray ray(engine::Vector3(c.x, c.y, z - 100), engine::Vector3(0, 0, 1));
            EXPECT_EQ(collider->Raycast(ray, hit, 1000), c.inside)
                << w << " x " << h << ": at " << c.x << ", " << c.y << "; the box spans x " << x0 << "-" << x1 << ", y "
                << y0 << "-" << y1;
        }
    }
}

// A name typed longer than the field takes is cut to its 12 characters,
// which are drawn inside the name box, left of the random-name button.
TEST_P(LoginGolden, AWholeLengthNameIsDrawnInsideTheNameBox) {
    engine::Screen::SetResolution(1136, 640, false);
    auto scene = boot::BuildLoginScene(DEVDATA_DIR, true);
    boot::ShowRoleCreation(scene);
    ASSERT_TRUE(RunUntil([&] { return scene.roleCreationObject->activeSelf(); }));
    engine::test::Step(2);
    ASSERT_TRUE(scene.nameField && scene.nameField->label);
    scene.nameField->SetValue("一二三四五六七八九十甲乙丙丁戊己庚");
    engine::test::Step(2);
    EXPECT_EQ(scene.nameField->GetValue(), "一二三四五六七八九十甲乙");
    engine::Transform* bar = scene.nameField->transform()->parent();
    ASSERT_NE(bar, nullptr);
    engine::Handle<uikit::UIAtlasSprite> box, dice;
    for (int i = 0; i < bar->childCount(); ++i) {
        engine::GameObject* child = bar->GetChild(i)->gameObject();
        if (child->name() == "NameBox") box = child->GetComponent<uikit::UIAtlasSprite>();
        if (child->name() == "RandomName") dice = child->GetComponent<uikit::UIAtlasSprite>();
    }
    ASSERT_TRUE(box && dice);
    auto spanX = [](const engine::Vector3* c) {
        float x0 = c[0].x, x1 = c[0].x;
        for (int i = 1; i < 4; ++i) x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        return std::pair<float, float>(x0, x1);
    };
    const auto [boxLeft, boxRight] = spanX(box->GetWorldCorners());
    const float diceLeft = spanX(dice->GetWorldCorners()).first;
    uikit::UILabel* label = scene.nameField->label.get();
    const float centre = label->transform()->position().x;
    const float half = label->GetPrintedSize().x * label->transform()->lossyScale().x / 2;
    EXPECT_GT(half, 0.0f);
    EXPECT_GE(centre - half, boxLeft);
    EXPECT_LE(centre + half, boxRight);
    EXPECT_LT(centre + half, diceLeft);
}

INSTANTIATE_TEST_SUITE_P(Backends, LoginGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
