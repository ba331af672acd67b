// Two small components other features place in their windows: a row of page
// dots with one marked (Module21PageDots), and a panel with one text input
// and a submit button that checks the typed text and sends it to Module22
// (Module22TextEntry).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"
#include "ui/widgets/TabBar.h"

namespace uikit {
class UIAtlasSprite;
}
namespace ui {
class InputField;
class SpriteButton;
}  // namespace ui

namespace features {

class Module21PageDots : public engine::MonoBehaviour {
public:
    int32_t count = -1;
    int32_t current = -1;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> dots;

    void Setup(int32_t n, int32_t marked);
    void SetCount(int32_t n);
    void SetCurrent(int32_t i);
    int32_t GetCount() const { return count; }
    int32_t GetCurrent() const { return current; }
    // (i - n / 2) * 30, plus 15 for an even count.
    static float DotX(int32_t i, int32_t n);
    void Reset();

private:
    void Rebuild();
    void Mark();
};

// The check of a submitted text: a forbidden word or a space. Fallback
// (none installed): nothing is refused.
class ITextEntryFilter {
public:
    static constexpr const char* kServiceName = "features::ITextEntryFilter";
    virtual ~ITextEntryFilter() = default;
    virtual bool Refuses(const std::string& text) const = 0;
};

// A page of a tab bar too (the tab bar's page operations are the five
// hooks; the fixed text is its tab's title).
class Module22TextEntry : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr framework::NotificationDef<std::string> Send0827{names::kModule22Send0827Note};

    engine::Handle<ui::InputField> input;
    engine::Handle<ui::SpriteButton> submitButton;
    bool validatorInstalled = false;

    // A typed character is taken when it is an ASCII letter or digit or a
    // CJK ideograph from U+4E00 to U+9FA5.
    static bool Accepts(char32_t c);
    // The text to send (gaps removed), or none with the notice shown.
    static std::optional<std::string> Check(const std::string& typed);

    void Submit(engine::GameObject*);
    // Puts the character check on the field's input (called by name one
    // second after Start).
    void InstallValidator();
    void HookA() {}
    void HookB() {}
    int32_t ValueOne() const { return 1; }
    std::string FixedText() const;
    std::string EmptyText() const { return ""; }

    void OnShow() override { HookA(); }
    void OnHide() override { HookB(); }
    bool IsAvailable() const override { return ValueOne() != 0; }
    std::string GetTitle() const override { return FixedText(); }
    std::string GetName() const override { return EmptyText(); }

protected:
    void Start() override;
};

}  // namespace features
