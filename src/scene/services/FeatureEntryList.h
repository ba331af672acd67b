// The main screen's "next feature" hint: the picture and a line of text
// of the first configured entry whose feature is not open yet, offered
// from the entry's level; a tap on the picture opens a tip. It moves on
// when the shown feature opens and starts showing when the character
// reaches the waiting entry's level.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/resources/Json.h"

namespace ui {
class CellGroupView;
}
namespace uikit {
class UILabel;
class UIAtlasSprite;
}  // namespace uikit

namespace scene {

// What the list needs of the main screen and the guide: the parent of its
// view (the current Module82Ui's panel object), a feature's icon name
// (GuideSession.GetFeatureIcon), the two game-wide feature switches and the
// shared dimming mask, the own attachment value and the amount's text
// (Module78Helper.FormatThousands). Fallback: no parent, no icons, switches
// off, no mask, attachment 0, the amount in plain digits.
class IFeatureEntryHost {
public:
    static constexpr const char* kServiceName = "scene::IFeatureEntryHost";
    virtual ~IFeatureEntryHost() = default;
    virtual engine::GameObject* ViewParent() { return nullptr; }
    virtual std::optional<std::string> FeatureIcon(const std::string&) const { return std::nullopt; }
    virtual bool FeatureSwitch(int32_t) const { return false; }
    virtual void SetMask(bool) {}
    // The own character's attachment value.
    virtual int32_t AttachmentValue() const { return 0; }
    virtual std::string FormatThousands(int32_t value) const { return std::to_string(value); }
};

class FeatureEntryList {
public:
    static constexpr const char* kTable = "featureentry";
    static constexpr const char* kLevelKey = "level";
    static constexpr const char* kNameKey = "name";
    static constexpr const char* kTipKey = "tip";
    static constexpr const char* kAmountKey = "amount";
    static constexpr const char* kCaptionKey = "caption";
    static constexpr std::array<const char*, 4> kSpecialNames = {"Attachment", "DailyGift", "FirstSwitch",
                                                                 "SecondSwitch"};
    static constexpr const char* kAttachmentIcon = "attach";
    static constexpr const char* kGiftIcon = "gift";
    static constexpr const char* kPicturePrefix = "feature_";
    static constexpr const char* kPictureSuffix = "_icon";
    static constexpr const char* kObjectName = "FeatureEntry";
    static constexpr const char* kTipSprite = "dev_tip";
    static constexpr const char* kUnknownFeatureLog = "FeatureEntryList: no icon for ";
    static constexpr int32_t kLabelTextId = 106012;
    static constexpr int32_t kEmptyMap = 60100;

    static inline bool ready = false;

    static FeatureEntryList& Instance();
    static void ResetInstance();

    void ShowEntry();
    void BuildView();
    void OnLevelChanged(int32_t newLevel);
    void OnFeatureOpened(const std::string& name);
    void Next();
    bool CanShowCurrent() const;
    void ShowTip(engine::GameObject* = nullptr);
    void HideTip(engine::GameObject* = nullptr);

    int32_t Index() const { return index_; }
    const std::optional<std::string>& CurrentName() const { return currentName_; }
    engine::Handle<engine::GameObject> View() const { return view_; }
    engine::Handle<ui::CellGroupView> Picture() const { return picture_; }
    engine::Handle<uikit::UIAtlasSprite> Tip() const { return tip_; }

    // "1,234,567": a number with thousands separators.
    static std::string FormatThousands(int64_t value);

private:
    FeatureEntryList();
    int32_t Count() const;
    const framework::JsonValue* Entry(int32_t i) const;

    std::shared_ptr<const framework::JsonValue> table_;
    const framework::JsonValue* entries_ = nullptr;
    int32_t index_ = 0;
    std::optional<std::string> currentName_;
    engine::Handle<engine::GameObject> view_;
    engine::Handle<ui::CellGroupView> picture_;
    engine::Handle<uikit::UILabel> label_;
    engine::Handle<uikit::UIAtlasSprite> tip_;
    engine::Handle<uikit::UILabel> tipLabel_;
};

}  // namespace scene
