#include <Orvanta/Plugin.h>

namespace
{

// The smallest engine plug-in: an interface object with a name.
class SampleEnginePlugin final : public Orvanta::Plugin
{
public:
	const char *getName() const override { return "AddonSample"; }
};

} // namespace

extern "C" __attribute__((visibility("default"))) Orvanta::Plugin *OrvantaPluginCreate()
{
	return new SampleEnginePlugin;
}

extern "C" __attribute__((visibility("default"))) void OrvantaPluginRelease(Orvanta::Plugin *plugin)
{
	delete plugin;
}
