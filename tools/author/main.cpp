// breezeway-author: builds course files from their descriptions and checks them.

#include <iostream>
#include <string>
#include <vector>

#include "tools/author/AuthorCommands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return author::RunAuthor(args, std::cout, std::cerr);
}
