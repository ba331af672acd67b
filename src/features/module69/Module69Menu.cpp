// The entry's action menu beside the entry list, the picture puzzle and the
// calls Module65's window and pages make into Module69.
#include <algorithm>
#include <map>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Names.h"
#include "features/module69/Module69.h"
#include "features/module69/Module69Names.h"
#include "features/module69/Module69Views.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector2;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// The short height is for the menu with slots 0, 1 and 5 hidden, which SetEntry does when
// MatchesSecondStateId holds. The full height is what Build sets.
constexpr int32_t kMenuBackWidth = 121, kMenuBackHeight = 239, kMenuBackShortHeight = 160;
constexpr Vector3 kMenuBackPlace(54, 38, 0);
// Passed with the entry's id to SharedPlayerTarget before the player view window is opened.
constexpr int32_t kCharacterSource = 2;
// The puzzle window.
constexpr int32_t kPuzzleWidth = 974, kPuzzleHeight = 535;
// The number of swap attempts, not of real swaps: a round that draws the same index twice changes
// nothing.
constexpr int32_t kShuffleSwaps = 10;
constexpr int32_t kNotAdjacentTextId = 107487;
constexpr int32_t kSolvedTextId = 107488;
// Formatted in ShowFinished with two arguments, the target x first and the target y second.
constexpr int32_t kResultTextId = 107486;
constexpr int32_t kGoTextId = 107485;

int MenuDepth(engine::GameObject* go) { return uikit::UITools::NextWidgetDepth(go); }

// The body defaults to an empty Value, for notes such as PuzzleSolved that carry no data.
void MenuPost(const char* name, engine::Value body = {}) {
    AppFacade::Instance().SendNotification(name, std::move(body));
}

// The value under the key as an int32; none for a missing key or another type.
std::optional<int32_t> IntOf(const Module65Body& table, const char* key) {
    const int32_t* v = BodyEntry<int32_t>(table, key);
    return v ? std::optional<int32_t>(*v) : std::nullopt;
}

// A picture of the puzzle window's own bundle.
std::string PuzzlePicture(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule69PuzzleBundle, name, n::kModule69PuzzleFolder);
}

// A number from 0 to upper - 1, so an upper of 5 gives 0 to 4. If Module69PuzzleWindow::Draw is
// set, it replaces the generator and receives the bound unchanged, even zero or below. Without it
// such a bound gives 0, because the distribution needs a range that isn't empty. The generator is
// static, so it is seeded once and continues its sequence from puzzle to puzzle.
int32_t DrawBelow(int32_t upper) {
    if (Module69PuzzleWindow::Draw) return Module69PuzzleWindow::Draw(upper);
    static std::mt19937 random{std::random_device{}()};
    if (upper <= 0) return 0;
    return std::uniform_int_distribution<int32_t>(0, upper - 1)(random);
}

}  // namespace

// ================================================================ action menu

Module69ActionMenu::Module69ActionMenu() {
    // The loop below runs to Texts.size(), so this list needs at least that many keys, in the
    // order that kTextOf in Build indexes.
    const char* keys[] = {n::kModule69TextMenu1, n::kModule69TextMenu2, n::kModule69TextMenu3, n::kModule69TextMenu4,
                          n::kModule69TextMenu5, n::kModule69TextMenu6, n::kModule69TextMenu7};
    for (size_t i = 0; i < Texts.size(); ++i) Texts[i] = TextTable::GetText(keys[i]);
}

// Names count from one: slot 0 is the prefix followed by 1. The name is also the lookup key in
// OnButton, so Build and the action map must both take it from here.
std::string Module69ActionMenu::ButtonName(int32_t k) { return n::kModule69MenuButtonPrefix + std::to_string(k + 1); }

// Can run more than once: each widget is made only while its handle is empty, and Buttons grows
// only when a slot is filled, so no button is listed twice. At the end it replays the entry that
// SetEntry may have stored before there were any buttons.
void Module69ActionMenu::Build() {
    engine::GameObject* go = gameObject();
    if (!RenderPanel) {
        RenderPanel = go->AddComponent<uikit::UIRenderPanel>();
        RenderPanel->cullWhileMoving = true;
        // Update compares the name of the object under the pointer with this one to tell a press
        // on the menu from a press elsewhere.
        go->SetName(n::kModule69ActionMenuName);
        // PanelDepth may have been set before the panel existed, when SetPanelDepth could only
        // store it. This call applies the stored value.
        SetPanelDepth(PanelDepth);
    }
    if (!Background) {
        Background = UIFactory::CreateButton(go, n::kModule69MenuSprite, kMenuBackPlace.x, kMenuBackPlace.y);
        Background->SetPivot(1);
        Background->transform()->SetLocalPosition(kMenuBackPlace);
        Background->SetDimensions(kMenuBackWidth, kMenuBackHeight);
        Background->SetDepth(MenuDepth(go));
    }
    // Button k shows text k, but the fourth text is skipped.
    static constexpr size_t kTextOf[kButtonCount] = {0, 1, 2, 4, 5, 6};
    for (int32_t k = 0; k < kButtonCount; ++k) {
        // A reference, so the assignment below fills the slot itself. SetEntry reaches buttons
        // through these slots, while Relayout walks Buttons in the order they were added.
        auto& button = ButtonSlots[size_t(k)];
        if (button) continue;
        button = UIFactory::CreateWidget(go, "", 0, 0, 125, 60, 24);
        button->SetText(Texts[kTextOf[k]]);
        // Rows go downwards, one button height plus a gap of one unit apart. Relayout uses the
        // same spacing, so a menu with nothing hidden keeps these places.
        button->SetPosition(ButtonWidth / 2, -k * (ButtonHeight + 1), 0);
        button->SetSize(ButtonWidth, ButtonHeight);
        button->gameObject()->SetName(ButtonName(k));
        button->onClick = uikit::UIObjectEventHandler::Callback(this, &Module69ActionMenu::OnButton);
        Buttons.push_back(button);
        button->SetDepth(MenuDepth(go));
    }
    Width = ButtonWidth;
    // With all six buttons this is seven button heights plus six one-unit gaps. Hidden buttons are
    // counted too, since Buttons holds them all.
    Height = int32_t(Buttons.size() + 1) * ButtonHeight + int32_t(Buttons.size());
    // Must be set before SetEntry, which otherwise stores the entry and returns without touching
    // the buttons.
    Built = true;
    SetEntry(Entry ? engine::Value(*Entry) : engine::Value());
}

// Works before and after Build: the depth is kept in the field, and reaches the panel at once if
// there is one.
void Module69ActionMenu::SetPanelDepth(int32_t depth) {
    PanelDepth = depth;
    if (RenderPanel) RenderPanel->SetDepth(depth);
}

// Takes a Value that holds a Module69Entry. An empty Value or another type clears the entry, after
// which OnButton only closes the menu. PointerHandled is reset even before Build, so that Update
// looks at the next press for the new entry.
void Module69ActionMenu::SetEntry(const engine::Value& data) {
    const Module69Entry* e = data.TryAs<Module69Entry>();
    Entry = e ? std::optional<Module69Entry>(*e) : std::nullopt;
    PointerHandled = false;
    if (!Built) return;
    auto show = [&](int32_t k, bool on) {
        if (ButtonSlots[size_t(k)]) ButtonSlots[size_t(k)]->gameObject()->SetActive(on);
    };
    if (Entry) {
        // Slots 0 and 1 lead to the same note in OnButton, so here they act as two captions of one
        // action: StateIdB shows slot 1, StateIdC shows slot 0. Any other state id leaves both as
        // they were.
        if (Module65Data::MatchesStateId()) {
            if (Entry->StateId == Module65Data::StateIdB) {
                show(1, true);
                show(0, false);
            } else if (Entry->StateId == Module65Data::StateIdC) {
                show(1, false);
                show(0, true);
            }
        } else if (Module65Data::MatchesSecondStateId()) {
            show(1, false);
            show(0, false);
            // Slot 5 is the button that asks for confirmation and then posts EntryActionB. With
            // slots 0, 1 and 5 gone, slots 2, 3 and 4 remain, hence the shorter background.
            show(5, false);
            if (Background) Background->SetDimensions(kMenuBackWidth, kMenuBackShortHeight);
        }
    }
    Relayout();
}

// Closes the gaps left by hidden buttons: k counts only active ones. With slots 0, 1 and 5 hidden,
// slot 2 moves to row 0, slot 3 to -(ButtonHeight + 1) and slot 4 to twice that. It must run after
// the visibility changes in SetEntry.
void Module69ActionMenu::Relayout() {
    int32_t k = 0;
    for (const auto& button : Buttons) {
        if (!button || !uikit::UITools::GetActive(button->gameObject())) continue;
        button->SetPosition(ButtonWidth / 2, -k * ButtonHeight - k, 0);
        button->dirty = true;
        ++k;
    }
}

// Hides the menu on a press that hits something outside it. PointerHandled lets one press through
// and then blocks the test until SetEntry or a hit on the action button clears it. A ray that hits
// nothing leaves the menu open.
void Module69ActionMenu::Update() {
    if (!engine::Input::GetMouseButton(0) || PointerHandled) return;
    PointerHandled = true;
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    // Without an event camera no press can be told apart: the menu stays.
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    if (!engine::Physics::Raycast(ray, LastHit, kRayDistance)) return;
    if (LastHit.collider) {
        engine::Transform* hit = LastHit.transform;
        if (hit && hit->parent() && hit->gameObject()->name() == n::kModule69ActionMenuName) return;
        const std::string& hitName = LastHit.collider->gameObject()->name();
        if (hitName == n::kModule69ActionMenuName) return;
        if (hitName == n::kModule69ActionButtonName) {
            // The action button is no reason to close, and the flag is given back so that the next
            // Update tests the pointer again.
            PointerHandled = false;
            return;
        }
        // The menu's own buttons are under its object.
        for (engine::Transform* t = LastHit.collider->transform(); t; t = t->parent())
            if (t == transform()) return;
    }
    gameObject()->SetActive(false);
}

// Turns the sender's name into an action code and runs it for the current entry. The menu closes
// after every click, even when there is no entry or the name is unknown.
void Module69ActionMenu::OnButton(engine::GameObject* sender) {
    static const std::map<std::string, int32_t> actions = [] {
        std::map<std::string, int32_t> map;
        for (int32_t k = 0; k < 3; ++k) map[ButtonName(k)] = k;
        map[n::kModule69MenuUnusedName] = 3;
        // Code 3 belongs to the unused name, so the later slots are shifted by one: slot 3 has
        // code 4, slot 4 has code 5 and slot 5 has code 6. The switch below works with these
        // codes, not with slot numbers.
        for (int32_t k = 3; k < kButtonCount; ++k) map[ButtonName(k)] = k + 1;
        return map;
    }();
    if (Entry && sender) {
        auto it = actions.find(sender->name());
        if (it != actions.end()) {
            const int64_t id = Entry->Id;
            switch (it->second) {
                case 0:
                case 1:
                    MenuPost(Module65Notes::EntryActionA, id);
                    break;
                case 2:
                    // The window request holds no player id, so the target has to be set before
                    // the window is asked to open.
                    ui::SharedPlayerTarget::Set(id, kCharacterSource);
                    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                                    framework::WindowOpenRequest{ui::popup::kPlayerViewWindow, 0, 0, {}});
                    break;
                case 4:
                case 6: {
                    // Code 4 asks with text C and leads to OnConfirmC, code 6 asks with text B and
                    // leads to OnConfirmB. Nothing is posted until the dialog is confirmed; the
                    // menu itself is hidden at once.
                    const bool c = it->second == 4;
                    ui::DialogCallback confirmed;
                    confirmed += engine::Callback<void()>(
                        this, c ? &Module69ActionMenu::OnConfirmC : &Module69ActionMenu::OnConfirmB);
                    ui::ConfirmDialog::Instance()->Show(
                        FormatIndexedSafe(TextTable::GetText(c ? n::kModule69TextConfirmC : n::kModule69TextConfirmB),
                                          {Entry->Name}),
                        std::move(confirmed), "", {}, 0, false, 24, 400, 250);
                    break;
                }
                case 5:
                    // Without a list service the click does nothing but close the menu.
                    if (ui::IPlayerLists* lists = ui::popup::PlayerLists()) lists->PostList(id, 0);
                    break;
                default:
                    break;
            }
        }
    }
    gameObject()->SetActive(false);
}

// Runs from the dialog, after the menu was hidden. Entry is read at that moment, so if it has been
// cleared nothing is posted.
void Module69ActionMenu::OnConfirmC() {
    if (Entry) MenuPost(Module65Notes::EntryActionC, Entry->Id);
}

void Module69ActionMenu::OnConfirmB() {
    if (Entry) MenuPost(Module65Notes::EntryActionB, Entry->Id);
}

// ================================================================ puzzle

void Module69PuzzleWindow::Open(const Module65Body& table) {
    if (!Instance) {
        auto go = engine::GameObject::Create(n::kModule69PuzzleName);
        Instance = go->AddComponent<Module69PuzzleWindow>();
        go->transform()->SetLocalPosition(Vector3(0, 0, -5));
    }
    Module69PuzzleWindow* w = Instance.get();
    w->gameObject()->SetActive(true);
    w->Show();
    if (w->contentRoot) w->Setup(table);
    w->PendingTable = table;
}

// Forgets the old piece handles before building, as Setup at the end of Build fills the list again
// from PendingTable.
void Module69PuzzleWindow::OnBuilt() {
    Pieces.clear();
    Build();
}

void Module69PuzzleWindow::Build() {
    Init(kPuzzleWidth, kPuzzleHeight);
    // Setup picks its parent for the pieces by the same rule, so labels, button and pieces share
    // one coordinate space.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    if (!Background) {
        // Under the window's own panel: on the frame's it would cover the
        // pieces and the result.
        Background = UIFactory::CreateSprite(gameObject(), PuzzlePicture(n::kModule69PuzzleBackground), 405, -279, 0.1f,
                                             751, 434);
    }
    if (!ResultLabel) {
        ResultLabel = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, 20);
        ResultLabel->gameObject()->SetName(n::kModule69PuzzleResultName);
        ResultLabel->SetPivot(0);
        ResultLabel->SetWidth(130);
        ResultLabel->transform()->SetLocalPosition(Vector3(625, -245, 0));
        // The result label and the go button start hidden; ShowFinished turns both on.
        ResultLabel->gameObject()->SetActive(false);
        ResultLabel->SetDepth(1);
    }
    if (!GoButton) {
        GoButton = UIFactory::CreateWidget(root, TextTable::GetTextById(kGoTextId), 698, -353, 125, 60, 24);
        GoButton->SetSize(100, 40);
        GoButton->gameObject()->SetName(n::kModule69PuzzleGoName);
        GoButton->gameObject()->SetActive(false);
        GoButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module69PuzzleWindow::OnGoButton);
        GoButton->SetDepth(1);
    }
    // Has to come last: a finished puzzle goes straight to ShowFinished, which skips a label or
    // button that hasn't been made yet.
    if (PendingTable) Setup(*PendingTable);
}

// Lays out a puzzle from its table and returns false if the table is refused. Both checks come
// before the first change, so a refused table leaves the current puzzle, its target and its
// selection as they were. State 1 gives shuffled, clickable pieces; any other state puts the
// pieces at home, locks the board and shows the result.
bool Module69PuzzleWindow::Setup(const Module65Body& table) {
    const auto picture = IntOf(table, Module65Keys::Gamma);
    const auto count = IntOf(table, Module65Keys::Iota);
    const auto state = IntOf(table, Module65Keys::Eta);
    const auto x = IntOf(table, Module65Keys::Kappa);
    const auto y = IntOf(table, Module65Keys::Lambda);
    if (!picture || !count || !state || !x || !y) {
        engine::Debug::Log("Module69: a puzzle table without int32 values; refused");
        return false;
    }
    // The board has six home slots at most (3 x 2); no count is below none.
    if (*count < 0 || *count > 6) {
        engine::Debug::Log("Module69: a puzzle table of " + std::to_string(*count) + " pieces; refused");
        return false;
    }
    // Set before ShowFinished is called below, which prints these values and passes them on as the
    // target point.
    TargetX = *x;
    TargetY = *y;
    // A new table replaces the pieces of the last one.
    for (const auto& piece : Pieces)
        if (piece) engine::Object::Destroy(piece->gameObject());
    Pieces.clear();
    // The selection may point at pieces that were just destroyed, so it goes with them.
    FirstPiece = SecondPiece = {};
    if (*state == 1) {
        InProgress = true;
        // A puzzle to solve after a solved or finished one must take clicks
        // again.
        Locked = false;
    } else {
        Locked = true;
        InProgress = false;
        ShowFinished();
    }
    // Must be known before the first GetPiecePosition call, which picks three columns or two by
    // it. Any count other than 6 takes the two-column layout and the names with the Four prefix.
    SixPieces = *count == 6;
    if (!BoardPicture) {
        BoardPicture = UIFactory::CreateSprite(
            gameObject(), PuzzlePicture(SixPieces ? n::kModule69PuzzleBoardSix : n::kModule69PuzzleBoardFour), 319,
            -279, 0, 561, 413);
        // Behind the pieces (depth 0 under the content root), in front of the
        // window picture.
        BoardPicture->SetDepth(-1);
    }
    const int32_t pieces = *count;
    std::vector<Vector2> positions;
    // Entry k - 1 is the home of piece k. Unless the puzzle is in progress the list stays in this
    // order and each piece is placed at home.
    for (int32_t k = 1; k <= pieces; ++k) positions.push_back(GetPiecePosition(k));
    if (InProgress) {
        // Reversing comes first, then random swaps among the entries below the last. With six
        // pieces the built-in draw gives indices 0 to 4, so entry 5, which holds home 1 after the
        // reversal, never moves. Piece 6 therefore starts at home 1, and the puzzle can't begin
        // solved.
        std::reverse(positions.begin(), positions.end());
        for (int32_t i = 0; i < kShuffleSwaps; ++i) {
            const int32_t a = DrawBelow(pieces - 1);
            const int32_t b = DrawBelow(pieces - 1);
            SwapItems(positions, a, b);
        }
    }
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    for (int32_t k = 1; k <= pieces; ++k) {
        auto go = UIFactory::AddChildAt(root, 0, -10, 0);
        auto piece = go->AddComponent<ui::CellGroupView>();
        piece->SetSize(PieceWidth(), PieceHeight());
        // The texture name is put together from prefix, picture number, separator, piece number
        // and suffix, so each piece loads its own picture.
        piece->SetTextureName(framework::AssetPaths::SimplePath(
            std::string(SixPieces ? n::kModule69PuzzlePiecePrefixSix : n::kModule69PuzzlePiecePrefixFour) +
            std::to_string(*picture) + n::kModule69PairSeparator + std::to_string(k) + n::kModule69PuzzlePieceSuffix));
        piece->SetPivot(3);
        const Vector2& at = positions[size_t(k - 1)];
        // Cut to whole units, the same way CheckSolved compares places.
        piece->SetPosition(float(int32_t(at.x)), float(int32_t(at.y)), 0);
        piece->SetClickable(true);
        piece->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module69PuzzleWindow::OnPieceClick);
        const std::string name = std::to_string(*picture) + n::kModule69PairSeparator + std::to_string(k);
        piece->SetObjectName(name);
        go->SetName(name);
        // The order matters: CheckSolved takes the piece at index i to belong at home i + 1.
        Pieces.push_back(piece);
    }
    return true;
}

// Shows the target coordinates with the go button and hands the same point to Module65Data.
// CheckSolved doesn't call this itself; it posts PuzzleSolved, and the result appears when Setup
// gets a table whose state isn't 1.
void Module69PuzzleWindow::ShowFinished() {
    if (ResultLabel) {
        ResultLabel->gameObject()->SetActive(true);
        ResultLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(kResultTextId),
                                               {std::to_string(TargetX), std::to_string(TargetY)}));
    }
    if (GoButton) GoButton->gameObject()->SetActive(true);
    Module65Data::TargetWatchEnabled = true;
    Module65Data::SetTargetPoint(TargetX, TargetY);
}

void Module69PuzzleWindow::OnGoButton(engine::GameObject*) {
    // The target is kept for the journey; on another map the walk goes to
    // the route point towards the target map first.
    auto target = std::make_shared<ui::TravelTarget>();
    target->x = TargetX;
    target->y = TargetY;
    target->mapId = kTargetMap;
    ui::AutoTravel::currentTarget = target;
    ui::AutoTravel::WalkTowards(*target);
}

// Home place of piece i, counted from 1, row by row from the top left. For i = 5 on the six-piece
// board: row 4 / 3 = 1 and col 4 - 3 = 1, so one step right of 179 and one step below -126. On the
// two-column board i = 3 gives row 1 and col 0, so x is 179.
engine::Vector2 Module69PuzzleWindow::GetPiecePosition(int32_t i) const {
    const int32_t columns = SixPieces ? 3 : 2;
    const int32_t row = (i - 1) / columns;
    const int32_t col = (i - 1) - row * columns;
    return Vector2(float((GapX + PieceWidth()) * col + 179), float(-126 - (GapY + PieceHeight()) * row));
}

void Module69PuzzleWindow::SwapItems(std::vector<engine::Vector2>& list, int32_t a, int32_t b) {
    // Equal or out-of-range indices are ignored, so a short list or an unusual draw leaves the
    // list as it is.
    if (a == b || a < 0 || b < 0 || size_t(a) >= list.size() || size_t(b) >= list.size()) return;
    std::swap(list[size_t(a)], list[size_t(b)]);
}

// The first click selects a piece and frames it, a click on the same piece drops the selection,
// and a click on another one tries the swap. TrySwap clears the selection whether or not the
// pieces are adjacent, so between clicks at most one piece is held.
void Module69PuzzleWindow::OnPieceClick(engine::GameObject* sender) {
    if (Locked || !sender) return;
    engine::Handle<ui::CellGroupView> piece = sender->GetComponent<ui::CellGroupView>();
    if (!piece) return;
    if (FirstPiece && FirstPiece.get() == piece.get()) {
        ClearSelection();
    } else if (!FirstPiece) {
        FirstPiece = piece;
        Module65Data::ShowSelectionFrame(piece->gameObject(), true, 0, 0, -1, PieceWidth() + 20, PieceHeight() + 20, 2);
    } else if (!SecondPiece) {
        SecondPiece = piece;
        TrySwap();
    }
}

void Module69PuzzleWindow::ClearSelection() {
    FirstPiece = SecondPiece = {};
    Module65Data::ShowSelectionFrame(contentRoot ? contentRoot.get() : gameObject(), false, 0, 0, 0, 200, 200, 0);
}

void Module69PuzzleWindow::TrySwap() {
    if (!FirstPiece || !SecondPiece) return;
    if (IsAdjacent()) {
        // Both places are read before either is written; otherwise the second piece would get back
        // its own place.
        const Vector3 a = FirstPiece->transform()->localPosition();
        const Vector3 b = SecondPiece->transform()->localPosition();
        FirstPiece->transform()->SetLocalPosition(b);
        SecondPiece->transform()->SetLocalPosition(a);
        // Checked after both moves, since it compares the places where the pieces now stand.
        CheckSolved();
        ClearSelection();
    } else {
        ClearSelection();
        ShowNotice(TextTable::GetTextById(kNotAdjacentTextId));
    }
}

// Two pieces are adjacent if they are level on one axis, within 10 units, and less than one and a
// half pieces apart on the other. For a width of 100, a level distance of 110 passes and 220
// fails. Diagonal neighbours are a whole step apart on both axes, so with steps of 10 or more they
// fail both tests.
bool Module69PuzzleWindow::IsAdjacent() const {
    if (!FirstPiece || !SecondPiece) return false;
    const Vector3 a = FirstPiece->transform()->localPosition();
    const Vector3 b = SecondPiece->transform()->localPosition();
    const float dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    if (dx < 10 && dy < 1.5f * float(PieceHeight())) return true;
    return dy < 10 && dx < 1.5f * float(PieceWidth());
}

// Solved means that every piece stands at its own home, compared in whole units to ignore
// fractions. The first one out of place, or an empty handle, ends the check. On success the note
// is posted and the board stops taking clicks until Setup unlocks it for a new puzzle.
void Module69PuzzleWindow::CheckSolved() {
    for (size_t i = 0; i < Pieces.size(); ++i) {
        const Vector2 home = GetPiecePosition(int32_t(i) + 1);
        if (!Pieces[i]) return;
        const Vector3 at = Pieces[i]->transform()->localPosition();
        if (int32_t(home.x) != int32_t(at.x) || int32_t(home.y) != int32_t(at.y)) return;
    }
    ShowNotice(TextTable::GetTextById(kSolvedTextId));
    MenuPost(Module65Notes::PuzzleSolved);
    Locked = true;
}

void Module69PuzzleWindow::Close() {
    WindowBase::Close();
    // Names the same bundle and folder that PuzzlePicture draws the background and board from.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule69PuzzleBundle, n::kModule69PuzzleFolder));
}

// ================================================================ Module65's calls

namespace {

// Finds the page's panel of type T or adds one, so repeated calls for a page work on the same
// panel. Null for a null page.
template <class T>
T* PanelOn(engine::GameObject* page) {
    if (!page) return nullptr;
    engine::Handle<T> panel = page->GetComponent<T>();
    if (!panel) panel = page->AddComponent<T>();
    return panel.get();
}

}  // namespace

void Module69OpenPuzzle(const Module65Body& body) { Module69PuzzleWindow::Open(body); }

void Module69ShowEntryList(engine::GameObject* page) {
    if (auto* panel = PanelOn<Module69EntryListPanel>(page)) panel->OnShown();
}

// A page table reaches a list that its page's showing built; before that
// it changes nothing.
void Module69SetEntryListData(engine::GameObject* page, const Module65Body* body) {
    if (auto* panel = PanelOn<Module69EntryListPanel>(page)) panel->SetData(body);
}

void Module69ShowRecordList(engine::GameObject* page) {
    if (auto* panel = PanelOn<Module69RecordListPanel>(page)) panel->OnShown();
}

// The page's own list lets its grid go; a page holds one of the two kinds.
void Module69ReleaseList(engine::GameObject* page) {
    if (!page) return;
    // Looked up with GetComponent rather than PanelOn, so that releasing a page never adds a panel
    // to it.
    if (auto panel = page->GetComponent<Module69EntryListPanel>()) panel->Release();
    if (auto panel = page->GetComponent<Module69RecordListPanel>()) panel->Release();
}

void Module69SetRecordListData(engine::GameObject* page, const Module65Body* body) {
    if (auto* panel = PanelOn<Module69RecordListPanel>(page)) panel->SetData(body);
}

// Opens the menu for an entry, or without one if the pointer is null. The depth is used only when
// the menu is first added; the menu keeps it until Build creates its panel.
void Module69ShowDetailEntry(engine::GameObject* detailView, const Module69Entry* entry, int32_t panelDepth) {
    if (!detailView) return;
    engine::Handle<Module69ActionMenu> menu = detailView->GetComponent<Module69ActionMenu>();
    if (!menu) {
        menu = detailView->AddComponent<Module69ActionMenu>();
        menu->SetPanelDepth(panelDepth);
    }
    // The menu hides this very object after a click or an outside press, so each showing has to
    // activate it again. SetEntry then also clears the press flag for Update.
    detailView->SetActive(true);
    menu->SetEntry(entry ? engine::Value(*entry) : engine::Value());
}

void Module69AttachShortcut(engine::GameObject* entry, const framework::JsonValue& data) {
    if (!entry) return;
    engine::Handle<Module69ShortcutCell> cell = entry->GetComponent<Module69ShortcutCell>();
    if (!cell) cell = entry->AddComponent<Module69ShortcutCell>();
    // Shown when the cell builds, so its caption is made after its picture.
    cell->StoreData(data);
}

// Marks only an entry that already has its cell from Module69AttachShortcut; for others the mark
// is dropped, not kept for later.
void Module69SetShortcutMark(engine::GameObject* entry, bool marked) {
    if (!entry) return;
    if (engine::Handle<Module69ShortcutCell> cell = entry->GetComponent<Module69ShortcutCell>()) cell->SetMark(marked);
}

void Module69ReleaseShortcut(engine::GameObject* entry) {
    if (!entry) return;
    if (engine::Handle<Module69ShortcutCell> cell = entry->GetComponent<Module69ShortcutCell>()) cell->Release();
}

}  // namespace features
