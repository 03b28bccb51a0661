#pragma once
// The numeric fields of the registered types that have no range for the scene reader to
// hold content to, as "Type.field".

#include <string>
#include <vector>

#include "engine/core/type_info.h"

namespace enginetest {

inline std::vector<std::string> unrangedFields() {
    using engine::FieldKind;
    std::vector<std::string> out;
    for (const std::string& name : engine::TypeRegistry::instance().names())
        for (const engine::FieldInfo& f : engine::TypeRegistry::instance().find(name)->fields)
            if ((f.kind == FieldKind::Int || f.kind == FieldKind::Float ||
                 f.kind == FieldKind::FloatList || f.kind == FieldKind::Vec3) &&
                !f.range)
                out.push_back(name + "." + f.name);
    return out;
}

}  // namespace enginetest
