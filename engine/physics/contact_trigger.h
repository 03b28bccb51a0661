#pragma once
// Runs the operations bound to it when its object begins touching an object with the
// given tag (any object when the tag is empty), in the order the scene lists them.

#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/events.h"
#include "engine/core/field_value.h"

namespace engine {

class ContactTrigger : public Described<ContactTrigger, Component>, public ContactHandler {
public:
    static constexpr const char* kTypeName = "ContactTrigger";
    static void describe(TypeBuilder<ContactTrigger>& t) {
        t.field("tag", &ContactTrigger::tag).field("onContact", &ContactTrigger::onContact);
    }

    std::string tag;
    std::vector<Call> onContact;

    // A missing reference ends only the call it is in.
    void contactBegin(GameObject& other) override;
};

}  // namespace engine
