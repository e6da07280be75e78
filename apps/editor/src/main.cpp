#include "application/ProcessEntry.h"

// Ask hybrid-graphics drivers for the discrete GPU.
extern "C"
{
__attribute__((visibility("default"))) unsigned long NvOptimusEnablement = 1;
__attribute__((visibility("default"))) int AmdPowerXpressRequestHighPerformance = 1;
}

int main(int argc, char **argv)
{
	return OrvantaEditor::run_editor(argc, argv);
}
