/*
 * Entry point: hands the arguments to generator::run and returns its status.
 */
#include "cli.hpp"

int main(int argc, char** argv) { return generator::run(argc, argv); }
