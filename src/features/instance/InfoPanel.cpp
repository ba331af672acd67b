#include "features/instance/InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/instance/InstanceNames.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/services/ActionProgressBar.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using ui::UIFactory;

// ---- row cell
constexpr int32_t kCellY = 8, kCellFirstX = -20, kCellNameX = 55, kCellScoreX = 125;
// ---- board
constexpr float kBackgroundX = 150, kBackgroundY = -160;
constexpr int32_t kBackgroundW = 260, kBackgroundH = 240;
constexpr int32_t kTitleY = -69, kTitleX[3] = {45, 120, 190};
constexpr int32_t kOwnY = -260, kOwnX[3] = {45, 120, 190};
constexpr int32_t kColouredX = 30, kColouredY = -30;
constexpr float kCornerX = 270, kCornerY = -62;
constexpr float kClipX = 90, kClipY = -46, kClipW = 250, kClipH = 130;

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, int32_t x, int32_t y, int pivot) {
    auto label = UIFactory::CreateLabel(parent, "", x, y, 100, 30, 20);
    label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(float(x), float(y), -1));
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    return label;
}

}  // namespace

// ---------------------------------------------------------------- row cell

void InfoRowCell::Build() {
    // Set before the base wires the click relay.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &InfoRowCell::OnClick);
    if (!firstLabel) firstLabel = Label(gameObject(), kCellFirstX, kCellY, uikit::UIElementPivot::Left);
    if (!nameLabel) nameLabel = Label(gameObject(), kCellNameX, kCellY, uikit::UIElementPivot::Center);
    if (!scoreLabel) scoreLabel = Label(gameObject(), kCellScoreX, kCellY, uikit::UIElementPivot::Left);
    ListCell::Build();
    SetColliderCenter(-0.1f);
}

void InfoRowCell::Act() {
    ui::PeriodicActionService::Instance().Stop();
    scene::ActionProgressBar::Instance().End(false, true);
    if (!entry) return;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t map = own ? own->MapId : 0;
    if (map == kLocateMap) {
        if (auto* locator = engine::Service<IInfoRowLocator>::Get()) locator->Locate(entry->name);
        return;
    }
    // Rows without an entity (0) stand for no one in the scene.
    if ((map != kTargetMapA && map != kTargetMapB) || entry->entityId == 0) return;
    if (auto* targets = engine::Service<IInfoRowTargets>::Get()) targets->TargetEntity(entry->entityId);
}

void InfoRowCell::SetEntry(const engine::Value& item) {
    const InfoEntry* e = item.TryAs<InfoEntry>();
    if (!e) return;
    entry = *e;
    // Every label gets its text and colour each time: a reused cell keeps
    // nothing of the row it showed before.
    if (firstLabel) {
        firstLabel->SetText(std::to_string(e->firstNumber));
        firstLabel->SetColor(e->colours[0]);
    }
    if (nameLabel) {
        nameLabel->SetText(e->name);
        nameLabel->SetColor(e->colours[1]);
    }
    if (scoreLabel) {
        scoreLabel->SetText(e->scoreText);
        scoreLabel->SetColor(e->colours[2]);
    }
}

// ---------------------------------------------------------------- board

void InfoPanel::Start() {
    Build();
    if (!list) CreateGrid();
    built_ = true;
    ReloadRows();
}

void InfoPanel::Build() {
    if (!content) content = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    engine::GameObject* c = content.get();
    if (!background) {
        background = UIFactory::CreateButton(c, n::kModule08BackgroundSprite, kBackgroundX, kBackgroundY);
        background->SetDepth(0);
    }
    background->SetDimensions(kBackgroundW, kBackgroundH);
    for (size_t i = 0; i < 3; ++i) {
        if (!titles[i]) titles[i] = Label(c, kTitleX[i], kTitleY, uikit::UIElementPivot::Left);
        titles[i]->SetText(titleTexts[i]);
        if (!ownLabels[i]) ownLabels[i] = Label(c, kOwnX[i], kOwnY, uikit::UIElementPivot::Left);
        ownLabels[i]->SetText(ownTexts[i]);
    }
    if (!colouredLabel) colouredLabel = Label(c, kColouredX, kColouredY, uikit::UIElementPivot::Left);
    if (!corner) {
        corner = UIFactory::CreateButton(c, n::kModule08CornerSprite, kCornerX, kCornerY);
        corner->SetDepth(uikit::UITools::NextWidgetDepth(c));
    }
}

void InfoPanel::CreateGrid() {
    list = std::make_unique<ui::ScrollGrid>(content.get(), ui::ScrollGrid::VERTICAL, n::kModule08InfoGridName, kClipX,
                                            kClipY, kClipW, kClipH);
    list->SetupCells<InfoRowCell>(27, 220, 1, 1, 10, 80);
    list->SetDepth(2);
}

void InfoPanel::ReloadRows() {
    if (!list || !built_) return;
    std::vector<engine::Value> items;
    for (const InfoEntry& e : rows) items.emplace_back(e);
    list->Reload(std::move(items));
}

void InfoPanel::SetSubLayout(std::vector<InfoEntry> entries) {
    rows = std::move(entries);
    if (built_ && !list) CreateGrid();
    ReloadRows();
}

void InfoPanel::SetTexts(const std::string& a, const std::string& b, const std::string& c) {
    titleTexts = {a, b, c};
    for (size_t i = 0; i < 3; ++i)
        if (titles[i]) titles[i]->SetText(titleTexts[i]);
}

void InfoPanel::SetSecondTexts(const std::string& a, const std::string& b, const std::string& c) {
    ownTexts = {a, b, c};
    for (size_t i = 0; i < 3; ++i)
        if (ownLabels[i]) ownLabels[i]->SetText(ownTexts[i]);
}

void InfoPanel::SetColoredText(const std::string& text, const engine::Color& colour) {
    if (!colouredLabel) return;
    colouredLabel->SetText(text);
    colouredLabel->SetColor(colour);
}

void InfoPanel::Close() {
    if (list) list->Destroy();
    list.reset();
    SharedValue = 0;
    engine::Object::Destroy(gameObject());
    framework::ResourceLoader::Instance().UnloadUnused();
}

}  // namespace features
