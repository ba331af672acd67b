// Module22's portrait and name window.
#include "Module22TestFixture.h"
#include "features/module22/Module22WindowA.h"

namespace {

// Refuses exactly one word, so the blank text and the one with an asterisk further down must be
// turned away by the window's own checks.
struct RefuseWord final : ITextEntryFilter {
    bool Refuses(const std::string& text) const override { return text == "坏人"; }
};

TEST_F(Module22Test, TheNameWindowTakesLettersDigitsAndIdeographsAndSendsTheCheckedNameWithThePortrait) {
    auto window = ui::ComponentRegistry::Instance().Get(n::kModule22WindowAName, true);
    ASSERT_NE(window, nullptr);
    window->Open(0);
    engine::test::Step(3);
    auto* w = dynamic_cast<Module22WindowA*>(window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->validatorInstalled) << "the check is on once the field is built";
    // The validator returns the character to keep it or 0 to drop it. 0x9FA5 and 0x9FA6 stand on
    // either side of the upper end of the accepted ideographs.
    for (auto [c, kept] : {std::pair{u'-', false},
                           {u' ', false},
                           {u'a', true},
                           {u'Z', true},
                           {u'7', true},
                           {char16_t(0x9FA5), true},
                           {char16_t(0x9FA6), false},
                           {char16_t(0x4E00), true}})
        EXPECT_EQ(w->nameInput->input->onValidate(u"", 0, c), kept ? c : 0) << int(c);

    // Declared before the scoped service that holds its address, so it is destroyed after it.
    RefuseWord filter;
    engine::ScopedService<ITextEntryFilter> slot(&filter);
    support::NotificationRecorder recorder({Module22Request::Send0795});
    // Gives null when no child carries that name, so the result is checked before its first use
    // below.
    auto portrait = [&](int i) {
        engine::Transform* parent = w->contentRoot->transform();
        for (int k = 0; k < parent->childCount(); ++k)
            if (parent->GetChild(k)->gameObject()->name() == n::kModule22PortraitPrefix + std::to_string(i))
                return parent->GetChild(k)->gameObject();
        return static_cast<engine::GameObject*>(nullptr);
    };
    w->nameInput->SetText("云天");
    w->OnSubmit(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.Last<std::vector<std::string>>(Module22Request::Send0795),
              (std::vector<std::string>{"0", "云天"}))
        << "no portrait chosen: the empty portrait's number goes out";
    // Emptied so that the checks on refused names below can take an entry as a failure.
    recorder.entries.clear();
    ASSERT_NE(portrait(3), nullptr);
    w->OnPortraitClick(portrait(3));
    EXPECT_EQ(Module22AtlasSpriteName(*w->preview), n::kModule22PortraitPrefix + std::string("3"));
    EXPECT_EQ(w->selectFrame->transform()->parent(), portrait(3)->transform());
    // The field's text as shown (typed characters already passed the check).
    for (const char* refused : {"   ", "坏人", "a*b"}) {
        // Written to the label directly, past the per-character check, because that check would
        // drop a space before OnSubmit could see it.
        w->nameInput->label->SetText(refused);
        w->OnSubmit(nullptr);
        EXPECT_TRUE(recorder.entries.empty()) << refused;
    }
    w->nameInput->label->SetText("云 天");
    w->OnSubmit(nullptr);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* sent = recorder.Last<std::vector<std::string>>(Module22Request::Send0795);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(*sent, (std::vector<std::string>{"3", "云 天"})) << "checked without its gaps, sent as typed";
}

}  // namespace
