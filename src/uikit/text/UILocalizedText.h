// Components that tie the UI to the language table: UILocalizedText shows
// the current language's text for a key on the element it sits on and
// refreshes it whenever the language changes (OnLocalize). Two small kit
// components live here too: UIRealTimeBehaviour, a base that measures time
// steps in real time whatever the time scale, and UIElementContainer, an
// empty marker.
//
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace uikit {

class UILocalizedText : public engine::MonoBehaviour {
public:
    // Taken from the label's text at the first refresh when empty.
    std::string key;
    bool started = false;

    // Shows a text on the element of this object (the default text of an
    // input field whose label this is; a sprite name on a sprite).
    void SetValue(const std::string& text);
    void OnLocalize();

    void Start() override;
    void OnEnable() override;
};

class UIRealTimeBehaviour : public engine::MonoBehaviour {
public:
    float lastTime = 0.0f;
    float timeStep = 0.0f;
    float carriedTime = 0.0f;
    bool clockStarted = false;

    // The unscaled time step since the previous call, in whole
    // milliseconds, at most one second; call it once a frame.
    float UpdateRealTimeDelta();
    float GetRealTimeDelta() const { return timeStep; }

    void OnEnable() override;
};

class UIElementContainer : public engine::MonoBehaviour {};

}  // namespace uikit
