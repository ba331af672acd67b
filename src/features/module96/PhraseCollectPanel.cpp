/*
 * Shows a phrase on the screen, colours the letters collected so far and lets a newly collected
 * one fly to its place. SetPhrase and Collect may both run before Start has made the label: they
 * then only store the phrase, the indices and the marks, and Start draws from those. Every drawing
 * ends in Refresh, which rebuilds the text from the marks and removes the flying copies. Collect
 * measures an index against the current phrase, so the phrase has to be set first. A repeating
 * CheckMap ends the panel's life.
 */
#include "features/module96/PhraseCollectPanel.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "features/module96/Module96Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;

constexpr int32_t kTitleText = 110401;
constexpr float kPanelX = 180, kPanelYBelowRoot = 135;
constexpr int32_t kPanelDepth = 10;
constexpr float kLetterStepA = 21.875f, kLetterStartA = 10;  // first half
constexpr float kLetterStepB = 21.9f, kLetterStartB = 30;    // second half
const engine::Color kFlyingRed{1, 0, 0, 1};

// The service is looked up on each call, so one installed after the panel was made is still used.
// The fallback reports map 0 and finds no entity.
IPhraseScene& PhraseScene() {
    static IPhraseScene fallback;
    IPhraseScene* installed = engine::Service<IPhraseScene>::Find();
    return installed ? *installed : fallback;
}

std::string ReplaceAll(std::string text, const std::string& token, const std::string& by) {
    // An empty token is found at every position, so the loop below would never end.
    if (token.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains the token is not
    // replaced again.
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
    return text;
}

std::string BundleSprite(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kPhraseBundle, sprite, n::kPhraseBundleFolder);
}

}  // namespace

engine::Handle<PhraseCollectPanel> PhraseCollectPanel::CreateOnMapEntry() {
    return ui::UIFactory::AddChildComponent<PhraseCollectPanel>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
}

void PhraseCollectPanel::RegisterType() {
    static bool done = false;
    if (done) return;
    done = true;
    // These are the names by which Start's InvokeRepeating and the flight's finish callback in
    // Collect ask for the methods; a renamed method has to keep its entry here.
    engine::Class<PhraseCollectPanel>(n::kPhrasePanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kPhraseCheckMethod, &PhraseCollectPanel::CheckMap)
        .Method("Refresh", &PhraseCollectPanel::Refresh);
}

std::vector<std::string> PhraseCollectPanel::Letters() const {
    std::vector<std::string> letters;
    // The text is split by code point, not by byte: a Chinese letter takes three bytes in UTF-8
    // but gives one entry, so two lines of five letters give ten entries.
    for (char32_t cp : engine::DecodeUtf8(ReplaceAll(phrase, n::kPhraseSeparator, ""))) {
        std::string letter;
        engine::AppendUtf8(letter, cp);
        letters.push_back(std::move(letter));
    }
    return letters;
}

std::string PhraseCollectPanel::DisplayText() const {
    const std::vector<std::string> letters = Letters();
    const int32_t half = static_cast<int32_t>(letters.size()) / 2;
    std::string text;
    for (int32_t i = 0; i < static_cast<int32_t>(letters.size()); ++i) {
        // The phrase comes from the server: its letters carry no markup.
        const std::string letter = uikit::UITextLayout::EscapeSymbols(letters[static_cast<size_t>(i)]);
        // Letters are numbered from 1 and collected[0] stays unused. The range test comes first
        // because a phrase may be longer than the marks array; letters past the nineteenth stay
        // plain.
        const bool lit = i + 1 <= kMaxLetters && collected[static_cast<size_t>(i + 1)] != 0;
        text += lit ? n::kPhraseColourStart + letter + n::kPhraseColourEnd : letter;
        // With ten letters half is 5 and the separator follows the fifth. An odd count puts the
        // extra letter in the second half, and a single letter gets no separator.
        if (i == half - 1) text += n::kPhraseSeparator;
    }
    return text;
}

Vector3 PhraseCollectPanel::SlotOffset(int32_t index, int32_t letterCount) {
    const int32_t half = letterCount / 2;
    // The second half starts further right to leave room for the separator. With ten letters,
    // letter 5 lies at 4 * 21.875 + 10 = 97.5 and letter 6 at 5 * 21.9 + 30 = 139.5. The split
    // must stay the same as in DisplayText, or letters would land beside their places.
    const float x =
        index > half ? (index - 1) * kLetterStepB + kLetterStartB : (index - 1) * kLetterStepA + kLetterStartA;
    return Vector3(x, 0, 0);
}

void PhraseCollectPanel::Awake() { Instance = this; }

void PhraseCollectPanel::Start() {
    engine::GameObject* self = gameObject();
    auto* hud = engine::Service<IHudRootPosition>::Find();
    // With the root at y 320 the panel stands at y 185.
    transform()->SetLocalPosition(Vector3(kPanelX, (hud ? hud->HudRootY() : 0) - kPanelYBelowRoot, 0));
    self->AddComponent<uikit::UIRenderPanel>()->SetDepth(kPanelDepth);
    auto back = ui::UIFactory::CreateButton(self, n::kPhraseBackSprite, -43, 45);
    back->SetColor(1, 1, 1, 130.0f / 255);
    back->SetDimensions(518, 175);
    auto bar = ui::UIFactory::CreateButton(self, n::kPhraseTitleSprite, -43, 105);
    bar->SetDimensions(366, 33);
    bar->SetDepth(1);
    auto title = ui::UIFactory::CreateSprite(self, "", -40, 106, 0, 1, 1);
    title->SetSpriteName(BundleSprite(n::kPhraseTitleImage));
    title->SetDepth(2);
    auto strip = ui::UIFactory::CreateSprite(self, "", -48, -3, 0, 517, 44);
    strip->SetSpriteName(BundleSprite(n::kPhraseStripImage));
    strip->SetDepth(1);
    auto caption =
        ui::UIFactory::CreateLabelB(self, framework::TextTable::GetTextById(kTitleText), -274, 74, 500, 50, 20);
    caption->SetFontSize(21);
    caption->SetSpacingY(1);
    caption->SetDepth(2);
    // The phrase as it came (its token turned into the separator) until a
    // letter's refresh shows the display text.
    phraseLabel = ui::UIFactory::CreateLabel(self, uikit::UITextLayout::EscapeSymbols(phrase), -240, -6, 100, 30, 20);
    phraseLabel->SetEffectStyle(2);
    phraseLabel->SetFontSize(23);
    phraseLabel->SetSpacingX(2);
    phraseLabel->SetGradient(true);
    phraseLabel->SetGradientBottom(engine::Color(1, 168.0f / 255, 13.0f / 255, 1));
    // Catches up on what came before the label existed. Entity id 0 means no known collector, so
    // these letters are coloured at once without a flight.
    if (lastIndex != 0) Collect(lastIndex, 0);
    for (int32_t index : pendingIndices) Collect(index, 0);
    InvokeRepeating(n::kPhraseCheckMethod, 1, 1);
}

void PhraseCollectPanel::SetPhrase(const std::vector<int32_t>& indices, const std::string& text) {
    // The phrase is stored before any Collect below, which reads its letters from it.
    phrase = ReplaceAll(text, n::kPhraseToken, n::kPhraseSeparator);
    pendingIndices = indices;
    // Before Start there is nothing to draw on; Start takes the phrase and the pending indices
    // from the fields.
    if (!phraseLabel) return;
    phraseLabel->SetText(uikit::UITextLayout::EscapeSymbols(phrase));
    for (int32_t index : indices) Collect(index, 0);
}

void PhraseCollectPanel::Collect(int32_t index, int64_t entityId) {
    const std::vector<std::string> letters = Letters();
    // A letter outside the phrase (or past the panel's nineteen) draws nothing.
    if (index < 1 || index > kMaxLetters || index > static_cast<int32_t>(letters.size())) return;
    lastIndex = index;
    engine::Vector3 from;
    const bool known = entityId != 0 && PhraseScene().EntityUiPoint(entityId, from);
    // Every collected letter is drawn in colour, also one without a known
    // collector (those given with the phrase); only a known one flies, once.
    auto& mark = collected[static_cast<size_t>(index)];
    const bool already = mark != 0;
    // Marked before the label test, so a letter collected ahead of Start is not lost: the next
    // Refresh colours it.
    mark = index;
    if (!phraseLabel) return;
    flyingLabel = ui::UIFactory::CreateLabel(gameObject(), letters[static_cast<size_t>(index - 1)], 0, 0, 100, 30, 20);
    flyingLabel->SetColor(kFlyingRed);
    flyingLabel->SetFontSize(22);
    flyingLabels.push_back(flyingLabel);
    // Without a start point, or for a letter already marked, the copy made above is not flown;
    // Refresh removes it again and updates the text.
    if (!known || already) {
        Refresh();
        return;
    }
    // The start is a UI world point, while the target is local to the panel, the parent of both
    // the phrase label and the flying copy.
    flyingLabel->transform()->SetPosition(from);
    const Vector3 to =
        phraseLabel->transform()->localPosition() + SlotOffset(index, static_cast<int32_t>(letters.size()));
    auto* tween = uikit::UIPositionTween::Begin(flyingLabel->gameObject(), kFlightSeconds, to);
    tween->method = uikit::UITweenEasing::EaseIn;
    // The phrase's own letter takes its colour when the flight ends, unless another Refresh comes
    // earlier.
    tween->AddOnFinished(uikit::EventCallback(this, "Refresh"));
}

void PhraseCollectPanel::Refresh() {
    if (phraseLabel) phraseLabel->SetText(DisplayText());
    // A handle whose label is already gone tests as null and is skipped; the list is then emptied
    // so that no label is destroyed twice.
    for (auto& label : flyingLabels)
        if (label) engine::Object::Destroy(label->gameObject());
    flyingLabels.clear();
}

void PhraseCollectPanel::CheckMap() {
    if (PhraseScene().CurrentMapId() == kPhraseMap) return;
    // The repeating check is stopped before the object goes, and the phrase's bundle is released
    // last, when the panel that shows its sprites has been given up.
    CancelInvoke();
    engine::Object::Destroy(gameObject());
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kPhraseBundle, n::kPhraseBundleFolder));
}

}  // namespace features
