/*
 * Start caches the body and schedules the flag that lets Update push. The collision callback
 * ignores that flag, so the car can knock the object before the push begins.
 */
#include "title_lobby/title/ObjectMove.h"

#include "platform/Engine.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/GameObject.h"

void ObjectMove::Start() {
    rg = gameObject().GetComponent<platform::Rigidbody2D>();
    Invoke([this] { _isOn = true; }, kPushDelaySeconds);
}

void ObjectMove::Update() {
    if (platform::Rigidbody2D* body = rg.get(); _isOn && body != nullptr) {
        // Impulses add up, so the push grows with the number of updates: 60 of them total 4.2 to
        // the left.
        body->AddImpulse({-kPush, 0.f});
    }
}

void ObjectMove::OnCollisionEnter2D(platform::Collider2D& other) {
    platform::Rigidbody2D* body = rg.get();
    if (body == nullptr || other.gameObject().name() != kCarBody) {
        return;
    }
    body->gravityScale = kKnockGravityScale;
    body->AddImpulse({0.f, platform::Engine::Current().random().RangeFloat(kKnockMin, kKnockMax)});
    body->AddTorqueImpulse(kKnockSpin);
}
