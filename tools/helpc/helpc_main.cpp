/*
 * Passes the arguments after the program name to RunHelpCompiler.
 */
#include <iostream>

#include "helpc/helpc_cli.h"

int main(int argc, char** argv) {
  return helpc::RunHelpCompiler(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
}
