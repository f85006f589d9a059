/*
 * Gives the two effects their clip lengths, 0.3 s for the spark and 1.5 s for the banner, both
 * under one animation name and told apart by their skeleton data.
 */
#include "battle/content/EffectClipContent.h"

#include <utility>

#include "battle/player/CtrPlayerAttack.h"
#include "battle/player/WeaponCasts.h"
#include "platform/Engine.h"
#include "platform/animation/AnimationContent.h"

namespace {

// The animation an effect plays unless its template names another (CtrEffectAnimation::strAniName).
constexpr const char* kEffectAnimation = "animation";

}  // namespace

void EffectClipContent::RegisterAnimations() {
    platform::AnimationContent& content = platform::Engine::Current().System<platform::AnimationContent>();
    for (const auto& [data, seconds] : {std::pair{WeaponCasts::kHitSpark, kHitSparkSeconds},
                                        std::pair{CtrPlayerAttack::kLegendBanner, kLegendSeconds}}) {
        // An entry already there is kept, so calling again changes nothing.
        if (!content.Find(kEffectAnimation, data)) {
            content.Register(kEffectAnimation, seconds, data);
        }
    }
}
