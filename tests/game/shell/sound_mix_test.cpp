// The mix of the shipped park: every ride's loop plays below the music that the sound
// manager keeps going, so a parent still hears the tune and no ride drowns it.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/audio/tone_score.h"
#include "engine/content/json_file.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

double rms(const std::string& clip) {
    const engine::ClipResult made = engine::synthesize(clip);
    if (!made.clip) throw std::runtime_error("no clip " + clip);
    const std::vector<float> samples =
        made.clip->score ? made.clip->score->render() : made.clip->samples;
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return std::sqrt(sum / double(samples.size()));
}

// Every audio source in a content value, with the name of the object that carries it.
void collectSources(const json& value, const std::string& owner,
                    std::vector<std::pair<std::string, json>>& out) {
    if (value.is_array()) {
        for (const json& item : value) collectSources(item, owner, out);
        return;
    }
    if (!value.is_object()) return;
    const std::string name = value.contains("name") && value["name"].is_string()
                                 ? value["name"].get<std::string>()
                                 : owner;
    if (value.value("type", "") == "AudioSource") out.emplace_back(owner, value);
    for (const auto& [key, child] : value.items()) collectSources(child, name, out);
}

json read(const fs::path& file) {
    std::string error;
    auto parsed = engine::readJsonFile(file.string(), error);
    if (!parsed) throw std::runtime_error(error);
    return *parsed;
}

TEST(SoundMix, TheParksRidesLoopBelowTheMusic) {
    const fs::path content = fs::path(PLAYHOUSE_SOURCE_DIR) / "content";
    std::vector<std::pair<std::string, json>> music;
    collectSources(read(content / "prefabs/sound manager.json"), "", music);
    ASSERT_EQ(music.size(), 1u);
    const double tune = rms(music[0].second["clip"]) * music[0].second.value("volume", 1.0);

    std::vector<std::pair<std::string, json>> sources;
    collectSources(read(content / "scenes/Park scene.json"), "", sources);
    int loops = 0;
    for (const auto& [owner, source] : sources) {
        if (!source.value("loop", false)) continue;
        ++loops;
        const double level = rms(source["clip"]) * source.value("volume", 1.0);
        EXPECT_LT(level, tune) << owner << ": " << level << " against the music's " << tune;
    }
    EXPECT_EQ(loops, 4) << "the jumper's, the car's, the horse's and the swing's";
}

}  // namespace
}  // namespace shelltest
