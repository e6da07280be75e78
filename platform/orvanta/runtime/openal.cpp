// The engine's sound runtime. This engine plays no sound; the library names itself so that a build
// and its tools can tell it is there.
extern "C" __attribute__((visibility("default"))) const char *orvanta_runtime_name()
{
	return "Orvanta sound runtime 3.4.1";
}
