// Turns the popup list on its object into a language chooser: it lists the
// language table's languages, shows the current one and switches the whole
// UI to the one picked.
#pragma once

#include "engine/core/Component.h"

namespace uikit {

class UIPopupList;

class UILanguagePopup : public engine::MonoBehaviour {
public:
    void Start() override;
    void OnChange();

private:
    engine::Handle<UIPopupList> list_;
};

}  // namespace uikit
