/*
 * Checks a JSON value against a field's kind and range and converts it. parseField first lets
 * rangeFault look for numbers out of bounds, then switches on the kind, where a value of the wrong
 * shape ends in one common message. Plain values come back in value; references and calls come
 * back as text in paths and operations. The vector and colour parsers can be used alone and give
 * nullopt without a message.
 */
#include "engine/content/field_parser.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/content/json_file.h"

namespace engine {

using nlohmann::json;

// Compared as a double, before any narrowing: 1e39 is a fine double but is refused here.
bool isFloat(const json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// The third number may be left out and is then 0: [1, 2] gives (1, 2, 0).
std::optional<Vec3> parseVec3(const json& v) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
    for (const auto& n : v)
        if (!isFloat(n)) return std::nullopt;
    return Vec3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

std::optional<Color> parseColor(const json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // The # and two digits a channel: 7 characters for three channels, 9 with alpha.
        if (s.size() != 7 && s.size() != 9) return std::nullopt;
        if (s[0] != '#') return std::nullopt;
        // Alpha keeps its 1 when the text has six digits.
        float parts[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            char* end = nullptr;
            const std::string byte = s.substr(i, 2);
            const long n = std::strtol(byte.c_str(), &end, 16);
            // strtol stops at the first character it cannot use, so "g0" leaves end on the g and
            // the colour is refused.
            if (*end != '\0') return std::nullopt;
            // "80" is 128, which gives about 0.502; "ff" gives exactly 1.
            parts[k] = static_cast<float>(n) / 255.0f;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Numbers in a list are taken as they are, so one outside 0..1 is refused, not clamped.
        for (const auto& n : v)
            if (!n.is_number() || n.get<double>() < 0 || n.get<double>() > 1) return std::nullopt;
        return Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                     v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    return std::nullopt;
}

namespace {

// The wanted half of an error message; an enum lists its names, since the kind alone would not
// tell the reader what to write.
std::string expected(const FieldInfo& f) {
    std::string text = fieldKindName(f.kind);
    if (f.kind == FieldKind::Enum) {
        text += " ";
        for (std::size_t i = 0; i < f.enumNames.size(); ++i)
            text += (i ? ", \"" : "\"") + f.enumNames[i] + "\"";
    }
    if (f.kind == FieldKind::Color) text += " (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] in 0..1)";
    return text;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// A number the field's type can hold: an int within int, a float that stays finite.
bool representable(const FieldInfo& f, const json& v) {
    // Unsigned numbers are compared as unsigned: one above the int64 range would turn negative if
    // read as int64 and could pass as a small value.
    if (f.kind == FieldKind::Int)
        return v.is_number_unsigned()
                   ? v.get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                         v.get<std::int64_t>() <= std::numeric_limits<int>::max();
    return isFloat(v);
}

// Both ends of the range are allowed. The type's own limits come first, so a field without a range
// is still held to them.
bool inRange(const FieldInfo& f, const json& v) {
    if (!representable(f, v)) return false;
    if (!f.range) return true;
    const double d = v.get<double>();
    return d >= f.range->min && d <= f.range->max;
}

std::string rangeText(const FieldInfo& f) {
    if (!f.range) return f.kind == FieldKind::Int ? "within int" : "within float";
    return "from " + number(f.range->min) + " to " + number(f.range->max);
}

// The error for a number out of the field's range, or empty. The value is described only
// for an error: every field of every scene passes through here at each load.
std::string rangeFault(const FieldInfo& f, const json& v) {
    auto found = [&] { return ", found " + describeJson(v); };
    switch (f.kind) {
        case FieldKind::Int:
            // A value of the wrong type is no range fault. The empty answer lets the switch in
            // parseField report it with the kind it expected.
            if (!v.is_number_integer()) return "";
            return inRange(f, v) ? "" : "expected a number " + rangeText(f) + found();
        case FieldKind::Float:
            if (!v.is_number()) return "";
            return inRange(f, v) ? "" : "expected a number " + rangeText(f) + found();
        case FieldKind::FloatList:
            if (!v.is_array()) return "";
            for (const auto& n : v)
                if (n.is_number() && !inRange(f, n))
                    return "expected numbers " + rangeText(f) + found();
            return "";
        case FieldKind::Vec3:
            // A list of the wrong length is left for parseVec3 to refuse.
            if (!v.is_array() || v.size() < 2 || v.size() > 3) return "";
            for (const auto& n : v)
                if (n.is_number() && !inRange(f, n))
                    return "expected [x, y, z] each " + rangeText(f) + found();
            return "";
        default:
            return "";
    }
}

// Null is a valid reference to nothing and is stored as an empty path.
bool isPath(const json& v) {
    return v.is_string() || v.is_null();
}

}  // namespace

std::optional<ParsedField> parseField(const FieldInfo& f, const json& v, std::string& error) {
    // Before the value is converted: a number beyond a float is no float.
    if (std::string fault = rangeFault(f, v); !fault.empty()) {
        error = std::move(fault);
        return std::nullopt;
    }
    ParsedField out;
    // Reports a wrong shape and gives the nullopt to return, so a half-filled out is dropped.
    auto fail = [&]() -> std::optional<ParsedField> {
        error = "expected " + expected(f) + ", found " + describeJson(v);
        return std::nullopt;
    };
    switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) return fail();
            out.value = v.get<bool>();
            break;
        case FieldKind::Int:
            if (!v.is_number_integer()) return fail();
            // Cannot overflow: rangeFault has already refused whole numbers outside int.
            out.value = v.get<int>();
            break;
        case FieldKind::Float:
            if (!v.is_number()) return fail();
            out.value = v.get<float>();
            break;
        case FieldKind::String:
            if (!v.is_string()) return fail();
            out.value = v.get<std::string>();
            break;
        case FieldKind::Enum: {
            if (!v.is_string()) return fail();
            const std::string s = v.get<std::string>();
            bool known = false;
            // The name has to match exactly, and is stored as text rather than as an index.
            for (const auto& n : f.enumNames) known = known || n == s;
            if (!known) return fail();
            out.value = s;
            break;
        }
        case FieldKind::Vec3: {
            auto vec = parseVec3(v);
            if (!vec) return fail();
            out.value = *vec;
            break;
        }
        case FieldKind::Color: {
            auto c = parseColor(v);
            if (!c) return fail();
            out.value = *c;
            break;
        }
        case FieldKind::FloatList: {
            if (!v.is_array()) return fail();
            std::vector<float> list;
            for (const auto& n : v) {
                // One wrong element fails the whole list.
                if (!n.is_number()) return fail();
                list.push_back(n.get<float>());
            }
            out.value = list;
            break;
        }
        case FieldKind::StringList: {
            if (!v.is_array()) return fail();
            std::vector<std::string> list;
            for (const auto& s : v) {
                if (!s.is_string()) return fail();
                list.push_back(s.get<std::string>());
            }
            out.value = list;
            break;
        }
        // A single reference leaves value empty and puts one path in paths, also for null.
        case FieldKind::Object:
        case FieldKind::Component:
            if (!isPath(v)) return fail();
            out.paths.push_back(v.is_null() ? std::string() : v.get<std::string>());
            break;
        case FieldKind::CallList:
            if (!v.is_array()) return fail();
            for (const auto& c : v) {
                // The list is const, so contains has to come before each [], which may not be used
                // on a missing key of a const object. The size of 2 refuses further keys.
                if (!c.is_object() || !c.contains("target") || !c["target"].is_string() ||
                    !c.contains("call") || !c["call"].is_string() || c.size() != 2)
                    return fail();
                // Pushed in pairs, so paths[i] and operations[i] belong to the same call.
                out.paths.push_back(c["target"].get<std::string>());
                out.operations.push_back(c["call"].get<std::string>());
            }
            break;
        case FieldKind::ObjectList:
        case FieldKind::ComponentList:
            if (!v.is_array()) return fail();
            for (const auto& p : v) {
                if (!isPath(p)) return fail();
                // Null elements keep their place as "", so the paths line up with the list as
                // written.
                out.paths.push_back(p.is_null() ? std::string() : p.get<std::string>());
            }
            break;
    }
    return out;
}

}  // namespace engine
