#include "PhaseLog.h"

#include <Orvanta/Log.h>
#include <Orvanta/Time.h>

namespace OrvantaEditor
{

PhaseLog::PhaseLog(const char *phase_name)
	: name_(phase_name)
	, start_us_(Orvanta::Time::get())
{
	Orvanta::Log::message("\n---- OrvantaEditor %s ----\n", name_.get());
}

PhaseLog::~PhaseLog()
{
	if (open_)
		Orvanta::Log::message("OrvantaEditor %s initialization: %dms\n\n", name_.get(), elapsed_ms());
}

int PhaseLog::elapsed_ms() const
{
	return static_cast<int>((Orvanta::Time::get() - start_us_) / 1000);
}

} // namespace OrvantaEditor
