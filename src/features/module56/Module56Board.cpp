// Module56's board view (layout, turn, refill countdown, rewards and
// footprints) and its two control pages, the draw view with the dice and
// the choice view.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/module56/Module56.h"
#include "features/module56/Module56Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ModelOverWidgets.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using ui::UIFactory;
using BoardData = Module56Data;

std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }
std::string Format(int32_t id, std::vector<std::string> args) { return FormatIndexedSafe(Text(id), args); }
// Takes 64 bits so that a sum of two 32-bit counters, widened before the addition, is printed
// without overflow.
std::string Dec(int64_t v) { return std::to_string(v); }

// ---- texts
constexpr int32_t kTextClaim = 102700, kTextDraws = 102701, kTextSkip = 102702, kTextSkipHint = 102703,
                  kTextCountdown = 102704, kTextPending = 102705, kTextCostAsk = 102706, kTextConfirm = 102707,
                  kTextNothingToClaim = 102708, kTextStopCell = 102709, kTextBoardDone = 102710,
                  kTextDrawCount = 102711, kTextPageHint = 102712, kTextStatusA = 102713, kTextStatusB = 102714,
                  kTextRolled = 102715, kTextForward = 102716, kTextBack = 102717, kTextMoreDraws = 102718,
                  kTextChanged = 102719, kTextLapReward = 102720, kTextReward = 102721, kTextChoose = 102724,
                  kTextRoll = 102725, kTextStatus = 102726, kTextNoRefill = 102727, kTextNoChoice = 102728,
                  kTextChoiceCount = 102731, kTextBack2 = 102732, kTextChoiceAsk = 102733, kTextNoneChosen = 102734,
                  kTextConfirmButton = 102730;

void Sound(const char* name) { framework::SoundFacade::Play(name, false); }

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const char* name, int32_t width, int32_t pivot,
                                     const std::string& text, int32_t depth, float x, float y, int32_t fontSize = 20) {
    auto l = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    l->gameObject()->SetName(name);
    l->SetWidth(width);
    l->SetPivot(pivot);
    l->SetText(text);
    l->SetDepth(depth);
    l->SetFontSize(fontSize);
    // The position is set last, so whatever the pivot, size or font changes do to the transform,
    // the label ends up at x, y.
    l->transform()->SetLocalPosition(Vector3(x, y, 0));
    return l;
}

engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& caption, int32_t w, int32_t h,
                                        int32_t x, int32_t y, int32_t z, int32_t depth,
                                        uikit::UIObjectEventHandler::Callback onPress) {
    auto b = UIFactory::CreateWidget(parent, n::kModule56ButtonSprite, 0, 0, 125, 60, 24);
    b->SetText(caption);
    b->SetSize(w, h);
    b->SetPosition(x, y, z);
    b->SetDepth(depth);
    b->onClick = onPress;
    return b;
}

// An empty handle is ignored, which lets the refresh methods run while a label has not been built.
void SetLabel(const engine::Handle<uikit::UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Only the confirm callback carries the action forward. Callers set RequestPending in the
// confirmed method and not before asking, so a question that is dismissed leaves the board free
// for another try.
void AskCost(const std::string& message, ui::TipCallback::CallbackType confirm) {
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback callback;
    callback += confirm;
    ui::KeyedTipPopup::Show(n::kModule56PopupKey, message, callback, {}, Text(kTextConfirm), "");
}

}  // namespace

// ================================================================ draw view

void Module56DrawView::RegisterType() {
    // Invoke finds its target by the name registered here, so a method that is to run on a timer
    // needs an entry under the same constant that the Invoke call uses.
    engine::Class<Module56DrawView>("Module56DrawView")
        .Base<SubView>()
        .Method(kShowDiceMethod, &Module56DrawView::ShowDice)
        .Method(kShowRollResultMethod, &Module56DrawView::ShowRollResult);
}

void Module56DrawView::OnInit() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalPosition(Vector3(0, 0, 0));
    Bowl = UIFactory::CreateSprite(go, Module56Picture(n::kModule56BowlPicture), 397, -255, 0, 299, 216);
    Bowl->SetLocalPosition(588, -188, -0.2f);
    Bowl->SetDepth(3);
    // The buttons and labels are made once and kept if OnInit runs again. The bowl is made each
    // time, because OnClose destroys it.
    if (!ChooseButton)
        ChooseButton = Button(go, Text(kTextChoose), 110, 50, 490, -309, 0, 4,
                              uikit::UIObjectEventHandler::Callback(this, &Module56DrawView::OnChooseClicked));
    if (!RollButton)
        RollButton = Button(go, Text(kTextRoll), 140, 50, 688, -309, 0, 4,
                            uikit::UIObjectEventHandler::Callback(this, &Module56DrawView::OnRollClicked));
    if (!StatusLabel) {
        StatusLabel = Label(go, "Module56Status", 150, 3, Text(kTextStatus), 4, 442, -347);
        StatusLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    if (!HintLabel) {
        HintLabel = Label(go, "Module56Hint", 150, 3, "", 4, 623, -346);
        HintLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    // The dice arrive later, through the callback. Until then Dice is empty and the page works
    // without them: PlayRoll stores the value and returns, while the board's own timer still moves
    // the token.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule56DiceModel, n::kModule56ModelFolder),
        framework::LoadCallback(this, &Module56DrawView::OnDiceLoaded));
    // The transform was reset to the origin above, so the view's own x, y, z are applied again
    // here.
    SubView::SetPosition(x, y, z);
    StartGuide();
}

void Module56DrawView::OnDiceLoaded(framework::LoadParam& loaded) {
    // The holder carries place, turn and the scale of 200, so a replaced dice copy can sit at zero
    // with scale 1 and still look the same.
    if (!DiceHolder) {
        DiceHolder = UIFactory::AddChildAt(gameObject(), 640, -250, -1);
        DiceHolder->transform()->SetLocalScale(Vector3(200, 200, 200));
    }
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule56DiceModel);
    if (!copy) {
        Dice = {};
        return;
    }
    // The old dice go only once the new copy exists, so there is never more than one under the
    // holder.
    if (Dice) engine::Object::Destroy(Dice.get());
    Dice = copy;
    engine::Transform* t = Dice->transform();
    t->SetParent(DiceHolder->transform(), false);
    t->SetLocalPosition(Vector3(0, 0, 0));
    t->SetLocalScale(Vector3(1, 1, 1));
    Dice->SetName(n::kModule56DiceObject);
    // Drawn by the window's camera, as the page is.
    uikit::UITools::SetLayer(Dice.get(), gameObject()->layer());
    if (auto animation = Dice->GetComponent<engine::Animation>()) {
        animation->SetPlayAutomatically(true);
        animation->SetWrapMode(engine::WrapMode::PingPong);
    }
    // Only direct children are visited. Their materials get the late render queue, so that the
    // dice are drawn after the widgets they stand in front of.
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>().get())
            if (auto material = r->material()) material->SetRenderQueue(kDiceRenderQueue);
    Invoke(kShowDiceMethod, 0.8f);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// PoseDice(false) sets the place but not the turn, so the resting angles are set here.
// ShowRollResult uses the same three angles, so the dice rest alike before and after a roll.
void Module56DrawView::ShowDice() {
    PoseDice(false);
    if (DiceHolder) DiceHolder->transform()->SetLocalEulerAngles(Vector3(333, 309, 24));
    if (!Dice) return;
    Dice->SetActive(true);
    if (auto animation = Dice->GetComponent<engine::Animation>()) animation->Play(n::kModule56IdleClip);
}

void Module56DrawView::LoadPrompt() {
    if (PromptLoaded) return;
    // Set before the load starts, so that repeated calls from RefreshPageLabels begin one load
    // only. Nothing sets it back, so a prompt removed by a click on the roll button does not
    // return in this view.
    PromptLoaded = true;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule56PromptModel, n::kModule56ModelFolder),
        framework::LoadCallback(this, &Module56DrawView::OnPromptLoaded));
}

void Module56DrawView::OnPromptLoaded(framework::LoadParam& loaded) {
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, n::kModule56PromptModel);
    if (!copy) {
        Prompt = {};
        return;
    }
    Prompt = copy;
    // Parented to the page itself, so the prompt hides and shows together with the dice page.
    Prompt->transform()->SetParent(transform(), false);
    Prompt->transform()->SetLocalPosition(Vector3(842, -187, -10));
    Prompt->transform()->SetLocalScale(Vector3(1, 1, 1));
    ui::ShowModelOverWidgets(Prompt.get(), gameObject()->layer(), Module56DrawView::kDiceRenderQueue);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

// Leaves the holder in place. ShowDice, PlayRoll and ShowRollResult test Dice first, so they can
// still be called afterwards.
void Module56DrawView::DestroyDice() {
    if (!Dice) return;
    engine::Object::Destroy(Dice.get());
    Dice = {};
}

// Rolling sets both turn and place; resting sets only the place, and the callers add the resting
// angles. Without a holder, before the dice have loaded, there is nothing to pose.
void Module56DrawView::PoseDice(bool rolling) {
    if (!DiceHolder) return;
    if (rolling) {
        DiceHolder->transform()->SetLocalEulerAngles(Vector3(1, 1, 1));
        DiceHolder->transform()->SetLocalPosition(Vector3(640, -250, -80));
    } else {
        DiceHolder->transform()->SetLocalPosition(Vector3(584, -223, -80));
    }
}

void Module56DrawView::StartGuide() {
    if (GuideSession::IsActive() && RollButton)
        GuideSession::Start(
            RollButton->gameObject(), [] { GuideSession::End(); }, 1, 0.01f);
}

// The checks run in order: a finished board, a draw still unanswered, no draws with no refill
// coming, and last a cost to confirm. Sender is not used, which is why Roll and the board's
// DrawNow can pass null and still go through every check.
void Module56DrawView::OnRollClicked(engine::GameObject*) {
    if (BoardData::Busy) {
        ShowNotice(Text(kTextBoardDone));
        return;
    }
    if (BoardData::RequestPending) return;
    if (BoardData::FreeDraws == 0 && BoardData::RefillSeconds < 0) {
        ShowNotice(Text(kTextNoRefill));
        return;
    }
    // With no draws left and a cost of 20 the player is asked first; with a draw left, or a cost
    // of 0, the roll goes out directly.
    if (BoardData::FreeDraws == 0 && BoardData::SkipCost >= 1)
        AskCost(Format(kTextCostAsk, {Dec(BoardData::SkipCost)}),
                ui::TipCallback::CallbackType(this, &Module56DrawView::SendRoll));
    else
        SendRoll();
    // The prompt goes as soon as a roll is tried, even if the player then declines the cost
    // question.
    if (Prompt) engine::Object::Destroy(Prompt.get());
    Prompt = {};
}

void Module56DrawView::SendRoll() {
    // Tested again because the confirmation may come long after the click, when another draw is
    // already on its way.
    if (BoardData::RequestPending) return;
    BoardData::RequestPending = true;
    // The skip goes out before the draw, since with no free draw left the roll depends on the
    // refill wait being skipped first.
    if (BoardData::FreeDraws == 0 && BoardData::SkipCost > 0)
        framework::Send(AppFacade::Instance(), Module56Note::Skip);
    framework::Send(AppFacade::Instance(), Module56Note::Draw, 0);
}

// A CounterA of -1 means that no choice is on offer, so the choice page stays closed. The page is
// switched by a note rather than directly, because the board view owns both pages.
void Module56DrawView::OnChooseClicked(engine::GameObject*) {
    if (BoardData::Busy)
        ShowNotice(Text(kTextBoardDone));
    else if (BoardData::FreeDraws == 0 && BoardData::RefillSeconds < 0)
        ShowNotice(Text(kTextNoRefill));
    else if (BoardData::CounterA == -1)
        ShowNotice(Text(kTextNoChoice));
    else
        framework::Send(AppFacade::Instance(), Module56Note::SwitchPage, 1);
}

// Keeps the value for ShowRollResult, which runs 0.7 seconds later and takes no argument. The
// board's ApplyMove waits 1 second from the same result, so the face is shown before the token
// moves.
void Module56DrawView::PlayRoll(int32_t value) {
    RollValue = value;
    PoseDice(true);
    if (!Dice) return;
    auto animation = Dice->GetComponent<engine::Animation>();
    if (!animation) return;
    animation->Play(n::kModule56RollClip);
    // Drops a result still waiting from an earlier roll, so that it cannot cut the new roll's
    // animation short.
    CancelInvoke(kShowRollResultMethod);
    Invoke(kShowRollResultMethod, 0.7f);
}

// The clip's name is the prefix followed by the value, so a roll of 4 plays the clip ending in 4.
// The resting angles are restored because rolling turned the holder to (1, 1, 1).
void Module56DrawView::ShowRollResult() {
    PoseDice(false);
    if (Dice)
        if (auto animation = Dice->GetComponent<engine::Animation>())
            animation->Play(n::kModule56ResultClipPrefix + Dec(RollValue));
    if (DiceHolder) DiceHolder->transform()->SetLocalEulerAngles(Vector3(333, 309, 24));
}

void Module56DrawView::OnClose() {
    // Cancels all timers of this view first, so that neither ShowDice nor ShowRollResult runs
    // after the objects are gone.
    CancelInvoke();
    for (auto* field : {&Prompt, &DiceHolder, &Dice}) {
        if (*field) engine::Object::Destroy(field->get());
        *field = {};
    }
    if (Bowl) Bowl->DestroySprite();
    Bowl = {};
    SubView::OnClose();
}

// ================================================================ choice view

void Module56ChoiceView::OnInit() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalPosition(Vector3(0, 0, 0));
    for (int32_t k = 0; k < 6; ++k) {
        if (Options[k]) continue;
        auto option =
            Module56PictureButton(go, Module56Picture(n::kModule56OptionPrefix + Dec(k + 1)), 402, -257, 67, 68);
        // The object's name is the option's number, "1" to "6", and OnOptionClicked reads it back
        // as the choice. Renaming these objects would change what is sent to the server.
        option->gameObject()->SetName(Dec(k + 1));
        option->SetPosition(kOptionPositions[k][0], kOptionPositions[k][1], 0.1f);
        option->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module56ChoiceView::OnOptionClicked);
        option->SetDepth(3);
        Options[k] = option;
    }
    // The 6 shows only until RefreshCount, at the end of this method, puts in the real number.
    if (!CountLabel)
        CountLabel = Label(go, "Module56ChoiceCount", 220, 4, Format(kTextChoiceCount, {"6"}), 3, 431, -280);
    if (!BackButton) {
        BackButton = Button(go, Text(kTextBack2), 100, 45, 361, -319, -10, 3,
                            uikit::UIObjectEventHandler::Callback(this, &Module56ChoiceView::OnBackClicked));
        BackButton->gameObject()->SetName("Module56ChoiceBack");
    }
    if (!ConfirmButton) {
        ConfirmButton = Button(go, Text(kTextConfirmButton), 100, 45, 509, -319, -10, 3,
                               uikit::UIObjectEventHandler::Callback(this, &Module56ChoiceView::OnConfirmClicked));
        ConfirmButton->gameObject()->SetName("Module56ChoiceConfirm");
    }
    SubView::SetPosition(x, y, z);
    RefreshCount();
}

// Shows CounterA plus CounterB, so 2 and 3 read as 5. ShowPage calls this whenever the page opens,
// because a draw may have changed the counters while it was hidden.
void Module56ChoiceView::RefreshCount() {
    if (CountLabel)
        CountLabel->SetText(Format(kTextChoiceCount, {Dec(int64_t(BoardData::CounterA) + BoardData::CounterB)}));
}

void Module56ChoiceView::OnOptionClicked(engine::GameObject* option) {
    if (!option) return;
    PlaceMarker(option, true, 79, 0, 79, 0, -0.1f);
    Selected = std::atoi(option->name().c_str());
}

// One marker serves all six options and moves under the one picked last. Its local position, size
// and depth are set after each change of parent. The option must not be null, and its caller
// checks that.
void Module56ChoiceView::PlaceMarker(engine::GameObject* option, bool active, int32_t width, int32_t px, int32_t height,
                                     int32_t py, float pz) {
    if (!Marker)
        Marker =
            UIFactory::CreateSprite(gameObject(), Module56Picture(n::kModule56MarkerPicture), 397, -255, 0, 79, 79);
    Marker->transform()->SetParent(nullptr);
    Marker->transform()->SetParent(option->transform(), false);
    Marker->gameObject()->SetActive(active);
    Marker->SetLocalPosition(float(px), float(py), pz);
    Marker->SetSize(width, height);
    Marker->SetDepth(4);
}

void Module56ChoiceView::OnBackClicked(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), Module56Note::SwitchPage, 0);
}

void Module56ChoiceView::OnConfirmClicked(engine::GameObject*) {
    // Selected is -1 until an option is clicked. Switching pages only hides this view, so an
    // earlier pick still stands when the page opens again.
    if (Selected < 0) {
        ShowNotice(Text(kTextNoneChosen));
        return;
    }
    if (BoardData::RequestPending) return;
    // With CounterA below 1 the choice is sent without a question; from 1 upwards the player
    // confirms first.
    if (BoardData::CounterA < 1) {
        OnChoiceConfirmed();
        return;
    }
    AskCost(Format(kTextChoiceAsk, {Dec(int64_t(BoardData::CounterA) + BoardData::CounterB)}),
            ui::TipCallback::CallbackType(this, &Module56ChoiceView::OnChoiceConfirmed));
}

void Module56ChoiceView::OnChoiceConfirmed() {
    // A confirmation that comes while a draw is still unanswered (a second
    // tip confirmed late) sends no second draw.
    if (BoardData::RequestPending) return;
    BoardData::RequestPending = true;
    // Tells ApplyMove to take the token to its target by a jump instead of a walk. It is set
    // before the draw goes out, so it is in place when the result arrives.
    BoardData::ChoiceSent = true;
    framework::Send(AppFacade::Instance(), Module56Note::Draw, Selected);
    // Goes back to the dice page, where the result of the draw is played.
    framework::Send(AppFacade::Instance(), Module56Note::SwitchPage, 0);
}

void Module56ChoiceView::OnClose() {
    // The marker hangs under one of the options, so it is removed while its parent still exists.
    if (Marker) Marker->DestroySprite();
    Marker = {};
    for (auto& option : Options) {
        if (option) {
            option->ReleaseSprite();
            engine::Object::Destroy(option->gameObject());
        }
        option = {};
    }
    SubView::OnClose();
}

// ================================================================ board view: layout

void Module56BoardView::RegisterType() {
    engine::Class<Module56BoardView>("Module56BoardView")
        .Base<SubView>()
        .Method(kApplyMoveMethod, &Module56BoardView::ApplyMove)
        .Method(kJumpStepMethod, &Module56BoardView::JumpStep)
        .Method(kJumpLandMethod, &Module56BoardView::JumpLand)
        .Method(kWalkStepMethod, &Module56BoardView::WalkStep)
        .Method(kFootprintTickMethod, &Module56BoardView::FootprintTick)
        .Method(kCountdownTickMethod, &Module56BoardView::CountdownTick);
}

// The cells run round the rectangle from the lower left: 0-10 along the bottom (x from -458 to
// 362), 11-16 up the right side (y from -205 to 240), 17-26 back along the top (x from 362 to
// -376) and 27-31 down the left (y from 239 to -117). No cell has a zero coordinate, which is why
// WalkStep and DropFootprint can read zeros as no cell.
engine::Vector2 Module56BoardView::CellPosition(int32_t cell) {
    if (cell >= 0 && cell <= 10) return {float(-458 + 82 * cell), -205};
    if (cell >= 11 && cell <= 16) return {444, float(89 * cell - 1184)};
    if (cell >= 17 && cell <= 26) return {float(1756 - 82 * cell), 240};
    if (cell >= 27 && cell <= 31) return {-458, float(2642 - 89 * cell)};
    return {0, 0};
}

// Null for an index outside the board and also when the cell's handle is empty, so callers test
// the result before use.
Module56BoardCell* Module56BoardView::GetCell(int32_t index) const {
    if (index < 0 || index >= int32_t(cells.size())) return nullptr;
    return cells[size_t(index)].get();
}

void Module56BoardView::OnInit() {
    engine::GameObject* go = gameObject();
    waypoints.clear();
    footprintPool.clear();
    footprints.clear();
    footprintLives.clear();
    if (!frame) {
        frame = UIFactory::CreateButton(go, n::kModule56FrameSprite, -7, -7);
        frame->SetDimensions(770, 290);
        frame->SetDepth(2);
        // A frame: only its border, over the board's picture.
        frame->SetFillCenter(false);
        frame->gameObject()->SetName("Module56Frame");
    }
    boardPicture = UIFactory::CreateSprite(go, Module56Picture(n::kModule56BoardPicture), -7, 14, 0, 798, 353);
    boardPicture->SetDepth(1);
    if (!portrait) {
        portrait = Module56PictureButton(go, "", -311, 94, 73, 73);
        portrait->SetDepth(3);
        portrait->gameObject()->SetName("Module56Portrait");
    }
    divider = UIFactory::CreateButton(go, n::kModule56DividerSprite, 10, -9);
    divider->SetDepth(3);
    divider->SetDimensions(277, 4);
    divider->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    titlePicture = UIFactory::CreateSprite(go, Module56Picture(n::kModule56TitlePicture), -201, 108, 0, 103, 23);
    titlePicture->SetDepth(3);
    if (!claimButton) {
        claimButton = Button(go, Text(kTextClaim), 110, 50, -160, -114, -10, 3,
                             uikit::UIObjectEventHandler::Callback(this, &Module56BoardView::OnClaimClicked));
        claimButton->gameObject()->SetName("Module56Claim");
    }
    if (!drawsLabel) drawsLabel = Label(go, "Module56Draws", 300, 3, Text(kTextDraws), 5, -253, 81);
    if (!countdownLabel) {
        countdownLabel = Label(go, "Module56Countdown", 210, 3, "", 5, -324, 33.5f, 18);
        countdownLabel->SetOverflowMethod(1);
        countdownLabel->SetDimensions(210, 50);
    }
    if (!skipButton) {
        skipButton = Button(go, Text(kTextSkip), 110, 50, -55, 30, -10, 3,
                            uikit::UIObjectEventHandler::Callback(this, &Module56BoardView::OnSkipClicked));
        skipButton->gameObject()->SetName("Module56Skip");
        // Stays disabled until CountdownTick finds at least one second left to skip.
        skipButton->SetEnabled(false);
    }
    if (!cellInfoLabel) cellInfoLabel = Label(go, "Module56CellInfo", 300, 4, "", 5, 0, -173);
    {
        auto holder = UIFactory::AddChildAt(go, 0, 0, 0);
        holder->SetName(n::kModule56DrawViewName);
        drawView = holder->AddComponent<Module56DrawView>();
        drawView->SetPosition(-414, 210, 0);
    }
    {
        auto holder = UIFactory::AddChildAt(go, 0, 0, 0);
        holder->SetName(n::kModule56ChoiceViewName);
        choiceView = holder->AddComponent<Module56ChoiceView>();
        // The choice page starts hidden, so the dice page is the one shown first; ShowPage keeps
        // one of the two active from then on.
        holder->SetActive(false);
        choiceView->SetPosition(-272, 212, -1);
    }
    rewardCells.clear();
    for (int32_t i = 0; i < kRewardSlots; ++i) {
        const float slotX = RewardSlotX(i);
        Module56SlotFrame(go, slotX, -44);
        auto cellObject = UIFactory::AddChildAt(go, 0, 0, 0);
        cellObject->SetName(n::kModule56RewardCellName);
        auto cell = cellObject->AddComponent<ui::ItemIconCell>();
        cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        cell->SetPosition(slotX, -44, -0.1f);
        cell->SetContextKind(12);
        rewardCells.push_back(cell);
        // Null data gives an empty slot. RefreshRewardCells fills the slots once the rewards are
        // known.
        cell->SetOrClearData(nullptr);
        cell->SetShowMode(5);
    }
    // Builds one layer of 32 cells. The cells are added in board order because GetCell and
    // FillCells use the list position as the cell number. The tile layer lies at z 0 and depth 1,
    // and the record layer in front of it at z -0.1 and depth 2.
    auto layer = [&](std::vector<engine::Handle<Module56BoardCell>>& list, const char* prefix, float cellZ,
                     int32_t depth) {
        list.clear();
        for (int32_t i = 0; i < kCells; ++i) {
            auto cellObject = UIFactory::AddChildAt(go, 0, 0, 0);
            cellObject->SetName(prefix + Dec(i));
            auto cell = cellObject->AddComponent<Module56BoardCell>();
            const engine::Vector2 p = CellPosition(i);
            cell->SetPosition(int32_t(p.x), int32_t(p.y), cellZ);
            cell->SetDepth(depth);
            list.push_back(cell);
        }
    };
    layer(cellBases, n::kModule56CellBasePrefix, 0, 1);
    layer(cells, n::kModule56CellPrefix, -0.1f, 2);
    if (!token) {
        token = Module56PictureButton(go, "", 224, -125, 73, 73);
        // A first place outside the ring; RefreshBoard moves the token to the cell in DrawKey.
        token->SetPosition(110, -420, -0.2f);
        token->SetDepth(4);
    }
    // Runs for as long as the view is open. At 0.1 seconds a tick, a footprint with a life of 20
    // stays for about two seconds.
    InvokeRepeating(kFootprintTickMethod, 0.1f, 0.1f);
    built = true;
    // Picks up a refill message that came before the view was built. It comes last because
    // StartCountdown writes to the labels, the skip button and the draw view made above.
    if (BoardData::RefillChanged) StartCountdown();
}

// Page 1 is the choice page, and any other number shows the dice page.
void Module56BoardView::ShowPage(int32_t page) {
    const bool choice = page == 1;
    if (choiceView) choiceView->gameObject()->SetActive(choice);
    if (drawView) drawView->gameObject()->SetActive(!choice);
    if (choice && choiceView) choiceView->RefreshCount();
    RefreshPageLabels();
}

void Module56BoardView::DrawNow() {
    if (drawView) drawView->OnRollClicked(nullptr);
}

void Module56BoardView::ReleaseDice() {
    if (drawView) drawView->DestroyDice();
}

void Module56BoardView::OnClose() {
    for (auto* field : {&portrait, &token}) {
        if (*field) {
            (*field)->ReleaseSprite();
            engine::Object::Destroy((*field)->gameObject());
        }
        *field = {};
    }
    if (titlePicture) titlePicture->DestroySprite();
    titlePicture = {};
    // A footprint is in one list or the other, on the board or waiting for reuse, so both must be
    // emptied to remove them all.
    for (auto* list : {&footprints, &footprintPool}) {
        for (auto& f : *list)
            if (f) engine::Object::Destroy(f->gameObject());
        list->clear();
    }
    // Runs parallel to footprints, index by index, so it is cleared together with it.
    footprintLives.clear();
    for (auto& cell : rewardCells)
        if (cell) cell->Release();
    rewardCells.clear();
    ui::GameObjectUtil::ReleaseAll(&cells);
    ui::GameObjectUtil::ReleaseAll(&cellBases);
    if (drawView) drawView->OnClose();
    drawView = {};
    if (choiceView) choiceView->OnClose();
    choiceView = {};
    CancelInvoke(kFootprintTickMethod);
    CancelInvoke(kWalkStepMethod);
    if (boardPicture) boardPicture->DestroySprite();
    boardPicture = {};
    built = false;
    SubView::OnClose();
}

// ================================================================ board view: the turn

void Module56BoardView::PlaceToken(int32_t cell) {
    if (!token) return;
    const engine::Vector2 p = CellPosition(cell);
    token->SetPosition(p.x, p.y, -0.2f);
}

// Starts the turn for a server result. The jump count begins again here, not in ApplyMove, because
// ApplyMove also runs for every chained jump of the same turn. The 1 second wait leaves time for
// the dice to roll and show their face.
void Module56BoardView::OnRollResult(const Module56DrawResult& result) {
    rollResult = result;
    jumpsThisTurn = 0;
    if (drawView) drawView->PlayRoll(result.Value2);
    Sound(n::kModule56RollSound);
    Invoke(kApplyMoveMethod, 1.0f);
}

void Module56BoardView::ApplyRoll(const Module56DrawResult& result) {
    rollResult = result;
    ApplyMove();
}

// Starts one move from the stored result, either a new draw or a chained jump. Value2 is the
// distance, and it can be negative for a jump back.
void Module56BoardView::ApplyMove() {
    RefreshPageLabels();
    RefreshRollCount();
    if (!rollResult) {
        BoardData::RequestPending = false;
        return;
    }
    // When Value3 names the cell the token already stands on, and that is a stop cell, the token
    // stays and the turn is over.
    if (BoardData::DrawKey == rollResult->Value3 && IsOnStopCell()) {
        EndTurn();
        return;
    }
    PlayEffect(true, 0);
    if (rollResult->Value2 >= 1) ShowNotice(Format(kTextRolled, {Dec(rollResult->Value2)}));
    // Set by a confirmed choice and by a landing on a jump cell. It is cleared before the jump, so
    // that the next plain roll walks again.
    if (BoardData::ChoiceSent) {
        BoardData::ChoiceSent = false;
        BeginJump();
        SetLabel(cellInfoLabel, "");
    } else {
        MarkCell(BoardData::DrawKey, 3, 0);
        StartWalk(rollResult->Value2);
    }
}

// A stop cell is either kind 6 or a changing cell, kind 9, whose Extra is 6. RefreshBoard uses the
// same test to restore the label and the effect, so the two must stay alike.
bool Module56BoardView::IsOnStopCell() const {
    const Module56BoardCell* cell = GetCell(BoardData::DrawKey);
    if (!cell || !cell->GetRecord()) return false;
    const auto& r = *cell->GetRecord();
    return r.Kind == 6 || (r.Kind == 9 && r.Extra == 6);
}

// Changes the record in place. Cells and data lists share the record object, so the change also
// holds when the cell is filled again from the same list. The first and last cells keep their
// records, and so do the jump kinds 4 and 5.
void Module56BoardView::MarkCell(int32_t cell, int32_t kind, int32_t value) {
    if (cell == 0 || cell == 31) return;
    Module56BoardCell* c = GetCell(cell);
    if (!c || !c->GetRecord()) return;
    const auto record = c->GetRecord();
    if (record->Kind == 4 || record->Kind == 5) return;
    record->Kind = kind;
    record->Value = value;
    c->SetRecord(record);
}

// Lists each cell on the way, with the cell's index carried in the waypoint's z. From cell 29 with
// 5 steps the target is 34 and the list is 30, 31, 0, 1, 2. A negative number of steps lists the
// cells downwards. DrawKey keeps the starting cell until the walk has ended.
void Module56BoardView::StartWalk(int32_t steps) {
    const int32_t target = BoardData::DrawKey + steps;
    waypoints.clear();
    auto add = [&](int32_t index) {
        const engine::Vector2 p = CellPosition(index);
        waypoints.push_back(Vector3(p.x, p.y, float(index)));
    };
    if (target > BoardData::DrawKey) {
        walkingForward = true;
        for (int32_t k = BoardData::DrawKey + 1; k <= target; ++k) add(k < kCells ? k : k - kCells);
    } else if (target < BoardData::DrawKey) {
        walkingForward = false;
        for (int32_t k = BoardData::DrawKey - 1; k >= target; --k) add(k);
    }
    SetLabel(cellInfoLabel, "");
    // A changing cell that became a jump cell is marked as used now that the token leaves it.
    SettlePendingCell();
    // A walk timer that is still running would take two waypoints for each step, so it is stopped
    // first.
    CancelInvoke(kWalkStepMethod);
    InvokeRepeating(kWalkStepMethod, 0.1f, 0.3f);
}

// Takes one waypoint per tick. The tick that finds the list empty is the landing: it stops the
// timer, stores the new DrawKey and resolves the cell.
void Module56BoardView::WalkStep() {
    if (!waypoints.empty()) {
        lastStep = waypoints.front();
        waypoints.erase(waypoints.begin());
        // A waypoint with a zero coordinate is not a cell; it is used up without moving the token.
        if (lastStep.x == 0 || lastStep.y == 0) return;
        const int32_t index = int32_t(lastStep.z);
        if (walkingForward) FillCells(false, index);
        // The last cell pays its item whenever the token steps on it, also when the walk goes on
        // beyond it. On the final lap the board ends here, and FinishBoard drops the remaining
        // waypoints.
        if (index == 31) {
            if (Module56BoardCell* last = GetCell(31); last && last->GetRecord())
                GrantReward(last->GetRecord()->Item, 31);
            if (BoardData::LapCount >= BoardData::LapLimit) FinishBoard();
        }
        // The first cell opens a new lap, so the walk pauses and asks for fresh records. The
        // waypoints not yet walked stay in the list, and ResumeWalk continues with them once
        // OnBoardChanged has taken the records.
        if (index == 0) {
            CancelInvoke(kWalkStepMethod);
            BoardData::RefreshOnly = true;
            framework::Send(AppFacade::Instance(), Module56Note::Spin, 2);
        }
        Sound(n::kModule56StepSound);
        if (token)
            tween::TweenEngine::StartMove(
                token->gameObject(), tween::TweenEngine::BuildArgs({"position", Vector3(lastStep.x, lastStep.y, -0.2f),
                                                                    "duration", 0.1f, "local", true}));
        // The footprint goes on the cell just left. Stepping forward onto cell 0 gives -1, which
        // has no position, so DropFootprint leaves none there.
        DropFootprint(walkingForward ? index - 1 : index + 1);
        return;
    }
    CancelInvoke(kWalkStepMethod);
    // OnBoardChanged sets lastStep to zero. A walk that ended exactly on cell 0 therefore comes
    // here after the refresh and ends the turn, keeping the DrawKey from the server.
    if (lastStep.x == 0 || lastStep.y == 0) {
        EndTurn();
        return;
    }
    BoardData::DrawKey = int32_t(lastStep.z);
    ResolveLanding();
}

// First of three timed stages: the token vanishes here, JumpStep moves DrawKey after 1 second, and
// JumpLand shows the token on its new cell half a second later.
void Module56BoardView::BeginJump() {
    MarkCell(BoardData::DrawKey, 3, 0);
    PlayEffect(false, 0);
    Sound(n::kModule56StepSound);
    if (token) token->gameObject()->SetActive(false);
    Invoke(kJumpStepMethod, 1.0f);
}

void Module56BoardView::JumpStep() {
    CancelInvoke(kJumpStepMethod);
    const int32_t jump = rollResult ? rollResult->Value2 : 0;
    // Tested before the key is wrapped. From 28, a jump of 3 ends on 31 and passes the end without
    // wrapping; a jump of 5 gives 33, which passes the end and wraps to cell 1. A jump from 1 by
    // -4 gives -3, which becomes 29 and sets neither flag.
    if (BoardData::DrawKey <= 30 && BoardData::DrawKey + jump >= 31) BoardData::PassedEnd = true;
    int32_t key = BoardData::DrawKey + jump;
    if (key >= kCells) {
        key %= kCells;
        BoardData::Wrapped = true;
    } else if (key < 0) {
        // A jump back past the first cell comes round from the last cells.
        key = ((key % kCells) + kCells) % kCells;
    }
    BoardData::DrawKey = key;
    PlayEffect(false, 0);
    Sound(n::kModule56StepSound);
    Invoke(kJumpLandMethod, 0.5f);
}

// The token is placed before it is shown again, so it does not appear on its old cell first.
void Module56BoardView::JumpLand() {
    PlayEffect(true, 0);
    CancelInvoke(kJumpLandMethod);
    PlaceToken(BoardData::DrawKey);
    if (token) token->gameObject()->SetActive(true);
    FillCells(false, BoardData::DrawKey);
    // JumpStep noted that the last cell was reached or passed; its item is paid here, once. If
    // that was the last lap the board finishes, and the landing cell is not resolved.
    if (BoardData::PassedEnd) {
        BoardData::PassedEnd = false;
        if (Module56BoardCell* last = GetCell(31); last && last->GetRecord()) GrantReward(last->GetRecord()->Item, 31);
        if (BoardData::LapCount >= BoardData::LapLimit) {
            FinishBoard();
            return;
        }
    }
    // The landing comes first because it may turn a changing cell into a jump cell and note it in
    // pendingCell. The call after it then marks that cell as used, when the jump distance has
    // already been copied into rollResult.
    ResolveLanding();
    SettlePendingCell();
}

// Repeats the move on the new lap's board. With DrawKey 5 the distance becomes 5 and the key 0, so
// JumpStep arrives at 5 again. BeginJump marks the cell being left, but cell 0 is exempt from
// that.
void Module56BoardView::RestartFromStart() {
    if (!rollResult) rollResult = Module56DrawResult{};
    rollResult->Value2 = BoardData::DrawKey;
    BoardData::DrawKey = 0;
    BeginJump();
}

// WalkStep goes on with the waypoints that were left when the walk paused at the first cell; none
// are added here.
void Module56BoardView::ResumeWalk() { InvokeRepeating(kWalkStepMethod, 0.4f, 0.4f); }

void Module56BoardView::ResolveLanding() { ResolveLandingOnce(0); }

// Acts on the kind of the cell under the token. Each path either ends the turn or starts another
// jump through ApplyMove, so RequestPending is cleared in the end. The argument counts how often a
// changing cell has been turned during this landing.
void Module56BoardView::ResolveLandingOnce(int32_t rewrites) {
    Module56BoardCell* cell = GetCell(BoardData::DrawKey);
    if (!cell || !cell->GetRecord() || !rollResult) {
        EndTurn();
        return;
    }
    // This is the shared record, not a copy of its contents, so a change by MarkCell shows up in
    // it. The changing case below relies on that.
    const auto record = cell->GetRecord();
    auto jump = [&](int32_t textId, int32_t distance) {
        // The distance is shown without its sign, and widened first because the smallest 32-bit
        // value has no positive partner.
        ShowNotice(Format(textId, {Dec(std::abs(int64_t(record->Value)))}));
        // A jump of no cells, or one more than a turn allows, would land
        // the token where it started again and again: the turn ends here.
        if (distance == 0 || jumpsThisTurn >= kMaxJumpsPerTurn) {
            EndTurn();
            return;
        }
        ++jumpsThisTurn;
        rollResult->Value2 = distance;
        // Reuses the flag of the choice page, so that ApplyMove jumps instead of walking.
        BoardData::ChoiceSent = true;
        ApplyMove();
    };
    auto stop = [&](int32_t effectKind) {
        SetLabel(cellInfoLabel, Format(kTextStopCell, {Dec(record->Value)}));
        PlayEffect(false, effectKind);
        EndTurn();
        Sound(n::kModule56StopSound);
    };
    switch (record->Kind) {
        case 4:
            jump(kTextForward, record->Value);
            return;
        case 5:
            jump(kTextBack, -record->Value);
            return;
        case 6:
            stop(record->Kind);
            return;
        case 7:
            PlayEffect(false, 7);
            // Shows the extra draws at once. EndTurn then replaces the sum with Value4 from the
            // result, so the server's count is the one that stays.
            BoardData::FreeDraws += record->Value;
            RefreshRollCount();
            ShowNotice(Format(kTextMoreDraws, {Dec(record->Value)}));
            MarkCell(BoardData::DrawKey, 3, 0);
            EndTurn();
            return;
        case 8:
            GrantReward(record->Item, BoardData::DrawKey);
            // A used cell of kind 3 falls into the default case, so a second landing on it pays
            // nothing.
            MarkCell(BoardData::DrawKey, 3, 0);
            EndTurn();
            return;
        case 9:
            if (record->Extra == 6) {
                stop(9);
                return;
            }
            ShowNotice(Text(kTextChanged));
            // The cell turns into another kind and is resolved again once; a
            // cell that stays a changing cell (its new kind is this kind, or
            // the first and last cells, which never change) ends the turn.
            if (rewrites >= 1 || record->Extra == 9 || record->Extra < 1 || record->Extra > 8) {
                EndTurn();
                return;
            }
            // MarkCell refuses to change kinds 4 and 5, so once the cell has become one of them it
            // could not be marked as used in the normal way. pendingCell remembers it for
            // SettlePendingCell.
            if (record->Extra == 4 || record->Extra == 5) pendingCell = BoardData::DrawKey;
            MarkCell(BoardData::DrawKey, record->Extra, record->Value);
            // Still 9 means that MarkCell refused, as it does for the first and last cells.
            // Resolving again would meet the same changing cell.
            if (record->Kind == 9) {
                pendingCell = -1;
                EndTurn();
                return;
            }
            // With Extra 8, for example, the cell is now a reward cell and the second pass pays
            // its item.
            ResolveLandingOnce(rewrites + 1);
            return;
        default:
            // Kinds 1-3 (3 a used cell), and any kind the board does not know.
            // An unknown kind ends the turn too, on purpose: a turn left open
            // would keep the draw request pending, and the player could not
            // draw again until the server's next state message.
            EndTurn();
            return;
    }
}

// Writes the record directly, since MarkCell would leave a jump cell as it is. After that, if a
// jump has wrapped past the last cell, it asks for the next lap's records; OnBoardChanged clears
// Wrapped when they arrive.
void Module56BoardView::SettlePendingCell() {
    if (pendingCell != -1) {
        Module56BoardCell* cell = GetCell(pendingCell);
        if (!cell) return;
        if (auto record = cell->GetRecord()) {
            record->Kind = 3;
            record->Value = 0;
            cell->SetRecord(record);
        }
        pendingCell = -1;
    }
    if (BoardData::Wrapped) {
        BoardData::RefreshOnly = true;
        framework::Send(AppFacade::Instance(), Module56Note::Spin, 2);
    }
}

// The common end of a turn. The server's count of draws replaces what was added or taken off
// meanwhile, and clearing RequestPending lets the player draw again. A new way to end a turn has
// to come through here.
void Module56BoardView::EndTurn() {
    if (rollResult) BoardData::FreeDraws = rollResult->Value4;
    RefreshRollCount();
    BoardData::RequestPending = false;
}

// The walk is stopped and its waypoints dropped, so that no later tick moves the token. With both
// lists empty, Busy stays set until OnFullState brings new records.
void Module56BoardView::FinishBoard() {
    CancelInvoke(kWalkStepMethod);
    waypoints.clear();
    BoardData::RecordsA.clear();
    BoardData::RecordsB.clear();
    EndTurn();
    ShowNotice(Text(kTextBoardDone));
    BoardData::Busy = true;
}

// With fromA set, every cell takes its record from the first list. Otherwise only cells well
// behind the token switch to the second list: at position 12 those are cells 1 to 5, at position 8
// only cell 1, and below 8 none. Cell 0 is never switched.
void Module56BoardView::FillCells(bool fromA, int32_t position) {
    if (fromA) {
        // Only the records of the board's cells are read (and so made).
        const size_t shown = std::min(BoardData::RecordsA.size(), std::max(cells.size(), cellBases.size()));
        for (size_t i = 0; i < shown; ++i) {
            if (i < cells.size() && cells[i]) cells[i]->SetRecord(BoardData::RecordsA[i]);
            if (i < cellBases.size() && cellBases[i]) cellBases[i]->SetTileStyle(1);
        }
        return;
    }
    if (position < 8) return;
    for (int32_t j = 1; j < position - 6 && j < int32_t(BoardData::RecordsB.size()); ++j) {
        if (j < int32_t(cells.size()) && cells[size_t(j)]) cells[size_t(j)]->SetRecord(BoardData::RecordsB[size_t(j)]);
        if (j < int32_t(cellBases.size()) && cellBases[size_t(j)]) cellBases[size_t(j)]->SetTileStyle(2);
    }
}

void Module56BoardView::RefreshBoard() {
    if (portrait) {
        const std::string picture = Module56TokenPicture(BoardData::SpinResult);
        portrait->SetText(picture);
        if (token) token->SetText(picture);
    }
    RefreshRewardCells();
    PlaceToken(BoardData::DrawKey);
    RefreshRollCount();
    RefreshPageLabels();
    // A view opened while the token rests on a stop cell shows that cell's text and effect again,
    // as no landing will run to do it.
    if (BoardData::DrawKey >= 0 && BoardData::DrawKey < int32_t(BoardData::RecordsA.size()) &&
        BoardData::RecordsA[size_t(BoardData::DrawKey)]) {
        const auto& r = *BoardData::RecordsA[size_t(BoardData::DrawKey)];
        if (r.Kind == 6 || (r.Kind == 9 && r.Extra == 6)) {
            SetLabel(cellInfoLabel, Format(kTextStopCell, {Dec(r.Value)}));
            PlayEffect(false, 6);
        }
    }
    if (!BoardData::RecordsA.empty() || !BoardData::RecordsB.empty()) {
        // The first list goes down for the whole board, then the second list over the cells far
        // enough behind the token. The other way round would hide the second list.
        FillCells(true, BoardData::DrawKey);
        if (BoardData::DrawKey != 0) FillCells(false, BoardData::DrawKey);
    } else {
        ShowNotice(Text(kTextBoardDone));
        // No records in either list means that the board is finished, so rolling and choosing
        // answer with a notice from now on.
        BoardData::Busy = true;
    }
}

// Takes the records that were asked for in the middle of a turn and goes on with that turn, by the
// jump if it had wrapped, else by the walk.
void Module56BoardView::OnBoardChanged() {
    if (BoardData::RecordsA.empty() && BoardData::RecordsB.empty()) {
        RefreshBoard();
        BoardData::RequestPending = false;
        return;
    }
    // Lets WalkStep see that no step was made since the refresh, so that a walk with nothing left
    // ends the turn.
    lastStep = Vector3(0, 0, 0);
    RefreshRewardCells();
    FillCells(true, BoardData::DrawKey);
    BoardData::RefreshOnly = false;
    if (BoardData::Wrapped) {
        // Cleared before the jump starts, or SettlePendingCell would ask for yet another lap's
        // records at the landing.
        BoardData::Wrapped = false;
        RestartFromStart();
    } else {
        ResumeWalk();
    }
}

// ================================================================ refill countdown, skip and claim

void Module56BoardView::UpdateSkipCost() {
    BoardData::SkipCost =
        BoardData::ComputeSkipCost(BoardData::RefillSeconds, BoardData::CostStepSeconds, BoardData::CostPerStep);
}

void Module56BoardView::StartCountdown() {
    BoardData::RefillChanged = false;
    // The old timer is cancelled first, because two of them would count two seconds down each
    // second. Below one second there is nothing to count.
    if (BoardData::RefillSeconds >= 1) {
        CancelInvoke(kCountdownTickMethod);
        InvokeRepeating(kCountdownTickMethod, 1.0f, 1.0f);
    }
    if (!drawView) return;
    // Negative seconds mean that no refill is coming, so there is nothing to skip and no time to
    // show.
    if (BoardData::RefillSeconds < 0) {
        if (skipButton) skipButton->SetEnabled(false);
        SetLabel(countdownLabel, "");
    }
    if (BoardData::FreeDraws < 1)
        RefreshSkipHint();
    else
        SetLabel(drawView->HintLabel, "");
}

void Module56BoardView::CountdownTick() {
    const int32_t before = BoardData::RefillSeconds;
    BoardData::RefillSeconds = before - 1;
    // The tick that goes from 1 to 0 stops the timer and adds the refill to the draws. With
    // RefillSeconds at 5, that is the fifth tick.
    if (before < 2) {
        CancelInvoke(kCountdownTickMethod);
        BoardData::FreeDraws += BoardData::RefillAmount;
        RefreshRollCount();
    }
    if (countdownLabel) {
        countdownLabel->SetText(Format(kTextCountdown, {framework::DateTimeText::Instance().FormatHourMinSec(
                                                            std::max(BoardData::RefillSeconds, 0)),
                                                        Dec(BoardData::RefillAmount)}));
        if (skipButton) skipButton->SetEnabled(BoardData::RefillSeconds >= 1);
        if (BoardData::RefillSeconds < 1) countdownLabel->SetText("");
    }
    // Runs on each tick because the cost in the hint falls with the time left.
    RefreshSkipHint();
}

void Module56BoardView::RefreshSkipHint() {
    UpdateSkipCost();
    if (!drawView) return;
    if (BoardData::FreeDraws == 0 && BoardData::SkipCost >= 1 && BoardData::RefillSeconds >= 0)
        SetLabel(drawView->HintLabel, Format(kTextSkipHint, {Dec(BoardData::SkipCost)}));
    else
        SetLabel(drawView->HintLabel, "");
}

// Choosing a number needs at least one free draw, so the button follows the count. A plain roll
// stays possible without one, by way of the cost question.
void Module56BoardView::RefreshRollCount() {
    SetLabel(drawsLabel, Format(kTextDrawCount, {Dec(BoardData::FreeDraws)}));
    if (drawView && drawView->ChooseButton) drawView->ChooseButton->SetEnabled(BoardData::FreeDraws >= 1);
}

// Uses another hint text than the countdown and brings in the prompt when a roll costs nothing
// extra. A CounterA other than 0 or -1 leaves the status text as it was.
void Module56BoardView::RefreshPageLabels() {
    UpdateSkipCost();
    if (!drawView) return;
    if (BoardData::SkipCost >= 1 && BoardData::FreeDraws == 0) {
        SetLabel(drawView->HintLabel, Format(kTextPageHint, {Dec(BoardData::SkipCost)}));
    } else {
        SetLabel(drawView->HintLabel, "");
        drawView->LoadPrompt();
    }
    if (BoardData::CounterA == 0)
        SetLabel(drawView->StatusLabel, Text(kTextStatusA));
    else if (BoardData::CounterA == -1)
        SetLabel(drawView->StatusLabel, Text(kTextStatusB));
}

// Skipping is refused while a turn is open and does nothing with less than a second left. The cost
// is worked out again so that the question names the present price.
void Module56BoardView::OnSkipClicked(engine::GameObject*) {
    if (BoardData::RequestPending) {
        ShowNotice(Text(kTextPending));
        return;
    }
    if (BoardData::RefillSeconds < 1) return;
    UpdateSkipCost();
    AskCost(Format(kTextCostAsk, {Dec(BoardData::SkipCost)}),
            ui::TipCallback::CallbackType(this, &Module56BoardView::OnSkipConfirmed));
}

void Module56BoardView::OnSkipConfirmed() { framework::Send(AppFacade::Instance(), Module56Note::Skip); }

// Only asks the server. The rewards are cleared when the reply reaches the proxy, so an unanswered
// claim leaves them on show.
void Module56BoardView::OnClaimClicked(engine::GameObject*) {
    if (BoardData::Rewards && !BoardData::Rewards->empty())
        framework::Send(AppFacade::Instance(), Module56Note::Claim);
    else
        ShowNotice(Text(kTextNothingToClaim));
}

// ================================================================ rewards, effects and footprints

void Module56BoardView::RefreshRewardCells() {
    const size_t count = BoardData::Rewards ? BoardData::Rewards->size() : 0;
    for (size_t i = 0; i < rewardCells.size(); ++i)
        if (rewardCells[i]) rewardCells[i]->SetOrClearData(i < count ? (*BoardData::Rewards)[i] : nullptr);
    if (claimButton) claimButton->gameObject()->SetActive(count != 0);
}

// Adds the item to the local rewards without waiting for the server; the next full state replaces
// the whole list. An entry without an item, or an item that the catalog does not know, gives
// nothing.
void Module56BoardView::GrantReward(const std::shared_ptr<ItemGroupEntry>& entry, int32_t cell) {
    if (!entry) return;
    Module56Data::ItemRef item = ItemCatalog::Instance().WrapItem(entry);
    if (!item) return;
    Sound(n::kModule56RewardSound);
    if (!BoardData::Rewards) BoardData::Rewards.emplace();
    auto& rewards = *BoardData::Rewards;
    int32_t slot = -1;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The same identifier and kind add up in one slot: 3 held and 2 granted make 5. Anything
        // else takes the next slot, so with two held the new item flies to slot 2, at x -152.
        if (rewards[i] && rewards[i]->IdText == item->IdText && rewards[i]->kindNumber == item->kindNumber) {
            slot = int32_t(i);
            rewards[i]->count += item->count;
            break;
        }
    }
    const bool matched = slot >= 0;
    if (!matched) slot = int32_t(rewards.size());
    FlyReward(item, cell, slot);
    if (!matched) rewards.push_back(item);
    RefreshRewardCells();
    if (cell == 31)
        ShowNotice(Format(kTextLapReward, {item->itemName}));
    else
        ShowNotice(Format(kTextReward, {item->itemName, Dec(item->count)}));
}

// One flying cell serves every reward, so a second reward during a flight takes the cell over and
// starts from its own board cell.
void Module56BoardView::FlyReward(const Module56Data::ItemRef& item, int32_t cell, int32_t slot) {
    if (!flyCell) {
        auto cellObject = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
        cellObject->SetName(n::kModule56FlyCellName);
        flyCell = cellObject->AddComponent<ui::ItemIconCell>();
    }
    flyCell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    flyCell->SetContextKind(12);
    flyCell->SetShowMode(5);
    flyCell->SetOrClearData(item);
    const engine::Vector2 from = CellPosition(cell);
    flyCell->SetPosition(from.x, from.y, -0.1f);
    flyCell->gameObject()->SetActive(true);
    tween::TweenEngine::StartMove(
        flyCell->gameObject(),
        tween::TweenEngine::BuildArgs({"position", Vector3(RewardSlotX(slot), -44, -0.1f), "duration", 0.5f, "local",
                                       true, "easing", tween::EasingKind::QuadOut}));
    if (auto main = framework::EventChannels::Get(framework::kMainChannelName))
        main->AddListener(15, 1, framework::ChannelListener(this, &Module56BoardView::OnFlyRewardDone), nullptr, -1);
}

// The listener is removed first, even when the cell is gone, so that each flight is closed once.
// The tween is stopped before the cell is hidden, so it does not go on moving an unseen object.
void Module56BoardView::OnFlyRewardDone() {
    if (auto main = framework::EventChannels::Get(framework::kMainChannelName))
        main->RemoveListener(framework::ChannelListener(this, &Module56BoardView::OnFlyRewardDone));
    if (!flyCell) return;
    tween::TweenEngine::StopAll(flyCell->gameObject());
    flyCell->gameObject()->SetActive(false);
}

// Stopping destroys the present effect and ignores the kind. Starting only begins a load; the
// effect appears in OnEffectLoaded, and the old one stays visible until then.
void Module56BoardView::PlayEffect(bool stop, int32_t kind) {
    if (stop) {
        if (effect) engine::Object::Destroy(effect.get());
        effect = {};
        return;
    }
    const char* bundle = kind == 6 ? n::kModule56EffectA : kind == 7 ? n::kModule56EffectB : n::kModule56EffectC;
    // The load carries the kind; its callback picks the asset by it.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(bundle, n::kModule56EffectFolder),
        framework::LoadCallback(this, &Module56BoardView::OnEffectLoaded), engine::Value(kind));
}

void Module56BoardView::OnEffectLoaded(framework::LoadParam& loaded) {
    // Removes whatever effect is there now, so that two loads finishing one after the other leave
    // only the later one.
    PlayEffect(true, 0);
    // The place is read when the load finishes, so the effect appears on the cell that DrawKey
    // names at that moment, not at the time of the call.
    const engine::Vector2 p = CellPosition(BoardData::DrawKey);
    const int32_t* kind = loaded.userData.TryAs<int32_t>();
    const std::string chosen = kind ? std::to_string(*kind) : std::string();
    // This choice must agree with PlayEffect's choice of bundle, because the asset is looked up in
    // the bundle that was loaded.
    const char* asset = chosen == n::kModule56EffectKindTextA   ? n::kModule56EffectA
                        : chosen == n::kModule56EffectKindTextB ? n::kModule56EffectB
                                                                : n::kModule56EffectC;
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(loaded.bundle, asset);
    if (!copy) return;
    effect = copy;
    effect->transform()->SetParent(transform(), false);
    effect->transform()->SetLocalScale(Vector3(1, 1, 1));
    effect->transform()->SetLocalPosition(Vector3(p.x, p.y - 23, 0));
    effect->SetName(n::kModule56EffectObject);
    scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
    ui::ShowModelOverWidgets(effect.get(), gameObject()->layer(), Module56DrawView::kDiceRenderQueue);
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module56BoardView::DropFootprint(int32_t cell) {
    const engine::Vector2 p = CellPosition(cell);
    if (p.x == 0 && p.y == 0) return;
    engine::Handle<ui::GameSprite> sprite;
    // Footprints whose time is up are used again before a new sprite is made, so the number of
    // sprites stays near the most ever shown at once.
    if (!footprintPool.empty()) {
        sprite = footprintPool.front();
        footprintPool.erase(footprintPool.begin());
    }
    if (!sprite) {
        sprite = UIFactory::CreateSprite(gameObject(), Module56Picture(n::kModule56FootprintPicture), 0, 0, 0, 38, 40);
        sprite->SetDepth(3);
    }
    sprite->SetLocalPosition(p.x, p.y, -0.1f);
    // The sprite and its life are added together, because FootprintTick matches the two lists by
    // index.
    footprints.push_back(sprite);
    footprintLives.push_back(footprintLife);
    sprite->gameObject()->SetActive(true);
}

// Lowers the lives from the oldest footprint on and takes at most one off the board per tick. It
// returns right after the removal, since the later entries have moved down; those wait for the
// next tick to be counted.
void Module56BoardView::FootprintTick() {
    footprintCount = int32_t(footprints.size());
    for (size_t i = 0; i < footprints.size(); ++i) {
        if (--footprintLives[i] > 0) continue;
        auto sprite = footprints[i];
        footprints.erase(footprints.begin() + std::ptrdiff_t(i));
        footprintLives.erase(footprintLives.begin() + std::ptrdiff_t(i));
        if (sprite) {
            sprite->gameObject()->SetActive(false);
            footprintPool.push_back(sprite);
        }
        return;
    }
}

}  // namespace features
