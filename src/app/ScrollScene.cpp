/*
 * Builds a scroll and drag test scene entirely in code and logs what happens in it. The builder
 * puts the list under a clipped panel of its own, while the bar, slot and gem hang from the root
 * panel and are not clipped with it. The kit's components do the moving; the reporter only reads
 * two transforms, compares them with what it saw last and writes a line on a change. Cells and bar
 * have to be in place before the scroll area is reset to its rest position.
 */
#include "ScrollScene.h"

#include <memory>
#include <string>

#include "SceneAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIDragDrop.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace app {
namespace {

using engine::Color;
using engine::Handle;
using engine::Vector3;
using engine::Vector4;

constexpr int kCells = 20;
// Cells are 56 high, so this pitch leaves a gap of 4. Twenty of them span 19 * 60 + 56 = 1196
// units against a window of 400, which is what gives the list something to scroll.
constexpr float kCellPitch = 60.0f;
// Frames without movement before the list counts as settled.
constexpr int kSettleFrames = 5;

// Logs the list's content position while it moves and once it settles, and
// the gem's parent when it changes.
class ScrollListReporter : public engine::MonoBehaviour {
public:
    Handle<engine::Transform> content;
    Handle<engine::Transform> gem;

    // Rounding hides movement that stays within one unit. If y reads 0, 12, 30 and then stays at
    // 30, lines appear for 12 and 30, and the settled line on the fifth unchanged frame. Clearing
    // moved_ then keeps a resting list silent until it moves again.
    void LateUpdate() override {
        if (content) {
            const int y = engine::Mathf::RoundToInt(content->localPosition().y);
            if (y != lastY_) {
                engine::Debug::Log("scroll list: content y=" + std::to_string(y));
                lastY_ = y;
                still_ = 0;
                moved_ = true;
            } else if (moved_ && ++still_ == kSettleFrames) {
                engine::Debug::Log("scroll list: settled at y=" + std::to_string(y));
                moved_ = false;
            }
        }
        // A new parent is remembered even during a drag but logged only when the drag is over. The
        // raw pointer is followed only just after it was refreshed from the gem; before that it is
        // merely compared. The gem must carry a UIDraggableItem, as the result of GetComponent is
        // used directly.
        if (gem && gem->parent() != gemParent_) {
            gemParent_ = gem->parent();
            if (gemParent_ != nullptr && !gem->gameObject()->GetComponent<uikit::UIDraggableItem>()->IsDragging())
                engine::Debug::Log("drag item: now under '" + gemParent_->gameObject()->name() + "'");
        }
    }

    void Start() override {
        if (content) {
            lastY_ = engine::Mathf::RoundToInt(content->localPosition().y);
            engine::Debug::Log("scroll list: content starts at y=" + std::to_string(lastY_));
        }
        // Without this baseline the gem's first parent, the root, would be reported as if the gem
        // had just landed there.
        if (gem) gemParent_ = gem->parent();
    }

private:
    int lastY_ = 0;
    int still_ = 0;
    bool moved_ = false;
    engine::Transform* gemParent_ = nullptr;
};

Handle<uikit::UIAtlasSprite> Box(engine::GameObject* parent, uikit::UISpriteAtlas* atlas, const char* name, int w,
                                 int h, float x, float y, Color color, int depth) {
    // The sprite name has to match the one record that PlainSceneAtlas puts in the atlas.
    Handle<uikit::UIAtlasSprite> s = uikit::UITools::AddSprite(parent, atlas, "plain");
    s->gameObject()->SetName(name);
    s->SetDimensions(w, h);
    s->SetColor(color);
    s->SetDepth(depth);
    s->transform()->SetLocalPosition(Vector3(x, y, 0));
    return s;
}

void ScrollSceneLabel(engine::GameObject* parent, engine::Font* font, const std::string& text, int size, float x,
                      float y, Color color) {
    // Without a font the label is skipped and the rest of the scene is still built.
    if (font == nullptr) return;
    Handle<uikit::UILabel> l = uikit::UITools::CreateWidget<uikit::UILabel>(parent);
    l->SetTrueTypeFont(font);
    l->SetFontSize(size);
    l->SetDimensions(150, size + 4);
    // With the left pivot x is the label's left edge: in a cell it runs from -52 to -52 + 150 =
    // 98, inside the cell's right edge at 110.
    l->SetRawPivot(uikit::UIElementPivot::Left);
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    l->SetColor(color);
    l->SetDepth(4);
    l->SetText(text);
}

}  // namespace

void BuildScrollListScene() {
    Handle<engine::Font> font = engine::Font::GetDefault();
    if (!font) engine::Debug::LogWarning("scroll scene: no font; the cells go without labels");
    Handle<uikit::UISpriteAtlas> atlas = PlainSceneAtlas("Scroll Atlas");
    Handle<uikit::UIRenderPanel> root = uikit::UITools::CreateUI(false);
    engine::GameObject* rootGo = root->gameObject();

    // The list: a window 240 x 400 at (-200, 0), soft at its edges.
    Box(rootGo, atlas.get(), "List Frame", 256, 416, -200, 0, Color(0.12f, 0.14f, 0.2f, 1), 0);
    Handle<engine::GameObject> listGo = uikit::UITools::AddChild(rootGo);
    listGo->SetName("Scroll List");
    listGo->transform()->SetLocalPosition(Vector3(-200, 0, 0));
    Handle<uikit::UIRenderPanel> listPanel = listGo->AddComponent<uikit::UIRenderPanel>();
    listPanel->SetDepth(1);
    listPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    listPanel->SetBaseClipRegion(Vector4(0, 0, 240, 400));
    listPanel->SetClipSoftness(8, 8);
    Handle<uikit::UIScrollArea> area = listGo->AddComponent<uikit::UIScrollArea>();
    area->moveKind = uikit::ScrollMoveKind::Vertical;
    for (int i = 0; i < kCells; ++i) {
        // The first cell's centre is at 172 and half its height is 28, so its top edge meets the
        // window's top at 200. The last one is centred at 172 - 60 * 19 = -968.
        const float y = 172.0f - kCellPitch * float(i);
        const float shade = 0.22f + 0.03f * float(i % 5);
        Handle<uikit::UIAtlasSprite> cell = Box(listGo.get(), atlas.get(), ("Cell " + std::to_string(i)).c_str(), 220,
                                                56, 0, y, Color(shade, shade + 0.04f, shade + 0.1f, 1), 2);
        Box(cell->gameObject(), atlas.get(), "Icon", 40, 40, -82, 0, Color(0.9f, 0.45f + 0.025f * float(i), 0.2f, 1),
            3);
        ScrollSceneLabel(cell->gameObject(), font.get(), "条目 " + std::to_string(i + 1), 18, -52, 10,
                         Color(1, 0.9f, 0.6f, 1));
        ScrollSceneLabel(cell->gameObject(), font.get(),
                         "Item " + std::to_string(i + 1) + " of " + std::to_string(kCells), 14, -52, -12,
                         Color(0.75f, 0.8f, 0.9f, 1));
        uikit::UITools::AddBoxCollider(cell->gameObject());
        cell->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
    }

    // The scroll bar beside it.
    Handle<engine::GameObject> barGo = uikit::UITools::AddChild(rootGo);
    barGo->SetName("Scroll Bar");
    barGo->transform()->SetLocalPosition(Vector3(-60, 0, 0));
    Box(barGo.get(), atlas.get(), "Track", 12, 400, 0, 0, Color(0.2f, 0.22f, 0.28f, 1), 1);
    // The thumb starts as large as the track and lies one depth above it; as the meter's
    // foreground it is the part that changes.
    Handle<uikit::UIAtlasSprite> thumb =
        Box(barGo.get(), atlas.get(), "Bar", 12, 400, 0, 0, Color(0.55f, 0.7f, 0.95f, 1), 2);
    Handle<uikit::UIScrollBarMeter> bar = barGo->AddComponent<uikit::UIScrollBarMeter>();
    bar->SetForeground(thumb.get());
    bar->fillDirection = uikit::MeterFillDirection::TopToBottom;
    // The bar announces its value when it starts: the top of the list.
    bar->rawValue = 0.0f;
    // The bar is handed over before ResetToPivot, since that call sets the bar's value and size.
    area->verticalBar = bar.get();
    area->barVisibility = uikit::ScrollBarVisibility::Always;
    // Filled, the list goes to its rest place, which sets the bar's value
    // and its size: the share of the list the window shows.
    area->ResetToPivot();

    // The gem and its slot.
    Box(rootGo, atlas.get(), "Slot", 100, 100, 350, -100, Color(0.25f, 0.3f, 0.25f, 1), 1);
    // Found by the name Box has just given it, so the two strings must stay the same.
    engine::GameObject* slot = rootGo->transform()->Find("Slot")->gameObject();
    uikit::UITools::AddBoxCollider(slot);
    slot->AddComponent<uikit::UIDragDropContainer>();
    Handle<uikit::UIAtlasSprite> gem =
        Box(rootGo, atlas.get(), "Gem", 80, 80, 150, 100, Color(0.3f, 0.85f, 0.6f, 1), 5);
    uikit::UITools::AddBoxCollider(gem->gameObject());
    gem->gameObject()->AddComponent<uikit::UIDraggableItem>();

    Handle<ScrollListReporter> reporter = rootGo->AddComponent<ScrollListReporter>();
    // Both targets must be set before the reporter's Start runs, because it takes its baselines
    // from them.
    reporter->content = listGo->transform();
    reporter->gem = gem->transform();
}

}  // namespace app
