/*
 * Builds the tutorial's pieces from ScreenLayout's primitives: canvas, blocker, anchors, and the
 * hand with its pictures, references and button. The blocker and the hand are returned inactive
 * and wait for a placement. Show is the shared switch for objects held in references and ignores
 * an empty one.
 */
#include "title_lobby/tutorial/TutorialLayout.h"

#include <utility>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "title_lobby/tutorial/HandFx.h"
#include "title_lobby/tutorial/TutotialHand.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

platform::Ref<platform::Image> Frame(std::string name, platform::GameObject& side, std::string sprite) {
    return L::Image(std::move(name), side, TutorialLayout::kHandSize, {}, std::move(sprite));
}

}  // namespace

platform::GameObject& TutorialLayout::Canvas(std::string name, std::int32_t sortingOrder) {
    return L::Canvas(std::move(name), sortingOrder).gameObject();
}

platform::GameObject& TutorialLayout::Blocker(std::string name, platform::GameObject& canvas) {
    platform::GameObject& blocker = L::Image(std::move(name), canvas, L::kCover).gameObject();
    blocker.SetActive(false);
    return blocker;
}

platform::GameObject& TutorialLayout::Anchor(std::string name, platform::GameObject& parent,
                                             platform::Vector2 anchored) {
    // At 1 by 1 the anchor's rectangle is almost a point, so the centre that the hand is placed on
    // is practically the anchored position.
    return L::Group(std::move(name), parent, {1.f, 1.f}, anchored);
}

TutotialHand& TutorialLayout::Hand(platform::GameObject& canvas) {
    platform::Button& button = L::Button("TutotialHand", canvas, kHandSize);
    platform::GameObject& root = button.gameObject();
    // Turned off before the component is added, so the hand does not wake until a placement
    // activates it, with the references below already set.
    root.SetActive(false);
    TutotialHand& hand = root.AddComponent<TutotialHand>();
    platform::GameObject& left = L::Group("objLeftHand", root, kHandSize);
    platform::GameObject& right = L::Group("objRightHand", root, kHandSize);
    hand.objLeftHand = left;
    hand.objRightHand = right;
    hand.imgLeftHand_01 = Frame("imgLeftHand_01", left, "tutorial_hand_left_01");
    hand.imgLeftHand_02 = Frame("imgLeftHand_02", left, "tutorial_hand_left_02");
    hand.imgRightHand_01 = Frame("imgRightHand_01", right, "tutorial_hand_right_01");
    hand.imgRightHand_02 = Frame("imgRightHand_02", right, "tutorial_hand_right_02");
    // The decoration hangs on the root and not on a side, so switching sides does not touch it.
    L::Image("HandFx", root, kHandSize, {}, "tutorial_hand_fx").gameObject().AddComponent<HandFx>();
    // The starting parent; a placement that names a canvas replaces it.
    hand.tfParent = canvas;
    L::Bind(button, hand, &TutotialHand::ClickHand);
    return hand;
}

void TutorialLayout::Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(shown);
    }
}
