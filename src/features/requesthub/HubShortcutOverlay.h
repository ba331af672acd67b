// A modal overlay offering up to three shortcuts, each opening another
// window; the third only while its feature is open and the own worn item
// scores below the limit. It tells the guide code that it shows (2), and
// that it closed without a choice (1). Whoever shows it adds it under the
// screen root; it closes on a tap outside, a shortcut or a map change.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class GeneralItemData;
class JsonValue;
}  // namespace framework

namespace features {

class HubShortcutOverlay : public engine::MonoBehaviour {
public:
    static constexpr framework::NotificationDef<int32_t> GuideEvent{"GuideEventNotification"};
    static constexpr double kScoreLimit = 2776;

    int32_t mapId = 0;
    bool chosen = false;

    void OnBackground(engine::GameObject*) { Close(); }
    void OnPress(engine::GameObject* sender, bool pressed);
    void OnTick();
    void Close();
    // The gear score of an item; 0 without its upgrade row.
    static double ScoreItem(const framework::GeneralItemData& item);
    // The score over the upgrade node for a part, upgrade level and the
    // seven base stats in case order.
    static double ScoreFrom(const framework::JsonValue* upgrade, int32_t part, int32_t level,
                            const std::array<int32_t, 7>& base);
    static bool OffersThird(bool featureOpen, double score) { return featureOpen && score < kScoreLimit; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Open(const char* window);
    bool listening_ = false;
    bool closed_ = false;
};

}  // namespace features
