#pragma once
// A fault in content, with the place it was found: file, object path, component,
// field, and what was expected against what was found.

#include <string>
#include <vector>

namespace engine {

struct ContentIssue {
    std::string file;
    std::string object;     // path of names from the scene root, or empty
    std::string component;  // type name, or empty
    std::string field;      // field name (with an index for list elements), or empty
    std::string message;
    int line = 0;  // the line of `file` the fault was written on, or 0

    std::string text() const;
};

struct ContentReport {
    std::vector<ContentIssue> errors;
    std::vector<ContentIssue> warnings;
    bool ok() const { return errors.empty(); }
    // Every error on its own line.
    std::string errorText() const;
};

}  // namespace engine
