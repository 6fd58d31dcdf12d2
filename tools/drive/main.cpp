/*
 * Answers each line of standard input with one flushed line, so a controlling program can wait for
 * every reply.
 */
#include <iostream>

#include "drive/Driver.h"

int main(int argc, char** argv) {
  return vx::RunProgram(vx::Program::Driver, argc, argv, [](const vx::Options& options) {
    vx::Harness harness(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << vx::Drive(harness, line) << std::endl;
  });
}
