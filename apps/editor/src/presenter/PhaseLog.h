#pragma once

#include <Orvanta/String.h>

namespace OrvantaEditor
{

// Brackets one start-up phase in the log: a banner when it opens and its time when it closes.
class PhaseLog
{
public:
	explicit PhaseLog(const char *phase_name);
	~PhaseLog();
	PhaseLog(const PhaseLog &) = delete;
	PhaseLog &operator=(const PhaseLog &) = delete;

	int elapsed_ms() const;
	// The phase logs a closing line of its own; the destructor then writes none.
	void closed_by_caller() { open_ = false; }

private:
	Orvanta::String name_;
	long long start_us_ = 0;
	bool open_ = true;
};

} // namespace OrvantaEditor
