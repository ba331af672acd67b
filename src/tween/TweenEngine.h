// The tween engine. Every tween is one TweenEngine component on the game
// object it animates; callers never build the component themselves. They
// describe the tween in an argument table of named options and hand the
// object and the table to a static entry operation:
//
//     tween::TweenEngine::StartMove(door, tween::TweenEngine::BuildArgs({
//         "position", engine::Vector3(0, 2, 0), "duration", 0.5f, "easing", "linear",
//         "onend", "DoorOpened"}));
//     tween::TweenEngine::StopAll(door);
//
// The entry normalises the table (CleanArgs: keys lower-cased, 32-bit ints
// and doubles become floats), writes the kind and variant, and Launch adds a
// component that reads the options, waits out `delay`, settles conflicts with
// running tweens of the same kind, computes start and end values, and eases
// between them on every frame (or every physics step when the object has a
// Rigidbody) until `duration` has passed. Then it snaps to the end, loops
// or removes itself, sending the `onbegin`, `onstep` and `onend` callbacks.
//
// Option values keep their exact type and are tested by it:
//   numbers                float (after CleanArgs; 64-bit ints stay as they are)
//   flags                  bool
//   points, amounts        engine::Vector3 (Vector2, Color, Rect for value tweens)
//   colours                engine::Color
//   objects                Handle<GameObject>, Handle<Transform>, Handle<AudioSource>,
//                          Handle<AudioClip> (a Handle<Component> is not a transform)
//   paths                  std::vector<Vector3> or std::vector<Handle<Transform>>
//   easing, loop, space,   the enumeration (EasingKind, LoopKind, engine::Space,
//   colourproperty         ColourProperty) or a member name in any letter case
//   callbacks              a message name (string) sent to the receiver, or a TweenCallback
//
// Everything runs on the engine's main thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"
#include "engine/scene/Transform.h"
#include "tween/ArgTable.h"
#include "tween/TweenTypes.h"
#include "tween/paths/SplinePath.h"

namespace engine {
class AudioSource;
class AudioClip;
class Texture;
class Texture2D;
}  // namespace engine

namespace tween {

class TweenEngine;

// A callback option given as a function: (the tween, the callback's parameter).
using TweenCallback = engine::Callback<void(TweenEngine&, const engine::Value&)>;
// The apply operation of a tween's kind and variant.
using TweenApplyFunction = void (TweenEngine::*)();

using GameObjectRef = engine::Handle<engine::GameObject>;
using TransformRef = engine::Handle<engine::Transform>;
using PointArray = std::vector<engine::Vector3>;
using TransformArray = std::vector<TransformRef>;

class TweenEngine : public engine::MonoBehaviour {
public:
    TweenEngine();
    ~TweenEngine() override;

    // --- argument tables and launching ----------------------------------------

    // A table from alternating keys (texts) and values. An odd count logs an
    // error and gives null; a repeated key throws ArgumentError.
    static ArgTablePtr BuildArgs(std::initializer_list<engine::Value> args);
    static ArgTablePtr BuildArgs(std::span<const engine::Value> args);
    // A new table with every key lower-cased. Changes the caller's table:
    // 32-bit ints and doubles in it become floats. Throws NullReferenceError
    // for a null table or a null value, ArgumentError when two keys meet
    // after lower-casing.
    static ArgTablePtr CleanArgs(const ArgTablePtr& args);
    // Registers the table (with a new `id` and `target` unless it has them)
    // and adds a tween component to the target that works on this table.
    static void Launch(const GameObjectRef& target, const ArgTablePtr& args);
    // 15 characters drawn with the engine's random generator.
    static std::string GenerateId();

    // Every live tween's table, newest first.
    static std::vector<ArgTablePtr> Registry;

    // Reads the options of the tween's table into the fields (at creation).
    void RetrieveArgs();
    // Removes the tween's table from the registry and destroys the component
    // at the end of the frame.
    void Dispose();

    // --- run cycle ------------------------------------------------------------
    void BeginTween();
    engine::IEnumerator DelayRoutine();
    engine::IEnumerator RestartRoutine();
    void ResumeDelay();
    void UpdatePercentage();
    void StepTime();
    void Finish();
    void Loop();
    void SendCallback(std::string_view key);
    float GetProgress() const { return progress; }

    // --- control and queries --------------------------------------------------
    static void StopAll();
    static void StopAll(const GameObjectRef& target);
    static void StopAll(const GameObjectRef& target, bool includeChildren);
    static void StopByType(std::string_view type);
    static void StopByType(const GameObjectRef& target, std::string_view type);
    static void StopByType(const GameObjectRef& target, std::string_view type, bool includeChildren);
    static void StopByName(std::string_view name);
    static void StopByName(const GameObjectRef& target, std::string_view name);
    static void StopByName(const GameObjectRef& target, std::string_view name, bool includeChildren);
    static void PauseAll();
    static void PauseAll(const GameObjectRef& target);
    static void PauseAll(const GameObjectRef& target, bool includeChildren);
    static void PauseByType(std::string_view type);
    static void PauseByType(const GameObjectRef& target, std::string_view type);
    static void PauseByType(const GameObjectRef& target, std::string_view type, bool includeChildren);
    static void ResumeAll();
    static void ResumeAll(const GameObjectRef& target);
    static void ResumeAll(const GameObjectRef& target, bool includeChildren);
    static void ResumeByType(std::string_view type);
    static void ResumeByType(const GameObjectRef& target, std::string_view type);
    static void ResumeByType(const GameObjectRef& target, std::string_view type, bool includeChildren);
    static int32_t CountAll();
    static int32_t CountAll(const GameObjectRef& target);
    static int32_t CountByType(std::string_view type);
    static int32_t CountByType(const GameObjectRef& target, std::string_view type);

    static float ApproachFloat(float current, float target, float speed);
    static engine::Vector2 ApproachVector2(const engine::Vector2& current, const engine::Vector2& target, float speed);
    static engine::Vector3 ApproachVector3(const engine::Vector3& current, const engine::Vector3& target, float speed);
    static engine::Color ApproachColour(const engine::Color& current, const engine::Color& target, float speed);

    // --- conflict check and dispatch ----------------------------------------
    void ConflictCheck();
    void GenerateTargets();

    // --- easing -----------------------------------------------------------------
    void SelectEasing();
    // The function of an easing kind 0..31; null for any other value.
    static EasingFunction EasingFor(EasingKind kind);
    static float EaseQuadIn(float start, float end, float value);
    static float EaseQuadOut(float start, float end, float value);
    static float EaseQuadInOut(float start, float end, float value);
    static float EaseCubicIn(float start, float end, float value);
    static float EaseCubicOut(float start, float end, float value);
    static float EaseCubicInOut(float start, float end, float value);
    static float EaseQuartIn(float start, float end, float value);
    static float EaseQuartOut(float start, float end, float value);
    static float EaseQuartInOut(float start, float end, float value);
    static float EaseQuintIn(float start, float end, float value);
    static float EaseQuintOut(float start, float end, float value);
    static float EaseQuintInOut(float start, float end, float value);
    static float EaseSineIn(float start, float end, float value);
    static float EaseSineOut(float start, float end, float value);
    static float EaseSineInOut(float start, float end, float value);
    static float EaseExpoIn(float start, float end, float value);
    static float EaseExpoOut(float start, float end, float value);
    static float EaseExpoInOut(float start, float end, float value);
    static float EaseCircIn(float start, float end, float value);
    static float EaseCircOut(float start, float end, float value);
    static float EaseCircInOut(float start, float end, float value);
    static float EaseLinear(float start, float end, float value);
    static float EaseSpring(float start, float end, float value);
    static float EaseBounceIn(float start, float end, float value);
    static float EaseBounceOut(float start, float end, float value);
    static float EaseBounceInOut(float start, float end, float value);
    static float EaseBackIn(float start, float end, float value);
    static float EaseBackOut(float start, float end, float value);
    static float EaseBackInOut(float start, float end, float value);
    static float EaseElasticIn(float start, float end, float value);
    static float EaseElasticOut(float start, float end, float value);
    static float EaseElasticInOut(float start, float end, float value);

    // --- paths ------------------------------------------------------------------
    static engine::Vector3 SampleSpline(std::span<const engine::Vector3> controlPoints, float t);
    // The path copied between two guide points (n + 2 entries). An empty
    // path throws IndexOutOfRangeError.
    static PointArray BuildControlPoints(std::span<const engine::Vector3> path);
    static float MeasurePath(std::span<const engine::Vector3> path);
    static float MeasurePath(std::span<const TransformRef> path);
    static engine::Vector3 PathPointAt(std::span<const engine::Vector3> path, float t);
    static engine::Vector3 PathPointAt(std::span<const TransformRef> path, float t);
    static void PlaceOnPath(const GameObjectRef& target, std::span<const engine::Vector3> path, float t);
    static void PlaceOnPath(const TransformRef& target, std::span<const engine::Vector3> path, float t);
    static void PlaceOnPath(const GameObjectRef& target, std::span<const TransformRef> path, float t);
    static void PlaceOnPath(const TransformRef& target, std::span<const TransformRef> path, float t);
    // Moves the end of a running move tween to p.
    void RetargetMove(const engine::Vector3& p);
    // Divides the time the running tween has left by k.
    void ScaleRemainingTime(float k);

    // --- path and line drawing (gizmo lines) ----------------------------------
    static void DrawPolyline(std::span<const engine::Vector3> points);
    static void DrawPolyline(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawPolyline(std::span<const TransformRef> points);
    static void DrawPolyline(std::span<const TransformRef> points, const engine::Color& colour);
    static void DrawPolylineGizmo(std::span<const engine::Vector3> points);
    static void DrawPolylineGizmo(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawPolylineGizmo(std::span<const TransformRef> points);
    static void DrawPolylineGizmo(std::span<const TransformRef> points, const engine::Color& colour);
    static void DrawPolylineAlt(std::span<const engine::Vector3> points);
    static void DrawPolylineAlt(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawPolylineAlt(std::span<const TransformRef> points);
    static void DrawPolylineAlt(std::span<const TransformRef> points, const engine::Color& colour);
    static void DrawCurve(std::span<const engine::Vector3> points);
    static void DrawCurve(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawCurve(std::span<const TransformRef> points);
    static void DrawCurve(std::span<const TransformRef> points, const engine::Color& colour);
    static void DrawCurveGizmo(std::span<const engine::Vector3> points);
    static void DrawCurveGizmo(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawCurveGizmo(std::span<const TransformRef> points);
    static void DrawCurveGizmo(std::span<const TransformRef> points, const engine::Color& colour);
    static void DrawCurveAlt(std::span<const engine::Vector3> points);
    static void DrawCurveAlt(std::span<const engine::Vector3> points, const engine::Color& colour);
    static void DrawCurveAlt(std::span<const TransformRef> points);
    static void DrawCurveAlt(std::span<const TransformRef> points, const engine::Color& colour);
    static void RenderPolyline(std::span<const engine::Vector3> points, const engine::Color& colour,
                               std::string_view method);
    static void RenderCurve(std::span<const engine::Vector3> points, const engine::Color& colour,
                            std::string_view method);

    // --- camera fade overlay ----------------------------------------------------
    // The full-screen overlay (a GUITexture), or a dead handle.
    static GameObjectRef fadeOverlay;
    static GameObjectRef CreateFadeOverlay(const engine::Handle<engine::Texture>& texture, int32_t depth);
    static GameObjectRef CreateFadeOverlay(const engine::Handle<engine::Texture>& texture);
    static GameObjectRef CreateFadeOverlay();
    static void SetFadeOverlayDepth(int32_t depth);
    static void SetFadeOverlayTexture(const engine::Handle<engine::Texture>& texture);
    static void DestroyFadeOverlay();
    static engine::Handle<engine::Texture2D> MakeScreenTexture(const engine::Color& colour);

    // --- colour and fade ----------------------------------------------------------
    static void StartColour(const GameObjectRef& target, ArgTablePtr args);
    static void StartColour(const GameObjectRef& target, const engine::Color& colour, float duration);
    static void StartColourFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartColourFrom(const GameObjectRef& target, const engine::Color& colour, float duration);
    static void StartFade(const GameObjectRef& target, ArgTablePtr args);
    static void StartFade(const GameObjectRef& target, float alpha, float duration);
    static void StartFadeFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartFadeFrom(const GameObjectRef& target, float alpha, float duration);
    static void StartCameraFade(ArgTablePtr args);
    static void StartCameraFade(float amount, float duration);
    static void StartCameraFadeFrom(ArgTablePtr args);
    static void StartCameraFadeFrom(float amount, float duration);
    static void StepColour(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepColour(const GameObjectRef& target, const engine::Color& colour, float duration);
    static void StepFade(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepFade(const GameObjectRef& target, float alpha, float duration);
    void GenerateColourToTargets();
    void ApplyColourTargets();

    // --- value tweens (the value reaches the `onstep` callback as its parameter)
    static void StartValue(const GameObjectRef& target, ArgTablePtr args);
    void GenerateValueFloatTargets();
    void GenerateValueVector2Targets();
    void GenerateValueVector3Targets();
    void GenerateValueColourTargets();
    void GenerateValueRectTargets();
    void ApplyValueFloatTargets();
    void ApplyValueVector2Targets();
    void ApplyValueVector3Targets();
    void ApplyValueColourTargets();
    void ApplyValueRectTargets();

    // --- move ---------------------------------------------------------------------
    static void StartMove(const GameObjectRef& target, ArgTablePtr args);
    static void StartMove(const GameObjectRef& target, const engine::Vector3& position, float duration);
    static void StartMoveFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartMoveFrom(const GameObjectRef& target, const engine::Vector3& position, float duration);
    static void StartMoveAdd(const GameObjectRef& target, ArgTablePtr args);
    static void StartMoveAdd(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartMoveBy(const GameObjectRef& target, ArgTablePtr args);
    static void StartMoveBy(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void Prime(const GameObjectRef& target);
    static void StepMove(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepMove(const GameObjectRef& target, const engine::Vector3& position, float time);
    void GenerateMoveToTargets();
    void GenerateMoveByTargets();
    void GenerateMoveToPathTargets();
    void ApplyMoveToTargets();
    void ApplyMoveByTargets();
    void ApplyMoveToPathTargets();

    // --- scale --------------------------------------------------------------------
    static void StartScale(const GameObjectRef& target, ArgTablePtr args);
    static void StartScale(const GameObjectRef& target, const engine::Vector3& scale, float duration);
    static void StartScaleFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartScaleFrom(const GameObjectRef& target, const engine::Vector3& scale, float duration);
    static void StartScaleAdd(const GameObjectRef& target, ArgTablePtr args);
    static void StartScaleAdd(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartScaleBy(const GameObjectRef& target, ArgTablePtr args);
    static void StartScaleBy(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StepScale(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepScale(const GameObjectRef& target, const engine::Vector3& scale, float duration);
    void GenerateScaleToTargets();
    void GenerateScaleByTargets();
    void GenerateScaleAddTargets();
    void ApplyScaleTargets();

    // --- audio and one-shot sound -------------------------------------------------
    static void StartAudio(const GameObjectRef& target, ArgTablePtr args);
    static void StartAudio(const GameObjectRef& target, float volume, float pitch, float duration);
    static void StartAudioFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartAudioFrom(const GameObjectRef& target, float volume, float pitch, float duration);
    static void StepAudio(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepAudio(const GameObjectRef& target, float volume, float pitch, float duration);
    static void StartSoundShot(const GameObjectRef& target, ArgTablePtr args);
    static void StartSoundShot(const GameObjectRef& target, const engine::Handle<engine::AudioClip>& clip, float delay);
    void GenerateAudioToTargets();
    void ApplyAudioTargets();
    void GenerateSoundShotTargets();
    void ApplySoundShotTargets();

    // --- rotate -------------------------------------------------------------------
    static void StartRotate(const GameObjectRef& target, ArgTablePtr args);
    static void StartRotate(const GameObjectRef& target, const engine::Vector3& angles, float duration);
    static void StartRotateFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartRotateFrom(const GameObjectRef& target, const engine::Vector3& angles, float duration);
    static void StartRotateAdd(const GameObjectRef& target, ArgTablePtr args);
    static void StartRotateAdd(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartRotateBy(const GameObjectRef& target, ArgTablePtr args);
    static void StartRotateBy(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StepRotate(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepRotate(const GameObjectRef& target, const engine::Vector3& angles, float duration);
    // Interpolates from start to end along the shorter way (one turn at most
    // is added or taken away).
    static float AngleLerp(float start, float end, float t);
    void GenerateRotateToTargets();
    void GenerateRotateAddTargets();
    void GenerateRotateByTargets();
    void ApplyRotateToTargets();
    void ApplyRotateAddTargets();

    // --- look ---------------------------------------------------------------------
    static void StartLook(const GameObjectRef& target, ArgTablePtr args);
    static void StartLook(const GameObjectRef& target, const engine::Vector3& point, float duration);
    static void StartLookFrom(const GameObjectRef& target, ArgTablePtr args);
    static void StartLookFrom(const GameObjectRef& target, const engine::Vector3& point, float duration);
    static void StepLook(const GameObjectRef& target, const ArgTablePtr& args);
    static void StepLook(const GameObjectRef& target, const engine::Vector3& point, float duration);
    void GenerateLookToTargets();
    void ApplyLookTargets();

    // --- shake --------------------------------------------------------------------
    static void StartShakePosition(const GameObjectRef& target, ArgTablePtr args);
    static void StartShakePosition(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartShakeScale(const GameObjectRef& target, ArgTablePtr args);
    static void StartShakeScale(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartShakeRotation(const GameObjectRef& target, ArgTablePtr args);
    static void StartShakeRotation(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    void GenerateShakePositionTargets();
    void GenerateShakeScaleTargets();
    void GenerateShakeRotationTargets();
    void ApplyShakePositionTargets();
    void ApplyShakeScaleTargets();
    void ApplyShakeRotationTargets();

    // --- punch --------------------------------------------------------------------
    static void StartPunchPosition(const GameObjectRef& target, ArgTablePtr args);
    static void StartPunchPosition(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartPunchRotation(const GameObjectRef& target, ArgTablePtr args);
    static void StartPunchRotation(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    static void StartPunchScale(const GameObjectRef& target, ArgTablePtr args);
    static void StartPunchScale(const GameObjectRef& target, const engine::Vector3& amount, float duration);
    // The decaying swing of a punch: 0 at 0 and 1, about 0.63 x amplitude
    // early, halving every tenth of the run.
    static float PunchCurve(float amplitude, float value);
    void GeneratePunchPositionTargets();
    void GeneratePunchRotationTargets();
    void GeneratePunchScaleTargets();
    void ApplyPunchPositionTargets();
    void ApplyPunchRotationTargets();
    void ApplyPunchScaleTargets();

    // --- fields -------------------------------------------------------------------
    // What the frame steps read comes first, together: thousands of tweens
    // stepped three or four times a frame then touch two or three cache
    // lines each (FixedUpdate and LateUpdate only the first of them).
    bool running = false;
    bool usePhysics = false;
    bool reversed = false;
    bool isLocal = false;
    bool useRealTime = false;
    ArgTablePtr argTable;

private:
    // Whether the table has the two options every frame asks about, looked
    // up again only when the table or its keys change.
    struct FrameKeys {
        const ArgTable* table = nullptr;
        uint64_t seen = 0;  // the newest of all tables' versions when last checked
        bool onstep = false;
        bool facetarget = false;
        uint64_t version = 0;  // the table's when it was read
    };
    FrameKeys frameKeys_;
    // The object's transform, kept from Awake on (an object keeps its
    // transform for life): a step reaches it without going through the
    // game object.
    engine::Transform* ownTransform_ = nullptr;

public:
    float progress = 0.0f;
    float elapsedSeconds = 0.0f;
    float durationSeconds = 0.0f;
    float lastRealTime = 0.0f;
    EasingFunction easingFunction = nullptr;
    TweenApplyFunction applyFunction = nullptr;
    std::vector<engine::Vector3> workVector3;
    engine::Vector3 preStepValue;
    engine::Vector3 postStepValue;
    // The rest.
    std::string tweenId;
    std::string kindName;
    std::string variantName;
    EasingKind easingKind = EasingKind(0);
    float delaySeconds = 0.0f;
    LoopKind loopMode = LoopKind::Once;
    bool paused = false;
    std::optional<std::string> tweenName;
    float delayStartTime = 0.0f;
    bool restarting = false;
    bool startAfterDelay = false;
    engine::Space coordinateSpace = engine::Space::World;
    engine::Handle<engine::AudioSource> soundSource;
    std::vector<engine::Vector2> workVector2;
    std::vector<std::vector<engine::Color>> workColours;
    std::vector<float> workFloats;
    std::vector<engine::Rect> workRects;
    std::optional<SplinePath> splinePath;
    ColourProperty colourPropertyKind = ColourProperty::MainColour;
    bool followsPath = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() override;

private:
    void OnDestroy() override;

    // One step or the finish, by the run's direction.
    void Step();
    // The rigid-body hand-over at the end of an apply: the transform goes
    // back to where the step found it and the body is asked to move.
    void HandOverPosition();
    void HandOverRotation();
    engine::Transform& Own() const;
    const FrameKeys& FrameKeysNow();

    // The table Launch gave this component (taken at construction).
    ArgTablePtr launchArgs_;
    // Set by Start for a tween with a delay: the delay routine begins the run.
    bool beginAfterDelay_ = false;
    // Dispose was called: routines still waiting do not begin a run.
    bool disposed_ = false;
    // A target generation found nothing to work on and disposed the tween.
    bool generationFailed_ = false;
    // An error about a missing apply operation was given.
    bool reportedNoApply_ = false;

    friend struct TweenAccess;
};

}  // namespace tween
