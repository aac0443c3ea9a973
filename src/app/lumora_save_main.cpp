// lumora-save: lists, dumps and verifies the player's save files with the game's own store code.
#include <iostream>
#include <string>
#include <vector>

#include "data/SaveTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return lumora::RunSaveTool(args, std::cout, std::cerr);
}
