#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class Synopsis;

// The story intro: its pages in order, the first one shown. A touch fast-forwards the page that plays
// (once per page); the last page's end opens the first-weapon screen, or, for the copy the lobby plays,
// hands the screen back to the lobby.
class SynopsisController : public platform::Behaviour {
public:
    static constexpr float kSkipSpeed = 20.f;

    std::vector<platform::Ref<Synopsis>> _Synopsis;
    platform::Ref<platform::GameObject> skipObj;
    bool isLobby = false;
    bool isSkip = false;
    int32_t _activeCount = 0;

    void NextSynopsis();
    void SkipAnim();

    // The page that plays, or null.
    Synopsis* Current() const;

protected:
    void Start() override;
    void Update() override;
};
