#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/Helper.h"
#include "framework/base/IDataBase.h"
#include "framework/base/TypeName.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace OrvaneLib {

template <class T>
class SingletonObjectBaseMB;

// A scene component whose engine hooks become the overridable ...Ex hooks, and which subscribes to its
// data and refreshes only once the scene's root has set itself up (SceneBase::IsSet): each time it
// becomes active it waits, checking once per frame, then runs SubscribeEx and RefreshEx once. Becoming
// inactive before that cancels the wait.
class ObjectBaseMB : public platform::Behaviour {
public:
    // Hands data to the object; the base accepts at once. Called with no data, it is the object's own
    // set-up.
    virtual platform::Task<bool> SetAsync(const IDataBase* data = nullptr);
    virtual void Pause() {}
    virtual void Resume() {}

    // Runs OnDestroyEx unless it has run already; the object itself stays.
    void DestroyEx();

    // Waits, checking once per frame, until the scene root is set up and this object's own active flag
    // is set (its parents' do not count), then runs the action. A cancelled token ends the wait without
    // running it.
    platform::Task<void> WaitForSceneSettingAndEnabledAsync(std::function<void()> action,
                                                            platform::CancellationToken cancelToken);

    // A new object "@<simple name of T>" holding a T. When T derives from SingletonObjectBaseMB<X>, the
    // new component becomes X's instance and its object survives scene loads.
    template <class T>
    static T& Create();

protected:
    virtual bool AwakeEx() { return true; }
    virtual void OnEnableEx() {}
    virtual void OnDisableEx() {}
    virtual void OnDestroyEx() {}
    virtual void SubscribeEx() {}
    virtual void RefreshEx() {}
    virtual void StartEx() {}
    virtual void UpdateEx() {}

    bool IsDestroyed() const { return _isDestroyed; }

    void Awake() final { AwakeEx(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final { DestroyEx(); }
    void Start() final { StartEx(); }
    void Update() final { UpdateEx(); }

private:
    void CancelSubscriptionAndRefresh();

    std::optional<platform::CancellationSource> _ctsForSubscriptionAndRefresh;
    bool _isDestroyed = false;
};

template <class T>
T& ObjectBaseMB::Create() {
    platform::GameObject& object = Helper::CreateEmptySceneObject("@" + std::string(SimpleTypeName<T>()));
    T& component = object.AddComponent<T>();
    if constexpr (requires { typename T::SingletonObjectBaseSelf; }) {
        SingletonObjectBaseMB<typename T::SingletonObjectBaseSelf>::_instance = component;
        platform::Object::DontDestroyOnLoad(object);
    }
    return component;
}

}  // namespace OrvaneLib
