// An instance of a template to look at. It is never active, so none of its hooks runs.
#pragma once

#include "engine/scene/object.h"

class TemplateSample {
public:
    explicit TemplateSample(const Template& source) : holder_(Object::CreateRoot("TemplateSample")) {
        holder_.SetActive(false);
        source.Instantiate({.parent = holder_});
    }
    TemplateSample(const TemplateSample&) = delete;
    TemplateSample& operator=(const TemplateSample&) = delete;
    ~TemplateSample() { holder_.DestroyNow(); }

    const Object* operator->() const { return &holder_.Child(0); }

private:
    Object& holder_;
};
