/*
 * Keeps the registered checks and turns the problems they find into error lines, in order of
 * registration.
 */
#include "platform/scene/DataChecks.h"

namespace wt::DataChecks {

namespace {
// A local static is constructed on first use, so static initialisers in other files can register
// whatever their order.
std::vector<Check>& Registered() {
    static std::vector<Check> checks;
    return checks;
}
}  // namespace

bool Register(Check check) {
    Registered().push_back(std::move(check));
    return true;
}

std::vector<std::string> Run(const std::string& file, const std::vector<GameObject*>& roots, Kind kind) {
    std::vector<Problem> problems;
    for (const Check& check : Registered()) check(roots, kind, problems);
    std::vector<std::string> errors;
    for (const Problem& problem : problems)
        errors.push_back(file + ": object '" + problem.object->path() + "', field '" + problem.field + "': " + problem.message);
    return errors;
}

}  // namespace wt::DataChecks
