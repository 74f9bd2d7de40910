// The command line of the generator:
//     generator [FORMAT [OUTPUT [ignored...]]]
// FORMAT "yaml" (exactly) writes YAML, anything else JSON; OUTPUT names the
// file to write, standard output otherwise.
#pragma once

namespace generator {

// Runs the generator and returns the exit status: 0, or 101 after a failure
// has been reported on standard error.
int run(int argc, char** argv);

}  // namespace generator
