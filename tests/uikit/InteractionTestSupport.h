// Shared helpers of the interaction components' tests: the input layer and
// the text layer in place, a made bitmap font, an atlas with a bordered
// background and a highlight sprite, and a popup list built from them.
#pragma once

#include <string>
#include <vector>

#include "EventTestSupport.h"
#include "TextTestSupport.h"
#include "uikit/interaction/UIPopupList.h"
#include "uikit/interaction/UIToggleSwitch.h"
#include "uikit/text/UITextKit.h"

namespace interactiontest {

using engine::Handle;

class InteractionTest : public kittest::EventTest {
protected:
    void SetUp() override {
        kittest::EventTest::SetUp();
        uikit::InstallTextServices();
        uikit::UITextLayout::ResetForTests();
        uikit::Localization::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        uikit::Localization::ResetForTests();
        uikit::UITextLayout::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        kittest::EventTest::TearDown();
    }

    // The atlas: "bg" 16 x 16 with borders of 4 (grey edge, dark centre),
    // "hl" 8 x 8 with borders of 2, "box" and "tick" plain.
    Handle<uikit::UISpriteAtlas> Atlas() {
        return kittest::MakeAtlas(
            64, 64,
            {{"bg", 0, 0, 16, 16, 4, 4, 4, 4, engine::Color(0.5f, 0.5f, 0.55f, 1),
              engine::Color(0.15f, 0.16f, 0.2f, 1)},
             {"hl", 16, 0, 8, 8, 2, 2, 2, 2, engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 1)},
             {"box", 32, 0, 8, 8},
             {"tick", 40, 0, 8, 8}});
    }

    // A 120 x 24 clickable box with a popup list of `items` on it.
    Handle<uikit::UIPopupList> Popup(engine::GameObject* parent, const std::vector<std::string>& items, float x,
                                     float y) {
        if (!atlas) atlas = Atlas();
        if (!font) font = texttest::MakeBitmapFont();
        Handle<uikit::UIAtlasSprite> box = uikit::UITools::AddSprite(parent, atlas.get(), "box");
        box->gameObject()->SetName("Popup");
        box->SetDimensions(120, 24);
        box->SetColor(engine::Color(0.3f, 0.35f, 0.5f, 1));
        box->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        uikit::UITools::AddBoxCollider(box->gameObject());
        Handle<uikit::UIPopupList> popup = box->gameObject()->AddComponent<uikit::UIPopupList>();
        popup->atlas = atlas;
        popup->bitmapFont = font;
        popup->backgroundSprite = "bg";
        popup->highlightSprite = "hl";
        popup->items = items;
        popup->position = uikit::UIPopupList::Position::Below;
        return popup;
    }

    Handle<uikit::UISpriteAtlas> atlas;
    Handle<uikit::UIFont> font;
};

}  // namespace interactiontest
