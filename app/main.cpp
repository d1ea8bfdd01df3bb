// bladekeep: the game. With a display it opens the window; with --headless, or
// where there is no display, it runs without one.
#include <cstdlib>
#include <iostream>

#include "app/Options.h"
#include "app/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (auto problem = app::ParseOptions(argc, argv, options)) {
        if (problem->empty()) {
            std::cout << app::kUsage;
            return 0;
        }
        std::cerr << "bladekeep: " << *problem << "\n" << app::kUsage;
        return 2;
    }
    if (!options.headless) {
        std::cerr << "bladekeep: the desktop window is not built yet; running headless" << std::endl;
    }
    return app::RunHeadless(options);
}
