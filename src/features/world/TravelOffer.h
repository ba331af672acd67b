// The travel button beside the walking indicator: a tap offers to carry the
// own character to where it walks. With the question answered yes before
// (and remembered), the travel is asked for at once; otherwise the question
// is shown, unless the own character's rank lets it travel without asking.
// The walk in progress stops and the indicator is cleared first.
#pragma once

#include "scene/services/ActionIndicator.h"

namespace features {

class TravelOffer : public scene::ITravelOffer {
public:
    void OfferTravel() override;
};

TravelOffer& TheTravelOffer();

}  // namespace features
