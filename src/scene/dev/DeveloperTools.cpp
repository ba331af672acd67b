/*
 * Runs the typed developer commands and drives the transform tuner. The tuner's texts are its
 * shared state: Start fills them from the object, OnGUI lets the user edit or reset them, and
 * Update parses them back onto the transform. A mouse drag also changes only the texts, so its
 * movement reaches the object on the following Update.
 */
#include "scene/dev/DeveloperTools.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "engine/scene/Transform.h"
#include "ui/util/ConfigPath.h"

namespace scene {

namespace {

// Whole numbers and decimals as the tuner writes them.
std::string Decimal(float v) {
    // std::to_string writes six decimals, so 1.500000 is cut to 1.5. The loop ends once the dot is
    // gone, which keeps the zeros of whole numbers: 10.000000 becomes 10, not 1.
    std::string text = std::to_string(v);
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.pop_back();
        if (dot) break;
    }
    return text;
}

int32_t Whole(const std::string& text) { return int32_t(ui::ConfigPath::ParseInteger(text, INT32_MIN, INT32_MAX)); }

// Checks the three texts from the given index on, so that a field emptied during typing leaves the
// transform as it was.
bool AllSet(const std::array<std::string, 6>& t, std::size_t first) {
    return !t[first].empty() && !t[first + 1].empty() && !t[first + 2].empty();
}

}  // namespace

void DeveloperCommands::Run(const std::string& text) {
    if (!Commands) {
        Commands.emplace();
        Commands->reserve(4);
        // A word's place in kWords is its command number, and the switch below relies on it.
        // Reordering the words would change what each one runs.
        for (int32_t i = 0; i < int32_t(kWords.size()); ++i) Commands->emplace(kWords[std::size_t(i)], i);
    }
    const auto it = Commands->find(text);
    if (it == Commands->end()) return;
    switch (it->second) {
        case 0:
            // When no module has installed the service, the command does nothing.
            if (auto* quests = engine::Service<IQuestStateDump>::Get()) quests->DumpQuests();
            break;
        case 1:
            if (auto* targets = engine::Service<IDeveloperCommandTargets>::Get()) targets->ShowDeviceInfo();
            break;
        case 2:
            // The update's log: every line of the update already goes to
            // the log, so the switch changes nothing here.
            break;
        default:
            if (auto* targets = engine::Service<IDeveloperCommandTargets>::Get()) targets->AddDeveloperComponent();
            break;
    }
}

void TransformTuner::SetPositionTexts(float x, float y, float z) {
    Texts[0] = std::to_string(engine::Mathf::RoundToInt(x));
    Texts[1] = std::to_string(engine::Mathf::RoundToInt(y));
    Texts[2] = std::to_string(engine::Mathf::RoundToInt(z));
}

// Fills the position and scale texts only. The rotation texts are empty unless set beforehand, so
// the object keeps its rotation until all three are typed in.
void TransformTuner::Start() {
    engine::Transform* t = transform();
    StartScale = t->localScale().x;
    SetPositionTexts(t->localPosition().x, t->localPosition().y, t->localPosition().z);
    ScaleText = Decimal(StartScale);
    // Copied last, so that the reset button brings back the texts as they stand after filling.
    StartTexts = Texts;
}

void TransformTuner::OnGUI() {
    const float x = float(PanelX), y = float(PanelY);
    engine::GUI::Label(engine::Rect(x + 70, y + 50, 60, 30), kScaleCaption);
    engine::GUI::Label(engine::Rect(x + 70, y + 78, 200, 30), kInfoCaption);
    engine::GUI::Label(engine::Rect(x + 70, y + 95, 60, 30), kPositionCaption);
    engine::GUI::Label(engine::Rect(x + 70, y + 140, 60, 30), kRotationCaption);
    ScaleText = engine::GUI::TextField(engine::Rect(x + 100, y + 50, 60, 30), ScaleText);
    for (std::size_t i = 0; i < 3; ++i) {
        Texts[i] = engine::GUI::TextField(engine::Rect(x + 100 + 50 * float(i), y + 95, 45, 25), Texts[i]);
        Texts[i + 3] = engine::GUI::TextField(engine::Rect(x + 100 + 50 * float(i), y + 135, 45, 25), Texts[i + 3]);
    }
    // Resetting changes the texts alone; the next Update applies them. Rotation texts that go back
    // to empty leave the object's current rotation in place.
    if (engine::GUI::Button(engine::Rect(x + 100, y + 180, 60, 30), kResetCaption)) {
        ScaleText = Decimal(StartScale);
        Texts = StartTexts;
    }
}

void TransformTuner::Update() {
    engine::Transform* t = transform();
    const float s = ui::ConfigPath::ParseFloat(ScaleText);
    t->SetLocalScale(engine::Vector3(s, s, s));
    if (AllSet(Texts, 0))
        t->SetLocalPosition(engine::Vector3(float(Whole(Texts[0])), float(Whole(Texts[1])), float(Whole(Texts[2]))));
    if (AllSet(Texts, 3)) {
        // Rotate adds to the present rotation, so it has to start from identity. Otherwise a text
        // of 30 would turn the object by a further 30 degrees on every Update.
        t->SetLocalRotation(engine::Quaternion::identity);
        t->Rotate(float(Whole(Texts[3])), float(Whole(Texts[4])), float(Whole(Texts[5])));
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    if (engine::Input::GetMouseButton(0) && engine::Input::GetKey(kLeftControl)) {
        // The zero vector stands for no drag in progress. The first frame of a drag only stores
        // the mouse position, so the object does not jump.
        if (LastMouse == engine::Vector3()) LastMouse = mouse;
    } else {
        LastMouse = engine::Vector3();
    }
    if (LastMouse != engine::Vector3()) {
        // Adds the movement since the previous frame, cut to whole units: with 700 in the text, a
        // mouse going from 400 to 412 gives 712. The z text is not touched by dragging.
        Texts[0] = std::to_string(Whole(Texts[0]) + int32_t(mouse.x - LastMouse.x));
        Texts[1] = std::to_string(Whole(Texts[1]) + int32_t(mouse.y - LastMouse.y));
        LastMouse = mouse;
    }
}

engine::Handle<engine::Collider> TransformTuner::EnsureDisabledComponent(engine::GameObject* object) {
    if (!object->GetComponent<engine::Collider>()) object->AddComponent<engine::BoxCollider>();
    // Fetched again after the possible add, so that one path serves both an existing collider and
    // the new box collider.
    engine::Handle<engine::Collider> found = object->GetComponent<engine::Collider>();
    if (found) found->SetEnabled(false);
    return found;
}

void TransformTuner::RegisterTypes() {
    engine::Class<TransformTuner>("TransformTuner")
        .Base<engine::MonoBehaviour>()
        .Method("OnGUI", &TransformTuner::OnGUI);
}

}  // namespace scene
