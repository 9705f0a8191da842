// main.cpp — the Nodarium program.
#include "shell/startup.h"

int main(int argc, char** argv) { return initND(argc, argv); }
