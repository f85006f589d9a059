#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

// A test of the framework services: an engine, and the frames (and worker time) a task needs to finish.
class ServicesTest : public EngineFixture {
protected:
    ServicesTest() = default;
    explicit ServicesTest(const EngineFixtureOptions& options) : EngineFixture(options) {}

    // Runs frames until the task has finished, then gives its result.
    template <class T>
    T Finish(const platform::Task<T>& task) {
        RunUntilWithPool([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // The names of the children of a component's object.
    static std::vector<std::string> ChildNames(const platform::Component& component) {
        std::vector<std::string> names;
        for (const platform::GameObject* child : component.gameObject().children()) {
            names.push_back(child->name());
        }
        return names;
    }
};

}  // namespace campz::test
