#pragma once
// `playhouse --headless --survey [--scene NAME]`: every object a child can act on in every
// shipped place (or one), as a child meets it: the touch area's size, whether a press at
// its centre reaches it inside the screen and clear of the top banner, whether a tap
// answers, whether a slot seats a character where it shows, whether an item lands in the
// hand it is carried into. One line per flagged object, then a count; exits 1 at a flag.

#include <cstdio>
#include <string>

namespace engine {

struct SurveyOptions {
    std::string contentRoot;
    std::string scene;        // empty: every shipped scene
    int workers = 0;          // processes at once; 0: one per core, at most 32
    std::FILE* out = stdout;  // the report; problems of the survey itself go to stderr
};

int runSurvey(const SurveyOptions& options);

// Puts the survey on the command line (`--survey`).
void registerSurveyTool();

}  // namespace engine
