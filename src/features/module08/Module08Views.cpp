/*
 * Draws the event's score board and score bar, each reached through a file-local slot: Instance
 * makes the object when the slot is empty, Existing only looks, and closing empties the slot so
 * that the next Instance starts anew. The board extends the shared info panel with a fourth column
 * and an own row. The bar turns two scores into fill amounts and swaps its sides by the player's
 * camp. Announcements reuse one sprite and one named timer. Clicks and requests leave as
 * notifications, not as direct calls to the proxy.
 */
#include "features/module08/Module08Views.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubNotes.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/FoldToggle.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

const engine::Color kViewsGreen{0, 1, 0, 1};

engine::Handle<Module08InfoPanel>& PanelSlot() {
    static engine::Handle<Module08InfoPanel> panel;
    return panel;
}
engine::Handle<Module08ScoreHud>& HudSlot() {
    static engine::Handle<Module08ScoreHud> hud;
    return hud;
}

// Turns a bare picture name into its mapped path in the module's bundle. Sprites need this path
// both when created and when renamed, while sounds take the bare name.
std::string BundlePicture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule08BundleFolder, name, n::kModule08UiFolder);
}

// Show, hide and close each clear this whole channel, so no other timer may be put under its name.
std::shared_ptr<framework::TimerChannel> AnnouncementTimer() {
    return framework::EventChannels::GetTimer(n::kModule08AnnouncementTimer);
}

engine::Handle<uikit::UILabel> PlainLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                          const char* name) {
    auto label = UIFactory::CreateLabel(parent, text, int(x), int(y), 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    // CreateLabel got the coordinates cut to whole numbers; setting the position again keeps any
    // fraction of x and y.
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetColor(engine::Color::white);
    return label;
}

// A fill bar of the skin's sprite, 217 x 23 at (x, -16).
engine::Handle<ui::FillBar> PictureBar(engine::GameObject* parent, const char* picture, int x) {
    return UIFactory::CreateFillBar(parent, BundlePicture(picture), x, -16, 217, 23, 0);
}

// A picture of the module's bundle at (x, y), w x h.
engine::Handle<ui::GameSprite> Picture(engine::GameObject* parent, const char* picture, float x, float y, int w,
                                       int h) {
    return UIFactory::CreateSprite(parent, BundlePicture(picture), x, y, 0, w, h);
}

}  // namespace

// ---------------------------------------------------------------- score cell

void Module08ScoreCell::Build() {
    InfoRowCell::Build();
    // The guard lets Build run again without adding a second label.
    if (!fourthLabel) {
        fourthLabel = UIFactory::CreateLabel(gameObject(), "", 195, 8, 100, 30, 20);
        fourthLabel->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
        fourthLabel->gameObject()->SetName(n::kModule08CellFourthName);
    }
}

void Module08ScoreCell::SetEntry(const engine::Value& item) {
    const InfoEntry* e = item.TryAs<InfoEntry>();
    // An item of another type leaves the whole cell as it was, the base class's labels included.
    if (!e) return;
    InfoRowCell::SetEntry(item);
    if (!fourthLabel) return;
    fourthLabel->SetText(std::to_string(e->thirdNumber));
    // The fourth label takes the fourth colour; the entry must carry at least four.
    fourthLabel->SetColor(e->colours[3]);
}

// ---------------------------------------------------------------- info panel

Module08InfoPanel* Module08InfoPanel::Existing() { return PanelSlot().get(); }

// Returns the open board or makes one, and returns null when the HUD has no top left anchor, so
// callers must check the result.
Module08InfoPanel* Module08InfoPanel::Instance() {
    if (Module08InfoPanel* panel = Existing()) return panel;
    engine::GameObject* anchor = ui::HudScreenAnchors::TopLeftAnchor.get();
    if (!anchor) {
        engine::Debug::LogError("Module08InfoPanel: no HUD anchor to place the board at");
        return nullptr;
    }
    const Vector3 at = anchor->transform()->localPosition();
    // The board hangs 30 left of and 115 below the anchor, whose coordinates are first cut to
    // whole numbers: an anchor at (-400, 300) puts it at (-430, 185).
    const int32_t x = int32_t(at.x) - 30, y = int32_t(at.y) - 115;
    auto panel =
        UIFactory::AddChildComponent<Module08InfoPanel>(ui::GameObjectUtil::GetSlot18(), float(x), float(y), 0);
    panel->gameObject()->SetName(n::kModule08InfoPanelName);
    panel->position[0] = x;
    panel->position[1] = y;
    panel->position[2] = 0;
    PanelSlot() = panel;
    return panel.get();
}

void Module08InfoPanel::SetPanelShown(bool visible) {
    if (visible) {
        if (Module08InfoPanel* panel = Instance()) panel->SetVisible(true);
    } else if (Module08InfoPanel* panel = Existing()) {
        panel->SetVisible(false);
    }
}

// Hiding is closing: the slot is emptied, and the next SetPanelShown(true) makes a new board
// instead of waking this one.
void Module08InfoPanel::SetVisible(bool visible) {
    if (visible)
        gameObject()->SetActive(true);
    else
        Close();
}

void Module08InfoPanel::SetOwnRow(const std::string& rank, const std::string& name, const std::string& score,
                                  const std::string& third) {
    SetSecondTexts(rank, name, score);
    // The text is stored as well as shown, because Build creates the fourth label from it; a row
    // set before that label exists keeps its third number.
    ownFourthText = third;
    if (ownFourthLabel) ownFourthLabel->SetText(third);
    for (auto& label : ownLabels)
        if (label) label->SetColor(kViewsGreen);
    if (ownFourthLabel) ownFourthLabel->SetColor(kViewsGreen);
}

// Runs the base build first, then adds or moves the parts that differ here. Parts are created only
// where their member is still empty, so a repeated call does not double them.
void Module08InfoPanel::Build() {
    InfoPanel::Build();
    engine::GameObject* c = content.get();
    if (!header) {
        header = UIFactory::CreateButton(c, n::kModule08HeaderSprite, 133, -69);
        header->SetSpriteType(uikit::UISpriteType::Sliced);
        header->SetDimensions(188, 32);
    }
    if (!upperBar) {
        upperBar = Picture(c, n::kModule08LinePicture, 149, -257, 210, 10);
        upperBar->SetDepth(3);
    }
    if (!lowerBar) {
        lowerBar = Picture(c, n::kModule08LinePicture, 160, -118, 210, 10);
        lowerBar->SetDepth(3);
    }
    if (!list) {
        list =
            std::make_unique<ui::ScrollGrid>(c, ui::ScrollGrid::VERTICAL, n::kModule08InfoGridName, 90, -46, 250, 130);
        list->SetLayout(65, -144, 0);
        list->SetScrollBarPosition(271, -180, 0);
        list->SetupCells<Module08ScoreCell>(27, 220, 1, 1, 10, 80);
        // The stored layout key and flag go through their setters again once the new grid has its
        // cells, as they do in CreateGrid.
        SetLayout(layoutKey);
        SetFlag(flag);
        list->SetDepth(2);
    }
    // The toggle and the background are not created in this method, so each is adjusted only if
    // present.
    if (toggle) toggle->SetPosition(302, -62, -1);
    if (background) {
        background->SetDimensions(300, 260);
        background->transform()->SetLocalPosition(Vector3(180, -172, 0));
    }
    if (!ownTitleLabel)
        ownTitleLabel = PlainLabel(c, TextTable::GetText(n::kModule08TextOwnRow), 245, -104, n::kModule08OwnTitleName);
    if (!ownFourthLabel) ownFourthLabel = PlainLabel(c, ownFourthText, 260, -280, n::kModule08OwnFourthName);
    // With the fourth label at 260 these give the own row four columns on the line y = -280. The
    // array has three places, so ownLabels must not grow beyond three without it.
    const float ownX[3] = {45, 120, 190};
    for (size_t i = 0; i < ownLabels.size(); ++i)
        if (ownLabels[i]) ownLabels[i]->transform()->SetLocalPosition(Vector3(ownX[i], -280, 0));
}

// Replaces the grid unconditionally, where Build only fills a gap. This one is wider: 300 instead
// of 250, with cells of 280 instead of 220 and the scroll bar moved from 271 to 315.
void Module08InfoPanel::CreateGrid() {
    // The old grid is told to destroy itself before its successor is constructed; the assignment
    // below deletes the old object only after that construction.
    if (list) list->Destroy();
    list = std::make_unique<ui::ScrollGrid>(content.get(), ui::ScrollGrid::VERTICAL, n::kModule08InfoGridName, 90, -46,
                                            300, 130);
    list->SetLayout(65, -144, 0);
    list->SetScrollBarPosition(315, -180, 0);
    list->SetupCells<Module08ScoreCell>(27, 280, 1, 1, 10, 80);
    SetLayout(layoutKey);
    SetFlag(flag);
    list->SetDepth(2);
}

void Module08InfoPanel::Close() {
    // Only the board the slot points to may empty it; an older one closing late must not unhook
    // its successor. It happens before the base Close, so Existing no longer returns this board
    // from then on.
    if (PanelSlot().get() == this) PanelSlot() = {};
    InfoPanel::Close();
}

void Module08InfoPanel::OnDestroy() {
    // Covers a board destroyed without passing through Close; after a Close the comparison fails
    // and nothing happens.
    if (PanelSlot().get() == this) PanelSlot() = {};
    InfoPanel::OnDestroy();
}

// ---------------------------------------------------------------- leave button

// A handle to the component holds from its Awake on (not yet while it is
// being constructed).
void Module08PanelToggle::Awake() { Current = engine::Handle<Module08PanelToggle>(this); }

void Module08PanelToggle::Start() {
    button = UIFactory::CreateButton(gameObject(), n::kModule08ToggleSprite, 0, 0,
                                     uikit::UIObjectEventHandler::Callback(this, &Module08PanelToggle::OnClick));
}

void Module08PanelToggle::OnClick(engine::GameObject*) {
    // The click only sends the leave note; the button does not change its own state here.
    framework::Send(framework::AppFacade::Instance(), SharedNote::Module08Leave);
}

// The state becomes 2 as soon as the note has been sent, without looking at any reply.
// SendHubRequestB is the counterpart that sets it to 1.
void Module08PanelToggle::SendHubRequestA() {
    framework::Send(framework::AppFacade::Instance(), HubNote::Msg0281);
    SetState(2);
}

void Module08PanelToggle::SendHubRequestB() {
    framework::Send(framework::AppFacade::Instance(), HubNote::Command10400904);
    SetState(1);
}

// ---------------------------------------------------------------- score bar

const std::map<std::string, std::string>& Module08ScoreHud::Announcements() {
    // Built on the first call and then kept, so ShowAnnouncement can hold a reference to an entry
    // while it works.
    static const std::map<std::string, std::string> table = {
        {"1", n::kModule08Announcement1}, {"2", n::kModule08Announcement2}, {"3", n::kModule08Announcement3},
        {"4", n::kModule08Announcement4}, {"5", n::kModule08Announcement5}, {"6", n::kModule08Announcement6}};
    return table;
}

Module08ScoreHud* Module08ScoreHud::Existing() { return HudSlot().get(); }

Module08ScoreHud* Module08ScoreHud::Instance() {
    if (Module08ScoreHud* hud = Existing()) return hud;
    auto hud = UIFactory::AddChildComponent<Module08ScoreHud>(ui::GameObjectUtil::FindCached1(), 0, 270, 0);
    hud->gameObject()->SetName(n::kModule08HudName);
    HudSlot() = hud;
    // Built at once: scores that arrive in the same frame reach the bars.
    hud->Build();
    return hud.get();
}

// Goes through Existing, so with no bar open it does nothing rather than building one to close.
void Module08ScoreHud::CloseExisting() {
    if (Module08ScoreHud* hud = Existing()) hud->Close();
}

void Module08ScoreHud::Build() {
    // Instance calls Build directly; the flag makes any further call return before it creates a
    // second set of widgets or schedules another request.
    if (built) return;
    built = true;
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    auto scoreLabel = [&](int x) {
        auto label = UIFactory::CreateLabel(go, "", x, 15, 100, 30, 20);
        label->SetEffectStyle(2);
        label->SetEffectColor(engine::Color(0, 0, 0, 1));
        label->SetEffectDistance(engine::Vector2(1, 1));
        label->SetDepth(2);
        return label;
    };
    leftLabel = scoreLabel(-40);
    rightLabel = scoreLabel(240);
    frame = Picture(go, n::kModule08BarPicture, 165, -15, 499, 106);
    // Depths order the bar from back to front: frame -5, bar frames -3, fills -1, icons 1, labels
    // 2. The announcement lies above them all at 10.
    frame->SetDepth(-5);
    firstIcon = Picture(go, n::kModule08GroupIconA, -60, 20, 25, 25);
    firstIcon->SetDepth(1);
    secondIcon = Picture(go, n::kModule08GroupIconB, 225, 20, 25, 25);
    secondIcon->SetDepth(1);
    leftBarFrame = Picture(go, n::kModule08LeftBarFramePicture, 28, -16, 216, 25);
    leftBarFrame->SetDepth(-3);
    rightBarFrame = Picture(go, n::kModule08RightBarFramePicture, 303, -16, 216, 28);
    rightBarFrame->SetDepth(-3);
    leftBar = PictureBar(go, n::kModule08LeftBarPicture, 28);
    leftBar->gameObject()->SetName(n::kModule08LeftBarName);
    leftBar->transform()->SetLocalScale(Vector3(1, 14, 1));
    // Both bars use fill direction 0 and differ in this flag, so they fill in opposite directions.
    leftBar->SetInvertFill(true);
    leftBar->SetFillDirection(0);
    leftBar->SetFillAmount(0);
    leftBar->SetDepth(-1);
    rightBar = PictureBar(go, n::kModule08RightBarPicture, 300);
    rightBar->gameObject()->SetName(n::kModule08RightBarName);
    rightBar->transform()->SetLocalScale(Vector3(1, 14, 1));
    rightBar->SetFillDirection(0);
    rightBar->SetInvertFill(false);
    rightBar->SetFillAmount(0);
    rightBar->SetDepth(-1);
    // The method is given by its name as text, so renaming RequestAction means changing this
    // string too. It is scheduled once for each bar built.
    Invoke("RequestAction", float(kAnnouncementSeconds));
}

// Shows both scores as bar lengths and texts. With a maximum of 2000, scores of 500 and 3000 give
// 0.25 and, clamped, 1. Group value 1 puts the first score on the left; any other value, including
// 0 without a player, puts the second there.
void Module08ScoreHud::SetScores(int32_t first, int32_t second) {
    const std::string path = std::string(n::kModule08ConfigRow) + "." + n::kModule08MaxScorePath;
    auto table = Module08Data::ConfigTable();
    const float max = float(ui::ConfigPath::GetInt(table.get(), path));
    // A missing or zero maximum leaves the bars empty instead of dividing by it.
    auto amount = [max](int32_t score) { return max > 0 ? std::clamp(float(score) / max, 0.0f, 1.0f) : 0.0f; };
    const std::string a = TextTable::GetText(n::kModule08TextGroupA), b = TextTable::GetText(n::kModule08TextGroupB);
    float left = 0, right = 0;
    if (Module08Data::GroupValue() == 1) {
        left = amount(first);
        right = amount(second);
        if (leftLabel) {
            // The colour belongs to the side of the bar, not to the group: the left text takes the
            // left colour in both branches. Name and number are joined without a space, so any gap
            // must come from the text table.
            leftLabel->SetText(std::string(n::kModule08LeftColour) + a + std::to_string(first) + n::kModule08ColourEnd);
            if (rightLabel)
                rightLabel->SetText(std::string(n::kModule08RightColour) + b + std::to_string(second) +
                                    n::kModule08ColourEnd);
            // Each icon follows its group: the first stands at -60 here and at 225 in the other
            // branch. Both branches set both icons, so a changed group value leaves no icon on the
            // old side.
            if (firstIcon) firstIcon->transform()->SetLocalPosition(Vector3(-60, 15, 0));
            if (secondIcon) secondIcon->transform()->SetLocalPosition(Vector3(225, 15, 0));
        }
    } else {
        left = amount(second);
        right = amount(first);
        // The label that carries the first group's text guards its branch, here the right one. The
        // fill amounts are set after the branches and do not depend on the labels.
        if (rightLabel) {
            if (leftLabel)
                leftLabel->SetText(std::string(n::kModule08LeftColour) + b + std::to_string(second) +
                                   n::kModule08ColourEnd);
            rightLabel->SetText(std::string(n::kModule08RightColour) + a + std::to_string(first) +
                                n::kModule08ColourEnd);
            if (firstIcon) firstIcon->transform()->SetLocalPosition(Vector3(225, 15, 0));
            if (secondIcon) secondIcon->transform()->SetLocalPosition(Vector3(-60, 15, 0));
        }
    }
    if (leftBar) leftBar->SetFillAmount(left);
    if (rightBar) rightBar->SetFillAmount(right);
}

// Shows the picture for a key with its sound and a short pop, then leaves HideAnnouncement to the
// timer.
void Module08ScoreHud::ShowAnnouncement(const std::string& key) {
    const auto& table = Announcements();
    auto it = table.find(key);
    // An unknown key is ignored. So is the announcement already on show: repeating it neither
    // restarts the sound nor extends its time.
    if (it == table.end() || it->second.empty() || it->second == currentAnnouncement) return;
    const std::string& picture = it->second;
    // The previous hide must go first, or it would fire during the new announcement and take it
    // down early.
    AnnouncementTimer()->Clear();
    if (!currentAnnouncement.empty()) framework::SoundFacade::Stop(currentAnnouncement);
    framework::SoundFacade::Play(picture, false);
    // Set only after the old sound was stopped, since that call needs the previous name.
    currentAnnouncement = picture;
    if (!announcement) {
        announcement = UIFactory::CreateSprite(gameObject(), BundlePicture(picture), 360, -141, 0, 205, 80);
        announcement->SetDepth(10);
    } else {
        // Ends the running scale steps before the sprite is reused, so they cannot mix with the
        // new pair.
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(announcement->gameObject()));
        announcement->SetSpriteName(BundlePicture(picture));
    }
    // HideAnnouncement leaves the reused sprite inactive, so it has to be switched on again.
    announcement->gameObject()->SetActive(true);
    AnnouncementTimer()->Add(kAnnouncementSeconds, 1,
                             framework::ChannelListener(this, &Module08ScoreHud::HideAnnouncement));
    engine::Handle<engine::GameObject> go(announcement->gameObject());
    tween::TweenEngine::StartScale(go, tween::TweenEngine::BuildArgs({"scale", Vector3(2, 2, 0), "duration", 0.1f}));
    // The delay equals the first step's duration, so the two do not overlap: the picture grows to
    // 2 by 0.1 seconds and is back at 1 by 0.3.
    tween::TweenEngine::StartScale(
        go, tween::TweenEngine::BuildArgs({"scale", Vector3(1, 1, 0), "duration", 0.2f, "delay", 0.1f}));
}

void Module08ScoreHud::HideAnnouncement() {
    AnnouncementTimer()->Clear();
    if (announcement) {
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(announcement->gameObject()));
        // The sprite is kept for the next announcement; only Close destroys it.
        announcement->gameObject()->SetActive(false);
    }
    // Clearing the name lets the same announcement be shown again later.
    currentAnnouncement.clear();
}

void Module08ScoreHud::RequestAction() { framework::Send(framework::AppFacade::Instance(), Module08Note::Act); }

void Module08ScoreHud::Close() {
    // A pending hide would otherwise call into a bar that is being destroyed.
    AnnouncementTimer()->Clear();
    // These sprites use the module's bundle, so they are destroyed before it is released below.
    for (auto* sprite : {&frame, &firstIcon, &secondIcon})
        if (*sprite) (*sprite)->DestroySprite();
    if (announcement) {
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(announcement->gameObject()));
        announcement->DestroySprite();
    }
    // The loader keeps the module's bundle under its path, not a picture's.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule08BundleFolder, n::kModule08UiFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    // Emptied before the object is destroyed, so a following Instance call makes a new bar instead
    // of returning this one. The check keeps a bar that is no longer current from clearing
    // another's slot.
    if (HudSlot().get() == this) HudSlot() = {};
    engine::Object::Destroy(gameObject());
}

}  // namespace features
