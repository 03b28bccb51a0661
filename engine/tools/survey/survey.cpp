/*
 * Surveys one scene or the whole content in parallel child processes and prints a single report.
 * The work is a growing list of jobs: it begins with one look per scene, and when a look ends, a
 * job is added for each trial it listed, with one untouched load that the scene's taps wait for.
 * The parent starts jobs while workers are free and otherwise waits for a child to end; results
 * come back through temporary files opened before the fork. The report is written after the last
 * job, so its order follows the scenes and not the finishing times.
 */
#include "engine/tools/survey/survey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "engine/app/tool_command.h"
#include "engine/content/scene_library.h"
#include "engine/core/log.h"
#include "engine/tools/survey/place_survey.h"

namespace engine {

namespace {

// Seconds any one load may take, trials included.
constexpr unsigned kLongestLoad = 120;

// Each load runs in a child process (the runtime is one per process, and game state kept
// across loads must not leak between trials) and writes its records to a file the parent
// reads: kind, object number, text, one a line.
void writeRecords(std::FILE* out, const std::vector<SurveyRecord>& records) {
    // The text comes last on its line, so it may hold tabs, but a line break in it would split the
    // record.
    for (const SurveyRecord& r : records)
        std::fprintf(out, "%d\t%d\t%s\n", static_cast<int>(r.kind), r.object, r.text.c_str());
    std::fflush(out);
}

std::vector<SurveyRecord> readRecords(std::FILE* in) {
    std::vector<SurveyRecord> records;
    // Parent and child share one file offset, so after the child's writes this stream stands at
    // the end.
    std::rewind(in);
    char line[4096];
    while (std::fgets(line, sizeof line, in)) {
        int kind = 0, object = 0, used = 0;
        // The %n is not counted in the result, so 2 is a full match, and it leaves in used where
        // the text starts. For a record without text the white space in the format also takes the
        // line end, which leaves an empty string.
        if (std::sscanf(line, "%d\t%d\t%n", &kind, &object, &used) < 2) continue;
        std::string text(line + used);
        while (!text.empty() && text.back() == '\n') text.pop_back();
        records.push_back({static_cast<SurveyRecord::Kind>(kind), object, std::move(text)});
    }
    return records;
}

// The log's lines would mix into the report; the survey reads what the game does, not
// what it says.
class Quiet : public LogSink {
public:
    void write(LogLevel, std::string_view) override {}
};

// One child process to run. The parent opens and closes both files. run.untouched is merely the
// handle the child works with, and for a tap it is borrowed from the job named by after.
struct Job {
    PlaceSurveyRun run;
    int place = 0;
    int after = -1;  // the job whose output this one reads (a tap reads the untouched run)
    std::FILE* records = nullptr;
    std::FILE* untouched = nullptr;  // written by an Untouched job
    // done means over, not successful: a job that could not be started is done as well.
    bool started = false, done = false;
    std::vector<SurveyRecord> out;
};

class Survey {
public:
    Survey(const SurveyOptions& options, std::vector<std::string> scenes, int workers)
        : options_(options), scenes_(std::move(scenes)), workers_(workers) {}

    int run() {
        for (std::size_t p = 0; p < scenes_.size(); ++p)
            add({.run = {.contentRoot = options_.contentRoot, .scene = scenes_[p]},
                 .place = static_cast<int>(p)});
        // fork copies unwritten buffers, and each child flushes its streams at the end, so text
        // left here would be printed again by each of them.
        std::fflush(stdout);
        std::fflush(stderr);
        int running = 0;
        for (;;) {
            // Scanned from the front each time, since a finished job may have freed an earlier one
            // that was waiting. A job that fails to start takes no worker, and the scan goes on.
            for (std::size_t j = 0; j < jobs_.size() && running < workers_; ++j)
                if (startable(jobs_[j]) && start(j)) ++running;
            // Nothing is left behind here: a job waits only for one before it in the list, and
            // with no child running that one is done.
            if (running == 0) break;
            int status = 0;
            const pid_t pid = ::wait(&status);
            if (pid < 0) break;
            --running;
            const auto it = byPid_.find(pid);
            if (it != byPid_.end()) finish(it->second, status);
        }
        return report();
    }

private:
    void add(Job job) { jobs_.push_back(std::move(job)); }

    bool startable(const Job& job) const {
        // A tap starts even after its untouched load failed; it then reports for itself that the
        // recording cannot be read.
        return !job.started && (job.after < 0 || jobs_[static_cast<std::size_t>(job.after)].done);
    }

    bool start(std::size_t j) {
        Job& job = jobs_[j];
        // Set before anything can fail, so a failed start is not tried again.
        job.started = true;
        // Taken over before the fork, as the child works on its own copy of the job from then on.
        if (job.after >= 0)
            job.run.untouched = jobs_[static_cast<std::size_t>(job.after)].untouched;
        job.records = std::tmpfile();
        // Without a file for the records there is no use in a child, so this takes the same path
        // as a failed fork.
        const pid_t pid = job.records ? ::fork() : -1;
        if (pid == 0) {
            ::alarm(kLongestLoad);  // a load that hangs ends as a stopped load, not a stuck survey
            Log::add(std::make_shared<Quiet>());
            writeRecords(job.records, surveyPlace(job.run));
            std::fflush(nullptr);
            // Leaves without running destructors or exit handlers, which belong to the parent's
            // state copied by the fork. This also skips the usual flushing, hence the explicit one
            // above.
            std::_Exit(0);
        }
        if (pid < 0) {
            problem(job, "cannot start a process");
            job.done = true;
            return false;
        }
        byPid_[pid] = j;
        return true;
    }

    void finish(std::size_t j, int status) {
        Job& job = jobs_[j];
        job.done = true;
        // A load cut off by the alarm arrives here as a signal, 14 on Linux. Its records are read
        // all the same, but they are written after the survey has returned, so there may be none.
        if (!(WIFEXITED(status) && WEXITSTATUS(status) == 0))
            problem(job, WIFSIGNALED(status)
                             ? "the load stopped at signal " + std::to_string(WTERMSIG(status))
                             : "the load stopped");
        job.out = readRecords(job.records);
        std::fclose(job.records);
        job.records = nullptr;
        if (job.run.mode != PlaceSurveyRun::Mode::Look) return;
        // The look lists the trials: the taps wait for a load left untouched.
        // Copies: adding jobs moves the list.
        const PlaceSurveyRun look = job.run;
        const std::vector<SurveyRecord> listed = job.out;
        const int place = job.place;
        // Trials listed as seat, tap, tap become the jobs trial 0, untouched, trial 1, trial 2,
        // the last two waiting for the untouched one. A place without taps gets no untouched load.
        int untouched = -1, number = 0;
        for (const SurveyRecord& r : listed) {
            if (r.kind != SurveyRecord::Kind::Trial) continue;
            Job trial{.run = look, .place = place};
            trial.run.mode = PlaceSurveyRun::Mode::Trial;
            // The record holds no number: its position among the Trial records is the index the
            // child will use, so other kinds must not be counted.
            trial.run.trial = number++;
            if (r.object == 1) {
                if (untouched < 0) {
                    Job control{.run = look, .place = place};
                    control.run.mode = PlaceSurveyRun::Mode::Untouched;
                    control.untouched = std::tmpfile();
                    control.run.untouched = control.untouched;
                    // The index the next add() will fill; indexes stay valid when the list grows,
                    // references would not.
                    untouched = static_cast<int>(jobs_.size());
                    add(std::move(control));
                }
                trial.after = untouched;
            }
            add(std::move(trial));
        }
    }

    void problem(const Job& job, const std::string& what) {
        std::string which = job.run.mode == PlaceSurveyRun::Mode::Look ? "the look"
                            : job.run.mode == PlaceSurveyRun::Mode::Untouched
                                ? "the untouched load"
                                : "trial " + std::to_string(job.run.trial);
        errors_.push_back("\"" + job.run.scene + "\" " + which + ": " + what);
    }

    int report() {
        int objects = 0, flagged = 0;
        for (std::size_t p = 0; p < scenes_.size(); ++p) {
            const std::string& scene = scenes_[p];
            std::map<int, std::string> paths;
            std::map<int, std::vector<std::string>> flags;
            std::vector<std::string> notes;
            // Results of separate loads meet here by object number, so a flag from the look and
            // one from a tap share a line. The look stands first in the list, so its flags come
            // first.
            for (Job& job : jobs_) {
                if (job.place != static_cast<int>(p)) continue;
                for (SurveyRecord& r : job.out) switch (r.kind) {
                        case SurveyRecord::Kind::Object:
                            paths[r.object] = r.text;
                            break;
                        case SurveyRecord::Kind::Flag:
                            flags[r.object].push_back(std::move(r.text));
                            break;
                        case SurveyRecord::Kind::Note:
                            notes.push_back(std::move(r.text));
                            break;
                        case SurveyRecord::Kind::Error:
                            errors_.push_back("\"" + scene + "\": " + r.text);
                            break;
                        case SurveyRecord::Kind::Trial:
                            break;
                    }
                // Kept open until now because each tap inherits the file when it is forked.
                if (job.untouched) std::fclose(job.untouched);
                job.untouched = nullptr;
            }
            objects += static_cast<int>(paths.size());
            // Counts objects, not flags: one with three flags adds 1 and gets one line with the
            // three joined by "; ".
            for (const auto& [number, what] : flags) {
                std::string line = "\"" + scene + "\" \"" + paths[number] + "\": ";
                for (std::size_t i = 0; i < what.size(); ++i) line += (i ? "; " : "") + what[i];
                std::fprintf(options_.out, "%s\n", line.c_str());
                ++flagged;
            }
            for (const std::string& n : notes)
                std::fprintf(options_.out, "\"%s\" not judged: %s\n", scene.c_str(), n.c_str());
            // Each place's figures, for whoever works on one place at a time.
            std::fprintf(stderr, "survey: \"%s\": %zu objects, %zu flagged\n", scene.c_str(),
                         paths.size(), flags.size());
        }
        for (const std::string& e : errors_) std::fprintf(stderr, "survey: %s\n", e.c_str());
        std::fprintf(options_.out, "survey: %d objects, %d flagged\n", objects, flagged);
        std::fflush(options_.out);
        // Notes do not matter here; a flag or an error, even one from a process that would not
        // start, gives 1.
        return flagged > 0 || !errors_.empty() ? 1 : 0;
    }

    const SurveyOptions& options_;
    std::vector<std::string> scenes_;
    int workers_;
    std::vector<Job> jobs_;
    std::map<pid_t, std::size_t> byPid_;
    std::vector<std::string> errors_;
};

}  // namespace

int runSurvey(const SurveyOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> scenes{options.scene};
    // An empty name stands for each scene found under the content root.
    if (options.scene.empty()) scenes = SceneLibrary(options.contentRoot).sceneNames();
    // The number of cores may be reported as 0 when it is unknown; the clamp then gives one
    // worker, and a large machine gets at most 32.
    int workers = options.workers;
    // One load per core: a load is one thread, and a few hundred megabytes at most even
    // under the sanitizers.
    if (workers <= 0)
        workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 32);
    const int code = Survey(options, std::move(scenes), workers).run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "survey: %.1f s with %d processes at a time\n", seconds, workers);
    return code;
}

void registerSurveyTool() {
    registerTool(
        {.option = "--survey",
         .usage = [] { return std::string("playhouse --headless --survey [--scene NAME]"); },
         .run =
             [](const ToolRequest& request) {
                 // The output stream and the number of workers keep their defaults.
                 return runSurvey({.contentRoot = request.contentRoot, .scene = request.scene});
             }});
}

}  // namespace engine
