#include <Orvanta/ReadLimits.h>

namespace Orvanta
{

bool ReadLimits::fits(uint64_t size, uint64_t limit, String *reason)
{
	if (size <= limit)
		return true;
	if (reason)
		*reason = String::format("the file is %s, larger than the %s allowed", String::memory(size).get(),
			String::memory(limit).get());
	return false;
}

} // namespace Orvanta
