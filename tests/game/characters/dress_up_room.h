#pragma once
// A dress-up screen for the dress-up scripts' tests: a 50 px button for every name, each
// calling one operation of the "Dress-up" object's script, and lists of looks under
// "Looks", each with its element 0 shown and the rest hidden.

#include <functional>
#include <string>
#include <vector>

namespace gametest {

struct LookList {
    std::string name;  // the group under "Looks"
    int size;
};

// "Looks/NAME/I" of the list's elements.
inline std::vector<std::string> lookPaths(const LookList& list) {
    std::vector<std::string> paths;
    for (int i = 0; i < list.size; ++i)
        paths.push_back("Looks/" + list.name + "/" + std::to_string(i));
    return paths;
}

// A quoted list of paths, as a list field binds them.
inline std::string pathList(const std::vector<std::string>& paths) {
    std::string out;
    for (const std::string& path : paths)
        out += std::string(out.empty() ? "" : ", ") + "\"" + path + "\"";
    return "[" + out + "]";
}

// `fields` are the script's fields as JSON members, each with a leading comma.
inline std::string dressUpRoom(const std::vector<std::string>& names, int perRow,
                               const std::string& call, const std::vector<LookList>& lists,
                               const std::string& type, const std::string& fields) {
    std::string buttons;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int x = -560 + 80 * static_cast<int>(i % perRow);
        const int y = 280 - 80 * static_cast<int>(i / perRow);
        buttons += std::string(i ? ",\n" : "") + R"({ "name": ")" + names[i] +
                   R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
                   R"(], "components": [
          { "type": "Image", "shape": "rect", "width": 50, "height": 50, "fill": "#808080" },
          { "type": "Button", "onClick": [ { "target": "Dress-up", "call": ")" +
                   call + R"(" } ] } ] })";
    }
    std::string groups;
    for (const LookList& list : lists) {
        std::string children;
        for (int i = 0; i < list.size; ++i)
            children += std::string(i ? ", " : "") + R"({ "name": ")" + std::to_string(i) +
                        R"(", "active": )" + (i == 0 ? "true" : "false") + " }";
        groups += std::string(groups.empty() ? "" : ", ") + R"({ "name": ")" + list.name +
                  R"(", "children": [ )" + children + " ] }";
    }
    return R"({ "objects": [
      { "prefab": "camera" },
      { "name": "Canvas", "scale": 0.0138889, "children": [ )" +
           buttons + R"( ] },
      { "name": "Looks", "children": [ )" +
           groups + R"( ] },
      { "name": "Dress-up", "components": [ { "type": ")" +
           type + "\"" + fields + R"( } ] } ] })";
}

// Per list, the elements shown, as "0" or "6" or "" (none) or "0 6" (two).
inline std::vector<std::string> shownLooks(const std::vector<LookList>& lists,
                                           const std::function<bool(const std::string&)>& active) {
    std::vector<std::string> out;
    for (const LookList& list : lists) {
        std::string on;
        for (int i = 0; i < list.size; ++i)
            if (active("Looks/" + list.name + "/" + std::to_string(i)))
                on += (on.empty() ? "" : " ") + std::to_string(i);
        out.push_back(on);
    }
    return out;
}

}  // namespace gametest
