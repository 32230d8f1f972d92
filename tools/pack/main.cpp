/*
 * Parses the command line, compiles the given content folders and writes the data folder. Errors
 * in the content end the program with a message and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Compiler.h"

int main(int argc, char** argv) {
  CLI::App app("Compiles Vellmoor's scripts, tables and maps into a data folder.", "vellmoor-pack");
  std::vector<std::string> sources;
  std::string output;
  app.add_option("sources", sources, "The content folder, then any folders to lay over it")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("-o,--out", output, "The data folder to write")->required();
  // Returns from main by itself after a bad command line or a request for help.
  CLI11_PARSE(app, argc, argv);

  try {
    vellmoor::pack::Compile({sources.begin(), sources.end()}).WriteTo(output);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
