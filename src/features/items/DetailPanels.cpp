#include "features/items/DetailPanels.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/LinkLabel.h"
#include "framework/data/DataManager.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace pn = panel_names;
using framework::TextTable;

std::string Format(std::string text, std::initializer_list<std::string> args) {
    int32_t i = 0;
    for (const std::string& a : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), a);
    }
    return text;
}

std::string LevelText(int32_t level) {
    const std::string caption = TextTable::GetText(pn::kLevelKey);
    if (level > 1000)
        return caption +
               Format(TextTable::GetTextById(107538), {std::to_string(level / 1000), std::to_string(level % 1000)});
    return caption + std::to_string(level);
}

std::string PriceText(int32_t price) {
    if (price < 1) return TextTable::GetTextById(105502);
    return TextTable::GetTextById(105501) + pn::kPriceSeparator + std::to_string(price);
}

}  // namespace

std::string StateName(int32_t state) {
    const std::vector<std::string>& names = ui::ItemUtil::TextListA();
    if (state < 0 || state >= int32_t(names.size())) {
        engine::Debug::LogWarning(pn::kStateNameLog + std::to_string(state));
        return std::string();
    }
    return names[std::size_t(state)];
}

double ScoreItem(const framework::ItemData* item) {
    const auto* g = dynamic_cast<const framework::GeneralItemData*>(item);
    if (g == nullptr) return 0;
    // Base attributes A and B are ranges (low, high), C a single value.
    const auto& v = g->generalValues;
    return (v[4] + v[5]) / 2.0 + (v[6] + v[7]) / 2.0 + v[2] * 1.5;
}

// ---------------------------------------------------------------- base

void DetailPanelBase::Show(const std::shared_ptr<framework::ItemData>& record, DetailPanelHost* host) {
    if (!record) return;
    savedRecord = record;
    savedHost = host;
    if (!built) {
        showPending = true;
        return;
    }
    Fill(record);
}

void DetailPanelBase::Start() {
    Build();
    built = true;
    if (showPending) {
        showPending = false;
        Show(savedRecord, savedHost.get());
    }
}

void DetailPanelBase::Report() {
    if (savedHost) savedHost->SetContentHeight(GetContentHeight());
    savedHost = nullptr;
    savedRecord = nullptr;
}

engine::Handle<uikit::UILabel> DetailPanelBase::Label(float x, float y, int32_t depth) {
    auto label = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label->SetDepth(depth);
    return label;
}

engine::Handle<uikit::UIAtlasSprite> DetailPanelBase::Sprite(const char* sprite, float x, float y, int32_t w,
                                                             int32_t h) {
    auto s = ui::UIFactory::CreateButton(gameObject(), sprite, x, y);
    s->SetDimensions(w, h);
    return s;
}

engine::Handle<ui::ItemIconCell> DetailPanelBase::Icon(float x, float y) {
    auto go = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto cell = go->AddComponent<ui::ItemIconCell>();
    cell->SetPosition(x, y, 0);
    cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    cell->SetDepth(2);
    cell->ShowCountLabel(false);
    cell->SetTouchable(false);
    return cell;
}

void DetailPanelBase::BuildFramedHead(engine::Handle<uikit::UIAtlasSprite>& titleBar,
                                      engine::Handle<uikit::UIAtlasSprite>& background,
                                      engine::Handle<uikit::UILabel>& titleLabel,
                                      engine::Handle<ui::ItemIconCell>& iconCell) {
    titleBar = Sprite(pn::kTitleBarSprite, 175, -25, 300, 30);
    titleBar->SetDepth(0);
    background = Sprite(pn::kFrameSprite, 15, -42, 1, 1);
    background->SetPivot(uikit::UIElementPivot::TopLeft);
    background->SetDepth(0);
    titleLabel = Label(175, -25, 1);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    iconCell = Icon(65, -90);
}

int32_t DetailPanelBase::Printed(const engine::Handle<uikit::UILabel>& label) const {
    return label ? int32_t(label->GetPrintedSize().y) : 0;
}

// ---------------------------------------------------------------- stat panel

void StatItemDetailPanel::Build() {
    BuildFramedHead(titleBar, background, titleLabel, iconCell);
    separator1 = Sprite(pn::kLineSprite, 175, -135, 300, 3);
    levelLabel = Label(115, -92);
    descriptionLabel = Label(30, -140);
    descriptionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    descriptionLabel->SetDimensions(300, 20);
    descriptionLabel->SetOverflowMethod(3);
    descriptionLabel->SetSpacingY(4);
    statsLabel = Label(30, -140);
    statsLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    statsLabel->SetDimensions(300, 20);
    statsLabel->SetOverflowMethod(3);
    stateLabel = Label(22, -170);
    stateLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    separator2 = Sprite(pn::kLineSprite, 175, -200, 300, 3);
    sourceLabel = Label(30, -200);
    sourceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    sourceLabel->SetDimensions(300, 20);
    sourceLabel->SetOverflowMethod(3);
    priceLabel = Label(30, -220);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    currencyIcon = Sprite("dev_icon_gold", 0, 0, 30, 23);
    currencyIcon->gameObject()->SetActive(false);
}

void StatItemDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& record) {
    iconCell->SetOrClearData(record);
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    levelLabel->SetText(LevelText(record->level));
    descriptionLabel->SetText(record->description);
    if (!descriptionLabel->gameObject()->GetComponent<LinkLabel>())
        descriptionLabel->gameObject()->AddComponent<LinkLabel>();
    descriptionLabel->transform()->SetLocalPosition(engine::Vector3(30, float(cursor), 0));
    cursor = cursor - 10 - Printed(descriptionLabel);
    if (const auto* e = dynamic_cast<const framework::EquipmentData*>(record.get()); e && !e->stats.empty()) {
        cursor += 10;
        std::string text;
        for (const auto& [key, value] : e->stats)
            text += TextTable::GetText("stat." + std::to_string(key)) + pn::kStatSeparator + std::to_string(value) +
                    pn::kLineBreak;
        statsLabel->SetText(text);
        statsLabel->transform()->SetLocalPosition(engine::Vector3(30, float(cursor), 0));
        cursor = cursor + 15 - Printed(statsLabel);
    }
    stateLabel->SetText(StateName(record->State));
    stateLabel->transform()->SetLocalPosition(engine::Vector3(30, float(cursor), 0));
    cursor = cursor + 2 - Printed(stateLabel);
    separator2->transform()->SetLocalPosition(engine::Vector3(175, float(cursor), 0));
    cursor -= 5;
    sourceLabel->SetText(TextTable::GetTextById(100584));
    if (!sourceLabel->gameObject()->GetComponent<LinkLabel>()) sourceLabel->gameObject()->AddComponent<LinkLabel>();
    sourceLabel->transform()->SetLocalPosition(engine::Vector3(30, float(cursor), 0));
    cursor = cursor + 25 - Printed(sourceLabel);
    priceLabel->transform()->SetLocalPosition(engine::Vector3(30, float(cursor), 0));
    priceLabel->SetText(PriceText(record->price));
    if (record->price >= 1) {
        currencyIcon->transform()->SetLocalPosition(engine::Vector3(97, float(cursor - 10), 0));
        currencyIcon->gameObject()->SetActive(true);
    } else {
        currencyIcon->gameObject()->SetActive(false);
    }
    cursor -= 35;
    DetailPanelHost* host = savedHost.get();
    Report();
    if (host) {
        host->SetSubPanelDepth(ui::WindowManager::NextDepth());
        background->SetDimensions(host->GetWidth() - 30, GetContentHeight() - 50);
    }
}

// ---------------------------------------------------------------- equipment with comparison

void EquipCompareDetailPanel::Build() {
    BuildFramedHead(titleBar, background, titleLabel, iconCell);
    line1Label = Label(115, -58);
    line2Label = Label(115, -80);
    levelLabel = Label(115, -102);
    line4Label = Label(115, -124);
    for (int i = 0; i < 10; ++i) {
        auto star = Sprite("dev_check_off", float(37 + 31 * i), -145, 30, 30);
        star->gameObject()->SetName("Star" + std::to_string(i));
        stars.push_back(star);
    }
    headerSeparator = Sprite(pn::kLineSprite, 175, -162, 300, 3);
    auto scrollObject = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    scrollPanel = scrollObject->AddComponent<uikit::UIRenderPanel>();
    scrollPanel->SetDepth(ui::WindowManager::NextDepth());
    auto contentLabel = [&](const char* name) {
        auto label = ui::UIFactory::CreateLabel(scrollObject.get(), "", 0, 0, 300, 0, 20);
        label->gameObject()->SetName(name);
        label->SetPivot(uikit::UIElementPivot::TopLeft);
        label->SetOverflowMethod(3);
        label->SetSpacingY(4);
        label->SetDimensions(300, 0);
        return label;
    };
    scoreLabel = contentLabel("ScoreLabel");
    separatorScore = ui::UIFactory::CreateButton(scrollObject.get(), pn::kLineSprite, 175, 0);
    separatorScore->SetDimensions(300, 3);
    baseLabel = contentLabel("BaseLabel");
    separatorBase = ui::UIFactory::CreateButton(scrollObject.get(), pn::kLineSprite, 175, 0);
    separatorBase->SetDimensions(300, 3);
    separatorBase->gameObject()->SetActive(false);
    auto arrow = [&](const char* name, const char* sprite) {
        auto cell = ui::UIFactory::CreateIconCell(
            gameObject(), name, sprite, sprite, sprite, 945, -90,
            uikit::UIObjectEventHandler::Callback(this, &EquipCompareDetailPanel::OnArrowClick), "", false);
        cell->SetSize(30, 20);
        cell->SetDepth(2);
        cell->gameObject()->SetActive(false);
        return cell;
    };
    arrowDown = arrow("ArrowDown", "dev_bar_fill");
    arrowUp = arrow("ArrowUp", "dev_bar_fill");
    priceLabel = Label(30, 0, 2);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    currencySprite = Sprite("dev_icon_gold", 0, 0, 30, 23);
    currencySprite->SetDepth(0);
    currencySprite->gameObject()->SetActive(false);
}

void EquipCompareDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& record) {
    const auto* item = dynamic_cast<const framework::GeneralItemData*>(record.get());
    int32_t y = cursor - kHeaderHeight;
    iconCell->SetOrClearData(record);
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    const int32_t partExtra = item ? item->partExtra : 0;
    const int32_t part = item ? item->part : 0;
    line1Label->SetText(TextTable::GetTextById(100585) + TextTable::GetText("class." + std::to_string(partExtra)));
    line2Label->SetText(TextTable::GetTextById(100557) + TextTable::GetText("part." + std::to_string(part)));
    levelLabel->SetText(LevelText(record->level));
    scoreLabel->transform()->SetLocalPosition(engine::Vector3(30, float(y), 0));
    const int32_t slot = ui::ItemUtil::ItemConfig(record->IdText);
    line4Label->SetText(record->quality >= 5 ? Format(TextTable::GetTextById(100588),
                                                      {std::to_string(record->level - (item ? item->general2 : 0))})
                                             : std::string());
    // The worn item of the same slot.
    const framework::ItemData* worn = nullptr;
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        auto it = own->ItemsA.find(slot);
        if (it != own->ItemsA.end()) worn = it->second.get();
    }
    const double wornScore = worn ? ScoreItem(worn) : 0;
    score = ScoreItem(record.get());
    const int64_t s = int64_t(score), v = int64_t(wornScore);
    std::string text =
        std::string(pn::kScoreOpen) + TextTable::GetTextById(105452) + pn::kScoreValueOpen + std::to_string(s);
    if (worn && score > wornScore)
        text += pn::kBetterOpen + std::to_string(s - v) + pn::kBetterClose;
    else if (worn && score < wornScore)
        text += pn::kWorseOpen + std::to_string(v - s) + pn::kWorseClose;
    else
        text += pn::kColourClose;
    if (slot == 11 && item) text += pn::kLineBreak + TextTable::GetTextById(107034) + std::to_string(item->general4);
    scoreLabel->SetText(text);
    y = y - 3 - Printed(scoreLabel);
    separatorScore->transform()->SetLocalPosition(engine::Vector3(175, float(y), 0));
    y -= 5;
    // Base attributes.
    std::string base = TextTable::GetTextById(107029) + pn::kLineBreak;
    if (item) {
        const auto& g = item->generalValues;
        auto line = [&](const char* key, const std::string& value) {
            base += ui::ItemUtil::Colored(TextTable::GetText(key) + pn::kStatSeparator, pn::kStatNameColour) + value +
                    pn::kLineBreak;
        };
        if (g[4] > 0) line("stat.a", std::to_string(g[4]) + pn::kRangeSeparator + std::to_string(g[5]));
        if (g[6] > 0) line("stat.b", std::to_string(g[6]) + pn::kRangeSeparator + std::to_string(g[7]));
        if (g[2] > 0) line("stat.c", std::to_string(g[2]));
    }
    baseLabel->SetText(base);
    baseLabel->transform()->SetLocalPosition(engine::Vector3(30, float(y), 0));
    separatorBase->gameObject()->SetActive(true);
    y = y + 20 - Printed(baseLabel);
    separatorBase->transform()->SetLocalPosition(engine::Vector3(175, float(y), 0));
    y -= 5;
    contentHeight = std::abs(y) + 3;
    DetailPanelHost* host = savedHost.get();
    const int32_t w = host ? host->GetWidth() : ItemDetailWindow::kWidth;
    if (std::abs(y) > kScrollWindowHeight) {
        const int32_t h = std::abs(y);
        arrowDown->gameObject()->SetActive(true);
        arrowUp->gameObject()->SetActive(true);
        scrollPanel->SetClipping(3);
        scrollCollider = uikit::UITools::AddBoxCollider(scrollPanel->gameObject());
        scrollCollider->SetCenter(engine::Vector3(float(w / 2), float(-((kHeaderHeight + h) / 2)), 0));
        scrollCollider->SetSize(engine::Vector3(float(w - 20), float(h - kHeaderHeight), 0));
        y = -kScrollWindowHeight;
        scrollPanel->SetBaseClipRegion(engine::Vector4(float(w / 2), -329, float(w), 322));
        auto drag = scrollPanel->gameObject()->AddComponent<uikit::UILegacyDragPanel>();
        drag->axisScale = engine::Vector3(0, 1, 0);
        scrollPanel->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    }
    y -= 10;
    priceLabel->transform()->SetLocalPosition(engine::Vector3(30, float(y), 0));
    arrowDown->SetPosition(270, float(y - 10), -10);
    arrowUp->SetPosition(305, float(y - 10), -10);
    priceLabel->SetText(PriceText(record->price));
    if (record->price > 0) {
        currencySprite->transform()->SetLocalPosition(engine::Vector3(97, float(y - 10), 0));
        currencySprite->gameObject()->SetActive(true);
    } else {
        currencySprite->gameObject()->SetActive(false);
    }
    y -= 35;
    cursor = y;
    Report();
    background->SetDimensions(w - 30, std::abs(y) - 50);
    const int32_t n = item ? item->general3 : 0;
    for (int32_t i = 0; i < 10; ++i) {
        const int32_t tier = i < n % 10 ? n / 10 + 1 : n / 10;
        stars[std::size_t(i)]->gameObject()->SetName(pn::kStarSpritePrefix + std::to_string(tier));
    }
}

void EquipCompareDetailPanel::OnArrowClick(engine::GameObject* clicked) {
    if (!scrollPanel) return;
    const bool down = clicked && arrowDown && clicked == arrowDown->gameObject();
    const engine::Vector3 target =
        down ? engine::Vector3(0, float(contentHeight - kScrollWindowHeight), 0) : engine::Vector3(0, 0, 0);
    uikit::UIPanelSpring::Begin(scrollPanel->gameObject(), target, 15);
}

// ---------------------------------------------------------------- pack, preview

void PackDetailPanel::Build() {
    titleLabel = Label(114, -15, 2);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    levelLabel = Label(84, -50);
    descriptionLabel = Label(22, -111.8f);
    descriptionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    descriptionLabel->SetDimensions(180, 100);
    priceLabel = Label(22, -200);
    priceLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    iconCell = Icon(290, -45);
}

void PackDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& record) {
    iconCell->SetOrClearData(record);
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    levelLabel->SetText(LevelText(record->level));
    descriptionLabel->SetText(record->description + pn::kLineBreak + StateName(record->State));
    cursor = cursor - 10 - Printed(descriptionLabel);
    priceLabel->transform()->SetLocalPosition(engine::Vector3(22, float(cursor), 0));
    priceLabel->SetText(PriceText(record->price));
    cursor -= 35;
    Report();
}

void PreviewItemDetailPanel::Build() {
    titleLabel = Label(175, -25, 2);
    titleLabel->SetAlignment(2);
    titleLabel->SetPivot(uikit::UIElementPivot::Center);
    descriptionLabel = Label(22, -110);
    descriptionLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    descriptionLabel->SetDimensions(300, 20);
    descriptionLabel->SetOverflowMethod(3);
    iconCell = Icon(65, -70);
}

void PreviewItemDetailPanel::Fill(const std::shared_ptr<framework::ItemData>& record) {
    iconCell->SetOrClearData(record);
    titleLabel->SetText(ui::ItemUtil::ColoredNameById(record->IdText));
    descriptionLabel->SetText(record->description + pn::kLineBreak + StateName(record->State));
    descriptionLabel->transform()->SetLocalPosition(engine::Vector3(22, float(cursor), 0));
    cursor = cursor - 10 - Printed(descriptionLabel) - 35;
    Report();
}

void PreviewItemDetailPanel::SetModelAngle(int32_t angle) {
    modelAngle = angle;
    if (iconCell) iconCell->transform()->SetLocalEulerAngles(engine::Vector3(0, float(angle), 0));
}

void RegisterDetailPanelTypes() {
    engine::Class<DetailPanelBase>("DetailPanelBase").Base<engine::MonoBehaviour>();
    engine::Class<StatItemDetailPanel>("StatItemDetailPanel").Base<DetailPanelBase>();
    engine::Class<EquipCompareDetailPanel>("EquipCompareDetailPanel").Base<DetailPanelBase>();
    engine::Class<PackDetailPanel>("PackDetailPanel").Base<DetailPanelBase>();
    engine::Class<PreviewItemDetailPanel>("PreviewItemDetailPanel").Base<DetailPanelBase>();
}

}  // namespace features
