#pragma once

#include <memory>

#include "runtime/base/Event.h"
#include "runtime/base/Ref.h"
#include "runtime/scene/Routine.h"

namespace quillaby {

class Renderer;
class SceneObject;

/// A piece of behaviour on a scene object. An exception in one of its notices is logged and ends only that notice.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object_; }

    /// A disabled component gets no notices but `OnDestroy`; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    /// Enabled, and on an object that is active in the scene.
    bool IsLive() const { return live_; }

    /// Disables the component now and takes it off its object at the end of the frame.
    void Remove();

    /// Runs a routine up to its first wait. It stops when the object is deactivated, and never begins on an inactive
    /// one.
    RoutineHandle Start(Routine routine);

    /// Starts a routine that only waits and then acts.
    RoutineHandle After(float seconds, Action action);

    void StopRoutines() { routineOwner_.reset(); }

    /// This component, if it is the look of its object: see `SceneObject::FindRenderer`.
    virtual Renderer* AsRenderer() { return nullptr; }

    /// Once, when the object is first active; a template's fields have their values by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component is first updated or drawn. Whatever became active with it has been created.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// Every frame, after all updates, routines and falling.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which a created component was destroyed. The end of the run does not call it.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    /// The pointer went down on the object's collider.
    virtual void OnPress() {}
    /// It came up after a press on this object, wherever it is now.
    virtual void OnRelease() {}
    /// Every frame from the press to the release.
    virtual void OnDrag() {}
    virtual void OnEnter() {}
    /// Every frame while the object's collider is the front-most one under the pointer.
    virtual void OnHover() {}
    virtual void OnExit() {}

    /// Contacts of the object's collider with another; one of the two objects has a `Body`.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}
    virtual void OnCollisionExit(SceneObject& /*other*/) {}

private:
    friend class SceneObject;
    friend class World;

    /// Gives whichever notices bring the component in line with its object. They may change that object again.
    void Synchronise();

    SceneObject* object_ = nullptr;
    std::unique_ptr<Tracked> routineOwner_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool listed_ = false;
    bool removed_ = false;
};

}  // namespace quillaby
