/*
 * Assembles the title's moving scenery out of plain objects and behaviours. Templates are
 * registered first, and the road then receives the same paths to spawn from. The road, car, loose
 * objects and caption are switched off while their behaviours are attached and filled, then
 * switched on, so that callbacks such as Start find everything in place. The bolts are not created
 * here: they come from the title and just gain a component.
 */
#include "title_lobby/title/TitleAnimationScene.h"

#include <string>

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "title_lobby/title/CarControl.h"
#include "title_lobby/title/CtrTitle.h"
#include "title_lobby/title/IntroMapControl.h"
#include "title_lobby/title/LightningBolt.h"
#include "title_lobby/title/ObjectMove.h"
#include "title_lobby/title/Objects.h"
#include "title_lobby/title/TextAnimation.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

platform::GameObject& Sprite(std::string name, platform::GameObject* parent, platform::Vector3 at) {
    platform::GameObject& object = platform::GameObject::Create(name, parent);
    // The object and its picture share one name, so it is moved from only here, after its other
    // use. The position set next is relative to the parent, or to the world when the parent is
    // null.
    object.AddComponent<platform::SpriteRenderer>().sprite(std::move(name));
    object.transform().localPosition(at);
    return object;
}

void FillMover(platform::GameObject& root, std::string_view name, float speed) {
    // Keeps what follows the first slash: "Title/Roadside_Lamp" becomes "Roadside_Lamp". Without a
    // slash, find returns npos, adding 1 wraps to 0, and the whole name is kept.
    root.name(std::string(name.substr(name.find('/') + 1)));
    root.AddComponent<platform::SpriteRenderer>().sprite(root.name());
    root.AddComponent<Objects>().speed = speed;
}

}  // namespace

void TitleAnimationScene::Build(CtrTitle& title, platform::GameObject& canvas) {
    RegisterTemplates();
    BuildRoad();
    BuildCar(title);
    BuildLooseObjects();
    BuildCaption(canvas);
    // Reads title.lightingSprite, so the caller must have built and stored the bolts before
    // calling Build.
    AnimateBolts(title);
}

void TitleAnimationScene::RegisterTemplates() {
    platform::TemplateRegistry& templates = platform::Engine::Current().templates();
    for (const std::string_view path : kRoadsideTemplates) {
        // The lambda copies the view, not the text. That stays valid because the paths are string
        // literals, which last as long as the program.
        templates.RegisterMissing(std::string(path), [path](platform::GameObject& root) {
            // A temporary Objects supplies the default speed, 15, so the number is written in one
            // place. It equals the last entry of kLayerSpeeds.
            FillMover(root, path, Objects{}.speed);
        });
    }
    for (const std::string_view path : kCarTemplates) {
        templates.RegisterMissing(std::string(path), [path](platform::GameObject& root) {
            // At 25, a passing car covers about 37.5 units in the 1.5 second lifetime of Objects.
            FillMover(root, path, kPassingCarSpeed);
        });
    }
}

void TitleAnimationScene::BuildRoad() {
    platform::GameObject& root = platform::GameObject::Create("IntroMap");
    // Keeps IntroMapControl from starting before its speeds, tiles and paths are filled in.
    root.SetActive(false);
    IntroMapControl& road = root.AddComponent<IntroMapControl>();
    // Compiles only while both arrays have the same length, so a new layer needs a change here and
    // in IntroMapControl.
    road.mapSpeed = kLayerSpeeds;
    // Pointers to the road's named fields, so that the loop below can fill them by index.
    const std::array<std::pair<platform::Ref<platform::GameObject>*, platform::Ref<platform::GameObject>*>, 6>
        tiles{{{&road.Map_01_A, &road.Map_01_B},
               {&road.Map_02_A, &road.Map_02_B},
               {&road.Map_03_A, &road.Map_03_B},
               {&road.Map_04_A, &road.Map_04_B},
               {&road.Map_05_A, &road.Map_05_B},
               {&road.Map_06_A, &road.Map_06_B}}};
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const std::string layer = "Map_0" + std::to_string(k + 1);
        // Far layers stand higher and further back.
        const float y = 3.f - static_cast<float>(k);
        // Layer k = 0 gets y 3 and z 5, layer k = 5 gets y -2 and z 0. Tile B starts exactly one
        // tile width to the right of A, so the pair covers the road without a gap.
        const float z = 5.f - static_cast<float>(k);
        *tiles[k].first = Sprite(layer + "_A", &root, {0.f, y, z});
        *tiles[k].second = Sprite(layer + "_B", &root, {IntroMapControl::kTileWidth, y, z});
    }
    // These must be the paths that RegisterTemplates registered, since the road spawns by path.
    for (const std::string_view path : kRoadsideTemplates) {
        road.objects.emplace_back(path);
    }
    for (const std::string_view path : kCarTemplates) {
        road.objectCar.emplace_back(path);
    }
    root.SetActive(true);
}

void TitleAnimationScene::BuildCar(CtrTitle& title) {
    // Kept outside the car although it starts at the same point: as a child it would move along
    // with the car.
    platform::GameObject& target = platform::GameObject::Create("carPos");
    target.transform().position({kCarStartX, kRoadY, 0.f});

    platform::GameObject& car = platform::GameObject::Create("myCar");
    car.SetActive(false);
    car.transform().position({kCarStartX, kRoadY, 0.f});
    // ObjectMove compares the name of what it hits with kCarBody, so the collider has to sit on
    // this object and not on the car's root.
    platform::GameObject& body = Sprite(std::string(ObjectMove::kCarBody), &car, {});
    body.AddComponent<platform::BoxCollider2D>().size = {4.f, 1.5f};
    platform::AudioSource& engine = car.AddComponent<platform::AudioSource>();
    engine.clip(platform::AudioClip{std::string(kEngineClip), kEngineClipSeconds});
    engine.loop = true;
    // Silent at first: the looping engine is not heard until its volume is raised.
    engine.volume(0.f);

    CarControl& control = car.AddComponent<CarControl>();
    control.myCar = car;
    control.carPos = target;
    control.carBody = body;
    // Larger z lies further back, so -0.01 puts the wheels just in front of the body, which is at
    // 0.
    control.frontWheel = Sprite("FrontWheel", &car, {1.3f, -0.6f, -0.01f});
    control.backWheel = Sprite("BackWheel", &car, {-1.3f, -0.6f, -0.01f});
    control.carSound = engine;
    control.rotateSpeed = kWheelSpeed;
    title._CarControl = control;
    car.SetActive(true);
}

void TitleAnimationScene::BuildLooseObjects() {
    for (int n = 0; n < 2; ++n) {
        // The two objects stand at x 2 and 4, to the right of the car's start at -12.
        platform::GameObject& loose = Sprite("LooseObject_" + std::to_string(n), nullptr,
                                             {2.f + 2.f * static_cast<float>(n), kRoadY, -0.1f});
        // ObjectMove looks up its Rigidbody2D once, in Start, so the body must be attached before
        // the object becomes active.
        loose.SetActive(false);
        loose.AddComponent<platform::BoxCollider2D>().size = {0.5f, 0.5f};
        // It rests on the road until the car knocks it, since nothing holds it up.
        loose.AddComponent<platform::Rigidbody2D>().gravityScale = 0.f;
        loose.AddComponent<ObjectMove>();
        loose.SetActive(true);
    }
}

void TitleAnimationScene::BuildCaption(platform::GameObject& canvas) {
    platform::Text& caption = ScreenLayout::Text("textCaption", canvas, {900.f, 120.f}, {0.f, 380.f});
    caption.gameObject().SetActive(false);
    caption.gameObject().AddComponent<TextAnimation>();
    caption.gameObject().SetActive(true);
}

void TitleAnimationScene::AnimateBolts(const CtrTitle& title) {
    for (const platform::Ref<platform::SpriteRenderer>& bolt : title.lightingSprite) {
        if (bolt.alive()) {
            // The bolts are inactive at this point, so adding the component causes no strike; the
            // first one comes when a bolt is shown.
            bolt->gameObject().AddComponent<LightningBolt>();
        }
    }
}
