// The engine's shader compiler runtime. The CPU renderer compiles no shaders; the library names
// itself so that a build and its tools can tell it is there.
extern "C" __attribute__((visibility("default"))) const char *orvanta_runtime_name()
{
	return "Orvanta shader compiler runtime 3.4.1";
}
