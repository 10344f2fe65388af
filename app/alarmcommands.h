#pragma once

#include <optional>

// The alarm options and --help of Korvel's command line, run before any window or display is
// touched: the program's status when the line has one, none for a plain start of Korvel.
std::optional<int> runCommandLine(int argc, char **argv);
