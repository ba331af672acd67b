/*
 * Plays a conversation line by line on a bar at the bottom of the screen, with the own character's
 * portrait on the right and the other speaker's on the left. Open takes the lines from the guide's
 * arguments or asks for the NPC's quests, whose reply reaches Begin through the mediator.
 * Meanwhile Start and Update build the window over several frames, and whichever side is ready
 * last starts ShowNext. Taps and timers then move the lines on until EndDialogue reports the
 * quest's state, shows rewards or closes. NpcConversation decides beforehand whether a character
 * gets this window at all.
 */
#include "features/module94/GuideTalkWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module24/Module24.h"
#include "features/module38/Module38State.h"
#include "features/module65/Module65Window.h"
#include "features/module71/Module71Names.h"
#include "features/module71/Module71Window.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Names.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubStageRewardPopup.h"
#include "features/windows/TouchMask.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/ClientSettings.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ExitPromptWindow.h"
#include "scene/services/InfoPopup.h"
#include "scene/services/QueuedPrefabLoader.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::ChannelListener;

namespace {

std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kQuestTalkChannel); }

// Null until the own character's data is there. The pointer is borrowed from the DataManager, so
// use it at once and don't store it.
const framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

// The id and the key are joined with nothing between them to form the path into the NPC table.
std::optional<std::string> NpcText(const std::string& id, const char* key) {
    auto table = framework::ConfigTables::Instance().Get(n::kQuestNpcTable);
    return ui::ConfigPath::GetString(table.get(), id + key);
}

}  // namespace

namespace {

// The portraits' models stand 100 units in front of the bar, turned to the
// screen, twice their size in map units.
constexpr float kPortraitZ = -100, kPortraitScale = 2;
constexpr float kPlayerTilt = 10, kNpcTilt = 15;

// Every renderer of the model gets the colour: halved and drawn through the
// window's dim shader (its texture kept) while dimmed; white and its own
// shader again otherwise: the dim shader greys what it draws, so a portrait
// left with it would stay grey while its speaker talks.
void TintModel(engine::GameObject* model, bool dim, TalkPortrait::ShaderList& own, bool bodyOnly = false) {
    // The own list pairs each dimmed material with the shader it had before. The caller must pass
    // the same list for dimming and for restoring, or the material can't get its shader back.
    if (!model) return;
    // An NPC's body is its model's first part: only that part is tinted.
    if (bodyOnly) {
        // The model's first part is its first child; a model without children has no body to tint
        // and is left alone.
        if (model->transform()->childCount() == 0) return;
        model = model->transform()->GetChild(0)->gameObject();
    }
    GuideTalkWindow* window = GuideTalkWindow::instance.get();
    // Before the window's last build step there is no instance and so no dim shader; a model
    // dimmed then gets the grey colour but keeps its shader.
    const engine::Handle<engine::Shader> dimShader = window ? window->dimShader : engine::Handle<engine::Shader>();
    const engine::Color colour = dim ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
    std::vector<engine::Handle<engine::Renderer>> renderers;
    if (bodyOnly) {
        if (auto renderer = model->GetComponent<engine::Renderer>()) renderers.push_back(renderer);
    } else {
        for (const auto& renderer : model->GetComponentsInChildren<engine::Renderer>(true))
            renderers.push_back(renderer);
    }
    for (const auto& renderer : renderers) {
        engine::Handle<engine::Material> material = renderer ? renderer->material() : nullptr;
        if (!material) continue;
        material->SetColor(colour);
        auto kept = std::find_if(own.begin(), own.end(), [&](const auto& e) { return e.first == material; });
        // A material that already uses the dim shader is passed over. Dimming twice would
        // otherwise record the dim shader as the material's own, and restoring would leave it
        // grey.
        if (dim && dimShader && material->shader() != dimShader) {
            if (kept == own.end()) own.emplace_back(material, material->shader());
            material->SetShader(dimShader);
        } else if (!dim && kept != own.end()) {
            material->SetShader(kept->second);
            // The entry goes once the shader is back, so that the next dimming records whatever
            // shader the material has by then.
            own.erase(kept);
        }
    }
}

// Sets the layer on the object and on all its descendants, since setting it on the root alone
// would leave the model's parts on the layer they were loaded with.
void SetLayerBelow(engine::GameObject* root, int layer) {
    root->SetLayer(layer);
    engine::Transform* t = root->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayerBelow(t->GetChild(i)->gameObject(), layer);
}

}  // namespace

void TalkPortrait::ShowPlayer(const framework::PlayerData& look) {
    // The look passed in is the live record of a player in the scene or of the own character, so
    // the name and the scene flag are changed on a copy.
    auto data = std::make_shared<framework::PlayerData>(look);
    data->ExtraText = "";
    data->InScene = false;
    // A portrait is the model without its head-up parts: no name, and no
    // title plate, which would stand edge-on beside the turned model.
    scene::LookOf(*data).titles.erase(scene::PlayerLook::kTitleKey);
    preview = std::make_shared<scene::PlayerModelPreview>();
    preview->Build(gameObject(), data, {}, 0, 0, kPortraitZ, kPlayerTilt, 180, 0, kPortraitScale);
}

void TalkPortrait::LoadNpc(const std::string& npcId) {
    auto npcs = framework::ConfigTables::Instance().Get(n::kQuestNpcTable);
    // The texture name is stored before the load starts because OnNpcModelLoaded reads it when the
    // bundle arrives. An NPC without a model name leaves the portrait empty.
    texture = ui::ConfigPath::GetString(npcs.get(), npcId + n::kQuestNpcTextureKey).value_or("");
    auto table = framework::ConfigTables::Instance().Get(framework::entity_data_names::kModelTable);
    const std::optional<std::string> name =
        ui::ConfigPath::GetString(table.get(), npcId + framework::entity_data_names::kModelNameSuffix);
    if (!name || name->empty()) return;
    LoadModel(*name, scene::names::kEntityModelFolder);
}

void TalkPortrait::LoadPrefab(const std::string& path) {
    // The path is cut at its last separator: what stands before is the folder, what follows is the
    // prefab's name. A path without a separator, or one that ends with it, shows nothing.
    const size_t at = path.rfind(n::kQuestTalkPortraitSeparator);
    if (at == std::string::npos) return;
    const std::string name = path.substr(at + std::string(n::kQuestTalkPortraitSeparator).size());
    if (name.empty()) return;
    // The prefab as it is, at its place beside the bar.
    modelPath = framework::AssetPaths::BundlePath(name, path.substr(0, at));
    auto view = ui::UIFactory::CreateScaledChild(gameObject(), modelPath, 0, 0, 0);
    const Vector3 place = GuideTalkWindow::GetPortraitPosition(name) - transform()->localPosition();
    view->SetLocalPosition(place.x, place.y, place.z);
    model = engine::Handle<engine::GameObject>(view->gameObject());
}

void TalkPortrait::LoadModel(const std::string& name, const std::string& folder) {
    modelPath = framework::AssetPaths::BundlePath(name, folder);
    // The name travels with the request as user data, since the callback needs it to find the
    // asset in the bundle and to look up its place and scale.
    framework::ResourceLoader::Instance().LoadBundle(
        modelPath, framework::LoadCallback(this, &TalkPortrait::OnNpcModelLoaded), engine::Value(name), {}, {}, 2);
}

void TalkPortrait::OnNpcModelLoaded(framework::LoadParam& loaded) {
    auto& loader = framework::ResourceLoader::Instance();
    const auto* name = loaded.userData.TryAs<std::string>();
    // A portrait holds one model, so a bundle that arrives when one is already there is given back
    // unused. Each way out of this callback releases the path once, to balance the load.
    if (!name || model) {
        loader.Release(loaded.path);
        return;
    }
    model = scene::InstantiateAsset(loaded.bundle, *name);
    if (!model) {
        loader.Release(loaded.path);
        return;
    }
    engine::Transform* t = model->transform();
    // The NPC's own texture on its model's first part.
    if (!texture.empty() && loaded.bundle && t->childCount() > 0)
        if (auto picture = loaded.bundle->LoadAsset<engine::Texture>(texture))
            if (auto renderer = t->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
                if (renderer->material()) renderer->material()->SetMainTexture(picture);
    // The bundle is released after both the model and its texture have been taken from it;
    // releasing earlier would pull it away while LoadAsset still needs it.
    loader.Release(loaded.path);
    t->SetParent(transform(), false);
    // The portrait table's place and scale of the model, else the standard
    // place (-388, -200, -100) and scale 2; this portrait stands at the
    // speaker's side.
    const Vector3 at = GuideTalkWindow::GetPortraitPosition(*name) - transform()->localPosition();
    const float scale = GuideTalkWindow::GetPortraitScale(*name);
    t->SetLocalPosition(at);
    t->SetLocalEulerAngles(Vector3(kNpcTilt, 180, 0));
    t->SetLocalScale(Vector3(scale, scale, scale));
    SetLayerBelow(model.get(), gameObject()->layer());
    scene::GameObjectUtil::RefreshShaders(t, false);
    // From now on SetDimmed tints the body alone. The model may arrive after the speaker has
    // changed, so the dimming asked for in the meantime is applied here.
    npcModel = true;
    TintModel(model.get(), dimmed, shaders_, true);
}

void TalkPortrait::SetDimmed(bool dim) {
    // The flag is kept even when there is no model yet, for OnNpcModelLoaded to apply. A portrait
    // holds either a loaded model or a player preview, and the tint skips the one that is absent.
    dimmed = dim;
    TintModel(model.get(), dim, shaders_, npcModel);
    if (preview) TintModel(preview->GetModelData().get(), dim, shaders_);
}

void TalkPortrait::OnDestroy() {
    // The preview is not a component of this object, so it has to be torn down by hand.
    if (preview) preview->Destroy();
    preview.reset();
}

// ---------------------------------------------------------------- window

std::string GuideTalkWindow::SpeakerOf(const Module96Data& line) {
    // A speaker id that is present but empty counts as the speaker and hides the portrait path.
    // EndDialogue relies on this when it blanks the id.
    if (line.SpeakerId) return *line.SpeakerId;
    return line.Portrait.value_or("");
}

engine::Vector3 GuideTalkWindow::GetPortraitPosition(const std::string& name) {
    auto table = framework::ConfigTables::Instance().Get(n::kQuestPortraitTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetChild(table.get(), name);
    // Models the portrait table doesn't list stand at this place, which matches the left speaker's
    // side.
    if (!entry) return Vector3(-388, -200, -100);
    return Vector3(float(ui::ConfigPath::GetInt(entry, n::kQuestPortraitXKey)),
                   float(ui::ConfigPath::GetInt(entry, n::kQuestPortraitYKey)),
                   float(ui::ConfigPath::GetInt(entry, n::kQuestPortraitZKey)));
}

float GuideTalkWindow::GetPortraitScale(const std::string& name) {
    auto table = framework::ConfigTables::Instance().Get(n::kQuestPortraitTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetChild(table.get(), name);
    const float scale = entry ? ui::ConfigPath::GetFloat(entry, n::kQuestPortraitScaleKey) : 0.0f;
    // A scale of 0 would make the model vanish, so it is treated like a missing entry and gives 2.
    return scale != 0 ? scale : 2.0f;
}

std::shared_ptr<const framework::PlayerData> GuideTalkWindow::PortraitLook(const Module96Data& line) {
    // Only the named-player marker starts a search; the match is by name against the entities now
    // in the scene. If nobody matches, or the line is the own character's, the own look is
    // returned, which can be null before login data is there.
    if (line.SpeakerId && *line.SpeakerId == n::kQuestTalkPlayerMarker && line.SpeakerName)
        for (const auto& [key, entry] : ui::EntityRegistry::All()) {
            auto* entity = dynamic_cast<scene::SceneEntity*>(entry.get());
            auto player = entity ? std::dynamic_pointer_cast<framework::PlayerData>(entity->data) : nullptr;
            if (player && player->ExtraText && *player->ExtraText == *line.SpeakerName) return player;
        }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own;
}

void GuideTalkWindow::Start() {
    // The completed quest panel finds the bar by this name to slide its
    // portraits away.
    gameObject()->SetName(ui::GameObjectUtil::kFixedNames[0]);
    showing = true;
    buildStep_ = 0;
    // Open normally creates the mediator before this runs; this covers a start without it, so that
    // the quest reply still finds a receiver.
    if (!mediator) {
        mediator = std::make_shared<GuideTalkMediator>(this);
        AppFacade::Instance().RegisterMediator(mediator);
    }
    framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, 2);
    engine::Transform* t = transform();
    t->SetLocalScale(Vector3(1, 1, 1));
    const float sy = t->parent() ? t->parent()->localScale().y : 1.0f;
    const float h = float(framework::SceneMath::ScreenHeight);
    // Puts the bar's centre half its height above the screen's lower edge, in the parent's units.
    // A bar 100 high on a screen 640 high with scale 1 sits at y -270, so its bottom edge is at
    // -320. A parent scale of 0 is taken as 1 to avoid dividing by it.
    t->SetLocalPosition(Vector3(0, (kBarHeight - h) / (sy == 0 ? 1 : sy) * 0.5f, -500));
    if (GuideWindowArgs::Instance) {
        notifyFlag = GuideWindowArgs::Instance->NotifyOnClose;
        // The continuation is copied now, so it is still known at the end even if the arguments
        // are cleared or replaced during the talk.
        endCallback = GuideWindowArgs::Instance->OnClose;
    }
    TakePanel();
    // Step 0 runs now and step 1 in the first Update, which keeps the indicator's load out of the
    // starting frame.
    sceneStep_ = 0;
    SceneStep(sceneStep_++);
}

// Takes the holder's panel, or adds one, and moves it under the cached layer object. The fixed
// starting render queue gives the window a known place in the drawing order, independent of the
// panels around it.
void GuideTalkWindow::TakePanel() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    engine::Handle<uikit::UIRenderPanel> panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>();
    if (!panel) panel = uikit::UITools::AddChildComponent<uikit::UIRenderPanel>(parent->gameObject());
    if (engine::GameObject* layer = ui::GameObjectUtil::FindCached6())
        panel->transform()->SetParent(layer->transform(), false);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = kRenderQueue;
}

void GuideTalkWindow::SceneStep(int32_t step) {
    if (step == 0) {
        if (engine::GameObject* cameraObject = ui::GameObjectUtil::FindCached7()) {
            // The camera is remembered because Close switches it off for a moment. It stays empty
            // if the object isn't found, and Close then skips that step.
            sceneCamera = cameraObject->GetComponent<uikit::UICamera>();
            if (auto camera = cameraObject->GetComponent<engine::Camera>()) camera->SetNearClipPlane(kSceneNearClip);
        }
    } else if (step == 1) {
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kQuestTalkIndicatorBundle, n::kQuestTalkIndicatorFolder),
            framework::LoadCallback(this, &GuideTalkWindow::OnIndicatorLoaded), {}, {}, {}, 2);
    }
}

void GuideTalkWindow::OnIndicatorLoaded(framework::LoadParam& loaded) {
    auto& loader = framework::ResourceLoader::Instance();
    // The indicator is created once; a second load reuses the one there is and merely sets it up
    // again.
    if (!continueIndicator) continueIndicator = scene::InstantiateAsset(loaded.bundle, n::kQuestTalkIndicatorBundle);
    if (!continueIndicator) {
        loader.Release(loaded.path);
        return;
    }
    engine::Transform* t = continueIndicator->transform();
    t->SetParent(transform(), false);
    continueIndicator->SetName(n::kQuestTalkIndicatorName);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(245, 2, -470));
    SetLayerBelow(continueIndicator.get(), gameObject()->layer());
    if (t->childCount() > 0)
        if (auto renderer = t->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
            if (renderer->material()) renderer->material()->SetRenderQueue(kIndicatorRenderQueue);
    scene::GameObjectUtil::RefreshShaders(t, false);
    loader.Release(loaded.path);
    // It starts hidden: OnLineFinished shows it when a line is complete and ShowNext hides it for
    // the next one.
    continueIndicator->SetActive(false);
}

void GuideTalkWindow::Update() {
    if (sceneStep_ == 1) SceneStep(sceneStep_++);
    // Builds one step per frame to spread the cost. After step 3 the counter stays at 4 and this
    // returns at once.
    if (buildStep_ < 0 || buildStep_ > 3) return;
    BuildStep(buildStep_++);
}

void GuideTalkWindow::BuildStep(int32_t step) {
    const float s = framework::CurrentUiScale();
    switch (step) {
        case 0:
            background = ui::UIFactory::CreateButton(gameObject(), n::kQuestTalkBarSprite, 0, -2);
            background->transform()->SetLocalPosition(Vector3(0, -2, 200));
            // Screen pixels are turned into UI units by the scale, with 10 units to spare so that
            // no gap shows at the sides. A screen 960 wide at scale 0.8 gives 1210.
            background->SetDimensions(int32_t(float(framework::SceneMath::ScreenWidth) / s + 10),
                                      int32_t(kBarHeight / s));
            background->SetColor(engine::Color(1, 1, 1, 168.0f / 255.0f));
            background->SetDepth(1);
            background->gameObject()->SetName(n::kModule94TalkBarName);
            break;
        case 1:
            nameLabel = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
            nameLabel->transform()->SetLocalPosition(Vector3(kNameX, 45, -450));
            nameLabel->SetFontSize(20);
            nameLabel->SetColor(engine::Color(1, 1, 0, 1));
            nameLabel->SetDepth(2);
            break;
        case 2: {
            auto go = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
            go->SetName(n::kQuestTalkTextName);
            go->transform()->SetLocalPosition(Vector3(-160, 10, -450));
            textPlayer = go->AddComponent<scene::StoryTextView>();
            // The finish callback must be in place before ShowNext hands over the first record,
            // since it is what starts the timer to the following line.
            textPlayer->onFinished = uikit::UIObjectEventHandler::Callback(this, &GuideTalkWindow::OnLineFinished);
            textPlayer->SetText(scene::StoryTextView::kLineMarker);
            break;
        }
        case 3:
            startTime = engine::Time::time();
            // Publishing the instance marks the window as built: Begin and Advance do nothing
            // visible before it. It has to come after the label and the text view exist, because
            // ShowNext fills them.
            instance = engine::Handle<GuideTalkWindow>(this);
            dimShader = engine::Shader::Find(engine::Shader::kGreyModel);
            // The lines may have arrived while the window was being built, and then they are
            // started here. If they haven't, started is still false and Begin starts them when the
            // reply comes. Started without lines means there is nothing to say.
            if (started) {
                if (lines)
                    ShowNext();
                else
                    Close();
            }
            // Starting the talk may have closed the window already, which clears the instance; in
            // that case no click may be hooked to it.
            if (instance.get() == this) {
                // In the review mode the tap that opened the talk
                // cannot advance it at once.
                if (framework::ClientSettings::ModeText == framework::ClientSettings::kReviewMode)
                    Invoke("HookAdvanceClick", kHookDelay);
                else
                    HookAdvanceClick();
            }
            break;
        default:
            break;
    }
}

void GuideTalkWindow::HookAdvanceClick() {
    // Taps anywhere on the window's holder advance the talk.
    if (engine::Transform* parent = transform()->parent())
        uikit::UIEventRelay::Get(parent->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &GuideTalkWindow::Advance);
}

void GuideTalkWindow::Open(int32_t openArgument) {
    showing = true;
    ui::RegisteredView::Open(openArgument);
    if (engine::Transform* parent = transform()->parent()) {
        auto collider = parent->gameObject()->GetComponent<engine::BoxCollider>();
        if (!collider) collider = uikit::UITools::AddBoxCollider(parent->gameObject());
        // The holder's collider is stretched far beyond the bar so that a tap beside the bar
        // reaches the window too.
        collider->SetSize(Vector3(2000, 2000, 0));
    }
    // The mediator is there before the NPC's quests are asked for, so that
    // a reply that comes before the window's first frame is not lost.
    if (!mediator) mediator = std::make_shared<GuideTalkMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    if (GuideWindowArgs::Instance) {
        notifyFlag = GuideWindowArgs::Instance->NotifyOnClose;
        started = true;
        // The guide brings its own lines, so no quests are asked for. They aren't shown yet, as
        // the widgets may not exist; the last build step does that.
        lines = GuideWindowArgs::Instance->BuildEntries();
    } else if (TalkNpc::id != 0) {
        // The answer comes back as the offered-quests notification, which the mediator turns into
        // a call of Begin.
        AppFacade::Instance().SendNotification(Module94Note::kNpcQuests, engine::Value(TalkNpc::id));
    } else {
        Close();
    }
}

void GuideTalkWindow::Begin(const std::optional<std::vector<QuestRecordPtr>>& body) {
    started = true;
    if (body && !body->empty() && (*body)[0]) {
        quest = (*body)[0];
        QuestRecord::LoadFromConfig(*quest);
        // The quest's state picks the text: a quest in state 2 plays variant 1 of its dialogue,
        // any other state variant 2. If the table has no such dialogue, the quest's link text
        // becomes the one line.
        lines = LoadDialogue(std::to_string(quest->Id), quest->State == 2 ? 1 : 2);
        if (!lines || lines->empty()) SetSingleLine(quest->GetLinkText());
    } else {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        const framework::JsonValue* node = own ? ui::ConfigLookup::NodeById(own->MapId) : nullptr;
        std::optional<std::string> text;
        // Without a quest the NPC says the sentence that the current map's config holds for it. If
        // there is none, the line is shown with empty text, so the window still has a line to end
        // on.
        if (node && node->IsObject())
            text = ui::ConfigPath::GetString(node, std::to_string(TalkNpc::id) + n::kQuestMapTalkSuffix);
        SetSingleLine(text.value_or(""));
    }
    // Before the last build step there is no instance, and that step will start the lines itself;
    // calling ShowNext here as well would skip the first one.
    if (instance) ShowNext();
}

std::optional<std::vector<Module96Data>> GuideTalkWindow::LoadDialogue(const std::string& talkId, int32_t variant) {
    // Lines already held win over the table, whatever talk id is passed. They must be reset, as
    // Close and the completion of a quest do, before another dialogue can be loaded.
    if (lines && !lines->empty()) return lines;
    auto table = framework::ConfigTables::Instance().Get(n::kQuestTalkTable);
    const framework::JsonValue* node =
        ui::ConfigPath::GetChild(table.get(), talkId + n::kQuestTalkSeparator + std::to_string(variant));
    if (!node || !node->IsArray()) return std::nullopt;
    const auto* own = Own();
    const std::string ownName = own ? own->ExtraText.value_or("") : "";
    // Without own data the first voice variant is used.
    const int32_t v = own ? own->Field5 : 1;
    std::vector<Module96Data> out;
    for (size_t i = 0; i < node->AsArray().size(); ++i) {
        const std::string at = std::to_string(i) + ".";
        Module96Data line;
        line.SpeakerId = ui::ConfigPath::GetString(node, at + n::kQuestTalkSpeakerKey);
        line.SpeakerName = NpcText(line.SpeakerId.value_or(""), n::kQuestNpcNameKey);
        std::string text = ui::ConfigPath::GetString(node, at + n::kQuestTalkTextKey).value_or("");
        // The search goes on behind the inserted name, so a name that contains the placeholder
        // itself can't cause an endless loop. With the placeholder at 6 and a name of four
        // characters it resumes at 10.
        for (size_t p = text.find(n::kQuestTalkNamePlaceholder); p != std::string::npos;
             p = text.find(n::kQuestTalkNamePlaceholder, p + ownName.size()))
            text.replace(p, std::string(n::kQuestTalkNamePlaceholder).size(), ownName);
        line.LineText = text;
        const framework::JsonValue* voices = ui::ConfigPath::GetNode(node, at + n::kQuestTalkVoiceKey);
        // Two entries are a pair to choose from by the own character's value: 1 takes entry 0 and
        // 2 takes entry 1. A list of another length, or another value, gives its first entry, and
        // a plain value is used as it is.
        if (voices && voices->IsArray() && voices->AsArray().size() == 2 && (v == 1 || v == 2))
            line.VariantA = ui::ConfigPath::TextOf(voices->AsArray()[size_t(v - 1)]);
        else if (voices && voices->IsArray() && !voices->AsArray().empty())
            line.VariantA = ui::ConfigPath::TextOf(voices->AsArray()[0]);
        else if (voices)
            line.VariantA = ui::ConfigPath::TextOf(*voices);
        out.push_back(std::move(line));
    }
    lines = out;
    return lines;
}

void GuideTalkWindow::SetSingleLine(const std::string& text) {
    Module96Data line;
    // With no NPC set, the default talk NPC speaks, so the line has an id to find a name and a
    // portrait by.
    const std::string npc = std::to_string(TalkNpc::id == 0 ? n::kQuestDefaultTalkNpc : TalkNpc::id);
    line.SpeakerId = npc;
    line.LineText = text;
    line.SpeakerName = NpcText(npc, n::kQuestNpcNameKey);
    lines = std::vector<Module96Data>{line};
}

void GuideTalkWindow::ShowNext() {
    if (!lines) return;
    while (true) {
        // The index is that of the line on show, so it moves before the line is displayed. Running
        // past the last line ends the dialogue and leaves the index on that line.
        const size_t next = size_t(index + 1);
        if (next >= lines->size()) {
            EndDialogue();
            return;
        }
        // In a guide, an empty line changes the speaker and is passed at once, without waiting for
        // a tap. With the lines "Hello" and "", leaving the first shows the second's speaker, then
        // reaches the end, where CommonEnd looks for that empty last line.
        if ((*lines)[next].LineText.value_or("").empty() && GuideWindowArgs::Instance) {
            index = int32_t(next);
            ShowLine();
            continue;
        }
        break;
    }
    ++index;
    if (textPlayer) {
        // The view's record is the line's text and voice; the line itself
        // keeps its text as the config gave it.
        const Module96Data& line = (*lines)[size_t(index)];
        textPlayer->SetRecord(std::make_shared<scene::StoryRecord>(
                                  scene::StoryRecord{line.LineText.value_or(""), line.VariantA.value_or("")}),
                              true);
    }
    ShowLine();
    if (continueIndicator) continueIndicator->SetActive(false);
}

void GuideTalkWindow::OnLineFinished(engine::GameObject* sender) {
    if (continueIndicator) continueIndicator->SetActive(true);
    // A line completed by a tap moves on after the line's ticks even if its voice is still
    // playing; a line that ran to its end by itself goes through CheckVoice and waits for the
    // voice.
    if (sender == nullptr)
        Timer()->Add(kLineTicks, 1, ChannelListener(this, &GuideTalkWindow::ShowNext));
    else
        Timer()->Add(kLineTicks, 1, ChannelListener(this, &GuideTalkWindow::CheckVoice));
}

void GuideTalkWindow::CheckVoice() {
    if (!textPlayer || !textPlayer->IsVoicePlaying()) {
        ShowNext();
        return;
    }
    // Asks again in a second as long as the voice plays. Pending calls are cancelled first so that
    // polls don't pile up. Invoke finds the method by its name, which RegisterGuideTalkWindow has
    // to provide.
    CancelInvoke();
    Invoke("CheckVoice", 1.0f);
}

void GuideTalkWindow::Advance(engine::GameObject*) {
    // Taps before the window is fully built, or after Close, are ignored.
    if (!instance) return;
    if (lines) {
        if (textPlayer && textPlayer->IsFinished()) {
            // The timer of the finished line may still be waiting. Left in place, it would fire
            // during the next line and cut it short.
            Timer()->Remove(ChannelListener(this, &GuideTalkWindow::ShowNext));
            Timer()->Remove(ChannelListener(this, &GuideTalkWindow::CheckVoice));
            ShowNext();
        } else if (textPlayer && index >= 0 && size_t(index) < lines->size()) {
            // The whole line at once; the view's finish reports it (with no
            // object, so the timer moves on without waiting for the voice).
            textPlayer->SetContent((*lines)[size_t(index)].LineText.value_or(""));
            textPlayer->Finish();
        }
        return;
    }
    // Without lines, either the quest reply is still awaited or the quest was just completed. A
    // tap then closes the window, but not within the guard time, so that a hasty second tap
    // doesn't dismiss it.
    if (engine::Time::time() - startTime > kCloseGuard) Close();
}

void GuideTalkWindow::EndDialogue() {
    const int32_t state = quest ? quest->State : 0;
    // A quest in state 4 passes here twice: first the rewards are shown and the lines kept, then
    // the next tap finds no further line, comes back and sends the completion.
    if (state == 4 && !rewardsShown) {
        if (lines && index >= 0 && size_t(index) < lines->size()) {
            Module96Data& line = (*lines)[size_t(index)];
            if (SpeakerOf(line) != lastSpeaker) {
                // If the last line was not spoken by the left portrait's speaker, its id and the
                // remembered speaker are both made empty. They then match in ShowLine, which
                // lights the left portrait again and dims the own one, so the quest giver stands
                // out beside the rewards.
                line.SpeakerId = std::string();
                lastSpeaker.clear();
            }
        }
        ShowLine();
        ShowRewards();
        return;
    }
    if (state == 4) {
        // The window stays open after the completion is sent. With the lines gone, taps fall
        // through to the close guard, which counts from this moment.
        startTime = engine::Time::time();
        lines.reset();
        AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(quest->Id));
        framework::SoundFacade::PlayFixedPair(true);
        return;
    }
    // States 3 and 2 report the talk as done or the quest as accepted, then end like a talk
    // without a quest, whose state counts as 0.
    if (state == 3) {
        AppFacade::Instance().SendNotification(Module94Note::kTalkDone, engine::Value(quest->Id));
    } else if (state == 2) {
        AppFacade::Instance().SendNotification(Module94Note::kAccept, engine::Value(quest->Id));
        framework::SoundFacade::PlayFixedPair(false);
        scene::QueuedPrefabLoader::Enqueue(n::kQuestAcceptEffect);
    }
    CommonEnd();
}

void GuideTalkWindow::CommonEnd() {
    // An empty last line is the guide's way to keep the window: the text is cleared and the
    // continuation runs while the bar stays up. Otherwise Close runs it.
    const bool emptyLast = lines && !lines->empty() && lines->back().LineText.value_or("").empty();
    if (emptyLast && GuideWindowArgs::Instance && endCallback) {
        if (textPlayer && textPlayer->Label()) textPlayer->Label()->SetText("");
        if (nameLabel) nameLabel->SetText("");
        if (continueIndicator) continueIndicator->SetActive(false);
        // The continuation is moved out and cleared in both places before it is called. It may
        // close this window, and Close would otherwise find it and run it a second time.
        StepDoneHandler callback = std::move(endCallback);
        endCallback = nullptr;
        GuideWindowArgs::Instance->OnClose = nullptr;
        callback(nullptr);
        return;
    }
    Close();
}

engine::Handle<TalkPortrait> GuideTalkWindow::MakePortrait(const Module96Data& line, float x, float y,
                                                           const char* name) {
    // The portrait's object gets the side's offset, and the loaders place the model relative to
    // it. If no look or model is found, the object stays as an empty portrait, so ShowLine doesn't
    // try again for the same speaker.
    auto go = ui::UIFactory::AddChildAt(gameObject(), x, y, 0);
    go->SetName(name);
    auto portrait = go->AddComponent<TalkPortrait>();
    const std::string speaker = SpeakerOf(line);
    portrait->speaker = speaker;
    // The own character and a named player show a player model (another
    // player's look where the scene knows it, else the own one); a line
    // without a speaker id shows its portrait prefab; any other speaker is
    // an NPC id of the NPC table.
    if (speaker == n::kQuestTalkOwnMarker || speaker == n::kQuestTalkPlayerMarker) {
        if (auto look = PortraitLook(line)) portrait->ShowPlayer(*look);
    } else if (!line.SpeakerId && line.Portrait) {
        portrait->LoadPrefab(*line.Portrait);
    } else {
        portrait->LoadNpc(speaker);
    }
    return portrait;
}

void GuideTalkWindow::ShowLine() {
    // A guide may ask for text alone; then the name and the portraits are left untouched.
    if (GuideWindowArgs::Instance && !GuideWindowArgs::Instance->ShowSpeaker) return;
    if (!lines || index < 0 || size_t(index) >= lines->size()) return;
    const Module96Data& line = (*lines)[size_t(index)];
    const std::string speaker = SpeakerOf(line);
    if (speaker == n::kQuestTalkOwnMarker) {
        const auto* own = Own();
        if (nameLabel) nameLabel->SetText(own ? own->ExtraText.value_or("") : "");
        // The own portrait is built at its first line and then kept for the whole talk, being lit
        // and dimmed in turn. lastSpeaker is left as it is here: in the sequence NPC, own
        // character, same NPC, the third line then finds the NPC's portrait and merely lights it.
        if (!ownPortrait)
            ownPortrait = MakePortrait(line, 350, -172, n::kModule94TalkRightName);
        else
            ownPortrait->SetDimmed(false);
        if (speakerPortrait) speakerPortrait->SetDimmed(true);
        return;
    }
    if (nameLabel) nameLabel->SetText(line.SpeakerName.value_or(""));
    if (speakerPortrait && speaker != lastSpeaker) {
        engine::GameObject* old = speakerPortrait->gameObject();
        // Detached before it is destroyed, so that it no longer hangs under the window while the
        // new speaker's portrait is put in its place.
        old->transform()->SetParent(nullptr);
        engine::Object::Destroy(old);
        speakerPortrait = {};
    }
    if (speaker == lastSpeaker && speakerPortrait) {
        speakerPortrait->SetDimmed(false);
    } else if (!speakerPortrait) {
        // Player models stand 28 units higher than NPC models, at the same height as the own
        // portrait on the other side.
        speakerPortrait =
            MakePortrait(line, -388, speaker == n::kQuestTalkPlayerMarker ? -172 : -200, n::kModule94TalkLeftName);
    }
    if (ownPortrait) ownPortrait->SetDimmed(true);
    lastSpeaker = speaker;
}

void GuideTalkWindow::ShowRewards() {
    // The row is built once per window; a second call would stack another row on top.
    if (rewardRow) return;
    rewardsShown = true;
    if (nameLabel) nameLabel->SetText(framework::TextTable::GetText(n::kQuestRewardTitleText));
    // The text view is hidden rather than destroyed, because Advance still asks it whether the
    // line is finished before it moves on to the completion.
    if (textPlayer) textPlayer->gameObject()->SetActive(false);
    rewardRow = ui::UIFactory::AddChildAt(gameObject(), -130, -10, -450);
    rewardRow->SetName(n::kQuestRewardRowName);
    auto panel = rewardRow->AddComponent<uikit::UIRenderPanel>();
    // The row has a panel of its own, two above the window's depth, so its cells are drawn over
    // the bar.
    panel->SetDepth(GetPanelDepth() + 2);
    // A cell without an item is still built and shows its count, which the amounts below need for
    // an entry that has no item id.
    auto addCell = [&](const std::shared_ptr<framework::ItemData>& item, int32_t value) {
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(rewardRow.get(), 0, 0, 0);
        if (item) cell->SetData(item);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        cell->SetCount(value);
        cell->SetBuildBackground(true);
        return cell;
    };
    std::shared_ptr<const QuestRewards> rewards = quest ? quest->Rewards : nullptr;
    if (rewards) {
        // A reward item opens the item window on a tap, with its state.
        for (const QuestRewardItem& reward : rewards->Items) {
            auto item = ui::ItemUtil::GetItemData(std::to_string(reward.Id));
            if (item) item->State = reward.Third;
            addCell(item, reward.Count)->SetContextKind(kRewardTapMode);
        }
        // The amounts are shown in this order, and the item ids are looked up by the same index as
        // the amounts. Zero amounts get no cell: with 50 at index 0, 10 at index 3 and zeros
        // elsewhere, the row shows 10 and then 50.
        const int32_t order[6] = {2, 3, 4, 5, 0, 1};
        const int32_t itemIds[6] = {n::kQuestRewardItemA1, 0,
                                    n::kQuestRewardItemA3, n::kQuestRewardItemA4,
                                    n::kQuestRewardItemA5, n::kQuestRewardItemA6};
        for (int32_t i : order) {
            const int32_t amount = rewards->Amounts[size_t(i)];
            if (amount == 0) continue;
            addCell(itemIds[i] ? ui::ItemUtil::GetItemData(std::to_string(itemIds[i])) : nullptr, amount);
        }
    }
    auto grid = rewardRow->AddComponent<uikit::UIGridLayout>();
    grid->arrangement = 0;
    grid->cellWidth = 90;
    // The layout comes after all cells have been added, as it places the children that are there,
    // 90 units apart.
    grid->Reposition();
    engine::Debug::Log("talk: the rewards of quest " + std::to_string(quest ? quest->Id : 0) + " shown (" +
                       std::to_string(rewardRow->transform()->childCount()) + ")");
}

void GuideTalkWindow::FlyRewards(bool fly) {
    GuideTalkWindow* window = instance.get();
    // Without a reward row there is nothing to take away, and the window is not closed either.
    // With a row but no flight wanted, closing the window takes the row along.
    if (!window || !window->rewardRow) return;
    if (fly) {
        engine::Debug::Log("talk: the rewards fly to the main screen");
        engine::GameObject* row = window->rewardRow.get();
        // The new name is how OnFlyEnd recognises the row. Moving it out from under the window
        // lets the flight outlive the Close at the end of this method.
        row->SetName(n::kQuestRewardFlyingName);
        engine::GameObject* top = ui::GameObjectUtil::FindCached5();
        row->transform()->SetParent(top ? top->transform() : nullptr);
        row->transform()->SetLocalScale(Vector3(1, 1, 1));
        row->transform()->SetLocalPosition(Vector3(0, 0, 0));
        Vector3 target(55, -50, -1);
        if (auto hud = engine::GameObject::Find(n::kModule82RootName))
            target = hud->transform()->localPosition() + target;
        for (int32_t i = 0; i < row->transform()->childCount(); ++i) {
            engine::Handle<engine::GameObject> child(row->transform()->GetChild(i)->gameObject());
            // Added before the tween starts, since the tween calls the end method by name on the
            // cell itself.
            child->AddComponent<FlyOutItem>();
            tween::TweenEngine::StartMove(
                child, tween::TweenEngine::BuildArgs(
                           {"position", target, "duration", 1.6f, "local", true, "onend", FlyOutItem::kFlyEndMethod}));
        }
        // The window gives up the row here; from now on the cells' end methods clean it up.
        window->rewardRow = {};
        scene::QueuedPrefabLoader::Enqueue(n::kQuestRewardFlyEffect);
    }
    window->Close();
}

void FlyOutItem::OnFlyEnd() {
    engine::GameObject* go = gameObject();
    // All cells end at about the same time, and the first to end also removes the row with the
    // others in it, so a later call may find its object gone.
    if (!go || go->IsDestroyed()) return;
    tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(go));
    // The parent has to be read before the cell is destroyed. Its name is checked so that nothing
    // but the flying row is removed with it.
    engine::Transform* parent = go->transform()->parent();
    engine::Object::Destroy(go);
    if (parent && parent->gameObject()->name() == n::kQuestRewardFlyingName)
        engine::Object::Destroy(parent->gameObject());
}

void GuideTalkWindow::Close() {
    if (Module65Overlay* overlay = Module65Overlay::Instance.get()) overlay->Close();
    if (Module24Overlay* overlay = Module24Overlay::Current.get()) overlay->Close();
    // The shared marks are cleared before the continuation runs, so that code called from it sees
    // this talk as over and can start another one.
    showing = false;
    if (instance.get() == this) instance = {};
    lines.reset();
    // The guide's continuation: the one taken at the start, else the one
    // left in the arguments since (a window opened again); run once.
    StepDoneHandler callback = std::move(endCallback);
    endCallback = nullptr;
    if (!callback && GuideWindowArgs::Instance) callback = GuideWindowArgs::Instance->OnClose;
    // The arguments are cleared after their continuation was copied and before it runs. Cleared
    // afterwards, they would wipe out the arguments that the continuation may have set for the
    // guide's next window.
    GuideWindowArgs::Clear();
    if (callback) callback(nullptr);
    GuideFlags::Instance().GuideReady = true;
    // Pending timers hold this window and would otherwise go on turning lines after it has closed.
    Timer()->Remove(ChannelListener(this, &GuideTalkWindow::ShowNext));
    Timer()->Remove(ChannelListener(this, &GuideTalkWindow::CheckVoice));
    if (engine::Transform* parent = transform()->parent())
        if (auto relay = parent->gameObject()->GetComponent<uikit::UIEventRelay>())
            engine::Object::Destroy(relay.get());
    if (notifyFlag) framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, 1);
    AppFacade::Instance().RemoveMediator(GuideTalkMediator::NAME);
    if (sceneCamera) {
        // The scene's UI camera is off for a few ticks so that the tap that closed the talk
        // doesn't also act on the scene. The callback holds the camera's handle instead of the
        // window, which may be gone by then, and checks that the camera still exists.
        sceneCamera->SetEnabled(false);
        engine::Handle<uikit::UICamera> camera = sceneCamera;
        framework::EventChannels::Get(n::kQuestTalkChannel)->AddListener(kCameraOffTicks, 1, ChannelListener([camera] {
                                                                             if (camera) camera->SetEnabled(true);
                                                                         }));
    }
    ui::RegisteredView::Close();
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> GuideTalkMediator::ListNotificationInterests() { return {Module94Note::Offered.Name()}; }

void GuideTalkMediator::HandleNotification(framework::INotification& notification) {
    if (!Module94Note::Offered.Matches(notification)) return;
    GuideTalkWindow* window = Window();
    if (!window) return;
    // A body that isn't a quest list still starts the talk; Begin then falls back on the NPC's
    // sentence from the map config.
    if (const auto* list = notification.Body().TryAs<std::vector<QuestRecordPtr>>())
        window->Begin(*list);
    else
        window->Begin(std::nullopt);
}

// ---------------------------------------------------------------- conversation

void NpcConversation::Talk(int32_t characterId) {
    // Characters with a purpose of their own are handled first, and most of those branches return.
    // Those whose condition isn't met drop out of the switch and get the ordinary talk.
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t level = own ? own->Level : 0;
    scene::LocalPlayer* player = scene::LocalPlayer::Instance();
    // The talks that open no talk window leave the own character talked to.
    auto talked = [&] {
        if (player) player->actionMode = scene::LocalPlayer::kModeTalked;
    };
    auto openWindow = [](const char* name, int32_t b, int32_t c) {
        framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, b, c, {}});
    };
    switch (characterId) {
        case n::kTalkFirstCharacter:
            // Either an entry of this quest kind or a level above the limit sends the note instead
            // of opening the talk window.
            if (Module94Registry::Instance().HasEntry(n::kTalkFirstQuestKind) || level > n::kTalkFirstLevel) {
                talked();
                AppFacade::Instance().SendNotification(n::kTalkFirstNote);
                return;
            }
            break;
        case n::kTalkModule38Character:
            // Below the guide's level the feature's closed tip shows.
            if (level < GuideSession::levelGate) {
                ui::GameGlobals::ShowClosedTip(n::kModule38WindowName);
                return;
            }
            // Set before the window is requested, so that it is already known when the window
            // opens.
            Module38State::OpenedFromScene = true;
            ui::GameGlobals::SetFeatureOpen(n::kModule38WindowName, true);
            openWindow(n::kModule38WindowName, 0, 0);
            return;
        case n::kModule71InviteTargetA:
        case n::kModule71InviteTargetB:
        case n::kModule71InviteTargetC:
            // The invitation's characters open its panel over the guide window.
            Module71OnNavigationTarget(characterId);
            return;
        case n::kTalkHubCharacter:
            // The request hub's target: on a reward stage its guide opens,
            // then the stage's reward popup.
            if (HubStageRewardPopup::IsRewardStage())
                if (HubStageRewardPopup* popup = HubStageRewardPopup::Create()) popup->OpenGuide();
            return;
        case n::kTalkTaskCharacter:
            if (level >= n::kTalkTaskLevel) {
                ui::WindowManager::Close();
                openWindow(n::kModule94TaskWindowName, 0, 1);
                return;
            }
            break;
        default:
            break;
    }
    // A guide's talk, an information popup or the exit prompt has the screen, so the character
    // doesn't interrupt it.
    if (GuideWindowArgs::Instance || scene::InfoPopup::Current() || scene::ExitPromptWindow::Current()) return;
    // Arriving again at the character already talking goes on with that
    // talk: it is not closed and opened anew, which would throw away the
    // lines already read and start the same talk from its first line.
    if (GuideTalkWindow::showing && TalkNpc::id == characterId) {
        engine::Debug::Log("talk: " + std::to_string(characterId) + " is already talking");
        return;
    }
    const bool guided = GuideSession::IsActive();
    // An ordinary talk replaces whatever window is open. During a guide the windows stay, as the
    // guide may be pointing at them.
    if (!guided) ui::WindowManager::Close();
    if (characterId == n::kTalkSecondCharacter) {
        talked();
        AppFacade::Instance().SendNotification(n::kTalkSecondNote);
        return;
    }
    // With at least two team members this character leads to the party guide if the team is active
    // and to a notice if it isn't. With fewer members the ordinary talk follows.
    if (characterId == n::kTalkPartyCharacter && own && own->TeamMembers.size() >= 2) {
        if (!own->TeamActive) {
            framework::services::ShowNotice(framework::TextTable::GetTextById(n::kTalkPartyNoticeText));
            return;
        }
        talked();
        ui::WindowManager::Close();
        GuideActions::OpenGuideWindow(n::kTalkPartyGuideKey);
        return;
    }
    if (guided || TouchMask::IsShowing) {
        engine::Debug::Log("talk: " + std::to_string(characterId) + " waits, the guide holds the screen");
    } else {
        // The id has to be set before the request, because Open reads it to ask for the NPC's
        // quests. While a guide or the touch mask holds the screen it stays unchanged, so the
        // running talk keeps its NPC.
        TalkNpc::id = characterId;
        engine::Debug::Log("talk: opening the talk window for " + std::to_string(characterId));
        openWindow(n::kGuideWindowName, 0, 1);
    }
    // These overlays come up even when the talk itself has to wait. Close of the talk window
    // closes them again.
    if (characterId == n::kTalkModule65Character) {
        if (Module65Overlay* overlay = Module65Overlay::Open()) overlay->SetTexts();
    } else if (characterId == n::kTalkModule24Character) {
        if (Module24Overlay* overlay = Module24Overlay::Instance()) overlay->Build();
    }
}

void InstallNpcConversation() {
    // The service is given a pointer, so the object is static and lives as long as the program.
    static NpcConversation conversation;
    engine::Service<scene::INpcConversation>::Install(&conversation);
}

void RegisterGuideTalkWindow() {
    // The methods listed are those started by name through Invoke. A name that differs from the
    // string used in the call would not be found, so rename both together.
    engine::Class<GuideTalkWindow>(n::kGuideWindowName)
        .Base<ui::RegisteredView>()
        .Method("CheckVoice", &GuideTalkWindow::CheckVoice)
        .Method("HookAdvanceClick", &GuideTalkWindow::HookAdvanceClick);
    framework::WindowNames::Provide(n::kGuideWindowName, "Module94");
    engine::Class<TalkPortrait>("TalkPortrait").Base<engine::MonoBehaviour>();
    engine::Class<FlyOutItem>("FlyOutItem")
        .Base<engine::MonoBehaviour>()
        .Method(FlyOutItem::kFlyEndMethod, &FlyOutItem::OnFlyEnd);
}

}  // namespace features
