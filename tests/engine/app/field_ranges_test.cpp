// A count, size or duration out of its range is the file's error at reading, naming the
// file, object path and field, so a bad file never asks the game for more than it holds.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/engine_types.h"
#include "engine/content/scene_library.h"
#include "engine/core/type_info.h"
#include "tests/engine/core/unranged_fields.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// The result is compared with an empty list instead of being counted, so a failure prints the
// entries that still lack a range. The engine's types are registered before the fields are
// gathered.
TEST(FieldRanges, EveryNumberAnEngineComponentTakesHasARange) {
    registerEngineTypes();
    EXPECT_EQ(enginetest::unrangedFields(), std::vector<std::string>{});
}

// One case is one component with one bad field. The first text is pasted between the braces of a
// component entry, so it must be valid JSON members without the braces; the second must match the
// end of the message to the letter.
struct OutOfRange {
    const char* component;  // the component entry, without its braces
    const char* says;       // after "FILE: Holder/Thing: "
};

// Each case rewrites the same scene file, checks it and compares the whole error text, so a change
// in the wording, the printed range or the object path shows up here.
TEST(FieldRanges, AValueOutOfRangeIsTheFilesErrorNamingObjectAndField) {
    registerEngineTypes();
    // The messages print the value as it was read, not as it was typed: 1e9 comes back as
    // 1000000000.0, while 2000000000 stays whole. Range ends are shortened, so the seed's lower
    // end reads -2.14748e+09. A vector fails if one of its numbers does: in [1, -2] the 1 lies
    // within 0 to 100000 and the -2 does not, and the message quotes the vector whole.
    const OutOfRange cases[] = {
        {R"("type": "ParticleSystem", "maxParticles": 2000000000)",
         "ParticleSystem.maxParticles: expected a number from 0 to 10000, found 2000000000"},
        {R"("type": "ParticleSystem", "maxParticles": -1)",
         "ParticleSystem.maxParticles: expected a number from 0 to 10000, found -1"},
        {R"("type": "ParticleSystem", "burst": 5000000000)",
         "ParticleSystem.burst: expected a number from 0 to 10000, found 5000000000"},
        {R"("type": "ParticleSystem", "rate": 1e9)",
         "ParticleSystem.rate: expected a number from 0 to 10000, found 1000000000.0"},
        {R"("type": "ParticleSystem", "lifetime": -0.5)",
         "ParticleSystem.lifetime: expected a number from 0 to 60, found -0.5"},
        {R"("type": "ParticleSystem", "duration": 1e300)",
         "ParticleSystem.duration: expected a number from 0 to 3600, found 1e+300"},
        {R"("type": "ParticleSystem", "seed": 3000000000)",
         "ParticleSystem.seed: expected a number from -2.14748e+09 to 2.14748e+09, found "
         "3000000000"},
        {R"("type": "AudioSource", "volume": 40)",
         "AudioSource.volume: expected a number from 0 to 1, found 40"},
        {R"("type": "AudioSource", "pitch": 0)",
         "AudioSource.pitch: expected a number from 0.1 to 10, found 0"},
        {R"("type": "Camera", "orthographicSize": 0)",
         "Camera.orthographicSize: expected a number from 0.01 to 100000, found 0"},
        {R"("type": "SpriteRenderer", "width": -3)",
         "SpriteRenderer.width: expected a number from 0 to 100000, found -3"},
        {R"("type": "Image", "points": 1000000)",
         "Image.points: expected a number from 2 to 100, found 1000000"},
        {R"("type": "Image", "fontSize": 1e6)",
         "Image.fontSize: expected a number from 0 to 1000, found 1000000.0"},
        {R"("type": "Image", "touchPadding": -1)",
         "Image.touchPadding: expected a number from 0 to 100000, found -1"},
        {R"("type": "Rigidbody2D", "mass": -1)",
         "Rigidbody2D.mass: expected a number from 0 to 100000, found -1"},
        {R"("type": "BoxCollider2D", "category": 70000)",
         "BoxCollider2D.category: expected a number from 0 to 65535, found 70000"},
        {R"("type": "BoxCollider2D", "size": [1, -2])",
         "BoxCollider2D.size: expected [x, y, z] each from 0 to 100000, found [1,-2]"},
        {R"("type": "BoxCollider2D", "offset": [1e38, 0])",
         "BoxCollider2D.offset: expected [x, y, z] each from -100000 to 100000, found [1e+38,0]"},
        {R"("type": "HingeJoint2D", "upperAngle": 99999)",
         "HingeJoint2D.upperAngle: expected a number from -3600 to 3600, found 99999"},
        {R"("type": "DistanceJoint2D", "connectedAnchor": [0, 1e7])",
         "DistanceJoint2D.connectedAnchor: expected [x, y, z] each from -100000 to 100000, found "
         "[0,10000000.0]"},
    };
    testkit::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    // The path is kept as text because every expected message starts with it.
    const std::string file = (dir.path() / "scenes/Bad.json").string();
    for (const OutOfRange& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the library reads it. Opening the file again also empties it, which removes
        // the case before.
        std::ofstream(file) << R"({"objects": [{"name": "Holder", "children": [{"name": "Thing",
            "components": [{)"
                            << c.component << "}]}]}]}";
        // A new library for each case, since the file changes under an unchanged scene name and
        // nothing read for an earlier case may answer for this one.
        SceneLibrary library(dir.path().string());
        const ContentReport report = library.check("Bad");
        // This must stop the test when it fails, because the next line reads the first error.
        // Exactly one is expected: a single bad value must not set off further errors. The
        // component text tells which case it was.
        ASSERT_EQ(report.errors.size(), 1u) << c.component;
        EXPECT_EQ(report.errors[0].text(), file + ": Holder/Thing: " + c.says);
    }
}

// The ends of a range belong to it. Here 10000, 60 and 10 are upper ends and the zeros lower ones,
// and -2147483648 is the smallest 32-bit integer, so a comparison that shut out the end itself
// would fail on this scene.
TEST(FieldRanges, ValuesAtTheEdgesOfTheirRangesRead) {
    registerEngineTypes();
    testkit::TempDir dir;
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes/Edge.json") << R"({"objects": [{"name": "Fire",
        "components": [{"type": "ParticleSystem", "maxParticles": 10000, "burst": 0,
                        "lifetime": 60, "seed": -2147483648},
                       {"type": "AudioSource", "volume": 0, "pitch": 10}]}]})";
    SceneLibrary library(dir.path().string());
    const ContentReport report = library.check("Edge");
    EXPECT_TRUE(report.ok()) << report.errorText();
}

}  // namespace
}  // namespace engine
