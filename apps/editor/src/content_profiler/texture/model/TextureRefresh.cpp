#include "content_profiler/texture/model/TextureRefresh.h"

#include "content_profiler/texture/model/LogParser.h"
#include "content_profiler/texture/model/TextureList.h"

#include <Orvanta/Console.h>
#include <Orvanta/Render.h>

#include <optional>

namespace tprof
{

namespace
{

class ForceStreamingRestore
{
public:
	ForceStreamingRestore() : former_(Orvanta::Render::isForceStreaming()) {}
	~ForceStreamingRestore() { Orvanta::Render::setForceStreaming(former_); }
	ForceStreamingRestore(const ForceStreamingRestore &) = delete;
	ForceStreamingRestore &operator=(const ForceStreamingRestore &) = delete;

private:
	const bool former_;
};

// The parser lives on the refresh's stack: it must never stay subscribed past it.
class OutputSubscription
{
public:
	explicit OutputSubscription(LogParser &parser)
		: id_(Orvanta::Console::getEventOutput().connect(
			  [&parser](const char *line, int level) { parser.on_output(line, level); }))
	{
	}
	~OutputSubscription() { Orvanta::Console::getEventOutput().disconnect(id_); }
	OutputSubscription(const OutputSubscription &) = delete;
	OutputSubscription &operator=(const OutputSubscription &) = delete;

private:
	const int id_;
};

} // namespace

void refreshTextures(TextureList &list, int location, const std::function<void()> &run_frame)
{
	list.clear();
	std::optional<ForceStreamingRestore> restore;
	if (location == LOCATION_VIEWPORT)
	{
		Orvanta::Console::flush();
		restore.emplace();
		Orvanta::Render::memoryClear();
		Orvanta::Render::setForceStreaming(true);
		for (int frame = 0; frame < VIEWPORT_FRAMES; ++frame)
			if (run_frame)
				run_frame();
	}

	// Whatever other threads logged before belongs to nobody's listing.
	Orvanta::Console::flush();
	LogParser parser(&list);
	const OutputSubscription subscription(parser);
	Orvanta::Console::run("render_streaming_textures_list");
	Orvanta::Console::flush();
}

} // namespace tprof
