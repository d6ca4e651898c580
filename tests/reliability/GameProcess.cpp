// GameProcess: the launcher built next to the tests, unless the environment names another.
#include "GameProcess.h"

test::ChildResult runGame(const std::vector<std::string>& arguments, const std::string& input,
                          const GameEnvironment& environment)
{
    std::string program = environment.program.empty() ? std::string(GB_BIN_DIR) + "/glimmerbox" : environment.program;
    return test::runChild(program, arguments, input, environment);
}
