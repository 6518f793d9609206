// hinataboshi3-run: the headless runner (scripted input, virtual clock, dumps, screenshots).
#include "app/runner.h"

int main(int argc, char** argv) { return runnerMain(argc, argv); }
