/*
 * Switches a list of components on and off from two buttons that stand in for one. A tap enters
 * through OnClick, which flips the folded flag, lets Refresh bring targets and buttons into line
 * with it, and then informs the owner. SetShown hides or shows the whole group without changing
 * the flag, so the folded state survives being hidden.
 */
#include "ui/widgets/FoldToggle.h"

#include <algorithm>

#include "ui/globals/GameGlobals.h"
#include "ui/widgets/IconCell.h"

namespace ui {

// Mode 2 starts with button A visible and mode 1 with button B; other modes start with neither.
// The click handlers capture this object's address, so it must stay in place for as long as the
// buttons can be tapped.
FoldToggle::FoldToggle(engine::GameObject* parent, int32_t mode) : mode_(mode) {
    auto make = [&](const char* name, const char* sprite, bool shown) {
        engine::Handle<IconCell> cell =
            GameGlobals::CreateScaledButton(parent, name, sprite, sprite, "", 61, 58, 54, 10, false);
        if (!cell) return cell;
        cell->clickHandler = uikit::UIObjectEventHandler::Callback(
            engine::Callback<void(engine::GameObject*)>([this](engine::GameObject* go) { OnClick(go); }));
        cell->gameObject()->SetActive(shown);
        return cell;
    };
    buttonA = make(kButtonAName, kSpriteA, mode_ == 2);
    buttonB = make(kButtonBName, kSpriteB, mode_ == 1);
    SetDepth(depth_);
}

void FoldToggle::SetDepth(int32_t value) {
    depth_ = value;
    if (!buttonA) return;
    buttonA->SetDepth(value);
    if (buttonB) buttonB->SetDepth(value);
}

void FoldToggle::SetPosition(int32_t x, int32_t y, int32_t z) {
    for (IconCell* b : {buttonA.get(), buttonB.get()})
        if (b != nullptr) b->SetPosition(float(x), float(y), float(z));
}

void FoldToggle::SetTargets(std::vector<engine::Handle<engine::Component>> list) {
    targets_ = std::move(list);
    Refresh();
}

// Creates the list if needed and ignores a component already in it. The new target keeps its
// present visibility until the next refresh.
void FoldToggle::AddTarget(engine::Component* target) {
    if (!targets_) targets_.emplace();
    auto same = [target](const engine::Handle<engine::Component>& h) { return h.raw() == target; };
    if (std::none_of(targets_->begin(), targets_->end(), same)) targets_->emplace_back(target);
}

void FoldToggle::RemoveTarget(engine::Component* target) {
    if (!targets_) return;
    auto same = [target](const engine::Handle<engine::Component>& h) { return h.raw() == target; };
    targets_->erase(std::remove_if(targets_->begin(), targets_->end(), same), targets_->end());
}

void FoldToggle::OnClick(engine::GameObject*) {
    // Without a list a tap does nothing at all, but an empty list still flips the flag and calls
    // the owner.
    if (!targets_) return;
    folded_ = !folded_;
    Refresh();
    if (callback) callback(folded_);
}

void FoldToggle::ShowButtons(bool a, bool b) {
    if (buttonA) buttonA->gameObject()->SetActive(a);
    if (buttonB) buttonB->gameObject()->SetActive(b);
}

void FoldToggle::Refresh() {
    if (targets_)
        for (const auto& t : *targets_)
            if (t) t->gameObject()->SetActive(!folded_);
    // Folding in mode 2 goes from A to B; in the other modes it goes from B to A.
    if (mode_ == 2)
        ShowButtons(!folded_, folded_);
    else
        ShowButtons(folded_, !folded_);
}

void FoldToggle::SetShown(bool shown) {
    // While folded the targets stay hidden whatever is asked, and showing brings back just the
    // button for the folded state.
    if (folded_) {
        if (shown)
            Refresh();
        else
            ShowButtons(false, false);
        return;
    }
    if (targets_)
        for (const auto& t : *targets_)
            if (t) t->gameObject()->SetActive(shown);
    if (!shown)
        ShowButtons(false, false);
    else if (mode_ == 2)
        ShowButtons(true, false);
    else
        ShowButtons(false, true);
}

}  // namespace ui
