// A component that writes down its hooks, and can be told what to do in each.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/frame.h"
#include "engine/scene/object.h"

// Both classes serve the scene tests: a probe logs each hook it receives, and the fixture creates
// probes, steps frames and cleans up between tests.
class Probe : public Component {
public:
    // Shared by all probes, so one list shows the order of hooks across objects.
    static inline std::vector<std::string> trace;
    std::map<std::string, Action> in;

    // The line is written before the action runs, so hooks that the action sets off are listed
    // after the one that caused them.
    void Note(const std::string& hook) {
        trace.push_back(object.name + " " + hook);
        Call(in[hook]);
    }

private:
    void AtCreation() override { Note("creation"); }
    void AtEnable() override { Note("enable"); }
    void AtStart() override { Note("start"); }
    void EachFrame() override { Note("frame"); }
    void AtDisable() override { Note("disable"); }
    void AtDestruction() override { Note("destruction"); }
    void AtQuit() override { Note("quit"); }
};

class ProbeTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    // The actions go first, since hooks that run during the shutdown would call lambdas whose
    // captured test locals are gone. The trace goes last, so lines from the shutdown do not leak
    // into the next test.
    void TearDown() override {
        for (const Ref<Probe>& probe : made_) {
            if (probe) probe->in.clear();
        }
        Frame::ShutDown();
        Probe::trace.clear();
    }

    static void Step(int frames = 1) {
        while (frames-- > 0) Frame::Step(1.0 / 60);
    }

    static Lines TakeTrace() { return std::exchange(Probe::trace, {}); }

    Ref<Probe> MakeProbe(const std::string& name, Object* parent = nullptr) {
        return made_.emplace_back((parent ? parent->AddChild(name) : Object::CreateRoot(name)).Add<Probe>());
    }

private:
    std::vector<Ref<Probe>> made_;
};
