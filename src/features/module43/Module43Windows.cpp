/*
 * Builds and runs Module43's two windows. In the main window, SelectTab makes one
 * Module43SlotGroup for each visited tab; a group turns the tab's records into slots with models,
 * and RefreshDetail takes the group's selected key, finds its record in Module43Data and fills the
 * labels, countdown and rewards. Groups stay empty until records are there, so RefreshDetail
 * builds them again after a reply. The second window cuts each player list into pages of six,
 * which Module43PlayerPage fills with Module43PlayerView objects. Widgets are named with their
 * index, and the click handlers read it back from the name.
 */
#include "features/module43/Module43Windows.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module43/Module43Names.h"
#include "features/module79/PlayerViewTarget.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/ComponentRegistry.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using framework::TextTable;
using ui::ConfigPath;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr int32_t kTabLabelText = 36;
// kNumbersText and kTabCaptionText are the first of two consecutive ids, one for each tab of the
// second window: tab 1 uses 106107 and 106111. A new id must not be put between them.
constexpr int32_t kSecondTitleText = 106105, kNumbersText = 106106, kGoText = 106108, kNoWalkText = 106109,
                  kTabCaptionText = 106110, kNotInSceneText = 101812;
// Far enough aside to put the main window out of view while it stays open; OnOwnerClick uses it
// and RestorePosition undoes it.
constexpr float kAway = 8000;
// Indexed by the group number, so it needs one scale for each of the three tabs.
constexpr std::array<int32_t, 3> kModelScale{70, 50, 60};

Color Rgb(int r, int g, int b) { return Color(float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, 1); }

std::string Text(const char* key) { return TextTable::GetText(key); }

// Adding and removing both take their listener from here, so that both name the same object and
// method.
framework::ChannelListener CountdownListener(Module43Window* w) {
    return framework::ChannelListener(w, &Module43Window::CountdownTick);
}

// The decimal number an object's name holds; -1 for any other name.
int32_t IntOf(const std::string& text) {
    int32_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed, because from_chars is content with a leading number: "12" gives 12,
    // while "12a" also parses 12 but stops before the a and so gives -1. Empty text and a number
    // too large for 32 bits report an error.
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Reads back the index that the Build methods wrote into an object's name. A null object gives -1,
// which the click handlers turn away.
int32_t NameAsInt(engine::GameObject* go) { return go ? IntOf(go->name()) : -1; }

// The portrait sprite of a portrait number.
std::string PortraitSprite(int32_t number) {
    // At least two digits, with negatives taken as 0: 7 becomes 07 and 123 stays 123.
    std::string digits = std::to_string(std::max(0, number));
    if (digits.size() < 2) digits = "0" + digits;
    return std::string(n::kModule43PortraitPrefix) + digits;
}

engine::Handle<ui::TextureView> TexturePicture(engine::GameObject* parent, const char* picture, float x, float y,
                                               int32_t w, int32_t h) {
    auto view = UIFactory::AddChildComponent<ui::TextureView>(parent, x, y, 0);
    view->SetTextureName(framework::AssetPaths::SimplePath(picture));
    view->SetSize(w, h);
    return view;
}

}  // namespace

// ---------------------------------------------------------------- slot group

Module43SlotGroup::Module43SlotGroup(engine::GameObject* parent, int32_t g) : group(g) {
    root = UIFactory::AddChildAt(parent, 0, 0, 0);
    root->SetName("Group" + std::to_string(g));
}

Module43SlotGroup::~Module43SlotGroup() = default;

// One fixed layout for one, two, three and four slots; larger counts use the layout of four. No
// layout has more positions than the count it was asked for, and Build relies on that when it
// indexes the records by position.
std::optional<std::vector<Vector2>> Module43SlotGroup::SlotPositions(int32_t count) {
    if (count <= 0) return std::nullopt;
    switch (count) {
        case 1:
            return std::vector<Vector2>{{310, -370}};
        case 2:
            return std::vector<Vector2>{{170, -340}, {400, -340}};
        case 3:
            return std::vector<Vector2>{{300, -453}, {445, -300}, {150, -320}};
        default:
            return std::vector<Vector2>{{290, -460}, {260, -272}, {140, -390}, {430, -360}};
    }
}

// May be called any number of times: it does nothing once built, and while the group has no
// records it leaves built false so that a later call can try again. SelectTab calls it when the
// tab is first shown, RefreshDetail on each refresh.
void Module43SlotGroup::Build() {
    if (built) return;
    const Module43Data::Group& list = Module43Data::GetGroup(group);
    if (!list || list->empty()) return;
    built = true;
    const auto positions = SlotPositions(int32_t(list->size()));
    if (!positions) return;
    static const std::array<Color, 3> kColours{Rgb(255, 255, 255), Rgb(255, 38, 231), Rgb(252, 255, 43)};
    // The three lists run parallel, one element a slot, and need their full size before the loop,
    // since LoadModel writes models[i].
    slots.assign(positions->size(), {});
    models.assign(positions->size(), nullptr);
    modelObjects.assign(positions->size(), {});
    // Runs over the positions, not the records: a group of six records shows its first four.
    for (size_t i = 0; i < positions->size(); ++i) {
        const Vector2 p = (*positions)[i];
        auto slot = UIFactory::CreatePictureButtonView(root.get(), Module43Window::PicturePath(n::kModule43SlotPicture),
                                                       int(p.x), int(p.y), kSlotWidth, kSlotHeight);
        // OnSlotClick gets the slot's index from this name, so it must stay a plain number.
        slot->gameObject()->SetName(std::to_string(i));
        slot->recentreSprite = true;
        slot->SetPivot(Pivot::Bottom);
        slot->SetColliderBox(0, 85, 0, 134, 170, 0);
        slot->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module43SlotGroup::OnSlotClick);
        slot->SetDepth(2);
        const Color c = kColours[size_t(group)];
        slot->SetNormalColor(c.r, c.g, c.b, c.a);
        // Stored before the load starts, because OnModelLoaded drops a model whose slot is still
        // empty.
        slots[i] = slot;
        LoadModel(int32_t(i), (*list)[i].key);
    }
    // Gives the selected slot its picture and size; up to here all slots look unselected.
    Select(selected);
}

// Loading and releasing both take their path from here, so Dispose releases the same path that
// LoadModel asked for.
std::string Module43SlotGroup::ModelPath(const framework::EntityData& data) const {
    return framework::AssetPaths::BundlePath(data.ModelName.value_or(""),
                                             data.ModelFolder.value_or(n::kModule43ModelFolder));
}

// Reads the model of an entry from the entry table: key 501 looks up 501.model for the bundle and
// 501.asset for the object in it, and the latter falls back to the model name. An entry without a
// model name keeps its slot, but nothing is loaded for it.
void Module43SlotGroup::LoadModel(int32_t i, int32_t key) {
    auto& data = models[size_t(i)];
    if (!data) data = std::make_shared<framework::EntityData>();
    // Set ahead of the early return below, since GetSelectedKey reads the key from here even for a
    // slot without a model.
    data->ConfigKey = std::to_string(key);
    const framework::JsonValue* table = Module43Window::entryTable.get();
    data->ModelName = ConfigPath::GetString(table, std::to_string(key) + n::kModule43ModelSuffixA);
    data->AlternateAssetName = ConfigPath::GetString(table, std::to_string(key) + n::kModule43ModelSuffixB)
                                   .value_or(data->ModelName.value_or(""));
    if (!data->ModelName || data->ModelName->empty()) return;
    // The slot index travels as user data and tells OnModelLoaded which slot the finished model
    // belongs to.
    framework::ResourceLoader::Instance().LoadBundle(ModelPath(*data),
                                                     framework::LoadCallback(this, &Module43SlotGroup::OnModelLoaded),
                                                     engine::Value(i), {}, {}, 2);
}

// The index is checked against the present slots, because a load can finish after Dispose has
// cleared them; the model is then not created.
void Module43SlotGroup::OnModelLoaded(framework::LoadParam& loaded) {
    const int32_t* index = loaded.userData.TryAs<int32_t>();
    if (!index || *index < 0 || size_t(*index) >= slots.size() || !slots[size_t(*index)]) return;
    const size_t i = size_t(*index);
    auto& data = models[i];
    if (!data) return;
    auto model = scene::InstantiateAsset(loaded.bundle, data->AlternateAssetName.value_or(""));
    if (!model) return;
    const float s = float(kModelScale[size_t(group)]);
    // The model takes the slot's layer, so that the window's camera draws it.
    uikit::UITools::SetLayer(model.get(), slots[i]->gameObject()->layer());
    // Parent first, then scale, angles and position, as these three are meant relative to the
    // slot.
    model->transform()->SetParent(slots[i]->transform(), true);
    model->transform()->SetLocalScale(Vector3(s, s, s));
    model->transform()->SetLocalEulerAngles(Vector3(15, 180, 0));
    model->transform()->SetLocalPosition(Vector3(0, 50, -60));
    if (auto animation = model->GetComponent<engine::Animation>()) animation->Play(n::kModule43IdleAnimation);
    modelObjects[i] = model;
}

// Puts the old slot back before it dresses the new one. The order matters when both are the same,
// as in Build's Select(selected): the slot has to end up with the selected picture. The casts to
// size_t make a negative index huge, so the one size comparison turns it away too.
void Module43SlotGroup::Select(int32_t i) {
    // A slot's picture is its text: a slot selected before its view has
    // started shows the selected picture once it starts.
    if (size_t(selected) < slots.size() && slots[size_t(selected)]) {
        slots[size_t(selected)]->SetText(Module43Window::PicturePath(n::kModule43SlotPicture));
        slots[size_t(selected)]->SetSize(kSlotWidth, kSlotHeight);
    }
    selected = i;
    if (size_t(i) < slots.size() && slots[size_t(i)]) {
        slots[size_t(i)]->SetText(Module43Window::PicturePath(n::kModule43SlotSelectedPicture));
        slots[size_t(i)]->SetSize(kSelectedWidth, kSelectedHeight);
    }
}

// A tap on the slot already selected does nothing, and a name that is not a number gives -1 and is
// ignored. The group does not touch the window's labels itself; it only sends the note that the
// detail has changed.
void Module43SlotGroup::OnSlotClick(engine::GameObject* slot) {
    const int32_t i = NameAsInt(slot);
    if (i == selected || i < 0) return;
    Select(i);
    framework::Send(framework::AppFacade::Instance(), Module43Note::DetailChanged);
}

// Goes from the selected slot back to its record's key, by way of the text LoadModel stored in
// ConfigKey. 0 means no key: nothing built yet, an index out of range, or a text that is not a
// number, where IntOf's -1 is raised to 0.
int32_t Module43SlotGroup::GetSelectedKey() const {
    if (selected < 0 || size_t(selected) >= slots.size() || size_t(selected) >= models.size() ||
        !models[size_t(selected)])
        return 0;
    return std::max(0, IntOf(models[size_t(selected)]->ConfigKey.value_or("")));
}

void Module43SlotGroup::SetVisible(bool flag) {
    if (!root) return;
    root->SetActive(flag);
    if (!flag) return;
    // The idle animation is started again for models that come back into view. A slot is expected
    // to have two children once its model is there; any other count is skipped. The later child is
    // tried first, and the search ends at the first one with an animation.
    for (const auto& slot : slots) {
        if (!slot || slot->transform()->childCount() != 2) continue;
        for (int c : {1, 0}) {
            engine::Transform* child = slot->transform()->GetChild(c);
            if (!child) continue;
            if (auto animation = child->gameObject()->GetComponent<engine::Animation>()) {
                animation->Play(n::kModule43IdleAnimation);
                break;
            }
        }
    }
}

// The slots go in any case, the models' bundles only on request. With releaseModels false the
// records in models stay as well, and nothing is released.
void Module43SlotGroup::Dispose(bool releaseModels) {
    for (auto& slot : slots)
        if (slot) engine::Object::Destroy(slot->gameObject());
    slots.clear();
    if (releaseModels) {
        // The same test as in LoadModel: an entry without a model name never started a load, so
        // there is nothing to release for it.
        for (auto& data : models)
            if (data && data->ModelName && !data->ModelName->empty())
                framework::ResourceLoader::Instance().ReleasePath(
                    ModelPath(*data), framework::LoadCallback(this, &Module43SlotGroup::OnModelLoaded));
        models.clear();
    }
}

// ---------------------------------------------------------------- main window

Module43Window::Module43Window() = default;
// The timer's listener points at this window, so it must be gone before the window is.
Module43Window::~Module43Window() { StopCountdown(); }

std::string Module43Window::PicturePath(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule43WindowName, sprite, n::kModule43PictureSuffix);
}

// Takes the tab number from 1 to 3 as the table has it, not the index from 0 to 2 that the window
// uses: the first tab reads 1.level.
int32_t Module43Window::RequiredLevel(int32_t tabNumber) const {
    return ConfigPath::GetInt(windowTable.get(), std::to_string(tabNumber) + n::kModule43LevelSuffix);
}

// The tables have to be there before Build, which reads the tabs' levels and the first description
// from them.
void Module43Window::OnBuilt() {
    zOffset = 200;
    Module43Data::Reset();
    entryTable = framework::ConfigTables::Instance().Get(n::kModule43EntryTable);
    windowTable = framework::ConfigTables::Instance().Get(n::kModule43WindowName);
    // A table whose root is not an object is treated like a missing one.
    if (windowTable && !windowTable->IsObject()) windowTable.reset();
    isOpen = true;
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule43WindowName);
    framework::Send(framework::AppFacade::Instance(), Module43Note::RequestList);
    mediator = std::make_shared<Module43Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Build();
}

void Module43Window::Build() {
    engine::GameObject* content = contentRoot.get();
    for (int32_t i = 0; i < 3; ++i) {
        // The tabs stand 80 apart, at -60, -140 and -220.
        auto tab = UIFactory::CreateButton(content, n::kModule43TabSprite, -17, float(-60 - 80 * i),
                                           uikit::UIObjectEventHandler::Callback(this, &Module43Window::OnTabClick),
                                           ui::UIAssets::GetAtlasA());
        tab->SetDimensions(90, 50);
        tab->gameObject()->SetName(std::to_string(i));
        auto label = UIFactory::CreateLabel(tab->gameObject(), "", 0, 0, 100, 30, 20);
        label->SetPivot(Pivot::Center);
        label->transform()->SetLocalPosition(Vector3(0, 0, 0));
        // The text takes two values, the tab's number and the level it requires.
        label->SetText(FormatIndexedSafe(TextTable::GetTextById(kTabLabelText),
                                         {std::to_string(i + 1), std::to_string(RequiredLevel(i + 1))}));
        label->SetEffectStyle(2);
        label->SetEffectColor(Rgb(70, 70, 200));
        label->SetEffectDistance(Vector2(1, 1));
        label->SetDepth(tab->GetDepth() + 1);
        tabSprites[size_t(i)] = tab;
    }
    banner = TexturePicture(content, n::kModule43BannerPicture, 409, -241, 758, 440);
    descriptionLabel = UIFactory::CreateLabel(content, "", 0, 0, 100, 30, 20);
    descriptionLabel->SetPivot(Pivot::TopLeft);
    descriptionLabel->transform()->SetLocalPosition(Vector3(42, -30, -150));
    descriptionLabel->SetDimensions(742, 50);
    descriptionLabel->SetEffectStyle(2);
    descriptionLabel->SetOverflowMethod(3);
    // Needs the tab sprites and the description label made above. It also creates the first slot
    // group, which stays empty if no records have arrived yet.
    SelectTab(currentTab);
    // The four detail labels share the centre x = 658 and differ only in height.
    auto centred = [&](float y) {
        auto l = UIFactory::CreateLabel(content, "", 0, 0, 100, 30, 20);
        l->SetPivot(Pivot::Center);
        l->transform()->SetLocalPosition(Vector3(658, y, 0));
        return l;
    };
    nameLabel = centred(-106);
    nameLabel->SetFontSize(20);
    nameLabel->SetGradient(true);
    nameLabel->SetGradientBottom(Rgb(227, 206, 42));
    countdownLabel = centred(-146);
    countdownLabel->SetEffectStyle(2);
    countdownLabel->SetFontSize(17);
    ownerLabel = centred(-358);
    ownerLabel->SetEffectStyle(2);
    ownerLabel->SetFontSize(16);
    // A label has no area of its own to hit, so the collider gives the owner's name one for
    // OnOwnerClick.
    auto collider = ownerLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(200, 30, 0));
    uikit::UIEventRelay::Get(ownerLabel->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &Module43Window::OnOwnerClick);
    infoLabel = centred(-174);
    infoLabel->SetEffectStyle(2);
    infoLabel->SetFontSize(16);
    requestButton = UIFactory::CreateWidget(content, Text(n::kModule43TextRequest), 658, -415, 125, 60, 24);
    requestButton->SetDepth(10);
    requestButton->SetSize(125, 60);
    requestButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module43Window::OnRequestClick);
    // Two rows of three: cell 4 is the middle of the lower row, at x = 583 + 75 = 658 and y = -275
    // - 80 = -355. The cells start hidden, and ShowRewards turns on those it fills.
    for (int32_t i = 0; i < 6; ++i) {
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), float(583 + 75 * (i % 3)),
                                                                   float(-275 - 80 * (i / 3)), 0);
        cell->gameObject()->SetName(std::to_string(i));
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->LoadIcon(
            framework::AssetPaths::BundlePathMapped(n::kModule43RewardFolder, "", n::kModule43PictureSuffix));
        cell->gameObject()->SetActive(false);
        rewardCells[size_t(i)] = cell;
    }
}

// Also works for the tab already current, which is how Build uses it: the tab is set to normal and
// then to selected. It changes the tab, its slots and the description only; the labels of the
// selected entry are left to RefreshDetail.
void Module43Window::SelectTab(int32_t tab) {
    if (tab < 0 || tab > 2) return;
    if (descriptionLabel)
        descriptionLabel->SetText(
            ConfigPath::GetString(windowTable.get(), std::to_string(tab + 1) + n::kModule43DescriptionSuffix)
                .value_or(""));
    auto style = [&](int32_t t, bool on) {
        const auto& sprite = tabSprites[size_t(t)];
        if (!sprite) return;
        sprite->SetSpriteName(on ? n::kModule43TabSelectedSprite : n::kModule43TabSprite);
        sprite->SetDimensions(on ? 100 : 90, on ? 70 : 50);
        // Child 0 is the caption that Build added; it moves down by 7 on the larger selected tab.
        if (sprite->transform()->childCount() > 0)
            sprite->transform()->GetChild(0)->SetLocalPosition(Vector3(0, on ? -7.0f : 0.0f, 0));
    };
    style(currentTab, false);
    // The old group is hidden while currentTab still names it; after the assignment below its
    // index would be lost.
    if (slotGroups[size_t(currentTab)]) slotGroups[size_t(currentTab)]->SetVisible(false);
    currentTab = tab;
    style(tab, true);
    // A group is made on the first visit to its tab and only shown or hidden after that, so its
    // models are loaded once and its selection is kept.
    if (slotGroups[size_t(tab)]) {
        slotGroups[size_t(tab)]->SetVisible(true);
    } else {
        slotGroups[size_t(tab)] = std::make_unique<Module43SlotGroup>(contentRoot.get(), tab);
        slotGroups[size_t(tab)]->Build();
    }
    // This picture belongs to the first tab only: made when first needed, then switched on and
    // off.
    if (tab == 0) {
        if (!tabPicture) {
            tabPicture = TexturePicture(contentRoot.get(), n::kModule43TabPicture, 320, -270, 505, 338);
            tabPicture->SetDepth(1);
        } else {
            tabPicture->gameObject()->SetActive(true);
        }
    } else if (tabPicture) {
        tabPicture->gameObject()->SetActive(false);
    }
}

// SelectTab goes first, because RefreshDetail reads the group and the key of currentTab.
void Module43Window::OnTabClick(engine::GameObject* tab) {
    const int32_t index = NameAsInt(tab);
    if (index == currentTab || index < 0 || index > 2) return;
    SelectTab(index);
    RefreshDetail();
}

void Module43Window::StopCountdown() {
    if (auto timer = framework::EventChannels::GetTimer(n::kModule43EntryTimer)) timer->Remove(CountdownListener(this));
}

// Shows the selected record of the current tab. It is meant to be called at any time: before Build
// has made the labels, without a group, or without a matching record it returns early, and the
// texts then stay as they were.
void Module43Window::RefreshDetail() {
    if (!nameLabel) return;
    // Ends the countdown of the entry shown before, so that two listeners do not count secondsLeft
    // down together.
    StopCountdown();
    Module43SlotGroup* g = slotGroups[size_t(currentTab)].get();
    if (!g) return;
    // The records may have arrived after the tab was opened; this is where its slots are then
    // made.
    g->Build();
    const int32_t key = g->GetSelectedKey();
    const Module43Record* entry = Module43Data::FindByKey(currentTab, key);
    if (!entry) return;
    const std::string k = std::to_string(entry->key);
    const framework::JsonValue* entries = entryTable.get();
    nameLabel->SetText(ConfigPath::GetString(entries, FormatIndexed(n::kModule43EntryNamePath, {k})).value_or(""));
    infoLabel->SetText(Text(n::kModule43TextInfo) +
                       ConfigPath::GetString(entries, k + n::kModule43EntryInfoSuffix).value_or("") +
                       n::kModule43Closing);
    // secondsLeft was right when the reply came, so the time since then is taken off: 600 seconds
    // left, arrival at 1000 and a server time of 1030 give 570.
    if (entry->secondsLeft != 0)
        StartCountdown(entry->secondsLeft + Module43Data::arrivalTime - framework::SceneContext::ServerTime);
    else
        countdownLabel->SetText(Text(n::kModule43TextReady));
    ownerId = entry->ownerId;
    if (ownerId != 0) {
        std::string name = entry->ownerName;
        // A marker behind at least one character hides the name: ab#1 shows the hidden-owner text,
        // while #ab, with the marker in front, is shown as it is.
        const size_t marker = name.find(n::kModule43HiddenMarker);
        if (marker != std::string::npos && marker >= 1) name = Text(n::kModule43TextHiddenOwner);
        // A name from the server never reads as colour codes.
        ownerLabel->SetText(Text(n::kModule43TextOwner) + uikit::UITextLayout::EscapeSymbols(name) +
                            n::kModule43Closing);
    } else {
        ownerLabel->SetText("");
    }
    ShowRewards(entry->key);
}

// Shows the starting value at once, since the first tick only comes later. The caller must have
// stopped an earlier countdown, as RefreshDetail does.
void Module43Window::StartCountdown(int32_t seconds) {
    secondsLeft = seconds;
    countdownLabel->SetText(FormatIndexedSafe(Text(n::kModule43TextCountdown),
                                              {framework::DateTimeText::Instance().FormatHourMinSec(seconds)}));
    if (auto timer = framework::EventChannels::GetTimer(n::kModule43EntryTimer))
        timer->Add(1, 0, CountdownListener(this));
}

// Tests the value from before the step, so 0 is still shown for one tick. From 2 the ticks show 1,
// then 0, and the third one shows the ready text and takes the listener off the timer.
void Module43Window::CountdownTick() {
    const int32_t old = secondsLeft;
    secondsLeft = old - 1;
    if (!countdownLabel) return;
    if (old < 1) {
        countdownLabel->SetText(Text(n::kModule43TextReady));
        StopCountdown();
        return;
    }
    countdownLabel->SetText(FormatIndexedSafe(Text(n::kModule43TextCountdown),
                                              {framework::DateTimeText::Instance().FormatHourMinSec(secondsLeft)}));
}

// Fills the cells from the reward list of the current tab and this key: tab index 0 and key 501
// read 1_501.rewards. A missing list, or one that is not an array, leaves count at 0 and so hides
// all cells.
void Module43Window::ShowRewards(int32_t key) {
    const framework::JsonValue* list =
        ConfigPath::GetNode(windowTable.get(), std::to_string(currentTab + 1) + n::kModule43RewardSeparator +
                                                   std::to_string(key) + n::kModule43RewardSuffix);
    size_t count = 0;
    if (list && list->IsArray()) {
        for (const framework::JsonValue& node : list->AsArray()) {
            // Rewards beyond the number of cells are not shown.
            if (count >= rewardCells.size()) break;
            const auto& cell = rewardCells[count];
            const std::string idText = ConfigPath::GetString(&node, n::kModule43RewardIdKey).value_or("");
            const int32_t id = IntOf(idText);
            std::shared_ptr<framework::ItemData> item;
            // Ids below 4 are not looked up in the item table; their id text names a picture in
            // the reward folder. An id that is not a number counts as -1 and takes this way too.
            if (id < 4) {
                item = std::make_shared<framework::ItemData>();
                item->iconPath = framework::AssetPaths::BundlePathMapped(n::kModule43RewardFolder, idText,
                                                                         n::kModule43PictureSuffix);
                item->valueA = 4;
            } else {
                item = ui::ItemUtil::GetItemData(idText);
                if (cell) cell->SetContextKind(12);
            }
            // An unknown item may give null. It still uses up its cell, which is handed the null.
            if (item) {
                item->count = ConfigPath::GetInt(&node, n::kModule43RewardAmountKey);
                item->State = ConfigPath::GetInt(&node, n::kModule43RewardSecondKey);
            }
            if (cell) {
                cell->gameObject()->SetActive(true);
                cell->SetOrClearData(item);
            }
            ++count;
        }
    }
    // Hides the cells left over from an entry with more rewards.
    for (size_t i = count; i < rewardCells.size(); ++i)
        if (rewardCells[i]) rewardCells[i]->gameObject()->SetActive(false);
}

void Module43Window::OnOwnerClick(engine::GameObject*) {
    if (ownerId == 0) return;
    // The window is only moved aside, not closed, so it keeps its tab and selection for
    // RestorePosition.
    SetParentPosition(kAway, 0, 0);
    // The owner's detail is the player view, about the owner in mode 2.
    PlayerViewTarget::TargetId = ownerId;
    PlayerViewTarget::ViewKind = 2;
    // The open request names only the window, so the target id and the kind have to be in
    // PlayerViewTarget before it is sent.
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule79WindowName, 0, 0, {}});
}

// Finds the window through the registry, so callers need no pointer to it; when it is not there,
// nothing happens.
void Module43Window::RestorePosition() {
    auto* window = dynamic_cast<Module43Window*>(ui::ComponentRegistry::Instance().Get(n::kModule43WindowName, true));
    if (window) window->SetParentPosition(0, 0, 0);
}

// Sends the request for the current tab if the own level is high enough; otherwise, or without a
// local player, the tab's refusal text is shown.
void Module43Window::OnRequestClick(engine::GameObject*) {
    const int32_t required = RequiredLevel(currentTab + 1);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Level >= required) {
        // From here on Close keeps the models and the picture bundle loaded.
        releaseOnClose = false;
        // The tracker's RefreshList picks its group by this index, which starts at 0, while the
        // request takes the tab number, which starts at 1.
        Module43Data::currentGroup = currentTab;
        framework::Send(framework::AppFacade::Instance(), Module43Note::RequestGroup, currentTab + 1);
        return;
    }
    ShowNotice(ConfigPath::GetString(windowTable.get(), std::to_string(currentTab + 1) + n::kModule43RefusalSuffix)
                   .value_or(""));
}

// Undoes what OnBuilt set up. The countdown stops before the labels' window is gone, the mediator
// leaves the facade before it is dropped, and the groups are disposed of before the tables are let
// go.
void Module43Window::Close() {
    isOpen = false;
    WindowBase::Close();
    StopCountdown();
    framework::AppFacade::Instance().RemoveMediator(Module43Mediator::NAME);
    mediator.reset();
    if (banner) {
        banner->Clear();
        banner = {};
    }
    if (tabPicture) {
        tabPicture->Clear();
        tabPicture = {};
    }
    // releaseOnClose decides for the groups' models here and for the window's picture bundle
    // below, so both are either released or kept.
    for (auto& g : slotGroups)
        if (g) g->Dispose(releaseOnClose);
    if (releaseOnClose)
        framework::ResourceLoader::Instance().Release(
            framework::AssetPaths::BundlePath(n::kModule43WindowName, n::kModule43PictureSuffix));
    framework::Send(framework::AppFacade::Instance(), Module43Note::WindowClosed);
    // The entry table is static and would outlive the window if it were not reset here.
    entryTable.reset();
    windowTable.reset();
}

// ---------------------------------------------------------------- player lists

Vector2 Module43PlayerPage::PositionOf(int32_t i) {
    return Vector2(i % 2 == 0 ? -160.0f : 170.0f, -113.0f * float(i / 2));
}

// Data of another type is ignored. A place that already has its view is skipped, so a page creates
// its views once and keeps the records they were given.
void Module43PlayerPage::SetData(const engine::Value& data) {
    const auto* page = data.TryAs<std::vector<Module43Player>>();
    if (!page) return;
    if (backgroundSprite) backgroundSprite->gameObject()->SetActive(false);
    for (size_t i = 0; i < page->size() && i < views.size(); ++i) {
        if (views[i]) continue;
        const Vector2 p = PositionOf(int32_t(i));
        auto view = UIFactory::AddChildComponent<Module43PlayerView>(gameObject(), p.x, p.y, 0);
        // Module43PlayerView::Build ends with Refresh, which reads the record, so the record has
        // to be in place by then.
        view->record = (*page)[i];
        view->gameObject()->SetName(std::to_string(i));
        views[i] = view;
    }
}

void Module43PlayerView::Build() {
    engine::GameObject* view = gameObject();
    background =
        UIFactory::CreateSprite(view, Module43Window::PicturePath(n::kModule43PlayerFrameSprite), 0, 0, 0, 319, 112);
    background->SetDepth(0);
    textLabel = UIFactory::CreateLabel(view, "", -135, 40, 100, 30, 20);
    textLabel->SetDepth(1);
    textLabel->SetColor(Rgb(255, 0, 0));
    nameLabel = UIFactory::CreateLabel(view, "", 0, 0, 100, 30, 20);
    nameLabel->SetDepth(1);
    nameLabel->SetPivot(Pivot::Center);
    nameLabel->transform()->SetLocalPosition(Vector3(2, 38, 0));
    nameLabel->SetEffectStyle(0);
    numbersLabel = UIFactory::CreateLabel(view, "", -75, -13, 100, 30, 20);
    numbersLabel->SetSpacingY(2);
    numbersLabel->SetDepth(1);
    numbersLabel->SetEffectStyle(0);
    goButton = UIFactory::CreateWidget(view, TextTable::GetTextById(kGoText), 105, -25, 125, 60, 24);
    goButton->SetDepth(1);
    // Last, because Refresh writes into the labels and the button made above.
    Refresh();
}

// Returns until Build has made the labels. The portrait is made by the first call; later calls
// only change its sprite.
void Module43PlayerView::Refresh() {
    if (!nameLabel) return;
    // The page data does not say which list it comes from, so the view takes the window's current
    // tab to choose the text for the numbers.
    tab = Module43SecondWindow::currentTab;
    textLabel->SetText(uikit::UITextLayout::EscapeSymbols(record.textLine));
    nameLabel->SetText(n::kModule43NamePrefix + uikit::UITextLayout::EscapeSymbols(record.name) +
                       n::kModule43NameSuffix);
    // The values go in as B, A, C, and the text's placeholders count in that order: 0 is numberB
    // and 1 is numberA.
    numbersLabel->SetText(FormatIndexedSafe(
        TextTable::GetTextById(kNumbersText + tab),
        {std::to_string(record.numberB), std::to_string(record.numberA), std::to_string(record.numberC)}));
    // Only a walkable player gets the click handler; for the others the button is disabled and
    // says so.
    if (record.walkable != 0) {
        goButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module43PlayerView::OnGoClick);
    } else {
        goButton->SetEnabled(false);
        goButton->SetText(TextTable::GetTextById(kNoWalkText));
    }
    const std::string sprite = PortraitSprite(record.portrait);
    if (!portrait) {
        portrait =
            UIFactory::CreateButton(gameObject(), sprite, -110, -14,
                                    uikit::UIObjectEventHandler::Callback(this, &Module43PlayerView::OnPortraitClick),
                                    ui::UIAssets::GetAtlasC());
        portrait->SetDepth(1);
        portrait->SetDimensions(60, 60);
    } else {
        portrait->SetSpriteName(sprite);
    }
}

void Module43PlayerView::OnPortraitClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = record.name;
    target->id = record.playerId;
    target->level = record.numberA;
    if (ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance())
        popup->Show(&ui::ObjectPairPopup::OptionsB(), target);
}

void Module43PlayerView::OnGoClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // Checked before anything else happens: for a player who is not in the scene there is a
    // notice, and neither the window request nor the walk follows.
    if (!ui::EntityRegistry::Get(record.playerId)) {
        ShowNotice(TextTable::GetTextById(kNotInSceneText));
        return;
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule43SecondWindowName, 0, 2, {}});
    Module43WalkTo(record.playerId);
}

void Module43PlayerView::OnDestroy() {
    if (background) {
        engine::Object::Destroy(background->gameObject());
        background = {};
    }
}

Module43SecondWindow::Module43SecondWindow() = default;
Module43SecondWindow::~Module43SecondWindow() = default;

void Module43SecondWindow::OnBuilt() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule43SecondWindowName);
    mediator = std::make_shared<Module43SecondMediator>(this);
    // Registered before the request is sent, so that the reply finds its receiver.
    framework::AppFacade::Instance().RegisterMediator(mediator);
    framework::Send(framework::AppFacade::Instance(), Module43Note::RequestPlayerLists);
    Build();
}

void Module43SecondWindow::Build() {
    engine::GameObject* content = contentRoot.get();
    if (closeButton) closeButton->SetPosition(-393, 265, -2);
    banner = TexturePicture(content, n::kModule43SecondBannerPicture, 410, -25, 790, 48);
    auto title = UIFactory::CreateLabel(content, TextTable::GetTextById(kSecondTitleText), 50, -77, 100, 30, 20);
    title->SetEffectStyle(0);
    title->SetSpacingY(5);
    title->SetDepth(1);
    auto back = UIFactory::CreateButton(content, n::kModule43ListBackgroundSprite, 433, -275);
    back->SetDimensions(680, 350);
    back->SetDepth(1);
    for (int32_t i = 0; i < 2; ++i) {
        auto tab = UIFactory::CreateButtonView(content, "", 60, i == 0 ? -200 : -355, 70, 150);
        tab->SetPivot(Pivot::Right);
        tab->gameObject()->SetName(std::to_string(i));
        tab->SetDepth(1);
        tab->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module43SecondWindow::OnTabClick);
        // The captions come from consecutive text ids, tab 0 from 106110 and tab 1 from 106111.
        auto label =
            UIFactory::CreateLabel(tab->gameObject(), TextTable::GetTextById(kTabCaptionText + i), 2, 0, 100, 30, 20);
        label->SetFontSize(20);
        label->SetOverflowMethod(3);
        label->SetDimensions(20, 120);
        label->SetEffectStyle(2);
        label->SetEffectColor(Rgb(154, 135, 28));
        tabButtons[size_t(i)] = tab;
    }
    // Opens the first tab by way of its click handler, which ignores a tap on the current tab.
    // currentTab therefore must not be 0 at this point; Close leaves it at 1.
    OnTabClick(tabButtons[0]->gameObject());
}

// Puts the old tab and its grid away while currentTab still names them, then shows the new one.
// Before the lists have arrived ShowTab draws nothing, and SetData calls it again.
void Module43SecondWindow::OnTabClick(engine::GameObject* tabObject) {
    const int32_t t = NameAsInt(tabObject);
    if (t == currentTab || t < 0 || t > 1) return;
    if (currentTab >= 0 && currentTab <= 1) {
        if (const auto& old = tabButtons[size_t(currentTab)]) {
            old->LoadIcon(Module43Window::PicturePath(n::kModule43TabPictureNormal));
            old->SetSize(65, 150);
        }
        if (grids[size_t(currentTab)]) grids[size_t(currentTab)]->SetRootActive(false);
    }
    currentTab = t;
    if (const auto& now = tabButtons[size_t(t)]) {
        now->SetSize(70, 150);
        now->LoadIcon(Module43Window::PicturePath(n::kModule43TabPictureSelected));
    }
    ShowTab(t);
}

// Keeps both lists but draws only the current tab's; the other grid is made when its tab is first
// opened.
void Module43SecondWindow::SetData(const Module43PlayerLists& body) {
    lists[0] = body.first;
    lists[1] = body.second;
    ShowTab(currentTab);
}

void Module43SecondWindow::ShowTab(int32_t t) {
    if (t < 0 || t > 1) return;
    // A finished grid is only shown again, not loaded again.
    if (grids[size_t(t)]) {
        grids[size_t(t)]->SetRootActive(true);
        return;
    }
    // Both callers pass currentTab as t, so this is the list for the grid stored under t below.
    const auto& list = lists[size_t(currentTab)];
    if (!list || list->empty()) return;
    const int32_t pages = PagesOf(list->size());
    auto grid = std::make_unique<ui::ScrollGrid>(contentRoot.get(), ui::ScrollGrid::HORIZONTAL,
                                                 n::kModule43ListGridName, 0, -113, 660, 339);
    grid->SetupCells<Module43PlayerPage>(339, 660, 1, 1, 0, 0);
    grid->SetLayout(430, -160, -2);
    grid->SetPaged(true);
    // Each further page moves this offset 15 to the left: two pages give 389 and three give 374.
    grid->SetOffset(float(419 - 15 * pages), -458, 0, 30);
    grid->SetDepth(GetPanelDepth() + 1);
    grid->SetScrollBarVisible(false);
    std::vector<engine::Value> values;
    // One value a page, with at most six players: seven give the ranges 0-6 and 6-7, where
    // std::min keeps the last one inside the list.
    for (size_t i = 0; i < list->size(); i += 6)
        values.emplace_back(
            std::vector<Module43Player>(list->begin() + long(i), list->begin() + long(std::min(list->size(), i + 6))));
    grid->Reload(std::move(values));
    grids[size_t(t)] = std::move(grid);
}

void Module43SecondWindow::Close() {
    // Static, so the next window starts with it; any value but 0 lets Build's OnTabClick open the
    // first tab.
    currentTab = 1;
    WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module43SecondMediator::NAME);
    mediator.reset();
    for (auto& grid : grids)
        if (grid) {
            // Destroy takes down the grid before reset frees the object that manages it.
            grid->Destroy();
            grid.reset();
        }
    if (banner) {
        banner->Clear();
        banner = {};
    }
}

}  // namespace features
