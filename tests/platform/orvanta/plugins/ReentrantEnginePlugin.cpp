#include <Orvanta/Plugin.h>

#include <string>

namespace
{

// An engine plug-in that asks the registry while it is being created and gives what it saw as its name.
class ReentrantEnginePlugin final : public Orvanta::Plugin
{
public:
	explicit ReentrantEnginePlugin(int listedAtCreation)
		: name_("listed at creation: " + std::to_string(listedAtCreation))
	{
	}
	const char *getName() const override { return name_.c_str(); }

private:
	std::string name_;
};

} // namespace

extern "C" __attribute__((visibility("default"))) Orvanta::Plugin *OrvantaPluginCreate()
{
	return new ReentrantEnginePlugin(Orvanta::Plugins::getNum());
}

extern "C" __attribute__((visibility("default"))) void OrvantaPluginRelease(Orvanta::Plugin *plugin)
{
	delete plugin;
}
