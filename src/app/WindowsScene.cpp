/*
 * Opens two sample windows through the component registry and logs the panel depth of each.
 * BuildWindowsScene first resets the shared window state, then adds both names to the registry,
 * fetches each view and opens it. The windows give their size in Awake and place their sprites and
 * labels in OnBuilt, at fixed coordinates that run down from the top left. A ticker component
 * drives the event channels and shows a notice later.
 */
#include "WindowsScene.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace app {
namespace {

using engine::Vector3;

// Ticks the event channels once a frame (the game's main loop does this
// once it runs), and shows the scene's notice after a short while, so that
// a short run still catches it at full strength.
class ChannelTicker : public engine::MonoBehaviour {
public:
    // Counted in updates: at the 30 frames a second that main sets as its target, about 0.8 s.
    static constexpr int kNoticeFrame = 25;

protected:
    void Update() override {
        framework::EventChannels::TickFrame();
        if (++frames_ == kNoticeFrame) ui::NoticeManager::Instance().Show("两个窗口已打开 (two windows open)");
    }

private:
    int frames_ = 0;
};

// Makes x and y the top left corner. The position is set again at the end because the pivot and
// the size change after the sprite was first placed.
engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int w,
                                            int h, int depth) {
    engine::Handle<uikit::UIAtlasSprite> s = ui::UIFactory::CreateButton(parent, name, x, y);
    s->SetPivot(uikit::UIElementPivot::TopLeft);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->transform()->SetLocalPosition(Vector3(x, y, 0));
    return s;
}

// A bag window of the standard size: three tabs and a list of items.
class DemoBagWindow : public ui::WindowBase {
public:
    DemoBagWindow() { tipText = "背包 Bag"; }

protected:
    void Awake() override { Init(kStandardWidth, kStandardHeight); }
    void OnBuilt() override {
        engine::GameObject* content = contentRoot.get();
        const char* tabs[] = {"全部", "装备", "道具"};
        for (int i = 0; i < 3; ++i) {
            float x = 30 + 150 * float(i);
            Sprite(content, i == 0 ? ui::skin::kTabSelected : ui::skin::kTab, x, -30, 140, 44, 2);
            auto l = ui::UIFactory::CreateLabel(content, tabs[i], int(x) + 40, -52, 100, 30, 24);
            l->SetDepth(4);
        }
        const char* icons[] = {ui::skin::kIconGold, ui::skin::kIconGem, ui::skin::kIconPotion};
        const char* names[] = {"金币 x 1200", "宝石 x 35", "生命药水 x 8", "金币袋 x 2"};
        for (int row = 0; row < 4; ++row) {
            // Rows start at -90, -178, -266 and -354, each 80 high with a gap of 8. Half a row,
            // 40, brings the captions to its middle, and an offset of 12 centres the 56 high icon.
            float y = -90 - 88 * float(row);
            Sprite(content, ui::skin::kListRow, 30, y, 900, 80, 2);
            // Three icons serve four rows: row 3 wraps round to gold, which fits its name, a bag
            // of gold.
            Sprite(content, icons[row % 3], 46, y - 12, 56, 56, 3);
            auto l = ui::UIFactory::CreateLabel(content, names[row], 120, int(y) - 40, 400, 30, 26);
            l->SetDepth(4);
            auto use = ui::UIFactory::CreateWidget(content, "使用", 840, int(y) - 40, 140, 44, 24);
            use->depth = 3;
            use->singleSprite = row == 1;
        }
    }
};

// A small settings window: two check marks and a volume bar.
class DemoSettingsWindow : public ui::WindowBase {
public:
    DemoSettingsWindow() { tipText = "设置"; }

protected:
    void Awake() override { Init(520, 300); }
    void OnBuilt() override {
        engine::GameObject* root = gameObject();
        auto title = ui::UIFactory::CreateLabel(root, "设置 Settings", 24, -34, 300, 30, 28);
        title->SetDepth(4);
        const char* rows[] = {"音乐", "音效"};
        for (int i = 0; i < 2; ++i) {
            // The marks are 40 high, so a label 20 lower sits level with the middle: -100 beside
            // the mark at -80, -160 beside the one at -140.
            float y = -80 - 60 * float(i);
            Sprite(root, i == 0 ? ui::skin::kCheckOn : ui::skin::kCheckOff, 40, y, 40, 40, 3);
            ui::UIFactory::CreateLabel(root, rows[i], 100, int(y) - 20, 200, 30, 26)->SetDepth(4);
        }
        Sprite(root, ui::skin::kBarBackground, 40, -220, 440, 28, 3);
        // Inset by 2 in the background, so 24 high in 28. The full inner width would be 436; 300
        // shows the bar about 69 percent full.
        Sprite(root, ui::skin::kBarFill, 42, -222, 300, 24, 4);
    }
};

}  // namespace

// The names have to match the strings BuildWindowsScene uses, and main calls this before it loads
// the scene. The classes are in the unnamed namespace, out of other files' reach.
void RegisterWindowsSceneTypes() {
    engine::Class<DemoBagWindow>("DemoBagWindow").Base<ui::WindowBase>();
    engine::Class<DemoSettingsWindow>("DemoSettingsWindow").Base<ui::WindowBase>();
}

void BuildWindowsScene() {
    engine::GameObject::Create("Channels")->AddComponent<ChannelTicker>();
    if (!ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder()))
        engine::Debug::LogWarning("windows scene: no development skin under " +
                                  features::scenes::DevSampleFolder().string() + "; sprites show as missing");
    ui::UIRoots::Reset();
    ui::WindowManager::ResetForTests();
    // Set after the reset, so that the reset cannot overwrite it.
    ui::WindowManager::depth = ui::WindowManager::kDepthAfterLastClose;
    // The cover size a main-scene start measures on the design screen.
    ui::GameGlobals::CoverWidth = 1136 + 100;
    ui::GameGlobals::CoverHeight = 640 + 100;
    ui::ComponentRegistry& registry = ui::ComponentRegistry::Instance();
    // The registry is one shared instance: a second build of the scene finds the names there and
    // adds nothing.
    for (const char* name : {"DemoBagWindow", "DemoSettingsWindow"})
        if (!registry.Contains(name)) registry.AddEntry(name, name);
    for (const char* name : {"DemoBagWindow", "DemoSettingsWindow"}) {
        ui::RegisteredView* view = registry.Get(name, true);
        // A view the registry does not give is skipped, and the loop goes on to the next name.
        if (view == nullptr) continue;
        view->SetObjectName(name);
        view->Open(0);
        engine::Debug::Log(std::string("windows scene: opened ") + name + " on panel depth " +
                           std::to_string(view->GetPanelDepth()));
    }
    if (ui::WindowManager::backdropShown)
        engine::Debug::Log("windows scene: backdrop at depth " +
                           std::to_string(ui::WindowManager::BackdropPanel()->GetDepth()));
    // Comes after the windows are open, so the ticker's notice does not queue behind one raised
    // while they opened.
    ui::NoticeManager::Clear();
}

}  // namespace app
