#pragma once
// Reads animation controller files. A file looks like
//
//   { "default": "idle",
//     "states": {
//       "idle": { "loop": true, "length": 2, "tracks": { "scale": [[0, 1], [1, 1.05], [2, 1]] } },
//       "lift": { "length": 1,
//                 "tracks": { "position": [[0, [0, -2]], [1, [0, 0]]],
//                             "color": [[0, "#ffffff00"], [0.3, "#ffffffff"]] },
//                 "targets": { "Door/Left": { "rotation": [[0, 0], [1, -80]] } },
//                 "events": [ { "time": 1, "call": "LiftArrived" } ] } },
//     "transitions": [ { "from": "idle", "to": "lift", "when": { "called": true } } ] }
//
// Tracks: "position" ([x, y] or [x, y, z]), "rotation" (degrees), "scale" (a number,
// [x, y] or [x, y, z]), "color" ("#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1) and
// "active" (true / false, stepped). Keys are [time, value] in seconds, in order. A state's
// length defaults to its last key or event. Comments are allowed.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/animation_controller.h"

namespace engine {

// The controller in `text`, or nullopt with `error` naming the file and the first fault:
// the state, track and key, and what was expected against what was found.
std::optional<AnimationController> parseController(std::string_view text, const std::string& name,
                                                   const std::string& file, std::string& error);

// The same, read from a file.
std::optional<AnimationController> loadController(const std::string& name, const std::string& file,
                                                  std::string& error);

}  // namespace engine
