// The scroll grid's page dots: one small sprite button per page under the
// root, the current page's dot in its selected look.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/WidgetNames.h"

namespace ui {

using engine::Vector3;

// Dots are kept between calls: going from 3 pages to 5 creates two more, and going back to 3 hides
// the last two.
void ScrollGrid::BuildPageDots() {
    if (!root_) return;
    if (!pageDotsObject_) {
        pageDotsObject_ = engine::GameObject::Create(kPageDotsName);
        pageDotsObject_->SetLayer(root_->layer());
        pageDotsObject_->transform()->SetParent(root_->transform(), false);
        pageDotsObject_->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    pageDotsObject_->transform()->SetLocalPosition(pageDotsPosition_);
    for (int32_t i = 1; i <= pageCount_; ++i) {
        engine::Handle<SpriteButton> dot;
        if (std::size_t(i) > pageDots_.size()) {
            dot = UIFactory::CreateWidget(pageDotsObject_.get(), kPageDotCaption, 0, 0, 125, 60, 24);
            // Stored even if creation failed, so that index i - 1 keeps belonging to page i; the
            // test below skips empty entries.
            pageDots_.push_back(dot);
            dot->spriteName = widgets::kPageDotStyle;
            dot->SetText("");
            dot->SetSize(20, 20);
            dot->SetDepth(1);
        } else {
            dot = pageDots_[std::size_t(i - 1)];
        }
        if (!dot) continue;
        dot->gameObject()->SetName(std::to_string(i));
        // Pages count from 1, so a spacing of 30 puts the dots at 30, 60 and 90.
        dot->SetPosition(pageDotSpacing_ * i, 0, -10);
        dot->gameObject()->SetActive(true);
    }
    // Clamped before the cast, since a negative count would turn into a huge index and hide
    // nothing.
    for (std::size_t j = std::size_t(pageCount_ > 0 ? pageCount_ : 0); j < pageDots_.size(); ++j)
        if (pageDots_[j]) pageDots_[j]->gameObject()->SetActive(false);
    UpdatePageDots();
}

void ScrollGrid::UpdatePageDots() {
    // The index counts from 0 and the page from 1: page 3 selects index 2.
    for (std::size_t j = 0; j < pageDots_.size(); ++j)
        if (pageDots_[j]) pageDots_[j]->SetSingleSprite(int32_t(j) == currentPage_ - 1);
}

void ScrollGrid::RemovePageDots() {
    // Later reloads build no dots until SetOffset enables them again.
    pageDotsEnabled_ = false;
    if (pageDotsObject_) engine::Object::Destroy(pageDotsObject_.get());
    for (const engine::Handle<SpriteButton>& dot : pageDots_)
        if (dot) engine::Object::Destroy(dot->gameObject());
    pageDots_.clear();
    pageDotsObject_ = {};
}

}  // namespace ui
