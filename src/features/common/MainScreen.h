// The main screen over the main scene: its entry buttons at the bottom
// right, one per feature window of the entry table. A tap on an entry opens
// its window through the window-open notification (open only, so a second
// tap keeps it open), after the feature-open check for the entries that
// have one (a closed feature shows its tip instead). It appears on the main
// scene's first map entry (the scene's HUD notification) and stays for the
// scene; the next scene's UI root starts without it.
//
//   MainScreen* screen = MainScreen::Show();     // once; later calls return it
//   screen->FindEntry("Module88Window");         // the bag's entry button
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/mvc/Facade.h"

namespace ui {
class SpriteButton;
}

namespace features {

class MainScreen : public engine::MonoBehaviour {
public:
    struct Entry {
        const char* objectName;  // the button's object name
        const char* textKey;     // its caption's text key
        const char* window;      // the window it opens
        bool always;             // shown and opened without the feature-open check
    };
    static const std::vector<Entry>& Entries();
    // Entry size and the first entry's place from the bottom-right corner;
    // later entries go to its left.
    static constexpr int32_t kEntrySize = 80;
    static constexpr int32_t kEntryGap = 10;
    static constexpr float kRightInset = 46;
    static constexpr float kBottomInset = 170;

    // Creates the screen under the UI root (once) and returns it.
    static MainScreen* Show();
    static MainScreen* Current();

    ui::SpriteButton* FindEntry(const std::string& window) const;
    // Hides the entries whose feature is closed and packs the rest from the right.
    void RefreshOpenStates();
    void OnEntryClick(engine::GameObject* button);

    std::vector<engine::Handle<ui::SpriteButton>> entries;

protected:
    void Start() override;
    void OnDestroy() override;
};

// Shows the main screen on the main scene's HUD notification.
class MainScreenCommand : public framework::Command {
public:
    void Execute(framework::INotification& notification) override;
};

void RegisterMainScreen();

}  // namespace features
