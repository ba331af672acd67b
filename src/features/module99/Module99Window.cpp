#include "features/module99/Module99Window.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module99/Module99Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1056.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/skin/SkinSprites.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TwoStateToggle.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/DelayedWindowOpener.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UISpriteFrameAnimation.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPivotLeft = 3, kPivotCentre = 4;
const engine::Color kBlack{0, 0, 0, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

// ---- the window
constexpr int32_t kWindowW = 974, kWindowH = 535, kWindowZOffset = -500;
constexpr int32_t kListDepthStep = 2;
constexpr float kRefreshDelay = 1.0f;
// ---- the panels' common title bar and label
constexpr int32_t kTitleBarW = 974, kTitleBarH = 50;
// ---- text ids
constexpr int32_t kTextBoardTitle = 110431, kTextListTitle = 110432, kTextActivityTitle = 110433;
constexpr int32_t kTextFirstAction = 110434, kTextSecondAction = 110435;
constexpr int32_t kTextTipTitle = 101300, kTextShortfallNotice = 102219;
constexpr int32_t kTextSlotConfirmA = 110426, kTextSlotConfirmB = 110436, kTextSlotConfirm = 110437;
constexpr int32_t kTextSlotShortfall = 105709;
constexpr int32_t kTextActivityCaption = 101329, kTextInputCaption = 101330, kTextSubmit = 101331;
constexpr int32_t kTextRewardCaption = 101332, kTextNoActivity = 101333, kTextEmptyInput = 101334;
constexpr int32_t kTextThreshold = 101328;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Dec(int64_t v) { return std::to_string(v); }
std::string ProgressText() { return Dec(Module99Data::milestoneProgress); }

void Post(const framework::NotificationDef<>& def) { framework::Send(AppFacade::Instance(), def); }
template <class T, class B>
void Post(const framework::NotificationDef<T>& def, B&& body) {
    framework::Send(AppFacade::Instance(), def, T(std::forward<B>(body)));
}

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

void Place(engine::Component* c, float x, float y, float z) {
    if (c) c->transform()->SetLocalPosition(Vector3(x, y, z));
}

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                            int32_t h, int32_t depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (s) {
        s->SetDimensions(w, h);
        s->SetDepth(depth);
    }
    return s;
}

// The panels' 974 x 50 title bar and its label with a text of the table.
void BuildTitle(engine::GameObject* go, engine::Handle<uikit::UIAtlasSprite>& bar,
                engine::Handle<uikit::UILabel>& label, int32_t textId, float labelX, float labelY) {
    if (!bar) {
        bar = UIFactory::CreateButton(go, n::kModule99BarSprite, 495, -55, nullptr, ui::UIAssets::GetAtlasA());
        if (bar) {
            bar->SetSpriteType(1);
            bar->SetDimensions(kTitleBarW, kTitleBarH);
            bar->SetDepth(0);
            bar->gameObject()->SetName(n::kModule99TitleBarName);
        }
    }
    if (!label) {
        label = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        label->SetSpacingX(10);
        label->SetFontSize(30);
        label->SetFontStyle(1);
        label->SetPivot(kPivotCentre);
        Place(label.get(), labelX, labelY, 0);
        label->SetDepth(2);
        label->SetText(Text(textId));
        label->gameObject()->SetName(n::kModule99TitleLabelName);
    }
}

engine::Handle<ui::ItemIconCell> IconCell(engine::GameObject* parent, int32_t w, int32_t h, float x, float y) {
    engine::Handle<engine::GameObject> go = UIFactory::AddChildAt(parent, 0, 0, 0);
    go->SetName(n::kModule99ItemIconName);
    auto icon = go->AddComponent<ui::ItemIconCell>();
    icon->SetSize(w, h);
    icon->SetPosition(x, y, -1);
    return icon;
}

// The first value of the own character's resource record.
int32_t OwnResource() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->OwnBalances.value1 : 0;
}

void OfferTopUpOr(int32_t noticeText) {
    if (Module99Neighbours().TopUpAllowed())
        OpenWindow(n::kModule99TopUpWindow, 0, 0);
    else
        ShowNotice(Text(noticeText));
}

// An item of a table entry [id, value 1, value 2, ...]: the row's first
// and fourth values (count and state) from values 1 and 2.
std::shared_ptr<framework::ItemData> EntryItem(const framework::JsonValue& entry) {
    const framework::JsonArray* values = entry.TryArray();
    if (!values || values->empty()) return nullptr;
    std::shared_ptr<framework::ItemData> item;
    try {
        item = ui::ItemUtil::GetItemDataFor(ui::ConfigPath::TextOf((*values)[0]));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!item) return nullptr;
    item->count = config::IntAt(&entry, "1");
    item->State = config::IntAt(&entry, "2");
    return item;
}

}  // namespace

// ================================================================ tab cell

void Module99TabCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99TabCell::OnClick);
    engine::GameObject* go = gameObject();
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(go, "", 70, -32, 100, 30, 20);
        nameLabel->SetPivot(kPivotCentre);
        nameLabel->SetFontSize(24);
        nameLabel->SetEffectStyle(2);
        nameLabel->SetDepth(3);
    }
    if (!frameSprite) {
        frameSprite =
            UIFactory::CreateSprite(go,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule99SpriteBundle, n::kModule99TabFramePicture, n::kModule99UiFolder),
                                    70, -32, 0, 123, 58);
        frameSprite->SetLocalPosition(70, -32, 0);
    }
    ListCell::Build();
}

void Module99TabCell::SetData(const engine::Value& data) {
    Build();
    const std::string* name = data.TryAs<std::string>();
    tabName = name ? *name : "";
    const framework::JsonValue* table = Module99Data::TabOrderTable();
    if (!table || !table->Find(tabName)) return;
    nameLabel->SetText(ui::ConfigPath::GetString(table, tabName + n::kModule99TabNameSuffix).value_or(""));
    if (tabName == Module99Data::GetInitialTab()) Module99Data::ShowSmallHighlight(gameObject(), true, 0);
}

void Module99TabCell::OnClick(engine::GameObject* clicked) {
    Module99Data::selectedTab.clear();
    Module99Data::ShowSmallHighlight(clicked ? clicked : gameObject(), true, 0);
    Post(Module99Note::ShowTab, tabName);
}

void Module99TabCell::Clear() {
    if (frameSprite) frameSprite->DestroySprite();
    frameSprite = {};
}

// ================================================================ slot cell

void Module99SlotCell::Build() {
    engine::GameObject* go = gameObject();
    if (!slotBackground) slotBackground = Sprite(go, slotSprites[0].c_str(), 0, 0, 120, 145, 1);
    auto yellowLabel = [&](engine::Handle<uikit::UILabel>& label, const char* name, float x, int32_t size) {
        if (label) return;
        label = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        label->gameObject()->SetName(name);
        Place(label.get(), x, -55, 0);
        label->SetFontSize(size);
        label->SetColor(kYellow);
        label->SetDepth(3);
    };
    yellowLabel(leftLabel, n::kModule99SlotLeftLabelName, -45, 22);
    yellowLabel(rightLabel, n::kModule99SlotRightLabelName, 25, 20);
    if (!numberSprite) {
        numberSprite = UIFactory::CreateSprite(go, "", 42, 50, 0, 14, 18);
        numberSprite->SetDepth(2);
    }
    if (!passedMark) {
        passedMark = Sprite(go, n::kModule99MarkSprite, -3, -31, 52, 47, 7);
        passedMark->gameObject()->SetActive(false);
    }
    auto extra = [&](engine::Handle<ui::GameSprite>& s, float x, float y, int32_t w, int32_t h, int32_t depth) {
        if (s) return;
        s = UIFactory::CreateSprite(go, "", x, y, 0, w, h);
        s->SetDepth(depth);
        s->gameObject()->SetActive(false);
    };
    extra(extraBack, -21, 35, 74, 72, 7);
    extra(extraSpriteA, -43, 36, 25, 22, 8);
    extra(extraSpriteB, -23, 56, 30, 29, 8);
    if (!itemIcon) {
        itemIcon = IconCell(go, ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 0, 0);
        itemIcon->SetShowMode(2);
        itemIcon->tapEnabled = false;
        itemIcon->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99SlotCell::OnClick);
    }
    Refresh();
}

void Module99SlotCell::Refresh() {
    const int32_t current = Module99Data::boardSlot;
    if (reward.slot < current) {
        slotBackground->SetSpriteName(slotSprites[1]);
        passedMark->gameObject()->SetActive(true);
    } else {
        if (reward.slot == current && Module99Data::boardPieceShown == 1) {
            auto box = gameObject()->GetComponent<engine::BoxCollider>();
            if (!box) box = gameObject()->AddComponent<engine::BoxCollider>();
            box->SetSize(Vector3(95, 130, 0));
            box->SetCenter(Vector3(0, 0, 0));
            uikit::UIEventRelay::Get(gameObject())->onClick =
                uikit::UIObjectEventHandler::Callback(this, &Module99SlotCell::OnClick);
            if (!effectRequested) {
                effectRequested = true;
                framework::ResourceLoader::Instance().LoadBundle(
                    framework::AssetPaths::BundlePath(n::kModule99SlotEffectBundle, n::kModule99EffectFolder),
                    framework::LoadCallback(this, &Module99SlotCell::OnEffectLoaded), {}, {}, {}, 2);
            }
        }
        slotBackground->SetSpriteName(slotSprites[2]);
        passedMark->gameObject()->SetActive(false);
    }
    const int32_t number = reward.slot + 1;
    numberSprite->SetSpriteName(PicturePath(n::kModule99NumberPrefix + Dec(number)));
    // A two-digit number is sized first; pixel-perfect comes last for both.
    if (number >= 10) numberSprite->SetSize(20, 18);
    numberSprite->MakePixelPerfect();
    if (reward.extraA != -1) {
        for (auto* s : {extraSpriteA.get(), extraSpriteB.get(), extraBack.get()}) s->gameObject()->SetActive(true);
        extraSpriteB->SetSpriteName(PicturePath(n::kModule99ExtraBPrefix + Dec(reward.extraB)));
        extraSpriteA->SetSpriteName(PicturePath(n::kModule99ExtraAPrefix + Dec(reward.extraA)));
        extraSpriteB->MakePixelPerfect();
        extraSpriteA->MakePixelPerfect();
        Place(extraSpriteB.get(), -20, 56, 0);
        extraBack->SetSpriteName(PicturePath(n::kModule99ExtraBackPicture));
        extraBack->MakePixelPerfect();
    }
    itemIcon->SetOrClearData(reward.item);
}

void Module99SlotCell::OnClick(engine::GameObject*) {
    if (reward.slot == Module99Data::boardSlot && Module99Data::boardPieceShown != 0) {
        if (reward.extraC != -1 && reward.extraC == Module99Neighbours().OwnTierValue()) {
            ui::ConfirmDialog::showSecondButton = true;
            ui::ConfirmDialog::firstCaption = Text(kTextSlotConfirmA);
            ui::ConfirmDialog::secondCaption = Text(kTextSlotConfirmB);
            const std::string message =
                FormatIndexedSafe(Text(kTextSlotConfirm), {Dec(LevelOffset(reward.extraC)), Dec(reward.extraA)});
            ui::DialogCallback first, second;
            first += engine::Callback<void()>(this, &Module99SlotCell::OnConfirm);
            second += engine::Callback<void()>(this, &Module99SlotCell::OnClaim);
            ui::ConfirmDialog::Instance()->Show(message, std::move(first), "", std::move(second), 0, false, 24, 400,
                                                250);
            return;
        }
        OnClaim();
        return;
    }
    if (reward.item && reward.item->IdText != n::kModule99NoItemId) WindowOpenHelper::OpenForItem(12, reward.item);
}

void Module99SlotCell::OnConfirm() { OfferTopUpOr(kTextSlotShortfall); }

void Module99SlotCell::OnClaim() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    Post(Module99Note::SendBoardSlot);
}

void Module99SlotCell::OnEffectLoaded(framework::LoadParam& loaded) {
    if (effect || !itemIcon) return;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule99SlotEffectBundle);
    if (!copy) return;
    effect = copy;
    effect->transform()->SetParent(itemIcon->transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
    effect->SetName(n::kModule99EffectName);
    framework::ResourceLoader::Instance().Release(loaded.path);
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
}

void Module99SlotCell::Clear() {
    if (effect) engine::Object::Destroy(effect.get());
    effect = {};
    if (numberSprite) numberSprite->DestroySprite();
    numberSprite = {};
}

std::string Module99SlotCell::PicturePath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule99SpriteBundle, name, n::kModule99UiFolder);
}

void Module99SlotCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) { Place(this, float(x), float(y), float(z)); }

// ================================================================ board

// Three rows of six, 130 apart, the rows 153 apart. Filled at construction,
// so that a board state that comes before the panel's start finds them.
Module99BoardPanel::Module99BoardPanel() {
    for (int32_t i = 0; i < 18; ++i) {
        slotPositions[i][0] = i < 6 ? 248 + 130 * i : i < 12 ? 130 * i - 532 : 130 * i - 1312;
        slotPositions[i][1] = i < 6 ? -175 : i < 12 ? -328 : -481;
    }
}

void Module99BoardPanel::OnInit() {
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -327);
        background->SetDimensions(800, 476);
    }
    BuildTitle(go, topBar, topLabel, kTextBoardTitle, 497, -60);
    Post(Module99Note::RequestBoard);
}

void Module99BoardPanel::ClearSlots() {
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(this, &Module99BoardPanel::BuildNextSlot));
    for (auto& cell : slotCells) {
        if (!cell) continue;
        cell->Clear();
        engine::Object::Destroy(cell->gameObject());
    }
    slotCells.clear();
    if (lastCell) {
        lastCell->Clear();
        lastCell = {};
    }
}

void Module99BoardPanel::Refresh(int32_t) {
    // A new board replaces the old one: the slots built for the previous
    // state go first, so that each slot stands once.
    ClearSlots();
    stageTables = config::NodeAt(Module99Data::BoardTable(), n::kModule99StagesKey);
    stageNode = config::NodeAt(stageTables, Dec(Module99Data::boardStage));
    slotEntries = config::NodeAt(stageNode, n::kModule99SlotsKey);
    nextSlot = 0;
    // The piece stands on the state's slot (its place does not wait for the cells).
    ShowPiece();
    const framework::JsonArray* list = slotEntries ? slotEntries->TryArray() : nullptr;
    if (!list || list->empty()) return;
    const int32_t count = int32_t(std::min<size_t>(list->size(), 18));
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, count, framework::ChannelListener(this, &Module99BoardPanel::BuildNextSlot));
}

void Module99BoardPanel::BuildNextSlot() {
    const framework::JsonArray* list = slotEntries ? slotEntries->TryArray() : nullptr;
    const int32_t s = nextSlot;
    if (!list || s < 0 || s >= int32_t(list->size()) || s >= 18) return;
    const framework::JsonValue& entry = (*list)[size_t(s)];
    Module99SlotReward reward;
    reward.item = EntryItem(entry);
    reward.slot = s;
    if (const framework::JsonArray* values = entry.TryArray(); values && values->size() >= 6) {
        reward.extraA = config::IntAt(&entry, "3");
        reward.extraB = config::IntAt(&entry, "4");
        reward.extraC = config::IntAt(&entry, "5");
    }
    engine::Handle<engine::GameObject> go = uikit::UITools::AddChild(gameObject());
    go->SetLayer(gameObject()->layer());
    go->transform()->SetLocalScale(Vector3(1, 1, 1));
    go->transform()->SetLocalPosition(Vector3(float(slotPositions[s][0]), float(slotPositions[s][1]), 0));
    go->SetName(n::kModule99SlotPrefix + Dec(s));
    lastCell = go->AddComponent<Module99SlotCell>();
    lastCell->reward = reward;
    slotCells.push_back(lastCell);
    nextSlot += 1;
}

void Module99BoardPanel::ShowCounter(int32_t count) {
    if (Module99Data::counterLabelMode != 1) return;
    if (!counterLabel) {
        counterLabel = UIFactory::CreateLabel(gameObject(), "", 188, -88, 100, 30, 20);
        counterLabel->SetDepth(1);
        counterLabel->SetColor(kBlack);
        counterLabel->SetEffectStyle(0);
        auto box = counterLabel->gameObject()->AddComponent<engine::BoxCollider>();
        box->SetSize(Vector3(500, 20, 0));
        box->SetCenter(Vector3(250, 5, 0));
        uikit::UIEventRelay::Get(counterLabel->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module99BoardPanel::OnCounterClicked);
    }
    counterLabel->SetText(TextTable::GetText(n::kModule99TextCounter) + Dec(count));
}

void Module99BoardPanel::OnCounterClicked(engine::GameObject*) {
    Module99Neighbours().BeforeCounterWindows();
    OpenWindow(n::kModule99WindowName, -1, 2);
    ui::DelayedWindowOpener::Instance()->OpenLater(n::kModule99CounterWindowA, n::kModule99CounterWindowB,
                                                   engine::Value(int32_t{5}), nullptr);
}

void Module99BoardPanel::OnSlotResult(int32_t result) {
    const int32_t slot = Module99Data::boardSlot;
    if (result != 1 || slot < 0 || slot >= int32_t(slotCells.size()) || !slotCells[size_t(slot)]) return;
    PlayClaimEffect();
    Module99SlotCell& cell = *slotCells[size_t(slot)];
    if (cell.slotBackground) cell.slotBackground->SetSpriteName(Module99SlotCell::slotSprites[1]);
    if (cell.passedMark) cell.passedMark->gameObject()->SetActive(true);
}

void Module99BoardPanel::ShowPiece() {
    if (Module99Data::boardPieceShown == 0) return;
    const int32_t slot = Module99Data::boardSlot;
    if (slot < 0 || slot >= 18) return;
    if (piece) {
        piece->transform()->SetLocalPosition(
            Vector3(float(slotPositions[slot][0]), float(slotPositions[slot][1] + 12), 1.0f));
        piece->SetActive(true);
        return;
    }
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule99PieceBundle, n::kModule99EffectFolder),
        framework::LoadCallback(this, &Module99BoardPanel::OnPieceLoaded), {}, {}, {}, 2);
}

void Module99BoardPanel::OnPieceLoaded(framework::LoadParam& loaded) {
    if (piece) return;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule99PieceBundle);
    if (copy) {
        const int32_t slot = std::clamp(Module99Data::boardSlot, 0, 17);
        piece = copy;
        piece->transform()->SetParent(transform(), false);
        piece->transform()->SetLocalScale(Vector3(1, 1, 1));
        piece->transform()->SetLocalPosition(
            Vector3(float(slotPositions[slot][0]), float(slotPositions[slot][1] + 12), 1.0f));
        piece->SetName(n::kModule99PieceName);
    }
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module99BoardPanel::PlayClaimEffect() {
    const int32_t slot = Module99Data::boardSlot;
    if (slot < 0 || slot >= int32_t(slotCells.size()) || !slotCells[size_t(slot)]) return;
    Module99SlotCell& cell = *slotCells[size_t(slot)];
    if (!cell.itemIcon || !Module99Window::root) return;
    engine::Handle<engine::GameObject> copy =
        engine::Object::Instantiate(engine::Handle<engine::GameObject>(cell.itemIcon->gameObject()));
    if (!copy) return;
    copy->SetName(n::kModule99FlyName);
    copy->transform()->SetParent(Module99Window::root.get(), true);
    // The copy only flies: it neither takes clicks nor watches its item.
    copy->AddComponent<Module99FlyOut>();
    for (const char* type : {n::kModule99FlyDroppedTypeA, n::kModule99FlyDroppedTypeB, n::kModule99FlyDroppedTypeC,
                             n::kModule99FlyDroppedTypeD})
        if (engine::Handle<engine::Component> c = copy->GetComponent(type)) engine::Object::Destroy(c.get());
    auto panel = copy->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(Module99Data::windowDepth + 10);
    copy->transform()->SetLocalScale(Vector3(1, 1, 1));
    tween::TweenEngine::StartMove(
        copy, tween::TweenEngine::BuildArgs({"position", Vector3(0, 0, -10), "duration", 2.0f, "local", true, "onend",
                                             std::string(n::kModule99FlyDoneMethod)}));
}

void Module99FlyOut::OnFlown() { engine::Object::Destroy(gameObject()); }

void Module99BoardPanel::OnClose() {
    ClearSlots();
    SubView::OnClose();
}

// ================================================================ entry cell

void Module99EntryCell::Build() {
    engine::GameObject* go = gameObject();
    if (!cellBackground) cellBackground = Sprite(go, n::kModule99CellSprite, 0, 20, 364, 200, 1);
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, -90, 45, 70, 70, 2);
    auto label = [&](engine::Handle<uikit::UILabel>& l, float y, bool dark) {
        if (l) return;
        l = dark ? UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20)
                 : UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
        l->SetPivot(kPivotLeft);
        Place(l.get(), -45, y, 0);
        l->SetDepth(2);
    };
    label(nameLabel, 87, true);
    nameLabel->SetFontSize(24);
    nameLabel->SetEffectStyle(0);
    label(secondLabel, 55, false);
    secondLabel->SetColor(kWhite);
    label(detailLabel, 20, false);
    detailLabel->SetColor(kWhite);
    detailLabel->SetSpacingY(3);
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t x, int32_t textId,
                      void (Module99EntryCell::*handler)(engine::GameObject*)) {
        if (b) return;
        b = UIFactory::CreateWidget(go, Text(textId), x > 0 ? 85 : -85, -38, 104, 52, 20);
        b->SetPosition(x, -38, -1);
        b->SetText(Text(textId));
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(2);
    };
    button(firstButton, -75, kTextFirstAction, &Module99EntryCell::OnFirstClicked);
    button(secondButton, 75, kTextSecondAction, &Module99EntryCell::OnSecondClicked);
    ListCell::Build();
}

void Module99EntryCell::Fill(const std::shared_ptr<net::Msg1056>& record) {
    Build();
    entry = record;
    if (!entry) return;
    const framework::JsonValue* table = Module99Data::EntryTable();
    const std::string id = Dec(entry->entryId);
    iconSprite->SetSpriteName(ui::ConfigPath::GetString(table, id + n::kModule99EntryIconSuffix).value_or(""));
    detailLabel->SetText(TextTable::GetText(n::kModule99TextDetailA) + Dec(entry->valueB) +
                         TextTable::GetText(n::kModule99TextDetailSeparator) +
                         TextTable::GetText(n::kModule99TextDetailB) + Dec(entry->valueC));
    secondLabel->SetText(TextTable::GetText(n::kModule99TextSecondValue) + Dec(entry->valueA));
    nameLabel->SetText(ui::ConfigPath::GetString(table, id + n::kModule99EntryNameSuffix).value_or(""));
}

void Module99EntryCell::OnFirstClicked(engine::GameObject*) {
    if (!entry) return;
    firstButton->SetEnabled(false);
    Post(Module99Note::SendEntryPair,
         BodyTable{{n::kModule99EntryIdKey, int32_t{entry->entryId}}, {n::kModule99ActionKey, int32_t{1}}});
}

void Module99EntryCell::OnSecondClicked(engine::GameObject*) {
    if (!entry) return;
    secondButton->SetEnabled(false);
    const int32_t cost = entry->cost;
    const int32_t value = OwnResource();
    if (ui::KeyedTipPopup::Answered(n::kModule99TipKey)) {
        if (cost < value)
            ConfirmSecond();
        else
            OnShortfall();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    secondButton->SetEnabled(true);
    ui::TipCallback confirm;
    std::string text;
    if (cost < value) {
        text = TextTable::GetText(n::kModule99TextCellCost) + Dec(cost);
        confirm += engine::Callback<void()>(this, &Module99EntryCell::ConfirmSecond);
    } else {
        text = TextTable::GetText(n::kModule99TextCellShortfall);
        confirm += engine::Callback<void()>(this, &Module99EntryCell::OnShortfall);
    }
    ui::KeyedTipPopup::Show(n::kModule99TipKey, text, std::move(confirm), {}, std::nullopt, Text(kTextTipTitle));
}

void Module99EntryCell::ConfirmSecond() {
    if (!entry) return;
    Post(Module99Note::SendEntryPair,
         BodyTable{{n::kModule99EntryIdKey, int32_t{entry->entryId}}, {n::kModule99ActionKey, int32_t{2}}});
}

void Module99EntryCell::OnShortfall() { OfferTopUpOr(kTextShortfallNotice); }

void Module99EntryCell::RemoveEntry(int32_t id) {
    auto& list = Module99Data::entries;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e && e->entryId == id; });
    if (it != list.end()) list.erase(it);
    Post(Module99Note::EntryListChanged);
}

void Module99EntryCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) { Place(this, float(x), float(y), float(z)); }

// ================================================================ list panel

void Module99ListPanel::OnInit() {
    engine::GameObject* go = gameObject();
    BuildTitle(go, titleBar, titleLabel, kTextListTitle, 497, -60);
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -304);
        background->SetDimensions(800, 430);
    }
    if (!hintLabel) {
        hintLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        hintLabel->SetPivot(kPivotCentre);
        Place(hintLabel.get(), 306, -542, 1);
        hintLabel->SetGradient(false);
        hintLabel->SetColor(kBlack);
        hintLabel->SetOverflowMethod(3);
        hintLabel->SetDimensions(340, 36);
    }
    auto button = [&](engine::Handle<ui::SpriteButton>& b, int32_t x, const char* key,
                      void (Module99ListPanel::*handler)(engine::GameObject*)) {
        if (b) return;
        b = UIFactory::CreateWidget(go, "", x, -550, 122, 52, 24);
        b->gameObject()->SetName(key);
        b->SetText(TextTable::GetText(key));
        b->onPress = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(1);
    };
    button(allFirstButton, 628, n::kModule99TextAllFirst, &Module99ListPanel::OnAllFirstClicked);
    button(allSecondButton, 826, n::kModule99TextAllSecond, &Module99ListPanel::OnAllSecondClicked);
    stripObject = UIFactory::AddChildAt(go, float(stripX), float(stripY), 0);
    dragPanel = stripObject->AddComponent<uikit::UILegacyDragPanel>();
    dragPanel->axisScale = Vector3(1, 0, 0);
    dragPanel->keepInsidePanel = false;
    clipPanel = stripObject->GetComponent<uikit::UIRenderPanel>();
    if (!clipPanel) clipPanel = stripObject->AddComponent<uikit::UIRenderPanel>();
    clipPanel->SetClipping(3);
    clipPanel->SetBaseClipRegion(engine::Vector4(float(clipX), float(clipY), float(pageWidth), float(clipHeight)));
    clipPanel->SetClipSoftness(0, 0);
    clipPanel->SetDepth(Module99Data::windowDepth + 1);
    gridObject = UIFactory::AddChildAt(stripObject.get(), 0, 0, 0);
    auto layout = gridObject->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = 300;
    layout->cellHeight = 180;
    dragPanel->dragFinished += engine::Callback<void()>(this, &Module99ListPanel::OnDragFinished);
    dotBar = UIFactory::AddChildAt(go, 0, 0, 0);
    Post(Module99Note::RequestSummary);
}

void Module99ListPanel::Refresh() {
    const size_t count = Module99Data::entries.size();
    for (auto* b : {allFirstButton.get(), allSecondButton.get()}) {
        if (!b) continue;
        b->SetEnabled(count > 0);
        b->gameObject()->SetActive(count > 0);
    }
    if (hintLabel) {
        if (count == 0) {
            Place(hintLabel.get(), 480, -220, 0);
            hintLabel->SetFontSize(24);
            hintLabel->SetEffectStyle(0);
            hintLabel->SetAlignment(2);
            hintLabel->SetText(TextTable::GetText(n::kModule99TextEmpty));
        } else {
            Place(hintLabel.get(), 350, -549, 1);
            hintLabel->SetFontSize(18);
            hintLabel->SetEffectStyle(0);
            hintLabel->SetAlignment(1);
            hintLabel->SetText(TextTable::GetText(n::kModule99TextHint));
        }
    }
    for (auto* list : {&pageDots, &pages, &cells}) {
        for (auto& object : *list)
            if (object) engine::Object::Destroy(object.get());
        list->clear();
    }
    if (!gridObject || !dotBar) return;
    for (size_t i = 0; i < count; ++i) {
        if (i % 4 == 0) {
            currentPage = UIFactory::AddChildAt(gridObject.get(), float((i / 4) * pageWidth), 0, 0);
            if (count >= 4) {
                auto box = currentPage->AddComponent<engine::BoxCollider>();
                box->SetSize(Vector3(float(pageWidth), 370, 0));
                box->SetCenter(Vector3(float(clipX), float(clipY), 0));
            }
            currentPage->AddComponent<uikit::UILegacyDragContents>()->dragPanel = dragPanel;
            pages.push_back(currentPage);
            currentDot = UIFactory::AddChildAt(dotBar.get(), float(pageDots.size() * 30 + 560), -506, 0);
            currentDot->AddComponent<ui::TwoStateToggle>();
            pageDots.push_back(currentDot);
            currentDot->SetName(n::kModule99DotPrefix + Dec(int64_t(pageDots.size())));
        }
        engine::Handle<engine::GameObject> cellObject = UIFactory::AddChildAt(currentPage.get(), 0, 0, 0);
        auto cell = cellObject->AddComponent<Module99EntryCell>();
        cell->Fill(Module99Data::entries[i]);
        if (i % 4 == 0) cellObject->AddComponent<uikit::UILegacyDragContents>()->dragPanel = dragPanel;
        cellObject->SetName(n::kModule99EntryPrefix + Dec(int64_t(i)));
        cell->SetLocalPosition(kCellSlots[i % 4][0], kCellSlots[i % 4][1], -1);
        cells.push_back(cellObject);
    }
    SetPageIndicator(0);
}

int32_t Module99ListPanel::PageAfterDrag(float d, float stripLocalX, float clipRegionX, int32_t dotCount) {
    if (std::fabs(d) < 20) return -1;
    const double q = (double(stripLocalX) - stripX) / pageWidth;
    const int32_t m = std::abs(int32_t(std::ceil(q)));
    int32_t page = d < 0 ? m + 1 : m - 1;
    if (page < 0) page = 0;
    if (clipRegionX <= 0) page = 0;
    if (page >= dotCount) page = std::max(dotCount - 1, 0);
    return page;
}

void Module99ListPanel::OnDragFinished() {
    if (!stripObject || !clipPanel) return;
    const float d = uikit::UICamera::currentPointer ? uikit::UICamera::currentPointer->totalDelta.x : 0.0f;
    const int32_t page = PageAfterDrag(d, stripObject->transform()->localPosition().x, clipPanel->GetBaseClipRegion().x,
                                       int32_t(pageDots.size()));
    if (page < 0) return;
    uikit::UIPanelSpring::Begin(stripObject.get(), Vector3(float(stripX - pageWidth * page), float(stripY), 0), 13);
    SetPageIndicator(page);
}

void Module99ListPanel::SetPageIndicator(int32_t page) {
    if (!dotBar) return;
    if (Module99Data::entries.size() <= 4) {
        dotBar->SetActive(false);
        return;
    }
    dotBar->SetActive(true);
    for (size_t j = 0; j < pageDots.size(); ++j)
        if (auto toggle = pageDots[j] ? pageDots[j]->GetComponent<ui::TwoStateToggle>() : nullptr)
            toggle->SetState(int32_t(j) == page ? 1 : 0);
}

void Module99ListPanel::OnAllFirstClicked(engine::GameObject*) { Post(Module99Note::SendEntryId, int32_t{1}); }

void Module99ListPanel::OnAllSecondClicked(engine::GameObject*) {
    int32_t total = 0;
    for (const auto& e : Module99Data::entries)
        if (e) total += e->cost;
    const int32_t value = OwnResource();
    if (ui::KeyedTipPopup::answers.contains(n::kModule99TipKey)) {
        if (total < value)
            ConfirmAllSecond();
        else
            OnShortfall();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    std::string text;
    if (total < value) {
        text = TextTable::GetText(n::kModule99TextCost) + Dec(total);
        confirm += engine::Callback<void()>(this, &Module99ListPanel::ConfirmAllSecond);
    } else {
        text = TextTable::GetText(n::kModule99TextShortfall);
        confirm += engine::Callback<void()>(this, &Module99ListPanel::OnShortfall);
    }
    ui::KeyedTipPopup::Show(n::kModule99TipKey, text, std::move(confirm), {}, std::nullopt, Text(kTextTipTitle));
}

void Module99ListPanel::ConfirmAllSecond() { Post(Module99Note::SendEntryId, int32_t{2}); }

void Module99ListPanel::OnShortfall() { OfferTopUpOr(kTextShortfallNotice); }

void Module99ListPanel::OnClose() {
    for (auto& object : cells)
        if (object) engine::Object::Destroy(object.get());
    cells.clear();
    SubView::OnClose();
}

// ================================================================ activity cells

void Module99ActivityCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module99ActivityCell::OnClick);
    ListCell::Build();
    engine::GameObject* go = gameObject();
    if (!cellBackground) cellBackground = Sprite(go, n::kModule99CellSprite, 100, 0, 249, 207, 1);
    if (!titleBand) titleBand = Sprite(go, n::kModule99BarSprite, 100, 78, 192, 32, 2);
    if (!activityLabel) {
        activityLabel = UIFactory::CreateLabelStyled(go, "", 100, 78, 100, 30, 20);
        activityLabel->SetAlignment(2);
        activityLabel->SetPivot(kPivotCentre);
        activityLabel->SetDepth(3);
        activityLabel->SetEffectStyle(2);
    }
    if (!pictureSprite) pictureSprite = Sprite(go, n::kModule99IconSprite, 100, -10, 113, 120, 3);
}

void Module99ActivityCell::SetData(const engine::Value& data) {
    const Module99ActivityPtr* entry = data.TryAs<Module99ActivityPtr>();
    activity = entry ? *entry : nullptr;
    if (activity && activityLabel) {
        activityLabel->SetText(activity->label);
        pictureSprite->SetSpriteName(Dec(activity->icon));
    }
    // A cell without an activity selects nothing: the panel that hears the
    // selection reads the activity's rewards and detail text.
    if (!Module99Data::activitySelected && activity) {
        Module99Data::ShowLargeHighlight(gameObject(), true, 0);
        Module99Data::activitySelected = true;
        Post(Module99Note::ShowActivity, activity);
    }
}

void Module99ActivityCell::OnClick(engine::GameObject* clicked) {
    Module99Data::ShowLargeHighlight(clicked ? clicked : gameObject(), true, 0);
    if (activity) Post(Module99Note::ShowActivity, activity);
}

void Module99RewardCell::Build() {
    if (!itemIcon) {
        itemIcon = IconCell(gameObject(), ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 40, 3);
        itemIcon->SetContextKind(12);
        itemIcon->SetShowMode(2);
        overlaySprite = UIFactory::CreateSpriteScaled(itemIcon->gameObject(), 0, 0);
        overlaySprite->SetDepth(1);
    }
    ListCell::Build();
}

void Module99RewardCell::SetData(const engine::Value& data) {
    const auto* entry = data.TryAs<std::shared_ptr<framework::ItemData>>();
    item = entry ? *entry : nullptr;
    if (itemIcon) itemIcon->SetOrClearData(item);
    if (collider) collider->SetEnabled(false);
}

// ================================================================ activity panel

Module99ActivityPanel::Module99ActivityPanel() = default;
Module99ActivityPanel::~Module99ActivityPanel() = default;

void Module99ActivityPanel::OnInit() {
    SubView::OnInit();
    engine::GameObject* go = gameObject();
    if (!background) {
        background = UIFactory::CreateButton(go, n::kModule99PanelSprite, 571, -327);
        background->SetDimensions(800, 476);
    }
    auto label = [&](engine::Handle<uikit::UILabel>& l, const std::string& text, int32_t x, int32_t y, bool dark) {
        if (l) return;
        l = dark ? UIFactory::CreateLabelC(go, text, x, y, 100, 30, 20)
                 : UIFactory::CreateLabel(go, text, x, y, 100, 30, 20);
    };
    label(listTitleLabel, Text(kTextActivityCaption), 523, -115, false);
    listTitleLabel->SetDepth(2);
    listTitleLabel->SetFontSize(24);
    listTitleLabel->SetEffectStyle(0);
    label(listLabel, "", 218, -370, false);
    listLabel->SetFontSize(24);
    listLabel->SetColor(kBlack);
    listLabel->SetEffectStyle(0);
    label(detailTextLabel, "", 222, -494, true);
    detailTextLabel->SetColor(kBlack);
    label(inputTitleLabel, Text(kTextInputCaption), 274, -532, false);
    inputTitleLabel->gameObject()->SetActive(false);
    inputTitleLabel->SetFontSize(24);
    inputTitleLabel->SetColor(kBlack);
    inputTitleLabel->SetEffectStyle(0);
    if (!bandSprite) bandSprite = Sprite(go, n::kModule99BarSprite, 571, -115, 400, 33, 1);
    if (!inputField) {
        inputField = UIFactory::CreateInputField(go, 570, -514, 250, 30);
        inputField->SetDepth(1);
        inputField->gameObject()->SetName(n::kModule99InputFieldName);
        inputField->gameObject()->SetActive(false);
    }
    if (!submitButton) {
        submitButton = UIFactory::CreateWidget(go, Text(kTextSubmit), 894, -527, 120, 52, 24);
        submitButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module99ActivityPanel::OnSubmitClicked);
        submitButton->gameObject()->SetName(n::kModule99SubmitButtonName);
        submitButton->gameObject()->SetActive(false);
    }
    BuildTitle(go, titleBar, titleLabel, kTextActivityTitle, 495, -56);
    if (!activityGrid) {
        activityGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99ActivityGridName, 358,
                                                        -2, 788, 216);
        activityGrid->SetupCells<Module99ActivityCell>(212, 263, 1, 1, 0, 100);
        activityGrid->SetLayout(211, -243, 0);
        activityGrid->SetDepth(Module99Data::windowDepth + 1);
        activityGrid->SetScrollBarVisible(false);
    }
    if (!rewardGrid) {
        rewardGrid =
            std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99RewardGridName, 349, 0, 714, 82);
        rewardGrid->SetupCells<Module99RewardCell>(75, 100, 1, 1, 0, 38);
        rewardGrid->SetLayout(220, -432, 0);
        rewardGrid->SetDepth(Module99Data::windowDepth + 1);
        rewardGrid->SetScrollBarVisible(false);
    }
    Post(Module99Note::RequestActivities);
}

void Module99ActivityPanel::ShowActivities(const std::vector<Module99ActivityPtr>& list) {
    const bool any = !list.empty();
    if (any) {
        std::vector<engine::Value> values;
        for (const auto& entry : list) values.emplace_back(entry);
        if (activityGrid) activityGrid->Reload(std::move(values));
    }
    if (listLabel) {
        Place(listLabel.get(), any ? 218 : 400, any ? -370 : -250, 0);
        listLabel->SetText(Text(any ? kTextRewardCaption : kTextNoActivity));
    }
    for (engine::Component* c :
         std::initializer_list<engine::Component*>{inputTitleLabel.get(), inputField.get(), submitButton.get()})
        if (c) c->gameObject()->SetActive(any);
}

void Module99ActivityPanel::ShowRewards(const std::vector<std::shared_ptr<framework::ItemData>>& items,
                                        const Module99ActivityEntry& activity) {
    std::vector<engine::Value> values;
    for (const auto& item : items) values.emplace_back(item);
    if (rewardGrid) rewardGrid->Reload(std::move(values));
    if (detailTextLabel) detailTextLabel->SetText(activity.detailText);
}

void Module99ActivityPanel::OnSubmitClicked(engine::GameObject*) {
    const std::string text = inputField ? inputField->GetText() : "";
    if (text.empty()) {
        ShowNotice(Text(kTextEmptyInput));
        return;
    }
    Post(Module99Note::SubmitText, text);
}

void Module99ActivityPanel::OnClose() {
    Module99Data::activitySelected = false;
    if (Module99Data::largeHighlight) engine::Object::Destroy(Module99Data::largeHighlight->gameObject());
    Module99Data::largeHighlight = {};
    if (activityGrid) activityGrid->Destroy();
    if (rewardGrid) rewardGrid->Destroy();
    SubView::OnClose();
}

// ================================================================ milestone cells

const std::array<std::string, 6>& Module99MilestoneMark::StatePaths() {
    static const std::array<std::string, 6> paths = [] {
        std::array<std::string, 6> p;
        const char* sprites[6] = {n::kModule99MarkLockedSprite,          n::kModule99MarkReachedSprite,
                                  n::kModule99MarkClaimedSprite,         n::kModule99MarkLockedSelectedSprite,
                                  n::kModule99MarkReachedSelectedSprite, n::kModule99MarkClaimedSelectedSprite};
        for (size_t i = 0; i < 6; ++i)
            p[i] =
                framework::AssetPaths::BundlePathMapped(n::kModule99MilestoneTable, sprites[i], n::kModule99UiFolder);
        return p;
    }();
    return paths;
}

void Module99MilestoneMark::Build() {
    engine::GameObject* go = gameObject();
    if (!markCollider) {
        markCollider = uikit::UITools::AddBoxCollider(go);
        markCollider->SetSize(Vector3(70, 70, 0));
        uikit::UIEventRelay::Get(go)->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module99MilestoneMark::OnClick);
    }
    auto sprite = [&](engine::Handle<ui::GameSprite>& s, size_t path, int32_t w, int32_t h) {
        if (s) return;
        s = UIFactory::CreateSprite(go, StatePaths()[path], 0, 0, 0, w, h);
        s->gameObject()->SetActive(false);
        s->SetDepth(2);
    };
    sprite(lockedSprite, 0, 69, 63);
    sprite(reachedSprite, 1, 2, 2);
    sprite(claimedSprite, 2, 69, 63);
}

void Module99MilestoneMark::SetIndex(int32_t index) {
    Build();
    markIndex = index;
    const int32_t threshold = Module99MilestonePanel::Threshold(index);
    const auto& claimed = Module99Data::milestoneClaimed;
    const auto& paths = StatePaths();
    auto show = [&](ui::GameSprite* shown) {
        for (ui::GameSprite* s : {lockedSprite.get(), reachedSprite.get(), claimedSprite.get()})
            if (s) s->gameObject()->SetActive(s == shown);
    };
    if (std::find(claimed.begin(), claimed.end(), threshold) != claimed.end()) {
        normalSpritePath = paths[2];
        selectedSpritePath = paths[5];
        show(claimedSprite.get());
        stateKey = kClaimedKey;
    } else if (Module99Data::milestoneProgress < threshold) {
        normalSpritePath = paths[0];
        selectedSpritePath = paths[3];
        show(lockedSprite.get());
        stateKey = kLockedKey;
    } else {
        normalSpritePath = paths[1];
        selectedSpritePath = paths[4];
        show(reachedSprite.get());
        stateKey = kReachedKey;
    }
}

void Module99MilestoneMark::SetSelected(bool selected) {
    if (stateKey.empty()) return;
    const std::string& path = selected ? selectedSpritePath : normalSpritePath;
    if (stateKey == kClaimedKey || stateKey == kLockedKey) {
        ui::GameSprite* s = stateKey == kClaimedKey ? claimedSprite.get() : lockedSprite.get();
        if (s) {
            s->SetSpriteName(path);
            if (selected)
                s->SetSize(74, 70);
            else
                s->SetSize(69, 63);
        }
        for (auto* e : {effectA.get(), effectB.get()})
            if (e) e->SetActive(false);
        return;
    }
    if (reachedSprite) reachedSprite->SetSpriteName(path);
    auto& loader = framework::ResourceLoader::Instance();
    loader.LoadBundle(framework::AssetPaths::BundlePath(n::kModule99MarkEffectA, n::kModule99EffectFolder),
                      framework::LoadCallback(this, &Module99MilestoneMark::OnEffectALoaded), engine::Value(!selected),
                      {}, {}, 2);
    loader.LoadBundle(framework::AssetPaths::BundlePath(n::kModule99MarkEffectB, n::kModule99EffectFolder),
                      framework::LoadCallback(this, &Module99MilestoneMark::OnEffectBLoaded), engine::Value(selected),
                      {}, {}, 2);
}

void Module99MilestoneMark::PlaceEffect(engine::Handle<engine::GameObject>& slot, framework::LoadParam& loaded,
                                        const char* name) {
    if (!slot) {
        engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, name);
        if (copy) {
            slot = copy;
            slot->transform()->SetParent(transform(), false);
            slot->transform()->SetLocalScale(Vector3(1, 1, 1));
            slot->SetName(n::kModule99EffectName);
            slot->transform()->SetLocalPosition(Vector3(0, 0, -1));
            scene::GameObjectUtil::RefreshShaders(slot->transform(), false);
        }
    }
    // Each selection loads the bundle once; its reference goes back here.
    framework::ResourceLoader::Instance().Release(loaded.path);
    const bool* visible = loaded.userData.TryAs<bool>();
    if (slot) slot->SetActive(visible && *visible);
}

void Module99MilestoneMark::OnEffectALoaded(framework::LoadParam& loaded) {
    PlaceEffect(effectA, loaded, n::kModule99MarkEffectA);
}
void Module99MilestoneMark::OnEffectBLoaded(framework::LoadParam& loaded) {
    PlaceEffect(effectB, loaded, n::kModule99MarkEffectB);
}

void Module99MilestoneMark::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayFixed2();
    Post(Module99Note::MilestoneMark, markIndex);
}

void Module99MilestoneMark::Clear() {
    for (auto* s : {&lockedSprite, &reachedSprite, &claimedSprite}) {
        if (*s) engine::Object::Destroy((*s)->gameObject());
        *s = {};
    }
}

void Module99MilestoneMark::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

void Module99RewardIcon::Build() {
    if (itemIcon) return;
    itemIcon = IconCell(gameObject(), ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize, 0, 0);
    itemIcon->SetShowMode(3);
    itemIcon->SetContextKind(7);
}

void Module99RewardIcon::SetData(const std::shared_ptr<framework::ItemData>& data) {
    Build();
    if (!data) return;
    item = data;
    itemIcon->SetOrClearData(data);
}

void Module99RewardIcon::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

void Module99RewardIcon::RequestSlot() { Post(Module99Note::SendBoardSlot); }

void Module99MilestoneCell::Build() {
    engine::GameObject* go = gameObject();
    if (!topLabel) {
        topLabel = UIFactory::CreateLabelStyled(go, n::kModule99CellTopLabelName, 70, -35, 100, 30, 20);
        topLabel->gameObject()->SetName(n::kModule99CellTopLabelName);
        topLabel->SetText("");
        topLabel->SetPivot(kPivotCentre);
        topLabel->SetDepth(1);
    }
    if (!middleLabel) {
        middleLabel = UIFactory::CreateLabel(go, n::kModule99CellMiddleLabelName, 0, 0, 120, 30, 20);
        middleLabel->gameObject()->SetName(n::kModule99CellMiddleLabelName);
        middleLabel->SetText("");
        Place(middleLabel.get(), 70, -155, -1);
        middleLabel->SetPivot(kPivotCentre);
        middleLabel->SetAlignment(2);
        middleLabel->SetSpacingY(8);
        middleLabel->SetDepth(1);
    }
    if (!iconFrame) iconFrame = Sprite(go, n::kModule99CellSprite, 70, -85, 86, 81, 1);
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, 70, -80, 60, 60, 2);
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(go, "", 0, -50, 100, 50, 24);
        actionButton->SetPosition(70, -200, -1);
        actionButton->SetText(TextTable::GetText(n::kModule99TextClaim));
        actionButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module99MilestoneCell::OnAction);
        actionButton->SetDepth(1);
        actionButton->gameObject()->SetName(n::kModule99CellActionName);
    }
    if (!bottomLabel) {
        bottomLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        Place(bottomLabel.get(), 70, -200, -1);
        bottomLabel->SetPivot(kPivotCentre);
        bottomLabel->gameObject()->SetName(n::kModule99CellBottomLabelName);
        bottomLabel->gameObject()->SetActive(false);
        bottomLabel->SetDepth(1);
    }
    if (!cellBackground) {
        cellBackground = UIFactory::CreateButton(go, n::kModule99PanelSprite, 70, -120);
        cellBackground->SetDimensions(140, 221);
    }
    ListCell::Build();
}

void Module99MilestoneCell::SetLocalPosition(int32_t x, int32_t y, int32_t z) {
    Place(this, float(x), float(y), float(z));
}

// ================================================================ milestone panel

Module99MilestonePanel::Module99MilestonePanel() = default;
Module99MilestonePanel::~Module99MilestonePanel() = default;

int32_t Module99MilestonePanel::Threshold(int32_t i) {
    return config::IntAt(Module99Data::MilestoneTable(), std::string(n::kModule99ThresholdsKey) + "." + Dec(i));
}

int32_t Module99MilestonePanel::FirstUnclaimed() {
    const auto& claimed = Module99Data::milestoneClaimed;
    for (int32_t i = 0; i < 4; ++i)
        if (std::find(claimed.begin(), claimed.end(), Threshold(i)) == claimed.end()) return i;
    return 0;
}

void Module99MilestonePanel::OnInit() {
    engine::GameObject* go = gameObject();
    if (!backdrop) {
        backdrop = UIFactory::CreateButton(go, n::kModule99PanelSprite, 480, -290);
        backdrop->SetDimensions(612, 438);
    }
    if (!iconSprite) iconSprite = Sprite(go, n::kModule99IconSprite, 220, -110, 62, 62, 1);
    if (!divider) divider = Sprite(go, n::kModule99BarSprite, 485, -163, 600, 2, 1);
    if (!progressBar) {
        progressBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 0, 0, 0);
        ui::LiteralTable::Add(n::kModule99ProgressStyle, ui::widgets::kValueBarBackPart, ui::skin::kBarBackground);
        ui::LiteralTable::Add(n::kModule99ProgressStyle, ui::widgets::kValueBarFillPart, ui::skin::kBarFill);
        progressBar->spritePrefix = n::kModule99ProgressStyle;
        progressBar->gameObject()->SetName(n::kModule99ProgressBarName);
        progressBar->SetSize(438, 26);
        progressBar->SetPosition(260, -110);
        progressBar->gameObject()->SetActive(false);
    }
    if (!progressLabel) {
        progressLabel = UIFactory::CreateLabelStyled(go, ProgressText(), 220, -110, 100, 30, 20);
        progressLabel->gameObject()->SetName(n::kModule99ProgressLabelName);
        progressLabel->SetPivot(kPivotCentre);
        progressLabel->SetAlignment(2);
        progressLabel->SetDepth(2);
    }
    if (!claimButton) {
        claimButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule99TextClaim), 700, -210, 97, 50, 24);
        claimButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module99MilestonePanel::OnClaimClicked);
        claimButton->SetDepth(2);
        claimButton->gameObject()->SetName(n::kModule99ClaimButtonName);
    }
    BuildMarkers();
    if (!hiddenGrid) {
        hiddenGrid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule99MilestoneGridName, 0,
                                                      -75, 580, 240);
        hiddenGrid->SetupCells<Module99MilestoneCell>(240, 145, 1, 4, -72, 120);
        hiddenGrid->SetLayout(480, -290, 0);
        hiddenGrid->SetOffset(400, -485, 0, 30);
        hiddenGrid->SetDepth(Module99Data::windowDepth + 1);
        hiddenGrid->SetScrollBarVisible(false);
        hiddenGrid->SetRootActive(false);
    }
    stripRoot = UIFactory::AddChildAt(go, 775, -485, 0);
    stripRoot->SetName(n::kModule99StripRootName);
    auto drag = stripRoot->AddComponent<uikit::UILegacyDragPanel>();
    drag->axisScale = Vector3(1, 0, 0);
    stripPanel = stripRoot->GetComponent<uikit::UIRenderPanel>();
    if (!stripPanel) stripPanel = stripRoot->AddComponent<uikit::UIRenderPanel>();
    stripPanel->SetDepth(Module99Data::windowDepth + 1);
    stripPanel->SetClipping(3);
    stripPanel->SetBaseClipRegion(engine::Vector4(-290, 120, 580, 240));
    stripPanel->SetClipSoftness(0, 0);
    stripGrid = UIFactory::AddChildAt(stripRoot.get(), 0, 0, 0);
    stripGrid->SetName(n::kModule99StripGridName);
    auto layout = stripGrid->AddComponent<uikit::UIGridLayout>();
    layout->cellWidth = 145;
    layout->cellHeight = 240;
    drag->dragFinished += engine::Callback<void()>(this, &Module99MilestonePanel::OnDragFinished);
    Post(Module99Note::RequestMilestones);
}

void Module99MilestonePanel::BuildMarkers() {
    for (int32_t j = 0; j < 4; ++j) {
        if (markers.size() == 4) {
            if (markers[size_t(j)]) markers[size_t(j)]->SetIndex(j);
            continue;
        }
        engine::Handle<engine::GameObject> go =
            UIFactory::AddChildAt(gameObject(), float(kMarkerPositions[j][0]), float(kMarkerPositions[j][1]), -1);
        go->SetName(n::kModule99MarkPrefix + Dec(j));
        auto mark = go->AddComponent<Module99MilestoneMark>();
        mark->SetIndex(j);
        markers.push_back(mark);
        auto label = UIFactory::CreateLabelStyled(gameObject(), Text(kTextThreshold) + Dec(Threshold(j)),
                                                  kMarkerPositions[j][0], kMarkerPositions[j][1] - 42, 100, 30, 20);
        label->SetDepth(1);
        label->SetPivot(kPivotCentre);
        thresholdLabels.push_back(label);
    }
}

void Module99MilestonePanel::ShowMilestone(int32_t index) {
    for (size_t j = 0; j < markers.size(); ++j)
        if (markers[j]) markers[j]->SetSelected(int32_t(j) == index);
    shownThreshold = Threshold(index);
    const auto& claimed = Module99Data::milestoneClaimed;
    const bool claimable = std::find(claimed.begin(), claimed.end(), shownThreshold) == claimed.end() &&
                           shownThreshold <= Module99Data::milestoneProgress;
    if (claimButton) claimButton->SetEnabled(claimable);
    for (auto& icon : rewardIcons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    rewardIcons.clear();
    const framework::JsonValue* rewards =
        config::NodeAt(Module99Data::MilestoneTable(), std::string(n::kModule99RewardsKey) + "." + Dec(shownThreshold));
    const framework::JsonArray* list = rewards ? rewards->TryArray() : nullptr;
    if (!list) return;
    for (size_t i = 0; i < list->size() && i < 5; ++i) {
        engine::Handle<engine::GameObject> go =
            UIFactory::AddChildAt(gameObject(), float(kRewardPositions[i][0]), float(kRewardPositions[i][1]), 0);
        go->SetName(n::kModule99RewardPrefix + Dec(int64_t(i)));
        auto icon = go->AddComponent<Module99RewardIcon>();
        icon->SetData(EntryItem((*list)[i]));
        rewardIcons.push_back(icon);
    }
}

void Module99MilestonePanel::SetPage(int32_t page) {
    for (size_t j = 0; j < pageDots.size(); ++j)
        if (auto toggle = pageDots[j] ? pageDots[j]->GetComponent<ui::TwoStateToggle>() : nullptr)
            toggle->SetState(int32_t(j) == page ? 1 : 0);
}

void Module99MilestonePanel::OnDragFinished() {
    if (!stripRoot || !stripPanel) return;
    const float x = stripRoot->transform()->localPosition().x;
    int32_t page = std::abs(int32_t((x - 775) / 580));
    if (uikit::UICamera::currentPointer && uikit::UICamera::currentPointer->totalDelta.x < 0) page += 1;
    if (stripPanel->GetBaseClipRegion().x <= 0) page = 0;
    if (page >= int32_t(pageDots.size())) page = std::max(int32_t(pageDots.size()) - 1, 0);
    uikit::UIPanelSpring::Begin(stripRoot.get(), Vector3(float(775 - 580 * page), -485, 0), 10);
    SetPage(page);
}

void Module99MilestonePanel::OnClaimClicked(engine::GameObject*) {
    Post(Module99Note::ClearMilestoneBadge, shownThreshold);
}

void Module99MilestonePanel::OnClaimed() {
    if (claimButton) claimButton->SetEnabled(false);
    Module99Data::milestoneClaimed.push_back(shownThreshold);
    BuildMarkers();
    ShowMilestone(FirstUnclaimed());
}

void Module99MilestonePanel::Refresh() {
    if (progressLabel)
        progressLabel->SetText(TextTable::GetText(n::kModule99TextProgressPrefix) + ProgressText() +
                               TextTable::GetText(n::kModule99TextProgressSuffix));
    BuildMarkers();
    ShowMilestone(FirstUnclaimed());
    for (auto* list : {&pageDots, &gridCellObjects}) {
        for (auto& object : *list)
            if (object) engine::Object::Destroy(object.get());
        list->clear();
    }
    SetPage(0);
    ShowProgress();
}

void Module99MilestonePanel::ShowProgress() {
    if (!progressBar) return;
    progressBar->gameObject()->SetActive(true);
    progressBar->SetMax(100);
    progressBar->SetValue(Module99Data::milestoneProgress);
}

void Module99MilestonePanel::OnClose() {
    for (auto& mark : markers) {
        if (!mark) continue;
        mark->Clear();
        engine::Object::Destroy(mark->gameObject());
    }
    markers.clear();
    for (auto& object : gridCellObjects)
        if (object) engine::Object::Destroy(object.get());
    gridCellObjects.clear();
    if (hiddenGrid) hiddenGrid->Destroy();
    SubView::OnClose();
}

// ================================================================ window

Module99Window::Module99Window() = default;
Module99Window::~Module99Window() = default;

void Module99Window::RegisterType() {
    engine::Class<Module99Window>(n::kModule99WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule99RefreshTabsMethod, &Module99Window::RefreshTabList);
    engine::Class<Module99FlyOut>(n::kModule99FlyOutType)
        .Base<engine::Component>()
        .Method(n::kModule99FlyDoneMethod, &Module99FlyOut::OnFlown);
}

void Module99Window::OnBuilt() {
    BuildTabList();
    mediator = std::make_shared<Module99Mediator>(this);
    root = engine::Handle<engine::Transform>(transform());
    gameObject()->SetName(n::kModule99WindowName);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(kWindowW, kWindowH);
    Module99Data::windowDepth = GetPanelDepth() + 1;
    Post(Module99Note::RequestTabs);
}

void Module99Window::BuildTabList() {
    zOffset = kWindowZOffset;
    if (tabGrid) return;
    tabGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule99TabGridName, 67.5f,
                                               -215, 135, 430);
    tabGrid->SetupCells<Module99TabCell>(72, 135, 1, 1, -36, 67.5f);
    tabGrid->SetLayout(26, -89, -2);
    tabGrid->SetScrollBarPosition(170, -285, -2);
    tabGrid->ResetList();
    tabGrid->SetDepth(GetPanelDepth() + kListDepthStep);
}

void Module99Window::ShowTab(const std::string& name) {
    Post(Module99Note::WindowShown, std::string(n::kModule99WindowName));
    if (name == currentTab) {
        currentTab = name;
        return;
    }
    for (auto& panel : panels)
        if (panel) panel->gameObject()->SetActive(false);
    if (!(name == n::kModule99BoardTab && (switchCount == 0 || switchCount == 1))) framework::SoundFacade::PlayFixed2();
    switchCount += 1;
    auto add = [&]<class P>(engine::Handle<P>& member, const char* objectName) {
        if (!member) {
            engine::Handle<engine::GameObject> go = uikit::UITools::AddChild(gameObject());
            member = go->AddComponent<P>();
            go->SetName(objectName);
            member->SetPosition(0, 0, 0);
            go->transform()->SetLocalScale(Vector3(1, 1, 1));
            go->SetActive(false);
            panels.push_back(engine::Handle<SubView>(member.get()));
        }
        member->gameObject()->SetActive(true);
    };
    if (name == n::kModule99BoardTab)
        add(boardPanel, n::kModule99BoardPanelName);
    else if (name == n::kModule99EntryTab)
        add(listPanel, n::kModule99ListPanelName);
    else if (name == n::kModule99ActivityTab)
        add(activityPanel, n::kModule99ActivityPanelName);
    else if (name == n::kModule99MilestonePage)
        add(milestonePanel, n::kModule99MilestonePanelName);
    currentTab = name;
}

void Module99Window::RefreshTabs(bool delayed) {
    if (delayed)
        Invoke(n::kModule99RefreshTabsMethod, kRefreshDelay);
    else
        RefreshTabList();
}

void Module99Window::RefreshTabList() {
    if (Module99Data::tabNames.empty() || !tabGrid) return;
    std::vector<engine::Value> names;
    for (const std::string& name : Module99Data::tabNames) names.emplace_back(name);
    tabGrid->Reload(std::move(names));
    Post(Module99Note::ShowTab, Module99Data::GetInitialTab());
}

void Module99Window::ShowActivityRewards(const Module99ActivityEntry& entry) {
    if (!activityPanel) return;
    auto it = Module99Data::activityRewards.find(entry.id);
    std::vector<std::shared_ptr<framework::ItemData>> items;
    if (it != Module99Data::activityRewards.end()) {
        for (const auto& record : it->second) {
            if (!record) continue;
            std::shared_ptr<framework::ItemData> item;
            try {
                item = ui::ItemUtil::GetItemDataFor(Dec(record->itemId));
            } catch (const std::exception&) {
                continue;
            }
            if (!item) continue;
            item->Index = record->index;
            item->count = record->amount;
            item->State = record->state;
            items.push_back(item);
        }
    }
    activityPanel->ShowRewards(items, entry);
}

void Module99Window::OnBoardState() {
    if (boardPanel) boardPanel->Refresh(0);
}
void Module99Window::OnBoardSlotResult(int32_t result) {
    if (boardPanel) boardPanel->OnSlotResult(result);
}
void Module99Window::OnBoardCounter(int32_t count) {
    if (boardPanel) boardPanel->ShowCounter(count);
}
void Module99Window::OnEntryListChanged() {
    if (listPanel) listPanel->Refresh();
}
void Module99Window::OnMilestonesChanged() {
    if (milestonePanel) milestonePanel->Refresh();
}
void Module99Window::OnActivityList(const std::vector<Module99ActivityPtr>& list) {
    if (activityPanel) activityPanel->ShowActivities(list);
}

void Module99Window::Close() {
    if (tabGrid) tabGrid->Destroy();
    tabGrid.reset();
    AppFacade::Instance().RemoveMediator(Module99Mediator::NAME);
    mediator.reset();
    for (SubView* panel :
         std::initializer_list<SubView*>{boardPanel.get(), listPanel.get(), activityPanel.get(), milestonePanel.get()})
        if (panel) panel->OnClose();
    Module99Data::DestroyHighlights();
    auto& loader = framework::ResourceLoader::Instance();
    for (const char* bundle : {n::kModule99SpriteBundle, n::kModule99SecondBundle, n::kModule99MilestoneTable})
        loader.Release(framework::AssetPaths::BundlePath(bundle, n::kModule99UiFolder));
    loader.UnloadUnused();
    WindowBase::Close();
}

}  // namespace features
